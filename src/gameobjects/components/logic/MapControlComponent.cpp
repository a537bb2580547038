/*
 * Turns the touch tasks a map receives into events, unit tasks and movement of the map itself.
 * handleTask is the entry: it serves the two tasks that edit the list of permitted tiles, then
 * converts the task's point to a tile and calls the handler for the gesture. The tap, release and
 * long press handlers check that list through findBlockingTile, then choose between the tile's
 * units and the active selection. Scrolling keeps its last delta for the glide that follows the
 * drag, and a shared action tag lets a new drag stop that glide.
 */
#include "gameobjects/components/logic/MapControlComponent.h"

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "actions/ActionEase.h"
#include "actions/MoveActions.h"
#include "base/Director.h"
#include "base/Log.h"
#include "core/Context.h"
#include "core/Integer.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/ZoomTaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameobjects/components/UnitCaptor.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"
#include "scenes/GameScene.h"
#include "platforms/mobile/ui/GlobalAbilitiesMenu.h"
#include "gameobjects/system/GlobalAbilityManager.h"
#include "ui/GlobalHud.h"

using dunefront::Utility;

namespace {

const char* const kTouchFlagKey = "touch.from.player";
const char* const kClickedTileKey = "game.clicked.tile";
const char* const kInteractionModeKey = "unit.interactionmode";
const char* const kGlobalAbilityKey = "global.ability.current";

constexpr float kPinchDamping = 0.75f;
constexpr float kMaxScale = 1.5f;
constexpr float kWindowMargin = 100.0f;
constexpr float kGlideFactor = 10.0f;
constexpr float kGlideSeconds = 0.3f;
constexpr int kFirstMovingInteractionMode = 1000;
constexpr int kLastMovingInteractionMode = 1499;

// initForObject registers exactly these, so a new gesture needs an entry here as well as a case in
// handleTask.
constexpr TaskIdentifier kHandledTasks[] = {TASK_TAP,
                                            TASK_MAP_TOUCH_RELEASED,
                                            TASK_LONG_PRESS,
                                            TASK_MAP_LONG_PRESS,
                                            TASK_LONG_PRESS_RELEASED,
                                            TASK_MAP_LONG_PRESS_RELEASED,
                                            TASK_MAP_SCROLL,
                                            TASK_MAP_SCROLL_ENDED,
                                            TASK_MAP_ZOOM,
                                            TASK_DISABLE_MAP_TILES,
                                            TASK_ENABLE_MAP_TILE};

void setTouchFlag(GameObject* object, int value) {
  if (object != nullptr && object->getContext() != nullptr) object->getContext()->setInt(kTouchFlagKey, value);
}

cocos2d::Vec2 paramsAsPoint(const TaskData& task) {
  return {TaskData::paramToFloat(task.getParam1()), TaskData::paramToFloat(task.getParam2())};
}

int tileParam(const HexTile* tile, bool column) { return column ? tile->getMapPositionX() : tile->getMapPositionY(); }

void tapOn(GameObject* object, int p1, int p2) {
  if (object != nullptr) object->scheduleTask(TaskData(TASK_TAP, p1, p2));
}

// The lists are held in locals so that begin and end belong to the same vector.
bool standsOnOrOccupies(Unit* unit, HexTile* tile) {
  if (unit == nullptr || tile == nullptr) return false;
  const std::vector<Unit*> units = tile->getUnits();
  const std::vector<Unit*> objects = tile->getObjectUnits();
  return std::find(units.begin(), units.end(), unit) != units.end() ||
         std::find(objects.begin(), objects.end(), unit) != objects.end() || tile->getFirstOccupyingUnit() == unit;
}

}  // namespace

bool MapControlComponent::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  auto* hexMap = dynamic_cast<HexMap*>(owner);
  if (hexMap == nullptr) return false;
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) return false;
  map = hexMap;
  for (TaskIdentifier task : kHandledTasks) owner->addTaskHandler(task, this);
  return true;
}

// Returns true when the tile may be used: the list holds the permitted tiles, and an empty list
// permits everything, even a null tile. With A and B listed, A gives true and C gives false.
bool MapControlComponent::findBlockingTile(HexTile* tile) const {
  return blockingTiles.empty() || std::find(blockingTiles.begin(), blockingTiles.end(), tile) != blockingTiles.end();
}

