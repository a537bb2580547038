/*
 * Tracks which tiles one unit sees and updates the fog for its player. Each handled task leads to
 * updateFogOfWar, which first takes the unit's sight back from the old tiles, then marks the new
 * ones and at the end schedules TASK_FOG_UPDATED_BY_SIGHT. sightTiles_ records what was marked and
 * lastPlayer_ for whom, so the next update can undo exactly that. The context holds the same
 * array, which is therefore emptied and refilled, not replaced.
 */
#include "gameobjects/components/logic/CalculateSightRange.h"

#include <vector>

#include "BackgroundMap/FogOfWarTile.h"
#include "BackgroundMap/FogVertex.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Array.h"
#include "core/Context.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/CountedTileList.h"
#include "pathfinder/PathFinder.h"

namespace {

const TaskIdentifier kSightTasks[] = {
    TASK_ENTERED_TILE,           TASK_LOADING_FINISHED, TASK_UNLOADING_FINISHED, TASK_CARGO_UNLOADING_FINISHED,
    TASK_CARGO_LOADING_FINISHED, TASK_CAPTURE_FINISHED, TASK_AIRPLANE_LAND,      TASK_UNIT_DESTROYED,
    TASK_UNIT_ASSEMBLED,         TASK_NEW_TURN,         TASK_FOG_OF_WAR_CHANGED,
};

}  // namespace

CalculateSightRange::~CalculateSightRange() {
  // The context entry goes first, so it no longer names the array when the reference below is
  // given back. If the unit has already removed the component, unit_ is null and this does
  // nothing.
  removeThisComponent();
  if (sightTiles_) sightTiles_->release();
}

bool CalculateSightRange::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  auto* unit = dynamic_cast<Unit*>(owner);
  if (unit == nullptr || !ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) return false;
  unit_ = unit;
  map_ = HexMap::currentMap;
  for (TaskIdentifier task : kSightTasks) unit->addTaskHandler(task, this);
  if (sightTiles_ == nullptr) {
    sightTiles_ = cocos2d::__Array::create();
    // create returns an autoreleased array; this reference keeps it until the destructor.
    sightTiles_->retain();
  }
  if (Context* context = unit->getContext()) context->set(Context::CONTEXT_KEY_UNIT_SIGHTRANGE, sightTiles_);
  return true;
}

void CalculateSightRange::removeThisComponent() {
  // The unit calls this while disposing, when its context still exists; afterwards the unit
  // may be gone before the last reference to this component is.
  if (unit_ && unit_->getContext()) unit_->getContext()->set(Context::CONTEXT_KEY_UNIT_SIGHTRANGE, nullptr);
  unit_ = nullptr;
}

void CalculateSightRange::handleTask(const TaskData& task) {
  if (unit_ == nullptr) return;
  switch (task.getTaskIdentifier()) {
    case TASK_UNIT_ASSEMBLED:
      // Units built inside a transporter (param1 1) see nothing until unloaded.
      if (task.getParam1() == 0) updateFogOfWar(false, false);
      return;
    case TASK_UNIT_DESTROYED:
      // Clear only: the destroyed unit's sight is taken back and no new tiles are marked.
      updateFogOfWar(false, true);
      return;
    case TASK_FOG_OF_WAR_CHANGED:
      // param1 0 follows the map's full recount, which has already reset every count.
      updateFogOfWar(task.getParam1() == 0, false);
      return;
    case TASK_NEW_TURN:
    case TASK_ENTERED_TILE:
    case TASK_CAPTURE_FINISHED:
    case TASK_LOADING_FINISHED:
    case TASK_CARGO_LOADING_FINISHED:
    case TASK_UNLOADING_FINISHED:
    case TASK_CARGO_UNLOADING_FINISHED:
    case TASK_AIRPLANE_LAND:
      updateFogOfWar(false, false);
      return;
    default:
      ObjectComponent::handleTask(task);
  }
}

