/*
 * Carries a smoke order from picking a target to smoked tiles and refreshed fog. Tasks on the
 * owning unit arrive in handleTask: enabling the mode fills availableTiles_, taps set targetTile_
 * and targetTiles_, and TASK_SMOKE_TILE goes through fire and startSmoke to the attack animation.
 * When that ends, runAnimation plays the impact, and events in the unit's skeleton lay the smoke
 * and then close the order; a skip task does both at once. smoking_ marks an order in progress,
 * while smokeLaid_ stops one order from smoking its tiles twice. Markers are removed by walking
 * the tile lists, so deselecting has to come before emptying them.
 */
#include "gameobjects/components/SmokeMortarComponent.h"

#include <algorithm>

#include "2d/Node.h"
#include "BackgroundMap/FogOfWarLayer.h"
#include "BackgroundMap/FogOfWarTile.h"
#include "BackgroundMap/FogVertex.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/Analytics.h"
#include "gamedata/GameMode.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/ObjectTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/TemplateRecord.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/components/visual/SpineSocketComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "spine/CCSpineSkeletonData.h"
#include "spine/CCSpineSkeletonNode.h"
#include "ui/GlobalHud.h"
#include "util/ResourceManager.h"

namespace {

constexpr TaskIdentifier kHandledTasks[] = {OBJECT_TASK_SKIP,
                                            OBJECT_TASK_OBJECT_UNSELECTED,
                                            OBJECT_TASK_ENABLE_INTERACTION_MODE,
                                            OBJECT_TASK_DISABLE_INTERACTION_MODE,
                                            TASK_HANDLE_NEW_MAP_SELECTION,
                                            OBJECT_TASK_HANDLE_NEW_OBJECT_SELECTION,
                                            OBJECT_TASK_CLEAR_LAST_TARGET,
                                            TASK_SMOKE_TILE,
                                            TASK_SMOKE_SPARE,
                                            TASK_ATTACK_ANIMATION_FINISHED};
constexpr int kRangeMarker = 34;
constexpr int kAreaMarker = 12;
constexpr int kImpactLayer = 11;
// Vertices are numbered from 0, so 12 is the last of the 13 that smoke() visits in a fog cell.
constexpr int kCentreVertex = 12;
constexpr int kFogCellVertices = 13;
constexpr int kMovementActionTag = 3;
// Part of the gold price that goes to the prize pool: an order costing 50 adds 45.
constexpr float kPrizeShare = 0.9f;
// Context key marking a tap as used. Only its presence is tested, so storing 0 under it would also
// count as handled.
const char* const kHandledKey = "selection.handled";
const char* const kFinishedEvent = "SmokeFinished";
// What the puffs take when the socket cannot say.
constexpr float kFallbackImpactSeconds = 1.4f;

void send(const Message& message) { GameEventDispatcher::sharedInstance()->sendMessage(message); }

HexMap* currentMap() { return HexMap::currentMap; }

}  // namespace

// The qualified name fixes which version runs, as virtual dispatch no longer reaches derived
// classes in a destructor. If the component was already removed, the null parent_ makes this call
// do nothing.
SmokeMortarComponent::~SmokeMortarComponent() { SmokeMortarComponent::removeThisComponent(); }

// Fails unless the owner is a Unit. The skeleton is optional: without it impactNode_ stays null,
// later code checks for that, and the order still works without an impact picture. The data,
// container and node are each retained here and released in removeThisComponent.
bool SmokeMortarComponent::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) return false;
  setType(COMPONENT_TYPE_SMOKE_MORTAR);
  parent_ = dynamic_cast<Unit*>(owner);
  if (!parent_) return false;
  enableComponent();
  skeletonData_ = velmora::ResourceManager::sharedInstance()->findSpineSkeleton("SmokeScreen.json", "");
  if (skeletonData_) skeletonData_->retain();
  impactContainer_ = cocos2d::Node::create();
  impactContainer_->retain();
  impactNode_ = skeletonData_ ? spine::CCSpineSkeletonNode::createWithData(skeletonData_) : nullptr;
  if (impactNode_) {
    impactNode_->retain();
    impactNode_->setScale(0.5f);
    impactNode_->setVisible(false);
    impactContainer_->addChild(impactNode_);
  }
  return true;
}

