/*
 * Runs a radar scan around a chosen tile: the first tap on a tile previews the area, a second tap
 * on the same tile starts the scan. The start collects the tiles in range and outlines them, a
 * repeating action on the map then turns a beam around the target, and fogged tiles with hidden
 * units are marked. Control runs from abilityStart through displayMesh and the updateRadar ticks
 * to radarAnimationFinished, which ends in abilityFinish. The start takes two UI blocks, one in
 * abilityStart and one in displayMesh, and the two finishing methods give them back. The range and
 * detected tile lists are shared by all these steps.
 */
#include "gameobjects/system/abilities/RadarAbility.h"

#include <algorithm>
#include <cmath>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/HexTileMesh.h"
#include "BackgroundMap/MatchPlayers.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/Repeat.h"
#include "actions/Sequence.h"
#include "core/Context.h"
#include "gamedata/AbilityData.h"
#include "gamedata/Analytics.h"
#include "gamedata/GameMode.h"
#include "gamedata/Utility.h"
#include "gamedata/achievements/Achievements.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/GlobalAbilityMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "sound/SoundSystem.h"

namespace {

// The preview and the running scan both use this marker, so one resetMarkers call on the map
// clears either of them.
constexpr int kSelectInRange = 8;
constexpr int kSelectTarget = 10;
constexpr int kSelectDetected = 30;
constexpr int kSelectDetectedFaded = 31;
constexpr int kSelectRadarArea = 33;
constexpr int kMeshZ = 17;
const cocos2d::Color4B kFill(255, 25, 0, 150);
const cocos2d::Color4B kBorder(255, 255, 255, 0);
const cocos2d::Color3B kLit(255, 25, 0);
const cocos2d::Color3B kFadeTint(255, 0, 0);

}  // namespace

RadarAbility* RadarAbility::create(int abilityId, GlobalAbilityManager* manager) {
  auto* ability = new RadarAbility();
  if (!ability->initAbility(abilityId, manager)) {
    delete ability;
    return nullptr;
  }
  ability->autorelease();
  return ability;
}

// The sweep and finish actions run on the map and capture this ability, so both must be stopped
// here or they would call into a deleted object. Both meshes are retained by the ability and need
// their own release besides leaving the parent.
RadarAbility::~RadarAbility() {
  if (map_ != nullptr) {
    map_->stopActionByTag(kSweepActionTag);
    map_->stopActionByTag(kFinishActionTag);
  }
  if (sweepMesh_ != nullptr) {
    sweepMesh_->removeFromParent();
    sweepMesh_->release();
  }
  dropPreviewMesh();
}

bool RadarAbility::initAbility(int abilityId, GlobalAbilityManager* manager) {
  GameEventDispatcher::sharedInstance()->registerEventReceiver(this, EVENT_AUX_ACTION_FINISHED, 100);
  if (!AbstractGlobalAbility::initAbility(abilityId, manager)) return false;
  GameEventDispatcher::sharedInstance()->registerEventReceiver(this, EVENT_TURN_ENDED, 0);
  return true;
}

void RadarAbility::handleEvent(const Message& message) {
  AbstractGlobalAbility::handleEvent(message);
  // Only the marks go at the end of a turn; detectedTiles_ stays filled, so remarkTiles can still
  // walk it.
  if (message.getEventID() == EVENT_TURN_ENDED) unmarkTiles();
}

// Empty without a map or tile, which lets callers loop over the result without a check of their
// own.
std::vector<HexTile*> RadarAbility::tilesAround(HexTile* tile) const {
  if (map_ == nullptr || tile == nullptr) return {};
  return map_->getTilesInRadius(tile, kRadius, true);
}

bool RadarAbility::handleTargetSelection(HexTile* tile) {
  if (tile == nullptr) {
    clearTarget();
    GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(EVENT_INTERACTION_BAR_HIDE, 0, 0, nullptr));
    return false;
  }
  // A second tap confirms. The preview is taken down piece by piece instead of through
  // clearTarget, because that could also reset the target, which abilityStart reads for the range,
  // the mesh and the beam's centre.
  if (tile == getTargetTile()) {
    unmarkTargetTiles(tile);
    tile->deselect(kSelectTarget);
    if (Player* player = getCurrentPlayer()) setParam3(player->getIndex());
    GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
    dispatcher->sendMessage(UnitMessage(EVENT_INTERACTION_BAR_HIDE, 0, 0, nullptr));
    dispatcher->sendMessage(GlobalAbilityMessage(EVENT_GLOBAL_ABILITY_TARGETED, getIdentifier(), -1, -1, getParam3(), 0,
                                                 tile->getMapPositionX(), tile->getMapPositionY(), nullptr));
    setStartedByHuman(true);
    abilityStart();
    return true;
  }
  clearTarget();
  tile->select(kSelectTarget, false);
  // Does nothing more when clearTarget has reset the target. While the UI is blocked the old
  // target is kept, and the call then works on that tile's area.
  unmarkTargetTiles(getTargetTile());
  markTargetTiles(tile);
  setTargetTile(tile);
  return true;
}

