/*
 * Sells units at a dealer: works out where a bought unit may appear, marks those places, and turns
 * a tap on one into a new unit and a charge. Entering buy mode fills availableTiles and
 * transporterTargets_, a map tap goes to handleTargetSelection, and chargeAndPlace completes the
 * sale. Without reinforcement points a scheduled call then selects the unit; with them it walks to
 * the second point and handleEvent reports its arrival. boughtUnitId_ carries the sale over to
 * that later step. Empty the target lists through clearTargets, which also removes the marks and
 * drops the references held on transporters.
 */
#include "gameobjects/components/DealerComponent.h"

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "core/Context.h"
#include "gamedata/Analytics.h"
#include "gamedata/GameMode.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/achievements/Achievements.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitSorageTaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/SwitchComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "pathfinder/Path.h"
#include "pathfinder/PathFinder.h"
#include "record/SerializableUnit.h"
#include "sound/SoundSystem.h"

namespace {

// Sale bits for canSellUnitType. kHiddenForSpawn below has the same value as kGroundUnits but
// belongs to setIsHiddenBy, so the two must not be mixed.
constexpr uint8_t kAirplanes = 1;
constexpr uint8_t kGroundUnits = 2;
constexpr uint8_t kShips = 4;
constexpr uint8_t kHiddenForSpawn = 2;
constexpr int kSpawnMarker = 23;
constexpr int kSpawnMarkerAlternative = 28;
constexpr float kCameraSeconds = 1.0f;
constexpr int kSeaRings = 5;

const dunefront::UnitData* templateData(int templateId) { return dunefront::UnitData::get(templateId); }

int priceOf(int templateId) {
  const dunefront::UnitData* data = templateData(templateId);
  return data ? data->price : 0;
}

dunefront::GameMode gameMode() {
  return static_cast<dunefront::GameMode>(dunefront::Utility::getApplicationContext()->getInt("game.mode"));
}

void send(const Message& message) { GameEventDispatcher::sharedInstance()->sendMessage(message); }

}  // namespace

DealerComponent* DealerComponent::createDealerComponent(Unit* unit, int priority, const char* name) {
  return createComponentForObject<DealerComponent>(unit, priority, name, 0);
}

DealerComponent::~DealerComponent() {
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  DealerComponent::removeThisComponent();
}

// initSpawnMaster has to come first, because dealerData reads the parent. A unit without a dealer
// record fails before this class registers its task handlers or its event receiver.
bool DealerComponent::initForObject(GameObject* owner, int priority, const char* name, int) {
  if (!initSpawnMaster(owner, priority, name)) return false;
  setType(COMPONENT_TYPE_DEALER);
  if (!dealerData()) {
    cocos2d::log("dealer: template %d has no dealer record", parent->getTemplateID());
    return false;
  }
  registerStorageTasks();
  // Only the bought unit's arrival matters; any priority hears it.
  GameEventDispatcher::sharedInstance()->registerEventReceiver(this, EVENT_MOVEMENT_FINISHED, 0);
  enableComponent();
  return true;
}

void DealerComponent::registerStorageTasks() {
  parent->addTaskHandler(TASK_SAVE_UNIT_STATE, this);
  parent->addTaskHandler(TASK_LOAD_UNIT_STATE, this);
}

void DealerComponent::enableComponent() {
  SpawnMaster::enableComponent();
  if (IsActivated() || !parent) return;
  ObjectComponent::enableComponent();
}

void DealerComponent::disableComponent() {
  SpawnMaster::disableComponent();
  if (!IsActivated() || !parent) return;
  registerStorageTasks();
  ObjectComponent::disableComponent();
}

// Unscheduling goes first, as the scheduler would otherwise call into a component that is being
// taken apart. A second run, from the destructor, finds the lists already empty.
void DealerComponent::removeThisComponent() {
  unscheduleSelection();
  clearTargets();
  map = nullptr;
}

const dunefront::DealerUnitData* DealerComponent::dealerData() const {
  const dunefront::UnitData* data = parent ? parent->getUnitData() : nullptr;
  return data && !data->dealerData.empty() ? &data->dealerData.front() : nullptr;
}