void SmokeMortarComponent::enableComponent() {
  // A second call while active would register every handler again.
  if (IsActivated() || !parent_) return;
  for (TaskIdentifier task : kHandledTasks) parent_->addTaskHandler(task, this);
  ObjectComponent::enableComponent();
}

void SmokeMortarComponent::disableComponent() {
  if (!IsActivated() || !parent_) return;
  parent_->removeTaskHandler(this);
  clearAvailableTargets();
  ObjectComponent::disableComponent();
}

// Clearing parent_ marks the component as removed, so the retained objects are released once even
// though the destructor calls this again. The target lists are emptied directly instead of through
// clearTargets, so no deselection event is sent during teardown.
void SmokeMortarComponent::removeThisComponent() {
  if (!parent_) return;
  if (SpineSocketComponent* socket = parent_->getSpineSocketComp()) {
    // The listener set in runAnimation captures this component, so it has to go before the
    // component does; otherwise a late skeleton event would call into a destroyed object.
    if (spine::CCSpineSkeletonNode* skeleton = socket->getSkeletonNode()) skeleton->setEventListener(nullptr);
  }
  parent_ = nullptr;
  if (skeletonData_) skeletonData_->release();
  skeletonData_ = nullptr;
  if (impactContainer_) {
    impactContainer_->removeFromParentAndCleanup(true);
    impactContainer_->release();
    impactContainer_ = nullptr;
  }
  if (impactNode_) impactNode_->release();
  impactNode_ = nullptr;
  sound_.stopHeld();
  sound_.forget();
  clearAvailableTargets();
  targetTiles_.clear();
  targetTile_ = nullptr;
}

// Looked up on each call, and null when there is no record; the getters below then answer 0 or
// false, and a maximum range of 0 makes rangeTiles return nothing.
const dunefront::SmokeMortarData* SmokeMortarComponent::record() const {
  return templateRecord(getOwner(), &dunefront::UnitData::smokeMortarData, getUnitDataIndex());
}

int SmokeMortarComponent::getCost() const { return record() ? record()->cost : 0; }
int SmokeMortarComponent::getRadius() const { return record() ? record()->radius : 0; }
int SmokeMortarComponent::getTurns() const { return record() ? record()->turns : 0; }
int SmokeMortarComponent::getMinRange() const { return record() ? record()->minRange : 0; }
int SmokeMortarComponent::getMaxRange() const { return record() ? record()->maxRange : 0; }
bool SmokeMortarComponent::getHasDirectFire() const { return record() && record()->hasDirectFire; }
bool SmokeMortarComponent::getUseAmmo() const { return record() && record()->useAmmo; }

// Computes the reachable tiles from the unit's present position. A coordinate of -1 is treated as
// not being on the map and gives an empty result. With direct fire, the plain range list is passed
// on to calculateFireTiles, whose answer replaces it.
std::vector<HexTile*> SmokeMortarComponent::rangeTiles() const {
  std::vector<HexTile*> tiles;
  HexMap* map = currentMap();
  const int x = parent_ ? parent_->getMapPositionX() : -1;
  const int y = parent_ ? parent_->getMapPositionY() : -1;
  if (!map || getMaxRange() < 1 || x == -1 || y == -1) return tiles;
  std::vector<int> list = PathFinder::getTilesInRange(x, y, getMaxRange(), getMinRange());
  if (getHasDirectFire()) {
    list = dunefront::Utility::calculateFireTiles(parent_->getTemplateID(), 0, getMaxRange(),
                                                  cocos2d::Vec2(static_cast<float>(x), static_cast<float>(y)), list,
                                                  getMinRange() < 1, getMinRange());
  }
  // Coordinates are x, y pairs starting at index 1; element 0 is not part of a pair. A list of
  // five elements therefore yields two tiles, from indexes 1 and 2 and from 3 and 4, and the bound
  // drops an incomplete last pair.
  for (size_t i = 1; i + 1 < list.size(); i += 2) {
    if (HexTile* tile = map->getTile(list[i], list[i + 1])) tiles.push_back(tile);
  }
  return tiles;
}

