/*
 * Runs a mine sweep around a unit: pays for it, uncovers what is hidden in range, plays the sonar
 * picture and reports the finds. The paying interaction mode schedules TASK_DETECT_MINES, and
 * detect then collects the tiles, searches them and starts two tagged actions on the unit, a
 * repeating one for the rings and a single one for the end. detectMineAnimationFinished closes the
 * sweep, by timer or by skip, and sends the events. detecting_ stands for a sweep that still owes
 * an input unblock, so each way out must clear it.
 */
#include "gameobjects/components/DetectMineComponent.h"

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/HexTileMesh.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/Repeat.h"
#include "actions/Sequence.h"
#include "core/Context.h"
#include "gamedata/Analytics.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/achievements/Achievements.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/TemplateRecord.h"
#include "gameobjects/components/UnitMine.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"
#include "record/ActionRecorder.h"
#include "scripts/ScriptManager.h"

namespace {

// enableComponent registers handlers from this list, so a new case in handleTask needs its task
// added here as well.
constexpr TaskIdentifier kHandledTasks[] = {OBJECT_TASK_ENABLE_INTERACTION_MODE, OBJECT_TASK_DISABLE_INTERACTION_MODE,
                                            TASK_DETECT_MINES, OBJECT_TASK_SKIP};
constexpr int kRangeMarker = 8;
constexpr int kSonarAreaMarker = 33;
constexpr float kMeshFadeSeconds = 0.3f;
const cocos2d::Color3B kSonarColour(255, 0, 0);

bool isReplaying() { return ActionRecorder::sharedInstance()->isReplaying(); }

}  // namespace

DetectMineComponent::DetectMineComponent() { setType(COMPONENT_TYPE_DETECT_MINE); }

DetectMineComponent::~DetectMineComponent() {
  sound_.forget();
  setMesh(nullptr);
}

DetectMineComponent* DetectMineComponent::createDetectMineComponent(Unit* unit, int priority, const char* name) {
  auto* component = new DetectMineComponent();
  if (!component->initDetectMineComponent(unit, priority, name)) {
    delete component;
    return nullptr;
  }
  component->autorelease();
  return component;
}

// A unit without a mine record is accepted: its radius is then 0 and its list of detectable mines
// empty.
bool DetectMineComponent::initDetectMineComponent(Unit* unit, int priority, const char* name) {
  if (!initForObject(unit, priority, name, 0)) return false;
  if (!unit) return false;
  unit_ = unit;
  map_ = HexMap::currentMap;
  if (const auto* record = templateRecord(unit_, &dunefront::UnitData::detectMineData, 0)) {
    detectableTemplateIds_ = record->detectableMines;
  }
  enableComponent();
  return true;
}

void DetectMineComponent::enableComponent() {
  if (IsActivated() || !unit_) return;
  for (TaskIdentifier task : kHandledTasks) unit_->addTaskHandler(task, this);
  ObjectComponent::enableComponent();
}

void DetectMineComponent::disableComponent() {
  if (!IsActivated()) return;
  if (unit_) unit_->removeTaskHandler(this);
  ObjectComponent::disableComponent();
}

void DetectMineComponent::removeThisComponent() {
  // A sweep cut short by the unit's removal must neither call back nor leave the input blocked.
  if (detecting_ && unit_) {
    unit_->stopActionByTag(kFinishActionTag);
    unit_->stopActionByTag(kRingActionTag);
    dunefront::Utility::decrementBlockCount();
    // Cleared so that a second call does not unblock the input again.
    detecting_ = false;
  }
  rangeTiles_.clear();
  ringTiles_.clear();
  foundUnits_.clear();
  sound_.forget();
  map_ = nullptr;
}

int DetectMineComponent::getGoldCosts() const {
  const auto* record = templateRecord(unit_, &dunefront::UnitData::detectMineData, 0);
  return record ? record->goldCosts : 0;
}

int DetectMineComponent::getRadius() const {
  const auto* record = templateRecord(unit_, &dunefront::UnitData::detectMineData, 0);
  return record ? record->radius : 0;
}

// Retains the new mesh before releasing the old one, so passing the mesh already held does not
// destroy it.
void DetectMineComponent::setMesh(HexTileMesh* mesh) {
  if (mesh) mesh->retain();
  if (mesh_) mesh_->release();
  mesh_ = mesh;
}

