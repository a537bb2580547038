/*
 * Turns two taps on a tile into a new unit that moves onto it. The first tap marks the tile and
 * its surroundings; the second fixes template, unit id and player index in the ability's params
 * and starts the run. The run places the unit beside the target, gives it a path and waits for a
 * finished movement. A failed step or a skip can also lead to the finish. The UI block count goes
 * up at the start and down at the finish, so a started run has to reach abilityFinish.
 */
#include "gameobjects/system/abilities/SpawnAbility.h"

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/MatchPlayers.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/AbilityData.h"
#include "gamedata/Analytics.h"
#include "gamedata/GameMode.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/achievements/Achievements.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/GlobalAbilityMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "gameobjects/system/abilities/AbilityTileDraw.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "pathfinder/Path.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "sound/SoundSystem.h"
#include "ui/buttons/interactionButtons/InteractionButton.h"

namespace {

// Tile markers handed to select and deselect. A mark has to be taken off with the same value that
// set it.
constexpr int kSelectInRange = 8;
constexpr int kSelectSupply = 14;
constexpr int kSkipActionTag = 101;

}  // namespace

SpawnAbility* SpawnAbility::create(int abilityId, GlobalAbilityManager* manager) {
  auto* ability = new SpawnAbility();
  // A failed ability is not in the autorelease pool yet, so it has to be deleted here.
  if (!ability->initAbility(abilityId, manager)) {
    delete ability;
    return nullptr;
  }
  ability->autorelease();
  return ability;
}

bool SpawnAbility::initAbility(int abilityId, GlobalAbilityManager* manager) {
  if (!AbstractGlobalAbility::initAbility(abilityId, manager)) return false;
  GameEventDispatcher::sharedInstance()->registerEventReceiver(this, EVENT_MOVEMENT_FINISHED, 100);
  return true;
}

void SpawnAbility::handleEvent(const Message& message) {
  AbstractGlobalAbility::handleEvent(message);
  // The flag is the filter: movements that finish while no spawned unit is on its way do not end a
  // run.
  if (message.getEventID() == EVENT_MOVEMENT_FINISHED && waitingForMovement_) abilityFinish();
}

// A template without movement data has no cost to ask for, so any tile that is not water is open
// to it. Otherwise a negative cost means closed, while a cost of 0 still counts as open.
bool SpawnAbility::mayEnter(HexTile* tile) const {
  const dunefront::UnitData* data = dunefront::UnitData::get(getParam1());
  if (data == nullptr || data->movementData.empty()) {
    return tile->getTileData() == nullptr || !tile->getTileData()->isWater;
  }
  return tile->getCost(getParam1()) >= 0;
}

// Reads the target tile and, through mayEnter, the template in param 1, so both have to be set
// before the call.
HexTile* SpawnAbility::calculateRandomTargetTile(int radius, bool) {
  HexTile* target = getTargetTile();
  if (map_ == nullptr || target == nullptr) return nullptr;
  const std::vector<int> noExcluded;
  // A reference, so the record's list is not copied; the empty local vector stands in when there
  // is no record and outlives the draw below.
  const std::vector<int>& excluded = getAbilityRecord() != nullptr ? getAbilityRecord()->targetTileList : noExcluded;
  // The target itself is never a candidate, so the prefer-centre flag changes nothing.
  HexTile* tile = AbilityTileDraw::drawAround(
      *map_, *target, radius, false,
      [this, &excluded](HexTile* t) {
        return firstLivingUnit(t) == nullptr && t->getFirstObjectUnit() == nullptr &&
               std::find(excluded.begin(), excluded.end(), t->getTileIndex()) == excluded.end() && mayEnter(t);
      },
      *dunefront::Utility::getRandom());
  if (tile == nullptr) cocos2d::log("Spawn ability %d: no free tile on the map", getIdentifier());
  return tile;
}

void SpawnAbility::markTargetTiles(HexTile* tile) {
  if (map_ == nullptr || tile == nullptr) return;
  // Marks left from an earlier area go first, otherwise two areas would show at once.
  map_->resetMarkers(kSelectInRange);
  const std::vector<HexTile*> tiles = map_->getTilesInRadius(tile, kPreviewRadius, true);
  for (HexTile* t : tiles) t->select(kSelectInRange, false);
  preview_.show(*map_, tiles, tile);
}

void SpawnAbility::unmarkTargetTiles(HexTile* tile) {
  // The outline goes before the guard, so it disappears even without a map or tile. The loop below
  // has to use the same radius as markTargetTiles, or marks would remain at the rim.
  preview_.hide(true);
  if (map_ == nullptr || tile == nullptr) return;
  for (HexTile* t : map_->getTilesInRadius(tile, kPreviewRadius, true)) t->deselect(kSelectInRange);
}

