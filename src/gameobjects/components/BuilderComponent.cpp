/*
 * Turns a tap on a neighbouring tile into a finished building. Entering build mode fills
 * availableTiles and marks them; a map selection then goes to handleTargetSelection, which creates
 * the unit, pays for it from the supply load and starts the dust and hammer. The end of the dust,
 * a skip or the next build leads to removeAnimations, which reports the build as finished and
 * gives the input block back. selectedTemplateId and isSpawnModeActive carry the choice from one
 * task to the next, and animationsPlaying_ makes sure a running build is ended once.
 */
#include "gameobjects/components/BuilderComponent.h"

#include <algorithm>

#include "2d/Animation.h"
#include "2d/AnimationCache.h"
#include "2d/Sprite.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "actions/Animate.h"
#include "actions/ColorActions.h"
#include "actions/Sequence.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/Analytics.h"
#include "gamedata/GameMode.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/achievements/Achievements.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitTaskData.h"
#include "gameevents/BuildMessage.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/UnitMine.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "pathfinder/PathFinder.h"
#include "record/ActionRecorder.h"
#include "sound/SoundSystem.h"
#include "spine/CCSpineSkeletonNode.h"
#include "util/ResourceManager.h"

namespace {

constexpr int kSiteMarker = 20;
constexpr int kAnimationLayer = 14;
constexpr int kDustTrack = 66;
constexpr int kHammerTag = 245;
// Passed to both setIsHiddenBy calls of a new building, so that the second call takes back what
// the first one set.
constexpr uint8_t kHiddenForSpawn = 2;
constexpr int kLeaveInteractionWithoutReset = 19;
const char* const kHandledKey = "selection.handled";

bool replaying() { return ActionRecorder::sharedInstance()->isReplaying(); }

// Taps the recorder replays and taps of a player who only watches block nothing.
bool blocksInput() { return !replaying() && !dunefront::Utility::profilePlayerWatching(); }

void send(const Message& message) { GameEventDispatcher::sharedInstance()->sendMessage(message); }

}  // namespace

BuilderComponent* BuilderComponent::createBuilderComponent(Unit* unit, int priority, const char* name) {
  return createComponentForObject<BuilderComponent>(unit, priority, name, 0);
}

BuilderComponent::~BuilderComponent() { BuilderComponent::removeThisComponent(); }

bool BuilderComponent::initForObject(GameObject* owner, int priority, const char* name, int) {
  if (!initSpawnMaster(owner, priority, name)) return false;
  setType(COMPONENT_TYPE_BUILDER);
  // The factory attaches the supply load after the builder, so the template says whether one comes.
  const dunefront::UnitData* data = parent->getUnitData();
  // Only logged: init still succeeds, and canBuildBuilding refuses each template for as long as
  // the unit has no supply component.
  if (!data || data->supplyData.empty()) {
    cocos2d::log("builder: unit %d has no supply load to pay from; it builds nothing", parent->getID());
  }
  createAnimations();
  enableComponent();
  return true;
}

void BuilderComponent::createAnimations() {
  if (spine::CCSpineSkeletonData* data =
          velmora::ResourceManager::sharedInstance()->findSpineSkeleton("DustAnimation.json", "")) {
    dustAnimation_ = spine::CCSpineSkeletonNode::createWithData(data);
  }
  if (dustAnimation_) {
    dustAnimation_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
    dustAnimation_->setScale(0.5f);
    // The node is off the scene between builds, so this reference is what keeps it alive;
    // deleteAnimations gives it back.
    dustAnimation_->retain();
  }
  hammerAnimation_ = cocos2d::AnimationCache::getInstance()->getAnimation("HammerTime");
  if (hammerAnimation_ && !hammerAnimation_->getFrames().empty()) {
    // The cache holds its own reference; this one keeps the frames valid for later builds even if
    // the cache drops them.
    hammerAnimation_->retain();
    hammerSprite_ = cocos2d::Sprite::createWithSpriteFrame(hammerAnimation_->getFrames().front()->getSpriteFrame());
    if (hammerSprite_) {
      hammerSprite_->setAnchorPoint(cocos2d::Vec2(0.2f, 0.0f));
      hammerSprite_->retain();
    }
  } else {
    // An animation without frames was not retained, so the pointer is dropped here; otherwise
    // deleteAnimations would release a reference this component does not own.
    hammerAnimation_ = nullptr;
  }
  if (!dustAnimation_ || !hammerSprite_) {
    cocos2d::log("builder: no dust skeleton or hammer animation; builds finish at once");
  }
}