void DetectMineComponent::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  if (!unit_) return;
  switch (task.getTaskIdentifier()) {
    case OBJECT_TASK_ENABLE_INTERACTION_MODE:
      if (task.getParam1() != kDetectMineMode) break;
      // Gold is taken only on this route; a TASK_DETECT_MINES sent directly sweeps without a
      // charge.
      if (Player* player = unit_->getPlayer()) player->addLocalGold(-getGoldCosts());
      unit_->scheduleTask(TaskData(TASK_DETECT_MINES, 0));
      break;
    case TASK_DETECT_MINES:
      detect();
      break;
    case OBJECT_TASK_SKIP:
      // The timer is stopped before the end is run by hand, or the sweep would finish twice and
      // unblock the input twice.
      if (!detecting_) break;
      unit_->stopActionByTag(kFinishActionTag);
      detectMineAnimationFinished();
      break;
    default:
      break;
  }
}

void DetectMineComponent::detect() {
  if (!isReplaying()) rangeTiles_.clear();
  detecting_ = true;
  calculateDetectionRangeTiles();
  createHexTileMeshUnhideMines();
  displayMesh();
  Player* player = unit_->getPlayer();
  if (player && player->getIsAI()) {
    dunefront::Analytics::logAbilityUse(static_cast<dunefront::GameMode>(unit_->getContext()->getInt("game.mode")),
                                        false, "Detect", getGoldCosts());
  }
  dunefront::Achievements::onAbilitiesEngineer(unit_);
}

// Old range markers are removed first. No new tiles are collected if the radius is 0 or a
// coordinate is -1.
void DetectMineComponent::calculateDetectionRangeTiles() {
  if (!map_) return;
  map_->resetMarkers(kRangeMarker);
  if (getRadius() <= 0 || unit_->getMapPositionX() == -1 || unit_->getMapPositionY() == -1) return;
  HexTile* centre = map_->getTile(unit_->getMapPositionX(), unit_->getMapPositionY());
  if (centre) rangeTiles_ = map_->getTilesInRadius(centre, getRadius(), true);
}

bool DetectMineComponent::skipsCycles() const {
  Player* player = unit_->getPlayer();
  const ScriptManager* script = ScriptManager::sharedInstance();
  return (player && player->getIsAI()) || ActionRecorder::sharedInstance()->isSkipping() ||
         (script != nullptr && script->isSkippingCutscene());
}

// A foreign mine settles the tile, detected or not: a camouflaged unit on the same tile is then
// not uncovered. The mine counts as found only if its template is in the detectable list and it
// was still undetected, so a second sweep does not report it again. The unit's own side's mine
// does not stop the search for units.
void DetectMineComponent::find(HexTile* tile) {
  Unit* mine = tile->getMine();
  if (mine && mine->getPlayer() != unit_->getPlayer()) {
    UnitMine* behaviour = mine->getMineComp();
    const bool known = std::find(detectableTemplateIds_.begin(), detectableTemplateIds_.end(), mine->getTemplateID()) !=
                       detectableTemplateIds_.end();
    if (behaviour && !behaviour->isDetected() && known) {
      behaviour->gotDetected();
      foundUnits_.push_back(mine);
    }
    return;
  }
  Unit* first = tile->getFirstUnit();
  if (!first || first->getPlayer() == unit_->getPlayer() || !first->isCamouflaged()) return;
  first->scheduleTask(TaskData(TASK_UNCAMOUFLAGE, 1));
  if (skipsCycles()) first->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  foundUnits_.push_back(first);
}

// The searched tiles bear the range marker only while the mesh is made, hence the two loops around
// createWithRange.
void DetectMineComponent::createHexTileMeshUnhideMines() {
  if (HexTile* own = unit_->getCurrentTile()) own->select(kRangeMarker, false);
  std::vector<HexTile*> meshTiles;
  // The detector's own tile leads the list and is never searched.
  for (size_t i = 1; i < rangeTiles_.size(); ++i) {
    HexTile* tile = rangeTiles_[i];
    if (!tile) continue;
    find(tile);
    meshTiles.push_back(tile);
    tile->select(kRangeMarker, false);
  }
  setMesh(HexTileMesh::createWithRange(meshTiles, cocos2d::Color4B(250, 25, 0, 150), cocos2d::Color4B(255, 255, 255, 0),
                                       15.0f, nullptr, false));
  for (HexTile* tile : meshTiles) tile->deselect(kRangeMarker);
}