// Holds tile pointers of the current map, so the points must be set again for another map. Without
// a map they are cleared, and selling falls back to the places around the dealer.
void DealerComponent::setReinforcementPoints(int x1, int y1, int x2, int y2) {
  HexMap* current = HexMap::currentMap;
  reinforcementTile1_ = current ? current->getTile(x1, y1) : nullptr;
  reinforcementTile2_ = current ? current->getTile(x2, y2) : nullptr;
}

// Tests the bits in the order 1, 2, 4: a mask of 6 returns sellsGroundUnits and ignores ships. A
// mask with none of them gives false.
bool DealerComponent::canSellUnitType(uint8_t mask) const {
  const dunefront::DealerUnitData* data = dealerData();
  if (!data) return false;
  if (mask & kAirplanes) return data->sellsAirplanes;
  if (mask & kGroundUnits) return data->sellsGroundUnits;
  if (mask & kShips) return data->sellsShips;
  return false;
}

// The list of unsold templates wins over the sale flags. After that the unit type picks the flag:
// type 3 becomes mask 1 and ends at sellsAirplanes, while a type above 4 is refused.
bool DealerComponent::canSellUnit(int templateId) {
  const dunefront::DealerUnitData* data = dealerData();
  if (!data || data->isNotSold(templateId)) return false;
  switch (dunefront::Utility::getUnitType(templateId)) {
    case 0:
    case 1:
    case 2:
      return canSellUnitType(kGroundUnits);
    case 3:
      return canSellUnitType(kAirplanes);
    case 4:
      return canSellUnitType(kShips);
    default:
      return false;
  }
}

void DealerComponent::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  switch (task.getTaskIdentifier()) {
    case TASK_SAVE_UNIT_STATE:
      // Tiles are saved as coordinates, because pointers mean nothing after a reload. An unset
      // point leaves its fields in the record untouched.
      if (const auto* storage = dynamic_cast<const UnitSorageTaskData*>(&task)) {
        if (SerializableUnit* s = storage->getSerializableUnit()) {
          if (reinforcementTile1_) {
            s->dealerTileAX = reinforcementTile1_->getMapPositionX();
            s->dealerTileAY = reinforcementTile1_->getMapPositionY();
          }
          if (reinforcementTile2_) {
            s->dealerTileBX = reinforcementTile2_->getMapPositionX();
            s->dealerTileBY = reinforcementTile2_->getMapPositionY();
          }
        }
      }
      break;
    case TASK_LOAD_UNIT_STATE:
      if (const auto* storage = dynamic_cast<const UnitSorageTaskData*>(&task)) {
        if (const SerializableUnit* s = storage->getSerializableUnit()) {
          setReinforcementPoints(s->dealerTileAX, s->dealerTileAY, s->dealerTileBX, s->dealerTileBY);
        }
      }
      break;
    case OBJECT_TASK_OBJECT_SELECTED:
      // Selecting the dealer drops the targets but leaves isSpawnModeActive as it is, unlike the
      // cases below that go through resetMode.
      clearTargets();
      break;
    case OBJECT_TASK_OBJECT_UNSELECTED:
    case OBJECT_TASK_MOVEMENT_STARTED:
    case OBJECT_TASK_MOVEMENT_FINISHED:
      resetMode();
      break;
    case TASK_HANDLE_NEW_MAP_SELECTION:
      if (isSpawnModeActive && !selectionHandled()) {
        handleTargetSelection(selectedTemplateId, map ? map->getTile(task.getParam1(), task.getParam2()) : nullptr);
      } else {
        resetMode();
      }
      break;
    case OBJECT_TASK_ENABLE_INTERACTION_MODE:
      if (task.getParam1() == kBuyMode) enterBuyMode(task.getParam2());
      break;
    case OBJECT_TASK_DISABLE_INTERACTION_MODE:
      resetMode();
      parent->scheduleTask(TaskData(TASK_SHOW_RANGES, hasReinforcementPoints() ? -1 : 1));
      break;
    default:
      break;
  }
}

void DealerComponent::resetMode() {
  isSpawnModeActive = false;
  clearTargets();
}