void SpawnAbility::clearTarget() {
  if (HexTile* target = getTargetTile()) {
    unmarkTargetTiles(target);
    target->deselect(kSelectSupply);
  }
  // While the UI is blocked only the marks go. Both tile pointers stay, because a run still needs
  // them for its path and its finish message.
  if (dunefront::Utility::isUIBlocked()) return;
  if (tappedTile_ != nullptr) tappedTile_->deselect(kSelectSupply);
  tappedTile_ = nullptr;
  setTargetTile(nullptr);
}

// Tapping A marks A; tapping B then clears A and marks B; tapping B again confirms it and starts
// the run. A null tile cancels the choice and is the one case that returns false.
bool SpawnAbility::handleTargetSelection(HexTile* tile) {
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  if (tile == nullptr) {
    clearTarget();
    dispatcher->sendMessage(UnitMessage(EVENT_INTERACTION_BAR_HIDE, 0, 0, nullptr));
    return false;
  }
  if (tile != getTargetTile()) {
    // Clearing has to come before marking: it unmarks the old area, which may overlap the new one,
    // and it resets the target that is set two lines later.
    clearTarget();
    markTargetTiles(tile);
    setTargetTile(tile);
    tile->select(kSelectSupply, false);
    return true;
  }
  unmarkTargetTiles(tile);
  // The params are filled before the targeted message goes out, so the message and spawnUnit work
  // with the same id, player index and template. Without a player the index is -1.
  setParam2(Unit::getNextUnitID());
  Player* player = getCurrentPlayer();
  setParam3(player != nullptr ? player->getIndex() : -1);
  const dunefront::AbilityData* record = getAbilityRecord();
  if (record != nullptr) {
    const bool factionL = player != nullptr && player->getFactionSuffix() == "L";
    setParam1(factionL ? record->spawnUnitData.templateForL : record->spawnUnitData.templateForOthers);
  }
  // Remembered separately because the target may move to another tile below, while the finish
  // message reports the tile that was tapped.
  tappedTile_ = tile;
  tile->deselect(kSelectSupply);
  // Needs the template chosen above, since the cost depends on it. If no free tile turns up within
  // the draw, the tapped tile stays the target.
  if (tile->getFirstAnyUnit() != nullptr || tile->getCost(getParam1()) < 0) {
    if (HexTile* random = calculateRandomTargetTile(2, true)) setTargetTile(random);
  }
  HexTile* target = getTargetTile();
  dispatcher->sendMessage(UnitMessage(EVENT_INTERACTION_BAR_HIDE, 0, 0, nullptr));
  // Sent before the start, with the coordinates of the target after a possible replacement, not
  // those of the tapped tile.
  dispatcher->sendMessage(GlobalAbilityMessage(EVENT_GLOBAL_ABILITY_TARGETED, getIdentifier(), getParam1(), getParam2(),
                                               getParam3(), 0, target->getMapPositionX(), target->getMapPositionY(),
                                               nullptr));
  setStartedByHuman(true);
  abilityStart();
  return true;
}

// Builds the unit purely from the params: param 1 is the template, param 2 the unit id, param 3
// the player index. A null tile or a failed creation gives null, which abilityStart treats as a
// run that placed nothing.
Unit* SpawnAbility::spawnUnit(HexTile* tile) {
  if (tile == nullptr) return nullptr;
  Unit* unit = UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(
      getParam2(), getParam1(), getParam3(), tile->getMapPositionX(), tile->getMapPositionY(), 0, nullptr);
  if (unit == nullptr) return nullptr;
  const int cost = getAbilityRecord() != nullptr ? getAbilityRecord()->cost : 0;
  dunefront::Analytics::logUnitEvent(static_cast<dunefront::GameMode>(gameMode()), dunefront::UNIT_EVENT_GLOBAL_ABILITY,
                                     getParam1(), cost, false);
  if (unit->getCategoryString() != "UNIT_CAT_INFANTRY") {
    // Hiding with duration 0 gives the half-second reveal on the next line something to start
    // from. Infantry is shown at once and plays its own animation instead.
    unit->setIsHiddenBy(2, true, 0.0f);
    unit->setIsHiddenBy(2, false, 0.5f);
  } else {
    unit->setIsHiddenBy(2, false, 0.0f);
    unit->scheduleTask(TaskData(TASK_PLAY_SPAWN_ANIMATION));
  }
  if (!replaying() && animationSpeed() > 0 && velmora::SoundSystem::hasInstance()) {
    velmora::SoundSystem::sharedInstance()->playSound("sfx_kaching");
  }
  unit->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
  if (!replaying()) unit->scheduleTask(TaskData(TASK_TAP, -1, -1));
  return unit;
}

