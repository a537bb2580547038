/*
 * Decides what a tap on the map means for the selected unit. UnitSelection clears
 * "selection.handled" and forwards the tap as TASK_HANDLE_NEW_MAP_SELECTION; handleNewMapSelection
 * then confirms a planned move, boards a transporter, plans a new path or has the unit deselected.
 * The remembered last tile tells a first tap from a confirming one, and the planned path lives in
 * the unit's context, where UnitSelection looks it up too. Deselection, the start of a move and
 * the fire range display drop the preview.
 */
#include "gameobjects/components/logic/selection/HandleNewMapSelection.h"

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/TaskData3.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameobjects/components/BuilderComponent.h"
#include "gameobjects/components/DisarmMineComponent.h"
#include "gameobjects/components/MinelayerComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/components/logic/selection/UnitSelection.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"

namespace {

const char* const kHandledKey = "selection.handled";
const char* const kClickedTileKey = "game.clicked.tile";
const char* const kLastTileKey = "game.last.tile";
constexpr int kTransportLayer = 7;
constexpr int kOwnTileMarker = 2;

// initForObject registers exactly these, so a new case in handleTask also needs its task here.
constexpr TaskIdentifier kHandledTasks[] = {TASK_HANDLE_NEW_MAP_SELECTION, OBJECT_TASK_MOVEMENT_STARTED,
                                            OBJECT_TASK_OBJECT_UNSELECTED, OBJECT_TASK_OBJECT_SELECTED,
                                            OBJECT_TASK_CLEAR_LAST_TARGET, TASK_SHOW_RANGES,
                                            TASK_SHOW_FIRE_RANGE};

Path* pathOf(Unit* unit) { return dynamic_cast<Path*>(unit->getContext()->get(Context::CONTEXT_KEY_UNIT_PATH)); }

template <class Component>
bool takeBackTap(Component* component) {
  if (component == nullptr || component->getDontSelectTile()) return false;
  component->resetDontSelectTile();
  return true;
}

}  // namespace

bool HandleNewMapSelection::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  auto* ownerUnit = dynamic_cast<Unit*>(owner);
  if (ownerUnit == nullptr) return false;
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) return false;
  unit = ownerUnit;
  // Taken once at init: without a current map at that moment, later taps only deselect the unit.
  map = HexMap::currentMap;
  for (TaskIdentifier task : kHandledTasks) owner->addTaskHandler(task, this);
  return true;
}

void HandleNewMapSelection::handleTask(const TaskData& task) {
  switch (task.getTaskIdentifier()) {
    case TASK_SHOW_RANGES:
      // A positive parameter keeps the planned path; zero or less drops it.
      if (task.getParam1() <= 0) clearLastTarget();
      break;
    case TASK_SHOW_FIRE_RANGE:
    case OBJECT_TASK_CLEAR_LAST_TARGET:
      clearLastTarget();
      break;
    case OBJECT_TASK_OBJECT_SELECTED:
      // A tile left from an earlier selection would make the first tap on it count as the
      // confirming second one.
      setLastTile(-1, -1);
      saveLastTile(unit->getMapPositionX(), unit->getMapPositionY());
      break;
    case OBJECT_TASK_OBJECT_UNSELECTED:
      if (map != nullptr) map->resetMarkers(false, true);
      endPathPreview();
      break;
    case OBJECT_TASK_MOVEMENT_STARTED:
      if (Path* path = pathOf(unit)) path->unmarkPath();
      endPathPreview();
      break;
    case TASK_HANDLE_NEW_MAP_SELECTION:
      handleNewMapSelection(task.getParam1(), task.getParam2());
      break;
    default:
      break;
  }
}

// The message carries the coordinates of the tile being left, so the reset to (-1, -1) has to come
// last.
void HandleNewMapSelection::endPathPreview() {
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_TILE_DESELECTED, lastTileX, lastTileY));
  unit->scheduleTask(TaskData(TASK_HUD_FUEL_PREVIEW_END));
  setLastTile(-1, -1);
}

// Without a planned path nothing happens at all: no message is sent and the last tile stays
// remembered.
void HandleNewMapSelection::clearLastTarget() {
  Path* path = pathOf(unit);
  if (path == nullptr) return;
  path->unmarkPath();
  unit->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, nullptr);
  endPathPreview();
}

// Stores the tile in the player's context, not the unit's. The pair (0, 0) is skipped, while (0,
// 5) is stored.
void HandleNewMapSelection::saveLastTile(int x, int y) {
  Player* owner = unit->getPlayer();
  if (owner == nullptr || (x == 0 && y == 0) || map == nullptr || owner->getContext() == nullptr) return;
  owner->getContext()->set(kLastTileKey, map->getTile(x, y));
}