void SmokeMortarComponent::calculateAvailableTargetTiles() {
  clearAvailableTargets();
  availableTiles_ = rangeTiles();
}

// Works the range out afresh, so it can be asked outside interaction mode. canAttackTile instead
// looks in the list stored when the mode was enabled, and says no once that list is cleared.
bool SmokeMortarComponent::canSmokeTile(HexTile* tile) const {
  const std::vector<HexTile*> tiles = rangeTiles();
  return tile && std::find(tiles.begin(), tiles.end(), tile) != tiles.end();
}

bool SmokeMortarComponent::canAttackTile(HexTile* tile) const {
  return tile && std::find(availableTiles_.begin(), availableTiles_.end(), tile) != availableTiles_.end();
}

void SmokeMortarComponent::showRange() {
  for (HexTile* tile : availableTiles_) tile->select(kRangeMarker, false);
}

void SmokeMortarComponent::hideRange() {
  for (HexTile* tile : availableTiles_) tile->deselect(kRangeMarker);
}

void SmokeMortarComponent::selectTargetTiles() {
  for (HexTile* tile : targetTiles_) tile->select(kAreaMarker, false);
}

void SmokeMortarComponent::deselectTargetTiles() {
  for (HexTile* tile : targetTiles_) tile->deselect(kAreaMarker);
}

void SmokeMortarComponent::clearAvailableTargets() { availableTiles_.clear(); }

bool SmokeMortarComponent::selectionHandled() const { return parent_->getContext()->get(kHandledKey) != nullptr; }

// The order matters: both marker calls walk the lists that the two calls after them empty.
void SmokeMortarComponent::resetOrder() {
  hideRange();
  deselectTargetTiles();
  clearAvailableTargets();
  clearTargets();
}

void SmokeMortarComponent::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  switch (task.getTaskIdentifier()) {
    case OBJECT_TASK_OBJECT_UNSELECTED:
      resetOrder();
      if (getUseAmmo()) parent_->scheduleTask(TaskData(TASK_HUD_AMMO_PREVIEW, 0));
      break;
    case OBJECT_TASK_HANDLE_NEW_OBJECT_SELECTION:
      // The context flag lets a single tap be consumed once, even if other handlers receive the
      // same selection. Taps also count only while this order's mode is on.
      if (!selectionHandled() && interactionMode_) {
        const auto* data = dynamic_cast<const ObjectTaskData*>(&task);
        const GameObject* object = data ? data->getObject() : nullptr;
        HexMap* map = currentMap();
        if (object && map) handleTargetSelection(map->getTile(object->getMapPositionX(), object->getMapPositionY()));
      }
      break;
    case TASK_HANDLE_NEW_MAP_SELECTION:
      if (!selectionHandled() && interactionMode_ && currentMap()) {
        handleTargetSelection(currentMap()->getTile(task.getParam1(), task.getParam2()));
      }
      break;
    case OBJECT_TASK_CLEAR_LAST_TARGET:
      deselectTargetTiles();
      clearAvailableTargets();
      clearTargets();
      break;
    case OBJECT_TASK_SKIP:
      // Without this check, a skip arriving with no order running would still announce a finished
      // smoke.
      if (smoking_) skip();
      break;
    case OBJECT_TASK_ENABLE_INTERACTION_MODE:
      // The task carries the mode's number; other modes leave this component's state alone.
      if (task.getParam1() != kSmokeMode) break;
      calculateAvailableTargetTiles();
      interactionMode_ = true;
      parent_->scheduleTask(TaskData(TASK_SHOW_RANGES, 0));
      if (getUseAmmo()) parent_->scheduleTask(TaskData(TASK_HUD_AMMO_PREVIEW, 1, getCost()));
      showRange();
      break;
    case OBJECT_TASK_DISABLE_INTERACTION_MODE:
      if (task.getParam1() != kSmokeMode) break;
      resetOrder();
      interactionMode_ = false;
      if (getUseAmmo()) parent_->scheduleTask(TaskData(TASK_HUD_AMMO_PREVIEW, 0));
      parent_->scheduleTask(TaskData(TASK_SHOW_RANGES, 1));
      break;
    case TASK_SMOKE_TILE:
      fire(task.getParam1(), task.getParam2());
      break;
    case TASK_ATTACK_ANIMATION_FINISHED:
      attackAnimFinished();
      break;
    default:
      break;
  }
}

