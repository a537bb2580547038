/*
 * Handles the laying of mines next to a unit, from offering tiles to creating the mine and paying
 * for it. Entering the interaction mode collects the free neighbouring tiles, marks them and
 * previews the cost; a map tap then goes to handleTargetSelection, which validates, announces,
 * creates, pays and reports in that order. Replays and watched games use the same path but skip
 * the marked-tile check, the statistics and the sound. The list of available tiles is also the
 * record of which tiles carry a marker, so markers must come off before the list changes.
 */
#include "gameobjects/components/MinelayerComponent.h"

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/Analytics.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/achievements/Achievements.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/BuildMessage.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/TemplateRecord.h"
#include "gameobjects/components/UnitMine.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "pathfinder/PathFinder.h"
#include "qzutil/AudioPlayer.h"
#include "record/ActionRecorder.h"
#include "sound/SoundSystem.h"

namespace {

constexpr TaskIdentifier kHandledTasks[] = {
    OBJECT_TASK_HANDLE_NEW_OBJECT_SELECTION, TASK_HANDLE_NEW_MAP_SELECTION,       OBJECT_TASK_OBJECT_SELECTED,
    OBJECT_TASK_OBJECT_UNSELECTED,           OBJECT_TASK_ENABLE_INTERACTION_MODE, OBJECT_TASK_DISABLE_INTERACTION_MODE,
    OBJECT_TASK_MOVEMENT_FINISHED,           OBJECT_TASK_MOVEMENT_STARTED,        OBJECT_TASK_CLEAR_LAST_TARGET};
const char* const kHandledKey = "selection.handled";
constexpr int kShowRangesOfMovement = 4;
constexpr int kPositionMarker = 26;

bool isReplaying() { return ActionRecorder::sharedInstance()->isReplaying(); }
bool watching() { return dunefront::Utility::profilePlayerWatching(); }
void send(const Message& message) { GameEventDispatcher::sharedInstance()->sendMessage(message); }

}  // namespace

MinelayerComponent::MinelayerComponent() { setType(COMPONENT_TYPE_MINELAYER); }

MinelayerComponent::~MinelayerComponent() {
  if (lastTarget_) lastTarget_->release();
}

MinelayerComponent* MinelayerComponent::createMinelayerComponent(Unit* unit, int priority, const char* name) {
  auto* component = new MinelayerComponent();
  // Initialisation can fail, for example without a unit. The object is then deleted directly,
  // since it has not yet been handed to the autorelease pool.
  if (!component->initMinelayerComponent(unit, priority, name)) {
    delete component;
    return nullptr;
  }
  component->autorelease();
  return component;
}

bool MinelayerComponent::initMinelayerComponent(Unit* unit, int priority, const char* name) {
  if (!initForObject(unit, priority, name, 0)) return false;
  map_ = HexMap::currentMap;
  if (!unit) return false;
  unit_ = unit;
  const auto* record = templateRecord(unit_, &dunefront::UnitData::minelayerData, 0);
  mineTemplateId_ = record ? record->mineTemplateId : 0;
  // A unit that cannot pay is only logged here and still gets its component;
  // hasEnoughSpaceToDropMine and factoryWouldRefuse turn it down later.
  if (!canPay()) {
    cocos2d::log("minelayer: template %d pays mines from supplies but has no supply component; it cannot lay any",
                 unit_->getTemplateID());
  }
  enableComponent();
  return true;
}

void MinelayerComponent::enableComponent() {
  if (IsActivated() || !unit_) return;
  for (TaskIdentifier task : kHandledTasks) unit_->addTaskHandler(task, this);
  ObjectComponent::enableComponent();
}

void MinelayerComponent::disableComponent() {
  if (!IsActivated()) return;
  if (unit_) unit_->removeTaskHandler(this);
  ObjectComponent::disableComponent();
}

bool MinelayerComponent::useAmmo() const {
  const auto* record = templateRecord(unit_, &dunefront::UnitData::minelayerData, 0);
  return record && record->usesAmmo;
}

// Ammunition is used only if the record asks for it and the unit has an attack handler. Otherwise
// payment falls back to the supply component, if there is one.
bool MinelayerComponent::paysWithAmmo() const { return useAmmo() && unit_->getAttackHandlerComp(); }