void BuilderComponent::deleteAnimations() {
  // Comes first because it detaches the nodes and, if a build is still showing, reports its end
  // and releases the block. After the releases below there would be nothing left to detach.
  removeAnimations();
  if (dustAnimation_) {
    // The listener captures this, so it has to go in case the node outlives the component through
    // another reference.
    dustAnimation_->setCompleteListener(nullptr);
    dustAnimation_->release();
    dustAnimation_ = nullptr;
  }
  if (hammerSprite_) {
    hammerSprite_->release();
    hammerSprite_ = nullptr;
  }
  if (hammerAnimation_) {
    hammerAnimation_->release();
    hammerAnimation_ = nullptr;
  }
}

void BuilderComponent::enableComponent() {
  SpawnMaster::enableComponent();
  if (IsActivated() || !parent) return;
  ObjectComponent::enableComponent();
}

void BuilderComponent::disableComponent() {
  if (!IsActivated() || !parent) return;
  parent->removeTaskHandler(this);
  ObjectComponent::disableComponent();
}

// Runs from the destructor as well as from outside; the null parent left by the first run turns
// the second into a no-op. Parent is cleared last because it also marks the cleanup as not yet
// done.
void BuilderComponent::removeThisComponent() {
  if (!parent) return;
  clearTargets();
  map = nullptr;
  deleteAnimations();
  parent = nullptr;
}

const dunefront::BuildableBuilding* BuilderComponent::getBuildingData(int templateId) const {
  const dunefront::UnitData* data = parent ? parent->getUnitData() : nullptr;
  if (!data || data->builderData.empty()) return nullptr;
  // Only the first builder record of the template is consulted, so buildings listed in a further
  // record would not be found.
  return data->builderData.front().getBuildingData(templateId);
}

bool BuilderComponent::canBuildBuilding(int templateId) const {
  return parent && parent->getSupplyComp() && getBuildingData(templateId) != nullptr;
}

int BuilderComponent::getCost(int templateId) const {
  const dunefront::BuildableBuilding* building = getBuildingData(templateId);
  return building ? building->cost : -1;
}

bool BuilderComponent::canSellUnit(int templateId) {
  const dunefront::UnitData* data = dunefront::UnitData::get(templateId);
  // Restricts the offer to templates without movement data, that is, to things that stay where
  // they are put.
  return data && data->movementData.empty() && canBuildBuilding(templateId);
}

bool BuilderComponent::hasEnoughSpaceToDropUnit(int templateId) {
  if (!SpawnMaster::hasEnoughSpaceToDropUnit(templateId)) return false;
  return !availableTiles.empty();
}

void BuilderComponent::calculateAvailableTiles(int templateId) {
  // The old tiles are deselected before anything else, so a template that cannot be built leaves
  // an empty list and no stale markers.
  clearTargets();
  const dunefront::BuildableBuilding* building = canBuildBuilding(templateId) ? getBuildingData(templateId) : nullptr;
  if (!building) return;
  calculateAvailableLandUnitTiles(templateId);
  const std::vector<int>& allowed = building->tileCategories;
  // Keeps the neighbours whose tile index is among the building's categories. With categories {2,
  // 5}, tiles of index 2, 3 and 5 shrink to those of 2 and 5; an empty category list leaves no
  // tile at all.
  availableTiles.erase(std::remove_if(availableTiles.begin(), availableTiles.end(),
                                      [&](HexTile* tile) {
                                        return std::find(allowed.begin(), allowed.end(), tile->getTileIndex()) ==
                                               allowed.end();
                                      }),
                       availableTiles.end());
}

