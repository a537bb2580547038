#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "PathWorld.h"
#include "TestPlayer.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/UnitSilentRun.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/SearchAccess.h"

namespace pathtest {
namespace {

bool movesAtAll(const Unit* unit) {
  const dunefront::UnitData* data = dunefront::UnitData::get(unit->getTemplateID());
  return data != nullptr && !data->movementData.empty();
}

// The accessibility rule written out plainly through the tile's public reads, in the order it
// was first designed: the searches ask it through a prepared query that skips work, and must get
// the same answer for every tile, unit and option.
bool plainAccess(HexTile* tile, Unit* unit, bool ignoreUnseen, bool ignoreUnits, HexTile* target, bool ignoreTerrain,
                 bool avoidOwnMine) {
  if (unit == nullptr) return false;
  Player* owner = unit->getPlayer();
  const bool fogged = tile->getFogOfWarCounter(owner);
  const bool ai = owner != nullptr && owner->getIsAI();
  const bool isTarget = target == tile;
  if (unit->getMovementCost(tile->getTileIndex()) == -1 && !ignoreTerrain && unit->getCurrentTile() != tile) {
    return false;
  }
  if (ai) {
    if (isTarget && tile->hasUnits()) return false;
  } else if (tile->getTileData()->humanImpassable) {
    return false;
  }
  if (UnitSilentRun* silentRun = unit->getRunSilentComp(); silentRun && !silentRun->canMoveToTile(tile)) return false;
  const std::vector<Unit*> units = tile->getUnits();
  bool freeOfStaticBlockers = true;
  for (Unit* standing : units) {
    if (movesAtAll(standing) || standing->getMineComp() != nullptr) continue;
    if (ignoreUnseen && standing->getIsHiddenBy(HIDDEN_BY_CAMOUFLAGE)) continue;
    freeOfStaticBlockers = false;
    break;
  }
  if (tile->isOccupiedByAnyOtherUnit(unit, true, false)) return false;
  Unit* mine = tile->getMine();
  if (mine != nullptr && mine->getPlayer() == owner && unit->getAirplaneComp() == nullptr) {
    Unit* firstLiving = tile->getFirstUnit();
    if (isTarget || avoidOwnMine || (firstLiving != nullptr && firstLiving->getAirplaneComp() != nullptr)) return false;
  }
  if (freeOfStaticBlockers && (ignoreUnits || (ignoreUnseen && fogged))) return true;
  if (units.empty()) return true;
  Unit* first = units.front();
  if (isTarget && first->isSignalUnit()) return false;
  if (first == unit) return true;
  bool seen = true;
  if (ignoreUnseen) {
    const bool hidden = first->getIsHidden();
    if (hidden && movesAtAll(first)) return true;
    if (hidden && first->getIsHiddenBy(HIDDEN_BY_CAMOUFLAGE)) return true;
    if (first->getMineComp() != nullptr) return true;
    seen = !(hidden || fogged);
  } else if (first->getMineComp() != nullptr) {
    return true;
  }
  if (seen && isTarget) return false;
  AirplaneComponent* firstPlane = first->getAirplaneComp();
  if (owner != nullptr && first->getPlayer() == owner) {
    int blockingCategory = first->getCategory();
    if (firstPlane != nullptr) {
      if (!firstPlane->isLanded()) return true;
      blockingCategory = firstPlane->getLandedCat();
    } else if (unit->getAirplaneComp() != nullptr) {
      return true;
    }
    return !dunefront::unitBlocksMovement(blockingCategory, unit->getCategory());
  }
  if (firstPlane != nullptr && !firstPlane->isLanded()) return true;
  return first->getIsHidden() || fogged || unit->getAirplaneComp() != nullptr;
}

class AccessibilityTest : public PathWorld {
 protected:
  std::mt19937 rng{20261219};
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  bool chance(int percent) { return pick(1, 100) <= percent; }
};

// Random maps crowded with own and enemy units, hidden ones, occupants on other layers and mines
// of both players: for every tile, every option and the target on, off and away from the tile,
// the prepared query, and the searches' answer from the map's copy, agree with the plain rule.
TEST_F(AccessibilityTest, PreparedQueryAnswersAsThePlainRule) {
  const int movers[] = {kInfantry, kTank, kAllTerrain, kFighter};
  // 64 is a template without movement records: it blocks as a static object.
  const int others[] = {kInfantry, kEnemyInfantry, kTank, 40, kFighter, 69, 64};
  int asked = 0;
  int refused = 0;
  for (int m = 0; m < 60; ++m) {
    const int width = pick(2, 7);
    const int height = pick(2, 6);
    std::vector<std::vector<int>> rows(static_cast<size_t>(height), std::vector<int>(static_cast<size_t>(width)));
    for (auto& row : rows) {
      for (int& t : row) t = pick(0, 9);
    }
    ASSERT_NE(useTinyMap(rows), nullptr);
    SCOPED_TRACE(testing::Message() << "map " << m);
    if (chance(50)) reveal(0);
    player(0)->setIsAI(chance(30));
    std::vector<Unit*> placed;
    for (int n = pick(2, 10); n > 0; --n) {
      Unit* other = place(others[pick(0, 6)], pick(0, 1), pick(0, width - 1), pick(0, height - 1));
      if (other == nullptr) continue;
      if (chance(30)) hide(other);
      placed.push_back(other);
    }
    // Occupants block on their own layer, and landed aircraft block ground units.
    for (Unit* other : placed) {
      if (!chance(40)) continue;
      const int layers[] = {HexMap::LAYER_GROUND_UNITS, HexMap::LAYER_LANDED_AIRCRAFT, HexMap::LAYER_FLYING_AIRCRAFT};
      other->setLayer(layers[pick(0, 2)]);
      map()->getTile(pick(0, width - 1), pick(0, height - 1))->addUnitOccupyingTile(other);
    }
    for (int n = pick(0, 3); n > 0; --n) {
      const int x = pick(0, width - 1);
      const int y = pick(0, height - 1);
      if (map()->getTile(x, y)->getMine() == nullptr) mine(pick(0, 1), x, y, chance(50));
    }
    Unit* mover = place(movers[pick(0, 3)], 0, pick(0, width - 1), pick(0, height - 1));
    ASSERT_NE(mover, nullptr);
    if (!placed.empty() && chance(20))
      map()->getTile(mover->getMapPositionX(), mover->getMapPositionY())->addUnitOccupyingTile(placed.front());

    for (int options = 0; options < 16; ++options) {
      const bool ignoreUnseen = (options & 1) != 0;
      const bool ignoreUnits = (options & 2) != 0;
      const bool ignoreTerrain = (options & 4) != 0;
      const bool avoidOwnMine = (options & 8) != 0;
      const HexTile::AccessQuery query(mover, ignoreUnseen, ignoreUnits, ignoreTerrain, avoidOwnMine);
      // The searches answer empty tiles from the map's copy and a table by category.
      const SearchAccess byCopy(query, map());
      for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
          HexTile* tile = map()->getTile(x, y);
          HexTile* elsewhere = map()->getTile((x + 1) % width, y);
          for (HexTile* target : {static_cast<HexTile*>(nullptr), tile, elsewhere}) {
            const bool expected =
                plainAccess(tile, mover, ignoreUnseen, ignoreUnits, target, ignoreTerrain, avoidOwnMine);
            ASSERT_EQ(tile->isAccessibleByUnit(query, target), expected)
                << "tile (" << x << ", " << y << ") options " << options << " target "
                << (target == nullptr ? "none"
                    : target == tile  ? "this"
                                      : "other");
            ASSERT_EQ(byCopy.allows(x, y, x + y * width, target), expected)
                << "search copy, tile (" << x << ", " << y << ") options " << options;
            ++asked;
            if (!expected) ++refused;
          }
        }
      }
    }
    player(0)->setIsAI(false);
  }
  // Both answers must come up often, or the comparison proves little.
  EXPECT_GT(refused, asked / 10);
  EXPECT_LT(refused, asked - asked / 10);
}

}  // namespace
}  // namespace pathtest