// Replaces the previous target. The old area loses its markers and its centre is reported as
// deselected before the new one is announced. A null tile, or no map, leaves no target at all.
void SmokeMortarComponent::chooseArea(HexTile* tile) {
  deselectTargetTiles();
  clearTargets();
  HexMap* map = currentMap();
  if (!map || !tile) return;
  targetTile_ = tile;
  targetTiles_ = map->getTilesInRadius(tile, getRadius(), true);
  send(Message(EVENT_TILE_SELECTED, tile->getMapPositionX(), tile->getMapPositionY()));
  selectTargetTiles();
}

// The first tap on a tile in range selects the area, a tap on another tile moves it, and a second
// tap on the same centre confirms. Taps out of range, or a confirmation without enough gold,
// return before the context flag is set, so they remain unhandled.
void SmokeMortarComponent::handleTargetSelection(HexTile* tile) {
  if (!canAttackTile(tile)) return;
  if (tile != targetTile_) {
    chooseArea(tile);
  } else {
    // Only gold is charged here; an order paid in ammunition is charged later, in startSmoke. With
    // a cost of 50 and 40 gold, the tap has no effect and the chosen area stays.
    if (!getUseAmmo()) {
      Player* player = parent_->getPlayer();
      if (!player || player->getCombinedGold() < getCost()) return;
      player->addLocalGold(-getCost());
      GlobalHud* hud = GameScene::getGlobalHud();
      if (GameScene* scene = hud ? hud->getGameScene() : nullptr) {
        scene->incPrizePool(static_cast<float>(getCost()) * kPrizeShare);
      }
    }
    // The pair -1, -1 means "use the area already chosen". fire turns it into a null tile, whereas
    // real coordinates make startSmoke choose the area itself.
    parent_->scheduleTask(TaskData(TASK_SMOKE_TILE, -1, -1));
  }
  parent_->getContext()->setInt(kHandledKey, 1);
}

void SmokeMortarComponent::clearTargets() {
  // The event needs the centre's coordinates, so it is sent before the pointer is cleared.
  if (targetTile_) send(Message(EVENT_TILE_DESELECTED, targetTile_->getMapPositionX(), targetTile_->getMapPositionY()));
  targetTile_ = nullptr;
  targetTiles_.clear();
}

// Needs at least one remaining attack and uses it up. A visible unit with a positive animation
// speed then waits for TASK_ATTACK_ANIMATION_FINISHED; otherwise that step is called directly, as
// no animation was requested that could report its end.
void SmokeMortarComponent::fire(int x, int y) {
  AttackHandlerComponent* attack = parent_->getAttackHandlerComp();
  if (!attack || attack->getCurrentNumAttacks() < 1) return;
  attack->reduceNumAttacks(1);
  parent_->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
  HexMap* map = currentMap();
  HexTile* tile = (x == -1 && y == -1) || !map ? nullptr : map->getTile(x, y);
  if (!startSmoke(tile)) return;
  if (parent_->getContext()->getFloat("animation.speed") > 0 && !parent_->getIsHidden()) {
    parent_->scheduleTask(TaskData(TASK_PLAY_ATTACK_ANIMATION, 1));
    if (record() && !record()->soundName.empty()) sound_.play(record()->soundName, 1.0f);
  } else {
    attackAnimFinished();
  }
}