void RadarAbility::dropPreviewMesh() {
  if (previewMesh_ == nullptr) return;
  previewMesh_->removeFromParent();
  previewMesh_->release();
  previewMesh_ = nullptr;
}

void RadarAbility::markTargetTiles(HexTile* tile) {
  if (map_ == nullptr || tile == nullptr) return;
  map_->resetMarkers(kSelectInRange);
  const std::vector<HexTile*> tiles = tilesAround(tile);
  for (HexTile* t : tiles) t->select(kSelectInRange, false);
  dropPreviewMesh();
  previewMesh_ = HexTileMesh::createWithRange(tiles, kFill, kBorder, 15, tile, false);
  if (previewMesh_ == nullptr) return;
  // The extra reference keeps the pointer valid between frames, whatever the parent does;
  // dropPreviewMesh gives it back.
  previewMesh_->retain();
  previewMesh_->setOpacity(0);
  previewMesh_->runAction(previewMesh_->fadeIn(0.3f));
  map_->addChild(previewMesh_, kMeshZ);
}

void RadarAbility::unmarkTargetTiles(HexTile* tile) {
  dropPreviewMesh();
  for (HexTile* t : tilesAround(tile)) t->deselect(kSelectInRange);
}

void RadarAbility::clearTarget() {
  if (HexTile* target = getTargetTile()) {
    unmarkTargetTiles(target);
    target->deselect(kSelectTarget);
  }
  // A running scan holds UI blocks, so its target outlives a clearTarget call; the beam and the
  // finish message still need it.
  if (!dunefront::Utility::isUIBlocked()) setTargetTile(nullptr);
}

// The order matters: clearTargets empties rangeTiles_ and so has to come before the range is
// calculated, while the mesh, the beam and markTiles all read that list afterwards. A replay skips
// both clearTargets and markTiles, which leaves detectedTiles_ as it was.
void RadarAbility::abilityStart() {
  dunefront::Utility::incrementBlockCount();
  running_ = true;
  if (velmora::SoundSystem::hasInstance()) velmora::SoundSystem::sharedInstance()->playSound("sfx_radar");
  AbstractGlobalAbility::abilityStart();
  if (!replaying()) clearTargets();
  if (map_ != nullptr) map_->resetMarkers(kSelectInRange);
  calculateRadarRangeTiles(getTargetTile());
  createHexTileMesh(getTargetTile());
  displayMesh();
  if (!replaying()) markTiles();
  Player* player = getCurrentPlayer();
  if (player != nullptr && !player->getIsAI()) {
    const int cost = getAbilityRecord() != nullptr ? getAbilityRecord()->cost : 0;
    dunefront::Analytics::logAbilityUse(static_cast<dunefront::GameMode>(gameMode()), true, "Radar", cost);
  }
}

void RadarAbility::calculateRadarRangeTiles(HexTile* tile) {
  rangeTiles_.clear();
  // A tile with -1 on either axis has no place on the map and gives an empty range; the beam then
  // still turns but lights nothing.
  if (tile == nullptr || tile->getMapPositionX() == -1 || tile->getMapPositionY() == -1) return;
  rangeTiles_ = tilesAround(tile);
}

void RadarAbility::createHexTileMesh(HexTile* tile) {
  if (map_ == nullptr) return;
  map_->resetMarkers(kSelectInRange);
  if (tile != nullptr) tile->select(kSelectInRange, false);
  for (HexTile* t : rangeTiles_) t->select(kSelectInRange, false);
  if (sweepMesh_ != nullptr) {
    sweepMesh_->removeFromParent();
    sweepMesh_->release();
  }
  sweepMesh_ = HexTileMesh::createWithRange(rangeTiles_, kFill, kBorder, 15, nullptr, false);
  if (sweepMesh_ != nullptr) sweepMesh_->retain();
}