void SpawnAbility::abilityStart() {
  // The block count and running_ have to be set before anything can fail: abilityFinish returns at
  // once when running_ is false, and the UI would then stay blocked.
  dunefront::Utility::incrementBlockCount();
  running_ = true;
  // Radius 1 puts the unit beside the target, never on it, so there is a way left to move.
  spawnedUnit_ = spawnUnit(calculateRandomTargetTile(1, false));
  if (spawnedUnit_ == nullptr) {
    // Nothing was placed: the player pays nothing and the run only ends.
    cocos2d::log("Spawn ability %d placed no unit", getIdentifier());
    abilityFinish();
    return;
  }
  Player* player = getCurrentPlayer();
  if (player != nullptr && !player->getIsAI()) {
    const int cost = getAbilityRecord() != nullptr ? getAbilityRecord()->cost : 0;
    dunefront::Analytics::logAbilityUse(static_cast<dunefront::GameMode>(gameMode()), true, "Spawn", cost);
  }
  AbstractGlobalAbility::abilityStart();
  abilityExecute();
}

void SpawnAbility::abilityExecute() {
  Unit* unit = spawnedUnit_;
  HexTile* target = getTargetTile();
  if (unit == nullptr || target == nullptr) {
    abilityFinish();
    return;
  }
  // The path and the movement are set up with 50 points, whatever the template allows; once the
  // movement is scheduled, the points go to the unit's maximum.
  unit->setCurrentActionPoints(50);
  unit->forceFadeIn(0.4f);
  Path* path = Path::createPathToTargetTile(unit, target->getMapPositionX(), target->getMapPositionY(), true, true,
                                            true, 1, false);
  if (path == nullptr || !path->getHasPath()) {
    abilityFinish();
    return;
  }
  unit->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, path);
  // Set before the task is scheduled, so that a movement that ends at once still finds the flag
  // and finishes the run.
  waitingForMovement_ = true;
  unit->scheduleTask(TaskData(TASK_START_MOVEMENT, 0, 0));
  unit->setCurrentActionPoints(unit->getMaxActionPoints());
}

void SpawnAbility::abilityFinish() {
  // Several routes lead here: a finished movement, a skip and the failures. The first one does the
  // work and later ones fall through, so the block count drops once per run.
  if (!running_) return;
  running_ = false;
  waitingForMovement_ = false;
  const bool placed = spawnedUnit_ != nullptr;
  if (!replaying() && placed) dunefront::Achievements::onGlobalAbilityUsed(getAbilityType(), getParam1(), -1);
  if (tappedTile_ == nullptr) tappedTile_ = getTargetTile();
  // Copied before the base class finishes, so the message below carries this run's values whatever
  // the base class does to the params.
  const int p1 = getParam1();
  const int p2 = getParam2();
  const int p3 = getParam3();
  if (placed) {
    AbstractGlobalAbility::abilityFinish();
  } else {
    setStartedByHuman(false);
    if (auto button = getAbilityButton()) button->reset(false);
  }
  // Sent while spawnedUnit_ is still set, since receivers get the unit with the message; null
  // tells them that nothing was placed. Without a tile both coordinates are -1.
  GameEventDispatcher::sharedInstance()->sendMessage(
      GlobalAbilityMessage(EVENT_GLOBAL_ABILITY_FINISHED, getIdentifier(), p1, p2, p3, 0,
                           tappedTile_ != nullptr ? tappedTile_->getMapPositionX() : -1,
                           tappedTile_ != nullptr ? tappedTile_->getMapPositionY() : -1, spawnedUnit_));
  setTargetTile(nullptr);
  spawnedUnit_ = nullptr;
  dunefront::Utility::decrementBlockCount();
}

void SpawnAbility::handleTask(const TaskData& task) {
  if (task.getTaskIdentifier() != OBJECT_TASK_SKIP || !running_) return;
  if (map_ != nullptr) map_->stopActionByTag(kSkipActionTag);
  if (spawnedUnit_ != nullptr) spawnedUnit_->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  Player* active = MatchPlayers::activePlayer();
  // With a computer player on turn and the unit under way, the run is left to end through the
  // movement event, after the unit itself was told to skip.
  if (active != nullptr && active->getIsAI() && waitingForMovement_) return;
  abilityFinish();
}