// Opens the order and resets smokeLaid_ so that smoke() can work again. A null tile keeps the
// target picked by taps and removes only its markers. With 3 rounds and a cost of 5, the target is
// dropped, smoking_ goes back to false and fire stops there.
bool SmokeMortarComponent::startSmoke(HexTile* tile) {
  smoking_ = true;
  smokeLaid_ = false;
  if (tile) {
    chooseArea(tile);
  } else {
    deselectTargetTiles();
  }
  if (getUseAmmo()) {
    AttackHandlerComponent* attack = parent_->getAttackHandlerComp();
    if (attack->getCurrentAmmunition() < getCost()) {
      clearTargets();
      smoking_ = false;
      return false;
    }
    attack->reduceAmmunition(getCost());
  }
  if (parent_->getPlayer() && parent_->getPlayer()->getIsAI()) {
    const auto mode = static_cast<dunefront::GameMode>(parent_->getContext()->getInt("game.mode"));
    dunefront::Analytics::logAbilityUse(mode, false, "SmokeMortar", getCost());
  }
  // Receivers get -1, -1 as the centre when there is no target tile.
  const int cx = targetTile_ ? targetTile_->getMapPositionX() : -1;
  const int cy = targetTile_ ? targetTile_->getMapPositionY() : -1;
  send(UnitMessage(EVENT_SMOKE_STARTED, cx, cy, parent_));
  return true;
}

void SmokeMortarComponent::attackAnimFinished() {
  // The same task can also follow an ordinary attack by this unit, which must not start any smoke.
  if (!smoking_) return;
  // While the recorder is skipping, the order stays open until the skip task completes it.
  if (ActionRecorder::sharedInstance()->isSkipping()) return;
  // A computer player's own turn is computed without animation; its skip lays the smoke.
  Player* player = parent_->getPlayer();
  if (player && player->getIsAI() && parent_->getIsMyTurn()) return;
  runAnimation();
}

void SmokeMortarComponent::runAnimation() {
  // The container may still hang on a tile from an earlier run, and cocos2d does not accept a
  // child that already has a parent.
  removeAnimationNodes();
  HexMap* map = currentMap();
  if (impactContainer_ && targetTile_ && map) {
    map->addOnTile(targetTile_, impactContainer_, kImpactLayer);
    if (impactNode_) {
      // The two factors multiply: at the default scale of 0.5, a profile speed of 2 plays the
      // impact at normal speed, and a profile speed of 1 at half speed.
      impactNode_->setTimeScale(impactTimeScale_ *
                                dunefront::PlayerProfile::sharedInstance()->getSpineAnimationSpeed());
      impactNode_->setAnimation(0, animationName_, false);
      impactNode_->setVisible(true);
    }
  }
  SpineSocketComponent* socket = parent_->getSpineSocketComp();
  spine::CCSpineSkeletonNode* skeleton = socket ? socket->getSkeletonNode() : nullptr;
  if (skeleton) {
    skeleton->setTimeScale(dunefront::PlayerProfile::sharedInstance()->getSpineAnimationSpeed());
    // Both steps hang on event names in the animation: "Smoke" lays the smoke, and the finishing
    // event removes the impact and closes the order. Renaming either in the asset would leave its
    // step waiting for a skip.
    skeleton->setEventListener([this](spTrackEntry*, spEvent* event) {
      const std::string name = event && event->data ? event->data->name : std::string();
      if (name == "Smoke") smoke();
      if (name == kFinishedEvent) onAnimationFinished();
    });
    if (skeleton->setAnimation(0, animationName_, false)) return;
    skeleton->setEventListener(nullptr);
  }
  // Without a socket animation no "Smoke" event would ever come, and the recorder waits for the
  // end of the smoke: lay it and finish now.
  smoke();
  onAnimationFinished();
}