// The first two arguments are ignored. Old markers are reset before the new path is marked, as the
// reset would otherwise hit the new marks; the unit's own tile is marked after it for the same
// reason. Null means there is no map.
Path* HandleNewMapSelection::prepareNewPath(int, int, int x, int y) {
  if (map == nullptr) return nullptr;
  map->resetMarkers(false, true);
  Path* path = Path::createPathToTargetTile(unit, x, y, true, true, false, 1, false);
  path->markPath();
  unit->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, path);
  if (HexTile* own = map->getTile(unit->getMapPositionX(), unit->getMapPositionY())) own->select(kOwnTileMarker, false);
  unit->scheduleTask(TaskData(TASK_HUD_NEW_PATH, x, y));
  return path;
}

// The chain stops at the first component that takes the tap; those after it are not asked and not
// reset.
bool HandleNewMapSelection::tapUsedByTileComponent() {
  return takeBackTap(unit->getDisarmMineComp()) || takeBackTap(unit->getMinelayerComp()) ||
         takeBackTap(unit->getBuilderComp());
}

// The state belongs to the sibling UnitSelection; a unit without one counts as not selected.
bool HandleNewMapSelection::isSelected() const {
  for (ObjectComponent* component : unit->getObjectComponents()) {
    if (auto* selection = dynamic_cast<UnitSelection*>(component)) return selection->isSelected();
  }
  return false;
}

bool HandleNewMapSelection::isInAttackMode() const {
  AttackHandlerComponent* handler = unit->getAttackHandlerComp();
  return unit->getCombatComp(nullptr) != nullptr && handler != nullptr && handler->IsInAttackMode();
}

// Expects a map, which the caller has checked. A unit occupying the layer is preferred to one
// merely on it, and a hidden or foreign carrier is refused.
bool HandleNewMapSelection::boardTransporter(int x, int y) {
  HexTile* tile = map->getTile(x, y);
  if (tile == nullptr) return false;
  Unit* carrier = tile->getFirstUnitOccupingLayer(kTransportLayer);
  if (carrier == nullptr) carrier = tile->getFirstUnitOnLayer(kTransportLayer);
  if (carrier == nullptr || carrier->getTransportComp() == nullptr ||
      !carrier->getTransportComp()->canTransportUnit(unit->getTemplateID()) ||
      carrier->getPlayer() != unit->getPlayer() || carrier->getIsHidden()) {
    return false;
  }
  unit->getContext()->set(kClickedTileKey, tile);
  // The tap goes to the carrier, whose UnitSelection offers it to the unit selected before.
  carrier->scheduleTask(TaskData(TASK_TAP, x, y));
  return true;
}

void HandleNewMapSelection::handleNewMapSelection(int x, int y) {
  Context* root = dunefront::Utility::getApplicationContext();
  Player* active = root ? dynamic_cast<Player*>(root->get(Context::CONTEXT_KEY_ACTIVE_PLAYER)) : nullptr;
  if (unit->getPlayer() != active || map == nullptr) {
    // UnitSelection answers a tap on its selected unit by deselecting it; -1 is not its quiet
    // value -2, so the change is announced as a normal one.
    unit->scheduleTask(TaskData(TASK_TAP, -1, -1));
    return;
  }
  saveLastTile(x, y);
  HexTile* tile = map->getTile(x, y);
  // A set flag means this tap was already used; UnitSelection clears it before it forwards
  // another.
  if (unit->getContext()->get(kHandledKey) != nullptr) return;
  if (tile != nullptr && !tile->isDiscoveredBy(unit->getPlayer())) return;
  if (tapUsedByTileComponent()) {
    setLastTile(-1, -1);
    return;
  }
  // After a first tap on (4, 7) the last tile is (4, 7), so a second tap there starts the move.
  // The tile is reset once OBJECT_TASK_MOVEMENT_STARTED arrives.
  if (x == lastTileX && y == lastTileY) {
    unit->scheduleTask(TaskData(TASK_START_MOVEMENT));
    return;
  }
  // Boarding is tried before reachability, so a tap on a fitting carrier plans no path.
  if (!boardTransporter(x, y)) {
    if (tile != nullptr && tile->getIsWithinCurrentPathArea() && !isInAttackMode()) {
      // Must precede prepareNewPath: clearLastTarget removes whatever path the context holds,
      // which would be the new one.
      unit->scheduleTask(TaskData(OBJECT_TASK_CLEAR_LAST_TARGET));
      Path* path = prepareNewPath(0, 0, x, y);
      GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_TILE_SELECTED, x, y));
      unit->scheduleTask(TaskData3(TASK_HUD_FUEL_PREVIEW, x, y, path ? path->getPathCost() : 0));
    } else if (isSelected()) {
      unit->scheduleTask(TaskData(TASK_TAP, x, y));  // not reachable: the unit deselects itself
    }
  }
  if (x == lastTileX && y == lastTileY) {
    setLastTile(-1, -1);
  } else {
    setLastTile(x, y);
  }
  unit->getContext()->setInt(kHandledKey, 1);
}