void MapControlComponent::handleTask(const TaskData& task) {
  if (map == nullptr) return;
  // These carry tile coordinates, not a point: read as one, (-1, -1) is a NaN.
  switch (task.getTaskIdentifier()) {
    // findBlockingTile accepts everything while the list is empty, so this lifts the restriction
    // until the next TASK_ENABLE_MAP_TILE.
    case TASK_DISABLE_MAP_TILES:
      blockingTiles.clear();
      return;
    // The first entry switches from everything permitted to only listed tiles permitted.
    case TASK_ENABLE_MAP_TILE:
      blockingTiles.push_back(map->getTile(task.getParam1(), task.getParam2()));
      return;
    default:
      break;
  }
  const cocos2d::Vec2 local = map->convertToNodeSpace(paramsAsPoint(task));
  const cocos2d::Vec2 coordinates = map->getTileCoordinates(local.x, local.y);
  // The cast drops the fraction, so (3.7, 5.2) names tile (3, 5). handleTap also gets the uncut
  // value, which it passes on when a tap falls back to the selection.
  const cocos2d::Vec2 truncated(static_cast<float>(static_cast<int>(coordinates.x)),
                                static_cast<float>(static_cast<int>(coordinates.y)));
  HexTile* tile = map->getTile(static_cast<int>(coordinates.x), static_cast<int>(coordinates.y));
  switch (task.getTaskIdentifier()) {
    case TASK_TAP:
      handleTap(tile, truncated, coordinates);
      break;
    case TASK_MAP_TOUCH_RELEASED:
      handleTouchReleased(task.getParam1(), task.getParam2());
      break;
    case TASK_MAP_LONG_PRESS:
    case TASK_MAP_LONG_PRESS_RELEASED:
      handleMapLongPress(task);
      break;
    case TASK_LONG_PRESS:
    case TASK_LONG_PRESS_RELEASED:
      handleLongPress(task, tile);
      break;
    case TASK_MAP_ZOOM:
      handleZoom(task);
      break;
    case TASK_MAP_SCROLL:
      handleScroll(task);
      break;
    case TASK_MAP_SCROLL_ENDED:
      handleScrollEnded();
      break;
    default:
      break;
  }
}

// Returns true only if the ability manager took the tile, which ends the tap. A missing link
// between context and manager, or a negative ability number, gives false and the tap goes on to
// the units.
bool MapControlComponent::offerTileToGlobalAbility(HexTile* tile) {
  Context* root = Utility::getApplicationContext();
  // An absent key means no ability is waiting, not ability 0.
  auto* current = root ? dynamic_cast<Integer*>(root->get(kGlobalAbilityKey)) : nullptr;
  if (current == nullptr || current->getValue() < 0) return false;
  GlobalHud* hud = GameScene::getGlobalHud();
  GlobalAbilitiesMenu* menu = hud ? hud->getGlobalAbilityMenu() : nullptr;
  GlobalAbilityManager* manager = menu ? menu->getGlobalAbilityManager() : nullptr;
  return manager != nullptr && manager->handleTargetSelection(tile);
}

// The tile must not be null. An ordinary unit comes before an occupying one, and the object unit
// replaces either only when the selected unit can capture or attack it. Without a selected unit,
// the object unit is passed over.
Unit* MapControlComponent::candidateFor(HexTile* tile, Unit* selected) const {
  Unit* candidate = tile->getFirstUnit();
  if (candidate == nullptr) candidate = tile->getFirstOccupyingUnit();
  Unit* objectUnit = tile->getFirstObjectUnit();
  if (selected == nullptr || objectUnit == nullptr) return candidate;
  auto* captor = dynamic_cast<UnitCaptor*>(selected->getObjectComponent("capture_captor"));
  AttackComponent* combat = selected->getCombatComp(objectUnit);
  if ((captor != nullptr && captor->isCaptureTarget(objectUnit)) ||
      (combat != nullptr && combat->isAvailableTarget(objectUnit))) {
    return objectUnit;
  }
  return candidate;
}