void RadarAbility::displayMesh() {
  // The beam runs with or without an outline: a scan that could not draw its mesh must still end
  // and hand the UI back.
  dunefront::Utility::incrementBlockCount();
  if (sweepMesh_ != nullptr && map_ != nullptr) {
    // A cocos2d node may have only one parent, so the mesh is detached before addChild. The
    // ability's own reference keeps it alive in between.
    sweepMesh_->removeFromParent();
    sweepMesh_->setOpacity(0);
    sweepMesh_->runAction(sweepMesh_->fadeIn(0.3f));
    map_->addChild(sweepMesh_, kMeshZ);
  }
  sweeping_ = true;
  finishing_ = false;
  sweepAngle_ = 0.0f;
  for (HexTile* t : rangeTiles_) t->select(kSelectRadarArea, false);
  if (map_ == nullptr) {
    radarAnimationFinished();
    return;
  }
  // A full turn lasts 2 seconds times animationSpeed, split evenly over the steps: a factor of 0.5
  // gives a turn of 1 second.
  const float step = animationSpeed() * 2.0f / static_cast<float>(kStepsPerTurn);
  cocos2d::Action* sweep = cocos2d::RepeatForever::create(cocos2d::Sequence::create(
      cocos2d::DelayTime::create(step), cocos2d::CallFunc::create([this] { updateRadar(); }), nullptr));
  sweep->setTag(kSweepActionTag);
  map_->runAction(sweep);
}

// The parent's reference carries the mesh through its fade-out, so the ability can release its own
// at once and forget the pointer.
void RadarAbility::hideMesh() {
  if (sweepMesh_ == nullptr) return;
  sweepMesh_->runAction(sweepMesh_->fadeOutAndRemove(0.3f));
  sweepMesh_->release();
  sweepMesh_ = nullptr;
}

void RadarAbility::updateRadar() {
  sweepAngle_ += 360.0f / static_cast<float>(kStepsPerTurn);
  markNextAnimTiles();
  // The tick that reaches 360 degrees still draws its ray, because the flags change only after
  // markNextAnimTiles. The next tick fades that last ray and queues the finish.
  if (sweeping_ && sweepAngle_ >= 360.0f) {
    sweeping_ = false;
    finishing_ = true;
    sweepAngle_ = 0.0f;
  }
}

// Each tick first fades the tiles lit by the previous one, then lights those under the new ray.
// After the turn it lights nothing more and waits for the slowest fade before the scan ends.
void RadarAbility::markNextAnimTiles() {
  if (map_ == nullptr) return;
  const float reach = static_cast<float>(kRadius) * map_->getTileWidth();
  HexTile* target = getTargetTile();
  const cocos2d::Vec2 centre = target != nullptr ? target->getPosition() : cocos2d::Vec2::ZERO;
  const float radians = sweepAngle_ * static_cast<float>(M_PI) / 180.0f;
  const float s = std::sin(radians);
  const float c = std::cos(radians);
  float longest = 0.0f;
  for (const auto& lit : litTiles_) {
    // The fade time grows with the distance from the centre: a tile recorded at half the reach
    // takes 0.5 seconds, one at distance 0 goes out at once.
    const float duration = reach > 0 ? lit.second / reach : 0.0f;
    lit.first->fadeSonarTileToBy(0.0f, duration, kFadeTint, false, true);
    longest = std::max(longest, duration);
  }
  litTiles_.clear();
  if (sweeping_) {
    // Samples the ray every 10 units of length. Neighbouring samples often hit the same tile, and
    // lastLitTile_ skips those repeats, so the distance kept is the one where the ray entered the
    // tile.
    for (float h = 0.0f; h <= reach; h += 10.0f) {
      const cocos2d::Vec2 at = map_->getTileCoordinates(centre.x + c * h, centre.y + s * h);
      HexTile* tile = map_->getTile(static_cast<int>(at.x), static_cast<int>(at.y));
      if (tile == nullptr || tile == lastLitTile_) continue;
      // The ray is equally long in every direction, while the range is a set of whole tiles, so
      // some samples land outside it.
      if (std::find(rangeTiles_.begin(), rangeTiles_.end(), tile) == rangeTiles_.end()) continue;
      tile->fadeSonarTileToBy(0.3f, 0.0f, kLit, true, true);
      lastLitTile_ = tile;
      litTiles_[tile] = h;
    }
  } else if (finishing_) {
    cocos2d::Action* wait = cocos2d::Sequence::create(
        cocos2d::DelayTime::create(longest), cocos2d::CallFunc::create([this] { radarAnimationFinished(); }), nullptr);
    wait->setTag(kFinishActionTag);
    map_->runAction(wait);
    // The sweep action keeps ticking until radarAnimationFinished stops it; clearing the flag
    // keeps those ticks from queuing a second finish.
    finishing_ = false;
  }
}

