/*
 * Sets up the world shared by the supply and capture tests and gives them short ways to tap units
 * and reach their components. Taps go through the unit's task queue entry point, scheduleTask,
 * while the component getters look up parts by name and cast them to the wanted type.
 */
#include "SupplyWorld.h"

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "ScriptedSoundBackend.h"
#include "TestPlayer.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/UnitCaptor.h"
#include "gameobjects/components/UnitSupplier.h"
#include "gameobjects/components/UnitSupplyable.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"
#include "qzutil/Framework.h"
#include "qzutil/SpriteSheetParser.h"
#include "record/ActionRecorder.h"
#include "sound/SoundSystem.h"
#include "util/ResourceManager.h"

namespace supplytest {

void SupplyWorld::SetUp() {
  // Set ahead of the base SetUp so that it already holds while the level is being built.
  discoverTiles = false;
  LiveWorld::SetUp();
  // A fatal assertion leaves only the function it is in, so without this check the setup would go
  // on with a half-built world.
  if (HasFatalFailure()) return;
  ASSERT_TRUE(qzutil::SpriteSheetParser::loadSpriteSheet("gfx/explosions", 0));
}

void SupplyWorld::tap(Unit* unit, int x, int y) { unit->scheduleTask(TaskData(TASK_TAP, x, y)); }

// Scans the whole map column by column, so tiles beyond the edge never appear. Distance 0 gives
// the tile itself, and a distance larger than the map gives an empty list.
std::vector<std::pair<int, int>> SupplyWorld::ring(int x, int y, int distance) const {
  std::vector<std::pair<int, int>> tiles;
  for (int tx = 0; tx < map()->getMapWidth(); ++tx) {
    for (int ty = 0; ty < map()->getMapHeight(); ++ty) {
      if (PathFinder::getDistance(x, y, tx, ty) == distance) tiles.emplace_back(tx, ty);
    }
  }
  return tiles;
}

SupplyComponent* SupplyWorld::storeOf(const Unit* unit) { return unit->getSupplyComp(); }

// Index 0 looks up "supplier0", one name per supply record. The cast gives null when the component
// is of another type.
UnitSupplier* SupplyWorld::supplierOf(const Unit* unit, int index) {
  return dynamic_cast<UnitSupplier*>(unit->getObjectComponent("supplier" + std::to_string(index)));
}

UnitCaptor* SupplyWorld::captorOf(const Unit* unit) {
  return dynamic_cast<UnitCaptor*>(unit->getObjectComponent("capture_captor"));
}

UnitSupplyable* SupplyWorld::supplyableOf(const Unit* unit) {
  return dynamic_cast<UnitSupplyable*>(unit->getObjectComponent("supplyable"));
}

}  // namespace supplytest