// A unit being carried, one with a coordinate of -1 and one with no health left see nothing, so an
// update only takes away their old sight.
bool CalculateSightRange::isOnMap() const {
  return unit_ && unit_->getTransportingUnit() == nullptr && unit_->getMapPositionX() != -1 &&
         unit_->getMapPositionY() != -1 && unit_->getCurrentHealth() > 0;
}

void CalculateSightRange::setFogAlpha(HexTile* tile, uint8_t alpha) {
  // Before the fog layer is built a tile has no cell.
  FogOfWarTile* cell = tile->getFogTile();
  if (cell == nullptr) return;
  for (int i = 0; i < FOG_VERTEX_COUNT; ++i) {
    if (FogVertex* vertex = cell->getFogVertex(i)) vertex->setSmokeOpacity(alpha);
  }
}

void CalculateSightRange::seeTile(HexTile* tile) {
  sightTiles_->addObject(tile);
  tile->setIsSeenByUnit(unit_, true);
  tile->setHasFogOfWar(unit_->getPlayer(), false, true);
  // Discovery is lasting: updateFogOfWar takes back the seen mark and the fog change, but not
  // this.
  tile->setDiscoveredBy(unit_->getPlayer(), true);
}

void CalculateSightRange::updateFogOfWar(bool keepOldFog, bool clearOnly) {
  if (unit_ == nullptr) return;
  cocos2d::Ref* object = nullptr;
  CCARRAY_FOREACH(sightTiles_, object) {
    auto* tile = static_cast<HexTile*>(object);
    tile->setIsSeenByUnit(unit_, false);
    // After a full recount only the unit's own seen mark is dropped. Returning the fog as well
    // would take this unit out of counts that no longer include it.
    if (keepOldFog) continue;
    // Uses the player the tiles were marked for. If a unit passes from player A to player B, the
    // fog comes back for A here, and B is recorded only after the loop.
    tile->setHasFogOfWar(lastPlayer_, true, true);
    setFogAlpha(tile, kFoggedAlpha);
  }
  sightTiles_->removeAllObjects();
  lastPlayer_ = unit_->getPlayer();

  if (map_ == nullptr) map_ = HexMap::currentMap;
  if (!clearOnly && isOnMap() && map_ != nullptr) {
    const int x = unit_->getMapPositionX();
    const int y = unit_->getMapPositionY();
    int sight = unit_->getSightRange();
    if (unit_->getAirplaneComp() == nullptr) {
      const HexTile* standing = map_->getTile(x, y);
      // The ground under the unit changes its sight unless it has an airplane component: a sight
      // of 3 on a tile with a modifier of -1 becomes 2.
      if (standing && standing->getTileData()) sight += standing->getTileData()->sightMod;
    }
    const std::vector<int> inRange = PathFinder::getTilesInRange(x, y, sight, 0);
    const std::vector<int> seen = dunefront::Utility::calculateSightTiles(
        unit_, sight, cocos2d::Vec2(static_cast<float>(x), static_cast<float>(y)), inRange, false, 0);
    // The modifier can push sight below zero, and then not even the unit's own tile is seen: 1
    // with -2 gives -1. A sight of 0 still shows that tile.
    if (sight >= 0) {
      if (HexTile* own = map_->getTile(x, y)) {
        // Marked before the list is walked, so if the own tile is in the list too, the check there
        // skips it.
        seeTile(own);
        setFogAlpha(own, kOwnTileAlpha);
      }
    }
    CountedTileList::forEach(seen, [&](int tx, int ty) {
      HexTile* tile = map_->getTile(tx, ty);
      // Every old tile was forgotten above, so "seen by this unit" means "already in the array".
      if (tile && !tile->isSeenByUnit(unit_)) seeTile(tile);
    });
  }
  // Sent even when nothing is seen any more, so listeners also learn of sight that was lost.
  unit_->scheduleTask(TaskData(TASK_FOG_UPDATED_BY_SIGHT, 0, 0));
}