// Reached from the finish action, from a skip, or straight from displayMesh without a map.
// running_ stays true until abilityFinish, so a call after the end returns here and cannot give
// back a UI block twice.
void RadarAbility::radarAnimationFinished() {
  if (!running_) return;
  hideMesh();
  for (HexTile* t : rangeTiles_) {
    t->fadeOutSonarTile();
    t->deselect(kSelectRadarArea);
  }
  litTiles_.clear();
  lastLitTile_ = nullptr;
  sweeping_ = false;
  finishing_ = false;
  if (map_ != nullptr) map_->stopActionByTag(kSweepActionTag);
  dunefront::Utility::decrementBlockCount();
  abilityExecute();
}

void RadarAbility::abilityExecute() { abilityFinish(); }

// Judges only the first living unit on the tile, and never counts a mine. The category matters
// only when getIsHiddenBy(2) holds: an immovable unit or barrier hidden in another way is still
// detected.
bool RadarAbility::hidesDetectableUnit(HexTile* tile) {
  Unit* unit = firstLivingUnit(tile);
  if (unit == nullptr || unit->getObjectComponent("mine") != nullptr || !unit->getIsHidden()) return false;
  if (unit->getIsHiddenBy(2)) {
    const std::string category = unit->getCategoryString();
    if (category == "UNIT_CAT_IMMOVABLE" || category == "UNIT_CAT_BARRIER") return false;
  }
  return true;
}

void RadarAbility::markTiles() {
  Player* watching = MatchPlayers::watchingPlayer();
  for (HexTile* tile : rangeTiles_) {
    if (!hidesDetectableUnit(tile) || !tile->getHasFogOfWar(watching, nullptr)) {
      tile->deselect(kSelectDetected);
      continue;
    }
    // abilityFinish reports the size of this list as the number of detections, so a tile may enter
    // it only once.
    if (std::find(detectedTiles_.begin(), detectedTiles_.end(), tile) == detectedTiles_.end()) {
      detectedTiles_.push_back(tile);
    }
    tile->select(kSelectDetected, false);
  }
}

void RadarAbility::unmarkTiles() {
  for (HexTile* tile : detectedTiles_) tile->deselect(kSelectDetectedFaded);
}

void RadarAbility::clearTargets() {
  // unmarkTiles walks detectedTiles_, so it has to run before the list is emptied.
  unmarkTiles();
  detectedTiles_.clear();
  rangeTiles_.clear();
}

// Refreshes the marks of earlier detections. A tile out of the fog loses its mark, as does one
// whose first living unit is not a mine and is no longer hidden. A fogged tile that the unit has
// left keeps it.
void RadarAbility::remarkTiles() {
  Player* watching = MatchPlayers::watchingPlayer();
  for (HexTile* tile : detectedTiles_) {
    tile->deselect(kSelectDetected);
    if (!tile->getHasFogOfWar(watching, nullptr)) continue;
    Unit* unit = firstLivingUnit(tile);
    bool skip = false;
    if (unit != nullptr && unit->getObjectComponent("mine") == nullptr) {
      skip = !unit->getIsHidden();
    }
    if (!skip) tile->select(kSelectDetected, false);
  }
}

void RadarAbility::abilityFinish() {
  if (!running_) return;
  // Cleared before the messages go out, so a finish call made in response to them returns at the
  // check above.
  running_ = false;
  const int detected = static_cast<int>(detectedTiles_.size());
  dunefront::Achievements::onGlobalAbilityUsed(getAbilityType(), -1, detected);
  HexTile* target = getTargetTile();
  GameEventDispatcher::sharedInstance()->sendMessage(GlobalAbilityMessage(
      EVENT_GLOBAL_ABILITY_FINISHED, getIdentifier(), detected, -1, getParam3(), 0,
      target != nullptr ? target->getMapPositionX() : -1, target != nullptr ? target->getMapPositionY() : -1, nullptr));
  AbstractGlobalAbility::abilityFinish();
  // The target is dropped only after its position went into the finish message, which carries -1
  // for both coordinates when there is none.
  setTargetTile(nullptr);
  dunefront::Utility::decrementBlockCount();
}

void RadarAbility::handleTask(const TaskData& task) {
  if (task.getTaskIdentifier() != OBJECT_TASK_SKIP || !running_) return;
  // A skip during the last fade would otherwise leave the waiting finish action on the map, and it
  // could end a scan started soon after.
  if (map_ != nullptr) map_->stopActionByTag(kFinishActionTag);
  radarAnimationFinished();
}