void DealerComponent::handleEvent(const Message& message) {
  if (message.getEventID() != EVENT_MOVEMENT_FINISHED || !isAwaitingArrival_) return;
  isAwaitingArrival_ = false;
  const auto* unitMessage = dynamic_cast<const UnitMessage*>(&message);
  Unit* bought = Unit::getUnitByID(boughtUnitId_);
  if (!unitMessage || !bought || unitMessage->getUnit() != bought) return;
  announcePurchase(bought);
}

// The template is kept because the later tap brings only a position. With reinforcement points
// just the second one is offered, and neither neighbouring tiles nor transporters are looked at.
void DealerComponent::enterBuyMode(int templateId) {
  clearTargets();
  selectedTemplateId = templateId;
  if (hasReinforcementPoints()) {
    bringCameraToReinforcementPoint();
    if (reinforcementTile2_) availableTiles.push_back(reinforcementTile2_);
  } else {
    calculateAvailableTiles(selectedTemplateId);
  }
  markAvailableTiles(selectedTemplateId);
  isSpawnModeActive = true;
}

// Glides only if the second point lies within two tile sizes of a window edge or outside the
// window. With a window 1000 wide and tiles 100 wide, w is 200, so x = 150 or 850 moves the camera
// and x = 500 does not.
void DealerComponent::bringCameraToReinforcementPoint() {
  if (!reinforcementTile2_ || !map) return;
  const cocos2d::Vec2 onWindow = map->convertToWorldSpace(reinforcementTile2_->getPosition());
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  const float w = 2 * map->getTileWidth();
  const float h = 2 * map->getTileHeight();
  const bool nearEdge =
      onWindow.x < w || onWindow.x > window.width - w || onWindow.y < h || onWindow.y > window.height - h;
  if (!nearEdge) return;
  cocos2d::Action* move = map->moveCameraToTile(reinforcementTile2_, kCameraSeconds);
  if (!move) return;
  // Input is blocked only once a move exists, so the early returns leave the counter alone. The
  // matching callback captures nothing and does not depend on this component still being alive.
  dunefront::Utility::incrementBlockCount();
  map->runAction(move);
  // Kept apart from the glide: a later camera move stops the glide by its tag, and the input
  // must open all the same when the glide's time has run.
  map->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(kCameraSeconds),
                                           cocos2d::CallFunc::create([] { dunefront::Utility::decrementBlockCount(); }),
                                           nullptr));
}

// Airplane data decides the branch. An airplane the dealer may not sell gets no tiles and does not
// fall through to the ground rules.
void DealerComponent::calculateAvailableTiles(int templateId) {
  clearTargets();
  const dunefront::UnitData* data = templateData(templateId);
  if (!data) return;
  if (!data->airplaneData.empty()) {
    if (canSellUnitType(kAirplanes)) calculateAirplaneTiles();
  } else if (canSellUnitType(kGroundUnits)) {
    calculateAvailableLandUnitTiles(templateId);
  }
}

// Only a base with a supply component has landing tiles to offer; for other dealers the list stays
// empty.
void DealerComponent::calculateAirplaneTiles() {
  SupplyComponent* supply = parent->getSupplyComp();
  if (!parent->isBase() || !supply) return;
  for (HexTile* tile : supply->getLandingTiles()) {
    if (!tile->getFirstUnit() && !tile->getFirstOccupyingUnit()) availableTiles.push_back(tile);
  }
}

bool DealerComponent::mayBuyInto(const Unit* transporter) const {
  // A unit goes only into the dealer's own side's carriers, or into a neutral one a side may take.
  if (transporter->getPlayer() == parent->getPlayer()) return true;
  return !transporter->getPlayer() && transporter->getIsOccupiable();
}