void MapControlComponent::handleTap(HexTile* tile, const cocos2d::Vec2& tileCoordinates,
                                    const cocos2d::Vec2& rawCoordinates) {
  Context* root = Utility::getApplicationContext();
  if (root == nullptr || dynamic_cast<Player*>(root->get(Context::CONTEXT_KEY_ACTIVE_PLAYER)) == nullptr) {
    // Between matches or turns nobody may act on the map.
    cocos2d::log("MapControlComponent: tap ignored, no active player");
    return;
  }
  const bool allowed = findBlockingTile(tile);
  if (allowed) {
    GameEventDispatcher::sharedInstance()->sendMessage(
        Message(EVENT_TILE_TAPPED, static_cast<int>(tileCoordinates.x), static_cast<int>(tileCoordinates.y)));
  }
  Context* context = map->getContext();
  auto* selection = context ? dynamic_cast<GameObject*>(context->get(Context::CONTEXT_KEY_ACTIVE_SELECTION)) : nullptr;
  // Raised while the tap is handed out. Each return below lowers it again, and a new exit has to
  // do the same.
  setTouchFlag(selection, 1);
  if (tile == nullptr || !allowed) {
    if (selection != nullptr) {
      // A tap outside the permitted tiles still reaches the selection, provided the selection
      // itself stands on a permitted tile.
      if (findBlockingTile(map->getTile(selection->getMapPositionX(), selection->getMapPositionY()))) {
        tapOn(selection, TaskData::floatToParam(rawCoordinates.x), TaskData::floatToParam(rawCoordinates.y));
      }
      setTouchFlag(selection, 0);
    }
    return;
  }
  if (offerTileToGlobalAbility(tile)) {
    setTouchFlag(selection, 0);
    return;
  }
  auto* selectedUnit = dynamic_cast<Unit*>(selection);
  int interactionMode = -1;
  bool pathReachesTile = false;
  if (selectedUnit != nullptr) {
    HexTile* own = map->getTile(selectedUnit->getMapPositionX(), selectedUnit->getMapPositionY());
    // No path is computed for the unit's own tile, so pathReachesTile stays false and the tap can
    // go to the unit itself.
    if (own != nullptr && own != tile) {
      Path* path = Path::createPathToTargetTile(selectedUnit, tile->getMapPositionX(), tile->getMapPositionY(), false,
                                                false, false, 1, false);
      pathReachesTile = path != nullptr && path->getHasPath();
    }
    interactionMode = selectedUnit->getContext() ? selectedUnit->getContext()->getInt(kInteractionModeKey) : 0;
  }
  Unit* candidate = candidateFor(tile, selectedUnit);
  // Both ends are inclusive: in modes 1000 to 1499 a unit on the tile does not get the tap, and
  // the selection receives TASK_TOUCH_MOVED instead. Without a selected unit the mode is -1, which
  // is outside the range.
  const bool movingMode =
      interactionMode >= kFirstMovingInteractionMode && interactionMode <= kLastMovingInteractionMode;
  const bool moveTarget = pathReachesTile && tile->getIsWithinCurrentPathArea();
  // A candidate that fails the visibility test is treated like an empty tile, so the selection
  // gets the touch.
  if (!movingMode && !moveTarget && candidate != nullptr && Utility::isUnitVisisble(candidate)) {
    if (selectedUnit != nullptr && selectedUnit->getContext() != nullptr) {
      selectedUnit->getContext()->set(kClickedTileKey, tile);
    }
    setTouchFlag(candidate, 1);
    tapOn(candidate, tileParam(tile, true), tileParam(tile, false));
    setTouchFlag(candidate, 0);
  } else if (selection != nullptr) {
    selection->scheduleTask(TaskData(TASK_TOUCH_MOVED, tileParam(tile, true), tileParam(tile, false)));
  }
  setTouchFlag(selection, 0);
}

// Here x and y are tile indices, not a point. A visible first unit wins; an occupying unit is
// tapped only while nothing is selected, otherwise the selection gets TASK_TOUCH_MOVED. Unlike
// handleTap, this weighs neither path nor interaction mode.
void MapControlComponent::handleTouchReleased(int x, int y) {
  HexTile* tile = map->getTile(x, y);
  if (tile == nullptr) return;
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_TILE_TAPPED, x, y));
  Context* context = map->getContext();
  auto* selection = context ? dynamic_cast<GameObject*>(context->get(Context::CONTEXT_KEY_ACTIVE_SELECTION)) : nullptr;
  const int fx = TaskData::floatToParam(static_cast<float>(x));
  const int fy = TaskData::floatToParam(static_cast<float>(y));
  if (!findBlockingTile(tile)) {
    if (selection != nullptr &&
        findBlockingTile(map->getTile(selection->getMapPositionX(), selection->getMapPositionY()))) {
      tapOn(selection, fx, fy);
    }
    return;
  }
  Unit* first = tile->getFirstUnit();
  Unit* occupying = tile->getFirstOccupyingUnit();
  if (first != nullptr && Utility::isUnitVisisble(first)) {
    tapOn(first, fx, fy);
  } else if (occupying != nullptr && selection == nullptr && Utility::isUnitVisisble(occupying)) {
    tapOn(occupying, fx, fy);
  } else if (selection != nullptr) {
    selection->scheduleTask(TaskData(TASK_TOUCH_MOVED, x, y));
  }
}

