/*
 * Generates small random worlds and asks the fast searches and the plain ones in reference the
 * same questions about each, requiring equal results, costs, steps and tile order. Each world is
 * set up completely before the first query, and the tile facts the searches read are checked
 * against the tiles before any answer is compared. The disarm flag and player 0's AI setting
 * outlive a single map, so they are drawn anew for each one and reset at its end. Counters
 * gathered on the way show at the end whether the random cases were varied enough.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/TileSearchFacts.h"
#include "PathWorld.h"
#include "ReferenceSearch.h"
#include "TestPlayer.h"
#include "gameobjects/components/ChargeComponent.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

namespace pathtest {
namespace {

using Coords = std::vector<std::pair<int, int>>;

// Keeps the order of iteration, so comparing two results also checks the order in which tiles are
// listed. A template because the fast floods return a TileSet and the reference a vector.
template <typename Tiles>
Coords coordsOf(const Tiles& tiles) {
  Coords out;
  for (HexTile* t : tiles) out.emplace_back(t->getMapPositionX(), t->getMapPositionY());
  return out;
}

class RandomReferenceTest : public PathWorld {
 protected:
  // The fixed seed makes runs repeatable with the same standard library. Every draw advances this
  // one generator, so adding, removing or moving a pick changes all the cases after it.
  std::mt19937 rng{20261219};
  // Both ends are inclusive, so an index into an array of five needs pick(0, 4).
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  bool chance(int percent) { return pick(1, 100) <= percent; }
};

// Random maps with random terrain, units, mines, sandstorms and recorded enemies: the fast
// searches and floods must answer exactly as the plain transcription does.
TEST_F(RandomReferenceTest, FastSearchesMatchTheReference) {
  constexpr int kMaps = 240;
  const int movers[] = {kInfantry, kTank, kAllTerrain, kFighter, kTank};
  const int others[] = {kInfantry, kEnemyInfantry, kTank, 40, kFighter, 69};
  int paths = 0;
  int found = 0;
  int withOvercharge = 0;
  int listedThoughWithinBudget = 0;
  for (int m = 0; m < kMaps; ++m) {
    const int width = pick(3, 11);
    const int height = pick(2, 9);
    std::vector<std::vector<int>> rows(static_cast<size_t>(height), std::vector<int>(static_cast<size_t>(width)));
    for (auto& row : rows) {
      // About 68 % of the tiles become sand or road: 60 % directly, plus two of the ten values in
      // the remaining 40 %. Each other terrain gets about 4 %.
      for (int& t : row) t = chance(60) ? pick(0, 1) : pick(0, 9);
    }
    ASSERT_NE(useTinyMap(rows), nullptr);
    SCOPED_TRACE(testing::Message() << "map " << m << " (" << width << " x " << height << ")");
    if (chance(50)) reveal(0);
    for (int x = 0; x < width; ++x) {
      for (int y = 0; y < height; ++y) {
        if (chance(10)) map()->getTile(x, y)->setHasSandstorm(true);
      }
    }
    const int moverKind = movers[pick(0, 4)];
    const int mx = pick(0, width - 1);
    const int my = pick(0, height - 1);
    // The tank stands twice among the five movers and gets a charge half the time, so about 48 of
    // the 240 maps have a charging mover.
    Unit* mover = moverKind == kTank && chance(50) ? chargingTank(0, mx, my, chance(50) ? 1.5f : 1.0f, pick(0, 3))
                                                   : place(moverKind, 0, mx, my);
    ASSERT_NE(mover, nullptr);
    mover->setCurrentActionPoints(pick(0, 8));
    mover->setCurrentFuel(pick(0, 12));
    player(0)->setIsAI(chance(25));
    AiData* ai = AiData::create();
    ai->resize(width, height);
    for (int n = pick(0, 5); n > 0; --n) {
      const int x = pick(0, width - 1);
      const int y = pick(0, height - 1);
      // The mover keeps its tile to itself; a skipped draw is not repeated, so a map can hold
      // fewer units than were drawn.
      if (x == mx && y == my) continue;
      Unit* other = place(others[pick(0, 5)], pick(0, 1), x, y);
      if (other == nullptr) continue;
      if (chance(30)) hide(other);
      // Only units of player 1 are recorded, hidden ones included.
      if (other->getPlayer() == player(1)) ai->setUnit(x, y, other);
    }
    for (int n = pick(0, 3); n > 0; --n) {
      const int x = pick(0, width - 1);
      const int y = pick(0, height - 1);
      if (map()->getTile(x, y)->getMine() == nullptr) mine(pick(0, 1), x, y, chance(50));
    }
    PathFinder::FLAG_DISARM_MINE = chance(20);
    // The reference takes the flag as an argument, while the fast search is not passed it.
    const bool disarm = PathFinder::FLAG_DISARM_MINE;
    // However the map was set up, the searches' copy says what the tiles say.
    for (int x = 0; x < width; ++x) {
      for (int y = 0; y < height; ++y) {
        // Cells lie row by row: on a map 5 wide, (2, 3) is cell 2 + 3 * 5 = 17.
        const TileSearchFacts::Cell copy = map()->getSearchFacts().cells()[x + y * width];
        const TileSearchFacts::Cell fresh = TileSearchFacts::of(map()->getTile(x, y));
        ASSERT_EQ(copy.flags, fresh.flags) << "(" << x << ", " << y << ")";
        ASSERT_EQ(copy.category, fresh.category) << "(" << x << ", " << y << ")";
      }
    }

    // The six queries share one world, and the target may be the mover's own tile.
    for (int q = 0; q < 6; ++q) {
      const int tx = pick(0, width - 1);
      const int ty = pick(0, height - 1);
      const bool ignoreCostLimit = chance(70);
      const int maxCost = pick(0, 10);
      const bool playerView = chance(50);
      const bool ignoreUnits = chance(20);
      const bool avoid = chance(50);
      const bool allowImpassable = chance(25);
      const bool checkTarget = chance(70);
      std::vector<int> path;
      int length = 0;
      int result = 0;
      int cost = 0;
      PathFinder::findPath(mover, mx, my, tx, ty, ignoreCostLimit, maxCost, playerView, ignoreUnits, path, length,
                           result, cost, ai, allowImpassable, avoid, checkTarget);
      const reference::PathResult slow =
          reference::findPath(mover, mx, my, tx, ty, ignoreCostLimit, maxCost, playerView, ignoreUnits, ai,
                              allowImpassable, avoid, checkTarget, disarm);
      SCOPED_TRACE(testing::Message() << "path to (" << tx << ", " << ty << ")");
      ASSERT_EQ(result, slow.result);
      // A differing cost first prints the map, top row being the highest y, with both paths.
      // ADD_FAILURE does not end the test; the ASSERT_EQ on the cost below does.
      if (cost != slow.cost) {
        std::string dump;
        for (int y = height - 1; y >= 0; --y) {
          for (int x = 0; x < width; ++x) {
            HexTile* t = map()->getTile(x, y);
            dump += std::to_string(t->getTileIndex()) + (t->getHasSandstorm() ? "s" : "") + (t->getMine() ? "m" : "") +
                    (t->hasUnits() ? "u" : "") + (ai->getUnit(x, y) ? "A" : "") + " ";
          }
          dump += "\n";
        }
        std::string fp, sp;
        for (int v : path) fp += std::to_string(v) + ",";
        for (int v : slow.path) sp += std::to_string(v) + ",";
        ADD_FAILURE() << dump << "mover " << mover->getTemplateID() << " at " << mx << "," << my << " pv " << playerView
                      << " iu " << ignoreUnits << " av " << avoid << " ai " << allowImpassable << " ct " << checkTarget
                      << " disarm " << disarm << "\nfast " << fp << "\nslow " << sp;
      }
      ASSERT_EQ(cost, slow.cost);
      // Compared step by step, so among equally cheap paths both searches must choose the same
      // one.
      ASSERT_EQ(path, slow.path);
      ++paths;
      if (result == PathFinder::RESULT_FOUND) ++found;
    }

    const bool useCharge = chance(70);
    const TileSet range = PathFinder::findTilesForMovementRange(mover, useCharge);
    std::vector<HexTile*> fastOvercharge;
    // Read right after its flood, before the widened flood below runs on the same mover.
    if (mover->getChargeComp() != nullptr) fastOvercharge = mover->getChargeComp()->getOverchargeTiles();
    const reference::FloodResult slowRange = reference::movementRange(mover, useCharge);
    ASSERT_EQ(coordsOf(range), coordsOf(slowRange.tiles));
    // Without useCharge the component's list is not compared.
    if (useCharge && mover->getChargeComp() != nullptr) {
      ASSERT_EQ(coordsOf(fastOvercharge), coordsOf(slowRange.overcharge));
      if (!fastOvercharge.empty()) ++withOvercharge;
      // Tiles first reached over budget stay listed when a cheaper way reaches them later.
      const reference::FloodResult plain = reference::movementRange(mover, false);
      for (HexTile* tile : fastOvercharge) {
        // Counts tiles that are on the overcharge list and also within reach of a flood without
        // charge.
        if (std::find(plain.tiles.begin(), plain.tiles.end(), tile) != plain.tiles.end()) ++listedThoughWithinBudget;
      }
    }

    const int radius = pick(0, 2);
    std::vector<int> excluded;
    if (chance(40)) excluded.push_back(pick(0, 9));
    const TileSet widened = PathFinder::findTilesForMovementRangePlusOne(mover, radius, excluded, useCharge);
    const reference::FloodResult slowWidened =
        reference::movementRangePlusOne(mover, radius, excluded, useCharge, disarm);
    ASSERT_EQ(coordsOf(widened), coordsOf(slowWidened.tiles));
    // The flag is static, so left set it would carry over into later tests; it is cleared only
    // after the last comparison that depends on it.
    PathFinder::FLAG_DISARM_MINE = false;
    player(0)->setIsAI(false);
  }
  // The generated cases must reach the interesting branches, not only trivial refusals.
  EXPECT_GT(found, paths / 4);
  // Counted at most once per map: roughly 48 charging movers, 70 % of them flooded with charge,
  // leave about 34 maps that could count.
  EXPECT_GT(withOvercharge, 5);
  EXPECT_GT(listedThoughWithinBudget, 0);
}

}  // namespace
}  // namespace pathtest
