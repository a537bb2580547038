/*
 * Builds the world the mine tests run in and gives them ways to find ground, place units and let
 * time pass. The searches scan the loaded map for free sand, so the tests hold no fixed
 * coordinates. Time moves forward only through stepped frames, with the event queue drained around
 * them.
 */
#include "MineWorld.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "ScriptedSoundBackend.h"
#include "TestPlayer.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/Framework.h"
#include "qzutil/SpriteSheetParser.h"
#include "record/ActionRecorder.h"
#include "sound/SoundSystem.h"
#include "util/ResourceManager.h"

namespace minestest {

// The sheets are loaded once the base world stands. A failed assertion leaves just this function,
// so fixtures built on it check HasFatalFailure before they go on.
void MineWorld::SetUp() {
  LiveWorld::SetUp();
  if (HasFatalFailure()) return;
  // The markers for the mines, the overlay frames so that units get their real HUD.
  for (const char* sheet : {"gfx/marker", "gfx/hud_Game"}) {
    ASSERT_TRUE(qzutil::SpriteSheetParser::loadSpriteSheet(sheet, 0)) << sheet;
  }
}

Unit* MineWorld::spawn(int templateId, int playerIndex, Spot at) {
  Unit* unit = FactoryWorld::spawn(templateId, playerIndex, at.x, at.y);
  // Action points are filled at once, so a new unit can act in the turn it was created in. A
  // failed spawn is passed on as null.
  if (unit) unit->fillActionPoints();
  return unit;
}

void MineWorld::loadShippedUnitsWith(const std::vector<std::pair<std::string, std::string>>& edits) {
  // Without the variable the content folder is looked for below the working directory.
  const char* root = std::getenv("DF_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : ".") + "/content/data/level_units.json");
  ASSERT_TRUE(in.good());
  std::stringstream text;
  text << in.rdbuf();
  std::string source = text.str();
  // The edits run one after the other on the same text, so a later one searches what the earlier
  // ones left. A text that is not found is a fatal failure and the unit table stays unchanged.
  for (const auto& edit : edits) {
    const size_t at = source.find(edit.first);
    ASSERT_NE(at, std::string::npos) << edit.first;
    source.replace(at, edit.first.size(), edit.second);
  }
  loadUnitTable(source);
}

// The centre is left out. A tile at the map's edge has fewer than six neighbours, so callers that
// index the result need an inner tile.
std::vector<HexTile*> MineWorld::neighboursOf(Spot at) const { return map()->getTilesInRadius(tileAt(at), 1, false); }

Spot MineWorld::openSpot() const {
  auto sand = [](HexTile* tile) { return tile && !tile->hasUnits() && !tile->getMine() && tile->getTileIndex() == 0; };
  // Keeps two tiles away from every edge: with a height of 10, y runs from 2 to 7.
  for (int y = 2; y + 2 < map()->getMapHeight(); ++y) {
    for (int x = 2; x + 2 < map()->getMapWidth(); ++x) {
      if (!sand(map()->getTile(x, y))) continue;
      const std::vector<HexTile*> around = neighboursOf(Spot{x, y});
      if (around.size() == 6 && std::all_of(around.begin(), around.end(), sand)) return Spot{x, y};
    }
  }
  // Marks the test as failed but does not stop it, so a spot still has to be returned.
  ADD_FAILURE() << "level 90001 has no open patch of sand";
  return Spot{0, 0};
}

std::vector<Spot> MineWorld::openRow() const {
  const dunefront::UnitData* mine = dunefront::UnitData::get(kLandMine);
  const std::vector<int>& placeable = mine->mineData.front().placeableTileCategories;
  auto fits = [&](int x, int y) {
    HexTile* tile = map()->getTile(x, y);
    if (!tile || tile->hasUnits() || tile->getMine() || tile->getTileData()->humanImpassable) return false;
    return std::find(placeable.begin(), placeable.end(), tile->getTileIndex()) != placeable.end() &&
           tile->getTileIndex() == 0;
  };
  for (int y = 2; y + 2 < map()->getMapHeight(); ++y) {
    // The row covers x to x + 2, and two more columns stay free on the right: with a width of 20
    // the last row starts at 15 and ends at 17.
    for (int x = 2; x + 4 < map()->getMapWidth(); ++x) {
      if (fits(x, y) && fits(x + 1, y) && fits(x + 2, y)) return {{x, y}, {x + 1, y}, {x + 2, y}};
    }
  }
  ADD_FAILURE() << "level 90001 has no open row of sand";
  return {{0, 0}, {1, 0}, {2, 0}};
}

HexTile* MineWorld::tileAt(Spot at) const { return map()->getTile(at.x, at.y); }

void MineWorld::turnTo(int playerIndex) { setActivePlayer(player(playerIndex)); }

// The condition is tested before the first frame, so one that already holds costs no time, and
// once more after the last frame, so a change in that frame still counts.
bool MineWorld::runUntil(const std::function<bool()>& done, float seconds) {
  for (float t = 0; t < seconds; t += kFrameSeconds) {
    drainEvents();
    if (done()) return true;
    stepSeconds(kFrameSeconds);
  }
  drainEvents();
  return done();
}

bool MineWorld::alive(int unitId) { return Unit::getUnitByID(unitId) != nullptr; }

}  // namespace minestest