// The params are tile indices, so the tile is looked up here. hasUnits has to be tested before
// getFirstUnit is dereferenced below.
void MapControlComponent::handleMapLongPress(const TaskData& task) {
  HexTile* tile = map->getTile(task.getParam1(), task.getParam2());
  if (tile == nullptr || !tile->hasUnits() || !findBlockingTile(tile)) return;
  const TaskIdentifier forwarded =
      task.getTaskIdentifier() == TASK_MAP_LONG_PRESS ? TASK_LONG_PRESS : TASK_LONG_PRESS_RELEASED;
  tile->getFirstUnit()->scheduleTask(TaskData(forwarded, 0, 0));
}

// The selected unit has priority if it is anywhere on the tile, even when another unit comes first
// there. Otherwise the first unit answers, then the occupying one.
void MapControlComponent::handleLongPress(const TaskData& task, HexTile* tile) {
  if (tile == nullptr || !findBlockingTile(tile)) return;
  Unit* first = tile->getFirstUnit();
  Unit* occupying = tile->getFirstOccupyingUnit();
  if (first == nullptr && occupying == nullptr) return;
  Context* root = Utility::getApplicationContext();
  auto* selected = root ? dynamic_cast<Unit*>(root->get(Context::CONTEXT_KEY_ACTIVE_SELECTION)) : nullptr;
  Unit* receiver = standsOnOrOccupies(selected, tile) ? selected : (first != nullptr ? first : occupying);
  receiver->scheduleTask(TaskData(task.getTaskIdentifier(), task.getParam1(), task.getParam2()));
}

void MapControlComponent::handleZoom(const TaskData& task) {
  const auto* zoom = dynamic_cast<const ZoomTaskData*>(&task);
  if (zoom == nullptr) return;
  // Damping applies to the change, not to the whole factor: 1.2 becomes 1.15, 0.8 becomes 0.85,
  // and 1 leaves the scale alone.
  float scale = ((zoom->getFactor() - 1.0f) * kPinchDamping + 1.0f) * map->getScale();
  const float window = cocos2d::Director::getInstance()->getWinSize().width - kWindowMargin;
  const float mapWidth = map->getTileWidth() * static_cast<float>(map->getMapWidth());
  // The map may not get narrower than the window less its margin. With window at 1000 and a map
  // 2000 wide, scale 0.4 gives 800 and is raised to 0.5. This floor outranks kMaxScale: a map 500
  // wide ends at 2.0.
  if (mapWidth > 0 && scale > 0 && window / (scale * mapWidth) > 1.0f) {
    scale = window / mapWidth;
  } else {
    scale = std::min(scale, kMaxScale);
  }
  map->zoom(scale, zoom->getFocusX(), zoom->getFocusY());
}

void MapControlComponent::handleScroll(const TaskData& task) {
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_MAP_SCROLLED, 0, 0));
  // A glide still running would keep setting the position and work against the drag, so it is
  // stopped before the map moves.
  map->stopActionByTag(GLIDE_ACTION_TAG);
  lastScrollDelta = paramsAsPoint(task);
  map->setPosition(map->getPosition() + lastScrollDelta);
}

void MapControlComponent::handleScrollEnded() {
  // The last scroll step is extended tenfold: a delta of (6, -2) aims 60 right and 20 down. The
  // border alignment has to come before MoveTo::create, which takes its end point at creation.
  cocos2d::Vec2 target = map->getPosition() + lastScrollDelta * kGlideFactor;
  map->alignTargetPositionToMapBorder(target, map->getScale());
  cocos2d::Action* glide = cocos2d::EaseSineOut::create(cocos2d::MoveTo::create(kGlideSeconds, target));
  glide->setTag(GLIDE_ACTION_TAG);
  map->runAction(glide);
}