// Appends to availableTiles without clearing it, so a caller has to empty the list first or tiles
// would appear twice.
void BuilderComponent::calculateAvailableLandUnitTiles(int) {
  if (!map) return;
  HexTile* own = parent->getCurrentTile();
  const std::vector<int> range =
      PathFinder::getTilesInRange(parent->getMapPositionX(), parent->getMapPositionY(), 1, 0);
  // The range is a flat list whose coordinates start at index 1, in x, y pairs. A list of 7
  // entries gives the pairs (1, 2), (3, 4) and (5, 6); the i + 1 test stops before a half pair and
  // also covers an empty list.
  for (size_t i = 1; i + 1 < range.size(); i += 2) {
    HexTile* tile = map->getTile(range[i], range[i + 1]);
    if (!tile || tile == own || tile->hasUnits() || tile->getFirstOccupyingUnit()) continue;
    // A hidden mine of another side leaves the tile on offer: building there reveals it.
    if (Unit* mine = tile->getMine()) {
      const UnitMine* mineComp = mine->getMineComp();
      // A mine whose own side has the turn, or one already detected, rules the tile out.
      if (mine->getIsMyTurn() || (mineComp && mineComp->isDetected())) continue;
    }
    availableTiles.push_back(tile);
  }
}

void BuilderComponent::markAvailableTiles(int templateId) {
  const dunefront::BuildableBuilding* building = getBuildingData(templateId);
  if (map && building) map->getContext()->setString("build.sprite", building->siteSprite.c_str());
  for (HexTile* tile : availableTiles) tile->select(kSiteMarker, false);
}

void BuilderComponent::clearTargets() {
  // Uses the same marker as markAvailableTiles, and runs before the list is emptied, since the
  // list is the only record of which tiles were marked.
  for (HexTile* tile : availableTiles) tile->deselect(kSiteMarker);
  availableTiles.clear();
}

void BuilderComponent::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  switch (task.getTaskIdentifier()) {
    case OBJECT_TASK_OBJECT_SELECTED:
      clearTargets();
      break;
    case OBJECT_TASK_OBJECT_UNSELECTED:
      isSpawnModeActive = false;
      clearTargets();
      parent->scheduleTask(TaskData(TASK_HUD_SUPPLY_PREVIEW, 0));
      break;
    case TASK_HANDLE_NEW_MAP_SELECTION:
      if (isSpawnModeActive && !selectionHandled()) {
        // Raised before the target is checked, because handleTargetSelection expects to hold a
        // block. For a live tap of a playing user it is given back there if nothing gets built,
        // else when the animation ends.
        dunefront::Utility::incrementBlockCount();
        // The -1 asks for a new unit id. A selection off the map arrives as a null tile and is
        // turned down by the callee.
        handleTargetSelection(selectedTemplateId, map ? map->getTile(task.getParam1(), task.getParam2()) : nullptr, -1);
      } else {
        isSpawnModeActive = false;
        clearTargets();
      }
      break;
    case OBJECT_TASK_MOVEMENT_FINISHED:
      isSpawnModeActive = false;
      clearTargets();
      break;
    case OBJECT_TASK_SKIP:
      // Skipping only cuts the show short: the building already stands and is paid for, so
      // removing the nodes is enough to end the build.
      if (animationsPlaying_) removeAnimations();
      break;
    case OBJECT_TASK_ENABLE_INTERACTION_MODE:
      if (task.getParam1() != kBuildMode) break;
      // The markers of the template chosen before must go before selectedTemplateId changes and
      // the new tiles are computed.
      clearTargets();
      selectedTemplateId = task.getParam2();
      parent->scheduleTask(TaskData(TASK_SHOW_RANGES, 0));
      calculateAvailableTiles(selectedTemplateId);
      markAvailableTiles(selectedTemplateId);
      // getCost answers -1 for a template that is not buildable; the preview then shows 0 instead
      // of a negative cost.
      parent->scheduleTask(TaskData(TASK_HUD_SUPPLY_PREVIEW, 1, std::max(0, getCost(selectedTemplateId))));
      isSpawnModeActive = true;
      break;
    case OBJECT_TASK_DISABLE_INTERACTION_MODE:
      isSpawnModeActive = false;
      clearTargets();
      // The ranges and the supply preview are reset only while this unit is still the active
      // selection, so that leaving build mode does not disturb the display of a unit selected
      // since.
      if (task.getParam1() != kLeaveInteractionWithoutReset &&
          parent->getContext()->get(Context::CONTEXT_KEY_ACTIVE_SELECTION) == static_cast<cocos2d::Ref*>(parent)) {
        parent->scheduleTask(TaskData(OBJECT_TASK_CLEAR_LAST_TARGET));
        parent->scheduleTask(TaskData(TASK_SHOW_RANGES, 4));
        parent->scheduleTask(TaskData(TASK_HUD_SUPPLY_PREVIEW, 0));
      }
      break;
    case TASK_PLAY_BUILD_ANIMATION:
      if (const auto* data = dynamic_cast<const UnitTaskData*>(&task)) playAnimations(data->getUnit());
      break;
    default:
      break;
  }
}