bool MinelayerComponent::canPay() const { return paysWithAmmo() || unit_->getSupplyComp(); }

// The price belongs to the mine's own unit data, not to the layer's. The same number is taken from
// ammunition or from supplies, and it is 0 when the template is unknown.
int MinelayerComponent::minePrice() const {
  const dunefront::UnitData* mine = dunefront::UnitData::get(mineTemplateId_);
  return mine ? mine->price : 0;
}

std::vector<HexTile*> MinelayerComponent::freeNeighbours() const {
  std::vector<HexTile*> tiles;
  const dunefront::UnitData* mine = dunefront::UnitData::get(mineTemplateId_);
  if (!mine || mine->mineData.empty() || !map_ || !unit_->getCurrentTile()) return tiles;
  const std::vector<int>& placeable = mine->mineData.front().placeableTileCategories;
  const std::vector<int> range = PathFinder::getTilesInRange(unit_->getMapPositionX(), unit_->getMapPositionY(), 1, 0);
  // The list opens with its length; the positions follow in pairs.
  for (size_t i = 1; i + 1 < range.size(); i += 2) {
    HexTile* tile = map_->getTile(range[i], range[i + 1]);
    if (isAvailable(tile, placeable)) tiles.push_back(tile);
  }
  return tiles;
}

bool MinelayerComponent::isAvailable(HexTile* tile, const std::vector<int>& placeable) const {
  if (!tile || tile == unit_->getCurrentTile() || tile->getFirstAnyUnit()) return false;
  if (Unit* mine = tile->getMine()) {
    UnitMine* behaviour = mine->getMineComp();
    // An undetected enemy mine must not give itself away by closing the tile.
    const bool hiddenEnemy = behaviour && !behaviour->isDetected() && mine->getPlayer() != unit_->getPlayer();
    // The side's own mines, detected enemy mines and mines without a mine component all close the
    // tile.
    if (!hiddenEnemy) return false;
  }
  // What remains must have a tile index that the mine's data lists as placeable.
  return std::find(placeable.begin(), placeable.end(), tile->getTileIndex()) != placeable.end();
}

bool MinelayerComponent::hasEnoughSpaceToDropMine() const {
  if (!IsActivated() || !unit_ || !unit_->getCurrentTile() || !canPay()) return false;
  // Works on a fresh list and leaves availableTiles_ and its markers untouched, so it can be asked
  // at any time.
  return !freeNeighbours().empty();
}

void MinelayerComponent::calculateAvailableTiles() {
  // The old markers go first: once the list is replaced, nothing here would remember which tiles
  // still carry one.
  clearTargets();
  availableTiles_ = freeNeighbours();
}

void MinelayerComponent::markAvailableTiles() {
  const auto* record = templateRecord(unit_, &dunefront::UnitData::minelayerData, 0);
  const std::string frame = record ? record->markerFrame : std::string();
  for (HexTile* tile : availableTiles_) {
    tile->setLayMineMarker(frame);
    tile->select(kLayMineMarker, false);
  }
}

void MinelayerComponent::unmarkAvailableTiles() {
  for (HexTile* tile : availableTiles_) tile->deselect(kLayMineMarker);
}

void MinelayerComponent::clearTargets() {
  // Unmarking walks the list, so it has to run before the list is emptied.
  unmarkAvailableTiles();
  availableTiles_.clear();
}

void MinelayerComponent::clearLastTarget() {
  if (!lastTarget_) return;
  lastTarget_->deselect(kPositionMarker);
  lastTarget_->deselect(kLayMineMarker);
  lastTarget_->release();
  lastTarget_ = nullptr;
}

void MinelayerComponent::sendPreview(bool on) {
  const TaskIdentifier preview = useAmmo() ? TASK_HUD_AMMO_PREVIEW : TASK_HUD_SUPPLY_PREVIEW;
  // The first parameter switches the preview and the second holds the cost: a mine priced 15 sends
  // (1, 15) when on and (0, 0) when off.
  unit_->scheduleTask(TaskData(preview, on ? 1 : 0, on ? minePrice() : 0));
}