// Can be reached from the skeleton event, from the fallback in runAnimation and from skip, so the
// flag lets just the first call through. Tiles get their turn count first, then the fog is
// refreshed, and the units are told last, when the whole area is already smoked.
void SmokeMortarComponent::smoke() {
  if (smokeLaid_) return;
  smokeLaid_ = true;
  ActionRecorder* recorder = ActionRecorder::sharedInstance();
  // Replayed or skipped orders get one turn less: a template value of 3 becomes 2.
  const int turns = getTurns() - (recorder->isReplaying() || recorder->isSkipping() ? 1 : 0);
  std::vector<Unit*> seeing;
  for (HexTile* tile : targetTiles_) {
    tile->setSmokeTurnCount(turns);
    for (Unit* unit : tile->getUnitsSeeingTile()) {
      // A unit that sees several smoked tiles is listed once and so gets one fog task. Gathering
      // the units first also means no tile's list is being walked while they react.
      if (std::find(seeing.begin(), seeing.end(), unit) == seeing.end()) seeing.push_back(unit);
    }
  }
  HexMap* map = currentMap();
  FogOfWarLayer* fog = map ? map->getFogOfWarLayer() : nullptr;
  if (fog && !targetTiles_.empty() && targetTiles_.front()->getFogTile()) {
    fog->setSmokeReferenceVertex(targetTiles_.front()->getFogTile()->getFogVertex(kCentreVertex));
  }
  for (HexTile* tile : targetTiles_) {
    FogOfWarTile* cell = tile->getFogTile();
    if (!cell) continue;
    for (int v = 0; v < kFogCellVertices; ++v) {
      if (FogVertex* vertex = cell->getFogVertex(v)) vertex->setDirty(true);
    }
    cell->refreshColor();
  }
  for (Unit* unit : seeing) unit->scheduleTask(TaskData(TASK_FOG_OF_WAR_CHANGED, 1));
}

void SmokeMortarComponent::onAnimationFinished() {
  removeAnimationNodes();
  smokeFinished();
}

void SmokeMortarComponent::smokeFinished() {
  smoking_ = false;
  // The centre is read before resetOrder, which clears the target. The event goes out last, so its
  // receivers find isSmoking() false and the area gone.
  const int cx = targetTile_ ? targetTile_->getMapPositionX() : -1;
  const int cy = targetTile_ ? targetTile_->getMapPositionY() : -1;
  if (targetTile_) resetOrder();
  send(UnitMessage(EVENT_SMOKE_FINISHED, cx, cy, parent_));
}

// Brings a running order to its end state immediately. The listener is dropped first, so the
// interrupted animation cannot finish the order a second time. Smoke that is already down is not
// laid again, but the fog fade, the sound and the impact are still cut short.
void SmokeMortarComponent::skip() {
  if (SpineSocketComponent* socket = parent_->getSpineSocketComp()) {
    if (spine::CCSpineSkeletonNode* skeleton = socket->getSkeletonNode()) skeleton->setEventListener(nullptr);
  }
  smoke();
  HexMap* map = currentMap();
  if (FogOfWarLayer* fog = map ? map->getFogOfWarLayer() : nullptr) fog->skipFading();
  sound_.stopHeld();
  parent_->stopActionByTag(kMovementActionTag);
  removeAnimationNodes();
  smokeFinished();
}

float SmokeMortarComponent::calculateImpactDuration(bool animated) const {
  if (!animated || !parent_ || !impactContainer_) return 0.0f;
  if (parent_->getContext()->getFloat("animation.speed") == 0.0f) return 0.0f;
  SpineSocketComponent* socket = parent_->getSpineSocketComp();
  spine::CCSpineSkeletonNode* skeleton = socket ? socket->getSkeletonNode() : nullptr;
  const spine::CCSpineSkeletonData* data = skeleton ? skeleton->getSkeletonData() : nullptr;
  const spSkeletonData* raw = data ? data->getSkeletonData() : nullptr;
  const spAnimation* animation = raw ? spSkeletonData_findAnimation(raw, animationName_.c_str()) : nullptr;
  if (!animation) return kFallbackImpactSeconds;
  for (const spEventTimeline::Key& key : animation->events.keys) {
    // Key times are in unscaled animation seconds, so dividing by the scale gives playing time: an
    // event at 0.6 with a scale of 0.5 is reached after 1.2 seconds.
    if (key.data && key.data->name == kFinishedEvent) return key.time / impactTimeScale_;
  }
  return kFallbackImpactSeconds;
}

void SmokeMortarComponent::removeAnimationNodes() {
  if (impactNode_) impactNode_->setVisible(false);
  // Passing false keeps the container's actions and scheduled callbacks, and the reference
  // retained at init keeps it alive, so the next order can put it on another tile.
  if (impactContainer_ && impactContainer_->getParent()) impactContainer_->removeFromParentAndCleanup(false);
}