void BuilderComponent::releaseInputBlock() {
  if (!replaying()) dunefront::Utility::decrementBlockCount();
}

// Stepping on a hidden mine uses up the tap without building: nothing is created or paid, build
// mode is left, and dontSelectTile_ turns false to tell that the tap was consumed here.
void BuilderComponent::revealMine(Unit* mine) {
  if (UnitMine* mineComp = mine->getMineComp()) mineComp->gotDetected();
  send(UnitMessage(EVENT_MINE_DETECTED, 0, 0, mine));
  send(UnitMessage(EVENT_MINE_DETECTION_FINISHED, 0, 0, parent));
  parent->scheduleTask(TaskData(OBJECT_TASK_DISABLE_INTERACTION_MODE, 0));
  dontSelectTile_ = false;
  releaseInputBlock();
}

void BuilderComponent::handleTargetSelection(int templateId, HexTile* tile, int unitId) {
  // In a replay or for a watching player the available tiles need not have been computed on this
  // device, so the tile is taken as given.
  const bool anyTile = replaying() || dunefront::Utility::profilePlayerWatching();
  if (!tile || (!isAvailable(tile) && !anyTile)) {
    dunefront::Utility::decrementBlockCount();
    return;
  }
  const dunefront::BuildableBuilding* building = getBuildingData(templateId);
  const dunefront::UnitData* data = dunefront::UnitData::get(templateId);
  if (!building || !data || !parent->getSupplyComp()) {
    cocos2d::log("builder: unit %d cannot build template %d", parent->getID(), templateId);
    releaseInputBlock();
    return;
  }
  Player* player = parent->getPlayer();
  // A neutral building belongs to nobody (-1), but the builder's player is still handed on as
  // lastPlayer below.
  const int owner = building->neutral || !player ? -1 : player->getIndex();
  if (Unit* mine = tile->getMine(); mine && !dunefront::Utility::profilePlayerWatching()) {
    revealMine(mine);
    return;
  }
  send(BuildMessage(EVENT_BUILD_STARTED, nullptr, nullptr, false, -1));
  // The size test also guards the index: a negative category cast to size_t becomes huge and fails
  // it.
  const bool barrier = dunefront::sUnitCategories.size() > static_cast<size_t>(data->category) && data->category >= 0 &&
                       dunefront::sUnitCategories[static_cast<size_t>(data->category)] == "UNIT_CAT_BARRIER";
  // Barriers join no squad; other buildings take over the squad of their builder.
  const int squad = barrier ? -1 : parent->getSquadId();
  // A recorded id of 1 or more is kept, so a replayed building carries the id it had; 0 and
  // negative values draw a fresh one.
  const int id = unitId >= 1 ? unitId : Unit::getNextUnitID();
  const int lastPlayer = player ? player->getPlayerIndex() : -1;
  Unit* made = UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(
      id, templateId, owner, tile->getMapPositionX(), tile->getMapPositionY(), squad, -1, lastPlayer);
  // Checked before achievements, analytics and supply are touched, so a failed creation costs the
  // player nothing.
  if (!made) {
    cocos2d::log("builder: template %d cannot be made on (%d, %d); nothing is paid", templateId,
                 tile->getMapPositionX(), tile->getMapPositionY());
    releaseInputBlock();
    return;
  }
  // Held until the end of the method, since the events and tasks in between could otherwise drop
  // the unit while it is still used here.
  made->retain();
  dunefront::Achievements::onAbilitiesEngineer(parent);
  const auto mode = static_cast<dunefront::GameMode>(parent->getContext()->getInt("game.mode"));
  dunefront::Analytics::logUnitEvent(mode, static_cast<dunefront::UnitEventMode>(3), templateId, building->cost, false);
  // Paid before the change-values task is scheduled, so that the task finds the reduced load.
  parent->getSupplyComp()->reduceSupplyLoad(building->cost);
  parent->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
  made->setLastPlayer(lastPlayer);
  send(BuildMessage(EVENT_BUILDING_CREATED, parent, made, false, building->cost));
  clearTargets();
  made->setIsHiddenBy(kHiddenForSpawn, true, 0);
  made->setIsHiddenBy(kHiddenForSpawn, false, 0.5f);
  if (parent->getContext()->getFloat("animation.speed") > 0 && !parent->getIsHidden() && !data->buildSound.empty()) {
    velmora::SoundSystem::sharedInstance()->playSound(data->buildSound.c_str());
  }
  made->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
  if (!replaying()) {
    parent->scheduleTask(UnitTaskData(TASK_REFRESH_MOVEMENT_RANGE, made));
    parent->getContext()->setInt(kHandledKey, 1);
  }
  playAnimations(made);
  send(UnitMessage(EVENT_INTERACTION_BUTTONS_UPDATE, 0, 0, parent));
  made->release();
}