// Handles a tap on a tile that was offered as free although an undetected enemy mine lies there.
// The mine is revealed, placement mode ends, and true tells the caller to stop before a new mine
// is created or paid for.
bool MinelayerComponent::revealHiddenMine(HexTile* tile) {
  Unit* mine = tile->getMine();
  if (!mine || watching()) return false;
  if (UnitMine* behaviour = mine->getMineComp()) behaviour->gotDetected();
  send(UnitMessage(EVENT_MINE_DETECTED, 0, 0, mine));
  send(UnitMessage(EVENT_MINE_DETECTION_FINISHED, 0, 0, unit_));
  // The parameter 0 differs from kDetectMineMode, so the handler for this task goes on to bring
  // back the movement ranges if the unit is still selected.
  unit_->scheduleTask(TaskData(OBJECT_TASK_DISABLE_INTERACTION_MODE, 0));
  dontSelectTile_ = false;
  return true;
}

bool MinelayerComponent::factoryWouldRefuse(HexTile* tile, int unitId) const {
  // Refused before the laying is announced: once started, the recorder waits for its end.
  if (!dunefront::UnitData::get(mineTemplateId_)) {
    cocos2d::log("minelayer: mine template %d is not in the unit table; no mine laid", mineTemplateId_);
    return true;
  }
  // Looking the tile up by its own coordinates must give back the same object; a tile that belongs
  // to another map fails this test.
  if (!map_ || map_->getTile(tile->getMapPositionX(), tile->getMapPositionY()) != tile) {
    cocos2d::log("minelayer: the target tile is not on the map; no mine laid");
    return true;
  }
  if (!unit_->getPlayer()) {
    cocos2d::log("minelayer: a layer without a player lays no mine");
    return true;
  }
  // A negative id means that none was given, so there is nothing to collide with yet; the caller
  // draws the next free one afterwards.
  if (unitId >= 0 && Unit::getUnitByID(unitId)) {
    cocos2d::log("minelayer: unit id %d is in use; no mine laid", unitId);
    return true;
  }
  if (!canPay()) {
    cocos2d::log("minelayer: template %d has nothing to pay a mine with; no mine laid", unit_->getTemplateID());
    return true;
  }
  return false;
}

void MinelayerComponent::pay(int price) {
  if (paysWithAmmo()) {
    unit_->getAttackHandlerComp()->reduceAmmunition(price);
  } else if (SupplyComponent* supply = unit_->getSupplyComp()) {
    supply->reduceSupplyLoad(price);
  }
}