// Sorts the surrounding tiles into free tiles and carriers. A carrier with room for the template
// ends the checks for its tile, even if mayBuyInto refuses it. This test precedes the own-tile
// test, so a dealer that can carry the unit itself can become a target.
void DealerComponent::calculateAvailableLandUnitTiles(int templateId) {
  if (!map) return;
  const dunefront::UnitData* data = templateData(templateId);
  const bool moves = data && !data->movementData.empty();
  HexTile* own = parent->getCurrentTile();
  const std::vector<int> range =
      PathFinder::getTilesInRange(parent->getMapPositionX(), parent->getMapPositionY(), 1, 0);
  // Entry 0 is not a coordinate. With five entries the pairs sit at 1, 2 and 3, 4, and the bound
  // on i + 1 keeps half a pair from being read.
  for (size_t i = 1; i + 1 < range.size(); i += 2) {
    HexTile* tile = map->getTile(range[i], range[i + 1]);
    if (!tile) continue;
    Unit* first = tile->getFirstUnit();
    TransportComponent* transport = first ? first->getTransportComp() : nullptr;
    if (transport && transport->hasSpace() && transport->canTransportUnit(templateId)) {
      // A carrier found on more than one tile is listed once, so it gets one mark and one retain,
      // which clearTargets pays back with one release.
      if (mayBuyInto(first) &&
          std::find(transporterTargets_.begin(), transporterTargets_.end(), first) == transporterTargets_.end()) {
        first->retain();
        transporterTargets_.push_back(first);
      }
      continue;
    }
    if (tile == own) continue;
    const Unit* mine = tile->getMine();
    if (mine && mine->getPlayer() == parent->getPlayer()) continue;
    // A cost of 0 is refused here as well as a negative one. Templates without movement data skip
    // this test.
    if (moves && tile->getMovementCost(templateId) < 1) continue;
    if (first || tile->getFirstOccupyingUnit()) continue;
    availableTiles.push_back(tile);
  }
}

// Walks the rings outwards and stops at the first with a tile of cost 0 or more, taken or not. If
// ring 1 is land and ring 2 has three water tiles, two of them taken, one tile is offered and ring
// 3 is not looked at. If ring 2 is full, nothing is offered.
void DealerComponent::calculateAvailableSeaUnitTiles(int templateId) {
  if (!map) return;
  const int x = parent->getMapPositionX();
  const int y = parent->getMapPositionY();
  const std::vector<int> range = PathFinder::getTilesInRange(x, y, kSeaRings, 0);
  for (int ring = 1; ring <= kSeaRings; ++ring) {
    bool reachesWater = false;
    std::vector<HexTile*> free;
    for (size_t i = 1; i + 1 < range.size(); i += 2) {
      if (PathFinder::getDistance(x, y, range[i], range[i + 1]) != ring) continue;
      HexTile* tile = map->getTile(range[i], range[i + 1]);
      if (!tile || tile->getMovementCost(templateId) < 0) continue;
      reachesWater = true;
      // A ship is never offered the land that happens to share its ring.
      if (!tile->getFirstUnit() && !tile->getFirstOccupyingUnit()) free.push_back(tile);
    }
    if (!reachesWater) continue;
    availableTiles.insert(availableTiles.end(), free.begin(), free.end());
    return;
  }
}

// With both reinforcement points set, only they matter, and both must be empty: the unit appears
// on the first and walks to the second. Otherwise the base class's answer is narrowed to tiles the
// template can enter, and a transporter target is enough when no free tile is left.
bool DealerComponent::hasEnoughSpaceToDropUnit(int templateId) {
  if (reinforcementTile1_ && reinforcementTile2_) {
    return !reinforcementTile1_->getFirstAnyUnit() && !reinforcementTile2_->getFirstAnyUnit();
  }
  if (!SpawnMaster::hasEnoughSpaceToDropUnit(templateId)) return false;
  const dunefront::UnitData* data = templateData(templateId);
  if (data && !data->movementData.empty()) {
    availableTiles.erase(std::remove_if(availableTiles.begin(), availableTiles.end(),
                                        [&](HexTile* tile) { return tile->getCost(templateId) < 0; }),
                         availableTiles.end());
  }
  return !availableTiles.empty() || !transporterTargets_.empty();
}

void DealerComponent::markAvailableTiles(int templateId) {
  const dunefront::UnitData* data = templateData(templateId);
  if (map && data) map->getContext()->setString("unload.sprite", data->unloadSprite.c_str());
  for (HexTile* tile : availableTiles) tile->select(kSpawnMarker, false);
  for (Unit* transporter : transporterTargets_) transporter->scheduleTask(TaskData(TASK_HUD_MARK_BOARD_TARGET, 0));
}