void BuilderComponent::playAnimations(Unit* building) {
  if (!building) return;
  if (!dustAnimation_ || !hammerSprite_ || !hammerAnimation_) {
    finishWithoutAnimations();
    return;
  }
  // Falls back to the current map when the component holds none.
  HexMap* current = map ? map : HexMap::currentMap;
  HexTile* tile = building->getCurrentTile();
  if (!current || !tile) {
    finishWithoutAnimations();
    return;
  }
  // A build still showing its dust is over once the next one starts.
  if (dustAnimation_->getParent() || hammerSprite_->getParent()) removeAnimations();
  current->addOnTile(tile, dustAnimation_, kAnimationLayer);
  // Set before the track starts so that its end cannot be missed. Completions of other tracks are
  // ignored, as are those that arrive after the build was already ended.
  dustAnimation_->setCompleteListener([this](spTrackEntry* entry) {
    if (entry && entry->trackIndex == kDustTrack && animationsPlaying_) removeAnimations();
  });
  // Half speed doubles the time: a 1 second dust clip blocks the input for 2 seconds.
  dustAnimation_->setTimeScale(0.5f);
  dustAnimation_->setAnimation(kDustTrack, "DustAnimation", false);
  current->addOnTile(tile, hammerSprite_, kAnimationLayer);
  // Starts invisible so that the fade-in has something to do; an earlier run may have been stopped
  // at full opacity.
  hammerSprite_->setOpacity(0);
  // The hammer swings twice between two short fades: with a 0.6 second animation that is 0.05 +
  // 0.6 + 0.6 + 0.05 = 1.3 seconds. It does not end the build; if the dust completes first, the
  // hammer is cut off.
  cocos2d::Action* hammering =
      cocos2d::Sequence::create(cocos2d::FadeIn::create(0.05f), cocos2d::Animate::create(hammerAnimation_),
                                cocos2d::Animate::create(hammerAnimation_), cocos2d::FadeOut::create(0.05f), nullptr);
  hammering->setTag(kHammerTag);
  hammerSprite_->runAction(hammering);
  // Set last, because the removeAnimations call above must still see the state of the previous
  // build.
  animationsPlaying_ = true;
}

void BuilderComponent::finishWithoutAnimations() {
  // Nothing is shown, so the build ends here: the recorder waits for its end and the tap's block
  // would otherwise stay.
  send(Message(EVENT_BUILD_FINISHED, 0, 0));
  animationsPlaying_ = false;
  if (blocksInput()) dunefront::Utility::decrementBlockCount();
}

void BuilderComponent::removeAnimations() {
  if (dustAnimation_ && hammerSprite_) {
    // Without cleanup the nodes stay reusable for the next build, but their actions are not
    // stopped either, which is why the hammering is stopped by its tag. The component's own
    // reference keeps the dust node alive even when this runs from its complete listener.
    dustAnimation_->removeFromParentAndCleanup(false);
    hammerSprite_->stopActionByTag(kHammerTag);
    hammerSprite_->removeFromParentAndCleanup(false);
  }
  const bool wasPlaying = animationsPlaying_;
  // Cleared before the event goes out, so a receiver that leads back here cannot end the same
  // build twice. With nothing playing, the call neither sends an event nor lowers the block count.
  animationsPlaying_ = false;
  if (wasPlaying) {
    send(Message(EVENT_BUILD_FINISHED, 0, 0));
    if (blocksInput()) dunefront::Utility::decrementBlockCount();
  }
}