// The timers start before the mesh check near the end, so a sweep without a mesh or map still
// finishes and unblocks the input. The callbacks hold a bare this, which is why
// removeThisComponent stops them by tag.
void DetectMineComponent::displayMesh() {
  dunefront::Utility::incrementBlockCount();
  cocos2d::Action* finish =
      cocos2d::Sequence::create(cocos2d::DelayTime::create(kAnimationSeconds),
                                cocos2d::CallFunc::create([this] { detectMineAnimationFinished(); }), nullptr);
  finish->setTag(kFinishActionTag);
  unit_->runAction(finish);
  const auto* record = templateRecord(unit_, &dunefront::UnitData::detectMineData, getUnitDataIndex());
  if (unit_->getContext()->getFloat("animation.speed") > 0.0f && !unit_->getIsHidden() && record &&
      !record->detectSound.empty()) {
    sound_.play(record->detectSound, 1.0f);
  }
  for (HexTile* tile : rangeTiles_) {
    if (tile) tile->select(kSonarAreaMarker, false);
  }
  unit_->scheduleTask(TaskData(TASK_SHOW_RANGES, 0));
  // Fits the rings and one closing step into a second: radius 3 gives steps of 0.25. Adding 1 also
  // keeps the divisor above 0 when the radius is 0.
  const float step = 1.0f / static_cast<float>(getRadius() + 1);
  cocos2d::Action* ring = cocos2d::RepeatForever::create(cocos2d::Sequence::create(
      cocos2d::DelayTime::create(step), cocos2d::CallFunc::create([this] { update(); }), nullptr));
  ring->setTag(kRingActionTag);
  unit_->runAction(ring);
  ringIndex_ = 0;
  ringRunning_ = true;
  if (!mesh_ || !map_) return;
  if (mesh_->getParent()) mesh_->removeFromParent();
  mesh_->setOpacity(0);
  mesh_->runAction(mesh_->fadeIn(kMeshFadeSeconds));
  map_->addOnTile(0, 0, mesh_, 0);
}

// With radius 2, the calls set ringIndex_ to 1, then 2, then back to 0, where ringRunning_ ends.
// That last step marks nothing new and only fades ring 2 out. Later calls, until the action is
// stopped, find no ring left.
void DetectMineComponent::update() {
  if (ringRunning_) {
    const int before = ringIndex_++;
    if (before >= getRadius()) {
      ringIndex_ = 0;
      ringRunning_ = false;
    }
  }
  markNextAnimTiles();
}

void DetectMineComponent::markNextAnimTiles() {
  const std::vector<int> ring =
      PathFinder::getTilesInRange(unit_->getMapPositionX(), unit_->getMapPositionY(), ringIndex_, ringIndex_ - 1);
  // At least 1, to keep the division below defined; a radius of 4 passes 0.25 to the outgoing
  // ring.
  const int radius = std::max(1, getRadius());
  for (HexTile* tile : ringTiles_) {
    tile->fadeSonarTileToBy(0.0f, 1.0f / static_cast<float>(radius), kSonarColour, false, false);
  }
  ringTiles_.clear();
  if (ringIndex_ < 1 || !map_) return;
  // The list opens with its length; the positions follow in pairs.
  for (size_t i = 1; i + 1 < ring.size(); i += 2) {
    // The band around the unit also opens with the unit's own tile, which belongs to no ring.
    if (PathFinder::getDistance(unit_->getMapPositionX(), unit_->getMapPositionY(), ring[i], ring[i + 1]) !=
        ringIndex_) {
      continue;
    }
    HexTile* tile = map_->getTile(ring[i], ring[i + 1]);
    if (!tile) continue;
    tile->fadeSonarTileToBy(0.3f, 0.5f, kSonarColour, true, false);
    ringTiles_.push_back(tile);
  }
}

void DetectMineComponent::hideMesh() {
  if (!mesh_ || !(unit_->getIsMyTurn() || isReplaying()) || !mesh_->getParent()) return;
  mesh_->runAction(mesh_->fadeOutAndRemove(kMeshFadeSeconds));
  // Giving up this reference does not cut the fade short, because the mesh's parent still holds it
  // until the fade removes it.
  setMesh(nullptr);
}

void DetectMineComponent::detectMineAnimationFinished() {
  // Held: the events below may end the unit's last other reference.
  unit_->retain();
  hideMesh();
  dunefront::Utility::decrementBlockCount();
  unit_->stopActionByTag(kRingActionTag);
  for (HexTile* tile : rangeTiles_) {
    if (!tile) continue;
    tile->fadeOutSonarTile();
    tile->deselect(kSonarAreaMarker);
  }
  ringTiles_.clear();
  if (unit_->getIsMyTurn()) unit_->scheduleTask(TaskData(TASK_SHOW_RANGES, 1));
  sound_.stopHeld();
  detecting_ = false;
  // The finds are moved out, with detecting_ already false, before the events go out, so a
  // receiver that starts a new sweep does not change the list being walked.
  const std::vector<Unit*> found = std::move(foundUnits_);
  foundUnits_.clear();
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  for (Unit* unit : found) dispatcher->sendMessage(UnitMessage(EVENT_MINE_DETECTED, 0, 0, unit));
  // Follows the single finds and is sent even when nothing was found.
  dispatcher->sendMessage(UnitMessage(EVENT_MINE_DETECTION_FINISHED, 0, 0, unit_));
  unit_->getContext()->setInt("unit.interactionmode", -1);
  unit_->release();
}