void DealerComponent::clearTargets() {
  for (HexTile* tile : availableTiles) {
    tile->deselect(kSpawnMarkerAlternative);
    tile->deselect(kSpawnMarker);
  }
  availableTiles.clear();
  // Swapped into a local before the tasks go out, so a call back into clearTargets meets an empty
  // list and cannot release a transporter twice. The release follows the task because it may drop
  // the last reference.
  std::vector<Unit*> transporters;
  transporters.swap(transporterTargets_);
  for (Unit* transporter : transporters) {
    transporter->scheduleTask(TaskData(TASK_HUD_UNMARK_BOARD_TARGET, 0));
    transporter->release();
  }
}

Unit* DealerComponent::createOnTile(int templateId, HexTile* tile) {
  return UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(
      Unit::getNextUnitID(), templateId, parent->getPlayer() ? parent->getPlayer()->getPlayerIndex() : -1,
      tile->getMapPositionX(), tile->getMapPositionY(), 0, nullptr);
}

// The unit gets position -1, -1 and the carrier's id instead of a tile. Achievements are told
// here, whereas for a unit on a tile handleTargetSelection does it after the terrain switch.
Unit* DealerComponent::createInside(int templateId, Unit* carrier) {
  Unit* unit = UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(
      Unit::getNextUnitID(), templateId, parent->getPlayer() ? parent->getPlayer()->getPlayerIndex() : -1, -1, -1, 0,
      carrier->getID(), -1);
  if (!unit) {
    cocos2d::log("dealer: template %d cannot be made inside unit %d; nothing is charged", templateId, carrier->getID());
    return nullptr;
  }
  unit->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
  dunefront::Achievements::onUnitPurchased(unit);
  return unit;
}

// A tile that is neither on offer nor holds a listed transporter does nothing. Each branch creates
// the unit before charging, so a unit that cannot be made costs no gold.
void DealerComponent::handleTargetSelection(int templateId, HexTile* tile) {
  if (!tile) return;
  if (isAvailable(tile)) {
    // The tap is on the second point, but the unit starts on the first and walks over. With only
    // the second point set it appears there directly.
    if (tile == reinforcementTile2_ && reinforcementTile1_) tile = reinforcementTile1_;
    if (tile == parent->getCurrentTile()) {
      if (createInside(templateId, parent)) chargeAndPlace(parent, templateId);
      return;
    }
    Unit* unit = createOnTile(templateId, tile);
    if (!unit) return;
    // adaptToTerrain may switch the unit, so the old pointer is dropped and the unit is looked up
    // again by its id.
    const int id = unit->getID();
    adaptToTerrain(unit);
    unit = Unit::getUnitByID(id);
    if (!unit) return;
    dunefront::Achievements::onUnitPurchased(unit);
    chargeAndPlace(unit, templateId);
    return;
  }
  Unit* first = tile->getFirstUnit();
  if (!first || std::find(transporterTargets_.begin(), transporterTargets_.end(), first) == transporterTargets_.end()) {
    return;
  }
  // chargeAndPlace calls clearTargets, which gives back the reference held by transporterTargets_.
  // This extra one keeps the carrier valid until the sale is done.
  first->retain();
  if (createInside(templateId, first)) chargeAndPlace(first, templateId);
  first->release();
}

// Tests the unit against the tile it must end up on, which is the second reinforcement point if
// there is one. A cost of 0 or more means its present form will do. If not, the first switch
// component whose target template can enter that tile is chosen.
void DealerComponent::adaptToTerrain(Unit* unit) {
  if (!unit->getCurrentTile() || unit->getSwitchCompCount() == 0) return;
  HexTile* target = reinforcementTile2_ ? reinforcementTile2_ : unit->getCurrentTile();
  const dunefront::UnitData* own = unit->getUnitData();
  if (own && !own->movementData.empty() && unit->getMovementCost(target->getTileIndex()) >= 0) return;
  for (int i = 0; i < unit->getSwitchCompCount(); ++i) {
    SwitchComponent* sw = unit->getSwitchComp(i);
    const dunefront::UnitData* other = templateData(sw->getTargetTemplateId());
    if (!other || other->movementData.empty() || target->getCost(sw->getTargetTemplateId()) < 0) continue;
    const int id = unit->getID();
    if (parent->getLeaderUnitComp()) {
      sw->doSwitch(0);
      Unit* switched = Unit::getUnitByID(id);
      if (switched && i < switched->getSwitchCompCount()) switched->getSwitchComp(i)->setPurchasedAndMoved(true);
    }
    // Fetched again by id, and i is checked against the new count, because the switched unit may
    // have fewer switch components.
    Unit* now = Unit::getUnitByID(id);
    if (now && i < now->getSwitchCompCount())
      now->getSwitchComp(i)->removeAllowedState(SwitchComponent::kSwitchedThisTurn);
    return;
  }
}