void MinelayerComponent::handleTargetSelection(HexTile* tile, int unitId) {
  if (!unit_ || !tile) return;
  const bool replaying = isReplaying();
  const bool marked = std::find(availableTiles_.begin(), availableTiles_.end(), tile) != availableTiles_.end();
  // A local tap must hit a tile from the list. Replayed and watched actions are let through,
  // because the list is filled for placement mode and need not exist for them.
  if (!replaying && !marked && !watching()) return;
  // This comes before the refusal checks and the start message, so running into a hidden mine
  // costs nothing and announces no laying.
  if (revealHiddenMine(tile)) return;
  if (factoryWouldRefuse(tile, unitId)) return;
  send(BuildMessage(EVENT_MINE_LAYING_STARTED, nullptr, nullptr, false, -1));
  if (unitId < 0) unitId = Unit::getNextUnitID();
  // The player was checked for null in factoryWouldRefuse, which is why it can be used directly
  // here.
  const int playerIndex = unit_->getPlayer()->getPlayerIndex();
  Unit* mine = UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(
      unitId, mineTemplateId_, playerIndex, tile->getMapPositionX(), tile->getMapPositionY(), 0, nullptr);
  if (!mine) {
    cocos2d::log("minelayer: the factory refused mine template %d at (%d, %d)", mineTemplateId_,
                 tile->getMapPositionX(), tile->getMapPositionY());
    return;
  }
  const int price = minePrice();
  const auto mode = static_cast<dunefront::GameMode>(unit_->getContext()->getInt("game.mode"));
  if (replaying || watching()) {
    // In a replay or a watched game the new mine starts hidden; only a player's own action counts
    // towards analytics and achievements.
    mine->setIsHiddenBy(HIDDEN_BY_MINE, true, 0.0f);
  } else {
    dunefront::Analytics::logUnitEvent(mode, dunefront::UNIT_EVENT_BUILD, mineTemplateId_, price, false);
    dunefront::Analytics::logAbilityUse(mode, false, "LayMine", price);
    dunefront::Achievements::onAbilitiesEngineer(unit_);
  }
  // Paid in replays and watched games as well, so that the unit's stock drops there just as it did
  // in play.
  pay(price);
  const dunefront::UnitData* mineData = dunefront::UnitData::get(mineTemplateId_);
  const std::string laySound = mineData && !mineData->mineData.empty() ? mineData->mineData.front().laySound : "";
  // The sound needs a positive animation speed, a visible layer, a locally played action and a
  // sound name in the mine's data.
  if (unit_->getContext()->getFloat("animation.speed") > 0.0f && !unit_->getIsHidden() && !replaying && !watching() &&
      !laySound.empty()) {
    // Through createPlayer, which names a sound the data gets wrong in the log.
    if (qzutil::AudioPlayer* player = velmora::SoundSystem::sharedInstance()->createPlayer(laySound.c_str())) {
      player->play();
    }
  }
  send(BuildMessage(EVENT_MINE_LAID, unit_, mine, false, price));
  unit_->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
  if (!replaying && !watching()) {
    // After a local laying the markers go, since the tile just used is no longer free. Placement
    // mode itself is not switched off here.
    clearTargets();
    send(UnitMessage(EVENT_INTERACTION_BUTTONS_UPDATE, 0, 0, unit_));
    unit_->getContext()->setInt(kHandledKey, 1);
  }
  // Sent last, after payment and the other messages, because the recorder waits for it once a
  // laying has started.
  send(Message(EVENT_MINE_LAYING_FINISHED, 0, 0));
}

void MinelayerComponent::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  if (!unit_) return;
  switch (task.getTaskIdentifier()) {
    case OBJECT_TASK_OBJECT_SELECTED:
      clearTargets();
      break;
    case OBJECT_TASK_OBJECT_UNSELECTED:
      inPlacementMode_ = false;
      clearTargets();
      sendPreview(false);
      break;
    case TASK_HANDLE_NEW_MAP_SELECTION:
      // A tap outside placement mode, or one already handled, does not lay a mine; it ends the
      // mode and clears the markers. Without a map the tile is null, which handleTargetSelection
      // ignores.
      if (inPlacementMode_ && !unit_->getContext()->get(kHandledKey)) {
        handleTargetSelection(map_ ? map_->getTile(task.getParam1(), task.getParam2()) : nullptr, -1);
      } else {
        inPlacementMode_ = false;
        clearTargets();
      }
      break;
    case OBJECT_TASK_CLEAR_LAST_TARGET:
      clearLastTarget();
      break;
    case OBJECT_TASK_MOVEMENT_STARTED:
    case OBJECT_TASK_MOVEMENT_FINISHED:
      // The offered tiles are neighbours of the unit's position, so any movement makes them out of
      // date.
      inPlacementMode_ = false;
      clearTargets();
      break;
    case OBJECT_TASK_ENABLE_INTERACTION_MODE:
      // Only mode 18 starts placement; a request for another mode leaves the present state alone.
      if (task.getParam1() != kLayMineMode) break;
      clearTargets();
      // Marking reads the list that this call fills, so the two cannot be swapped.
      calculateAvailableTiles();
      markAvailableTiles();
      sendPreview(true);
      inPlacementMode_ = true;
      break;
    case OBJECT_TASK_DISABLE_INTERACTION_MODE:
      inPlacementMode_ = false;
      clearTargets();
      // Leaving mode 19 stops here, so the movement ranges are not requested and no preview is
      // changed.
      if (task.getParam1() == kDetectMineMode) break;
      // The ranges return only while this unit is still the active selection; otherwise they would
      // be drawn for a unit the player has already left.
      if (unit_->getContext()->get(Context::CONTEXT_KEY_ACTIVE_SELECTION) == unit_) {
        unit_->scheduleTask(TaskData(TASK_SHOW_RANGES, kShowRangesOfMovement));
        sendPreview(false);
      }
      break;
    default:
      break;
  }
}