// For a sale into a carrier, unit is the carrier, so the carrier is what gets selected afterwards.
// The price therefore comes from templateId: a template priced 300 adds -300 to the player's gold.
// A dealer without a player charges nobody.
void DealerComponent::chargeAndPlace(Unit* unit, int templateId) {
  const int price = priceOf(templateId);
  if (Player* player = parent->getPlayer()) {
    player->addLocalGold(-price);
    player->increaseBoughtUnits();
  }
  dunefront::Analytics::logUnitEvent(gameMode(), static_cast<dunefront::UnitEventMode>(0), templateId, price, false);
  clearTargets();
  const bool infantry = unit->getCategoryString() == "UNIT_CAT_INFANTRY";
  if (infantry) {
    unit->setIsHiddenBy(kHiddenForSpawn, false, 0);
  } else {
    unit->setIsHiddenBy(kHiddenForSpawn, true, 0);
    unit->setIsHiddenBy(kHiddenForSpawn, false, 0.5f);
  }
  if (!hasReinforcementPoints()) parent->scheduleTask(TaskData(TASK_TAP, -2));
  HexTile* tile = unit->getCurrentTile();
  if (infantry && !(tile && tile->getMine())) unit->scheduleTask(TaskData(TASK_PLAY_SPAWN_ANIMATION));
  if (parent->getContext()->getFloat("animation.speed") > 0 && !parent->getIsHidden()) {
    velmora::SoundSystem::sharedInstance()->playSound("sfx_kaching");
  }
  boughtUnitId_ = unit->getID();
  unit->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
  send(UnitMessage(EVENT_INTERACTION_BUTTONS_UPDATE, 1, 0, parent));
  // Interval, repeat and delay of 0 make the scheduler call just once, on a later frame. The id is
  // kept for it instead of the pointer, since the unit may be gone by then.
  if (!hasReinforcementPoints()) {
    cocos2d::Director::getInstance()->getScheduler()->schedule(
        CC_SCHEDULE_SELECTOR(DealerComponent::handleNewUnitSelection), this, 0.0f, 0, 0.0f, false);
    return;
  }
  if (!reinforcementTile2_) return;
  Path* path =
      Path::createPathToTargetTile(unit, reinforcementTile2_->getMapPositionX(), reinforcementTile2_->getMapPositionY(),
                                   true, true, false, nullptr, false, 1, true, true);
  if (!path || !path->getHasPath()) return;
  // Raised before the movement starts, because handleEvent ignores arrivals while it is false. The
  // path must likewise be in the context before the start task.
  isAwaitingArrival_ = true;
  unit->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, path);
  unit->scheduleTask(TaskData(TASK_START_MOVEMENT, 0, 1));
}

void DealerComponent::unscheduleSelection() {
  cocos2d::Director::getInstance()->getScheduler()->unschedule(
      CC_SCHEDULE_SELECTOR(DealerComponent::handleNewUnitSelection), this);
}

void DealerComponent::handleNewUnitSelection(float) {
  unscheduleSelection();
  Unit* bought = Unit::getUnitByID(boughtUnitId_);
  if (!bought) {
    boughtUnitId_ = -1;
    return;
  }
  bought->scheduleTask(TaskData(TASK_TAP, 0));
  announcePurchase(bought);
}

// The selection route and the arrival route both end here. Resetting the id keeps a later step
// from taking this unit for a new purchase.
void DealerComponent::announcePurchase(Unit* unit) {
  send(UnitMessage(EVENT_UNIT_PURCHASED, priceOf(unit->getTemplateID()), 0, unit));
  boughtUnitId_ = -1;
}
