#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "PathWorld.h"
#include "ReferenceSearch.h"
#include "gameobjects/components/ChargeComponent.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/DangerRings.h"
#include "pathfinder/PathFinder.h"
#include "pathfinder/SearchGrid.h"
#include "pathfinder/StepRules.h"

namespace pathtest {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

struct Search {
  std::vector<int> path;
  int length = -1;
  int result = 0;
  int cost = -1;
};

class FindPathTest : public PathWorld {
 protected:
  Search find(Unit* unit, int tx, int ty, bool ignoreCostLimit = true, int maxCost = 0, AiData* ai = nullptr,
              bool allowImpassable = false, bool checkTarget = true) {
    return findFrom(unit, unit->getMapPositionX(), unit->getMapPositionY(), tx, ty, ignoreCostLimit, maxCost, ai,
                    allowImpassable, checkTarget);
  }
  Search findFrom(Unit* unit, int sx, int sy, int tx, int ty, bool ignoreCostLimit = true, int maxCost = 0,
                  AiData* ai = nullptr, bool allowImpassable = false, bool checkTarget = true) {
    Search s;
    PathFinder::findPath(unit, sx, sy, tx, ty, ignoreCostLimit, maxCost, false, false, s.path, s.length, s.result,
                         s.cost, ai, allowImpassable, ai != nullptr, checkTarget);
    EXPECT_EQ(s.length, static_cast<int>(s.path.size()));
    return s;
  }
};

TEST_F(FindPathTest, StartOnTargetIsFoundWithoutSteps) {
  usePlainMap(4, 3);
  Unit* unit = place(kInfantry, 0, 1, 1);
  const Search s = find(unit, 1, 1);
  EXPECT_EQ(s.result, PathFinder::RESULT_FOUND);
  EXPECT_EQ(s.cost, 0);
  EXPECT_TRUE(s.path.empty());
}

TEST_F(FindPathTest, StraightRowAndRefusedTarget) {
  // Row 1 is sand; (3, 1) is water, which infantry cannot enter.
  useTinyMap({{kSand, kSand, kSand, kSand}, {kSand, kSand, kSand, kWater}, {kSand, kSand, kSand, kSand}});
  Unit* unit = place(kInfantry, 0, 0, 1);
  const Search row = find(unit, 2, 1);
  EXPECT_EQ(row.result, PathFinder::RESULT_FOUND);
  EXPECT_EQ(row.cost, 2);
  EXPECT_EQ(pairsOf(row.path), (Pairs{{1, 1}, {2, 1}}));

  const Search water = find(unit, 3, 1);
  EXPECT_EQ(water.result, PathFinder::RESULT_NOT_FOUND);
  EXPECT_TRUE(water.path.empty());
  EXPECT_EQ(water.cost, 0);
}

TEST_F(FindPathTest, SurchargesBetweenTerrainGroupsAndNeverForAircraft) {
  // Sand to dunes: dunes cost 1 for infantry and 1 more to enter. Dunes to trench: trench costs 1
  // for infantry, 1 to leave it, none to enter. Aircraft pay 1 per tile whatever the groups.
  struct Case {
    int templateId;
    std::vector<std::vector<int>> rows;
    int cost;
  };
  const Case cases[] = {
      {kInfantry, {{kSand, kDunes}}, 2},
      {kInfantry, {{kSand, kSand}}, 1},
      {kInfantry, {{kSand, kTrench, kSand}}, 3},
      {kFighter, {{kSand, kDunes, kTrench}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "template " << c.templateId << ", " << c.rows[0].size() << " tiles");
    useTinyMap(c.rows);
    Unit* unit = place(c.templateId, 0, 0, 0);
    const Search s = find(unit, static_cast<int>(c.rows[0].size()) - 1, 0);
    EXPECT_EQ(s.result, PathFinder::RESULT_FOUND);
    EXPECT_EQ(s.cost, c.cost);
  }
}

TEST_F(FindPathTest, LeavingASandstormCostsOneMoreEnteringOneDoesNot) {
  usePlainMap(3, 1);
  Unit* unit = place(kInfantry, 0, 0, 0);
  map()->getTile(1, 0)->setHasSandstorm(true);
  EXPECT_EQ(find(unit, 1, 0).cost, 1);
  EXPECT_EQ(find(unit, 2, 0).cost, 3);
  map()->getTile(1, 0)->setHasSandstorm(false);
  map()->getTile(0, 0)->setHasSandstorm(true);
  EXPECT_EQ(find(unit, 1, 0).cost, 2);
}

TEST_F(FindPathTest, ImpassableStepsRankHigherButReportTheirOwnCost) {
  // A one-row map with water in the middle: only allowImpassable crosses it.
  useTinyMap({{kSand, kWater, kSand}});
  Unit* unit = place(kInfantry, 0, 0, 0);
  EXPECT_EQ(find(unit, 2, 0).result, PathFinder::RESULT_NOT_FOUND);
  const Search s = find(unit, 2, 0, true, 0, nullptr, true);
  ASSERT_EQ(s.result, PathFinder::RESULT_FOUND);
  // Water costs -1 for the infantry; the sand after it costs 1.
  EXPECT_EQ(s.cost, 0);
  EXPECT_EQ(pairsOf(s.path), (Pairs{{1, 0}, {2, 0}}));

  // Around the water over the row above is 3 steps of 1: cheaper than the 100 penalty.
  useTinyMap({{kSand, kWater, kSand}, {kSand, kSand, kSand}});
  Unit* again = place(kInfantry, 0, 0, 0);
  const Search around = find(again, 2, 0, true, 0, nullptr, true);
  ASSERT_EQ(around.result, PathFinder::RESULT_FOUND);
  EXPECT_EQ(around.cost, 3);
  EXPECT_EQ(around.path.size(), 6u);
}

TEST_F(FindPathTest, DangerRingsFallBy20PerRingAndAddUp) {
  // An enemy of sight 1 (GOD_2) at (4, 0): 60 at distance 1, 40 at 2, 20 at 3, none on its own
  // tile or beyond. A second one at (7, 0) adds its own rings.
  usePlainMap(10, 1);
  Unit* first = place(2, 1, 4, 0);
  AiData* ai = AiData::create();
  ai->resize(10, 1);
  ai->setUnit(4, 0, first);
  auto dangers = [&]() {
    SearchGrid* grid = SearchGrid::begin(map());
    DangerRings::add(*grid, ai);
    std::vector<int> out;
    for (int x = 0; x < 10; ++x) out.push_back(grid->danger(x, 0));
    return out;
  };
  EXPECT_EQ(dangers(), (std::vector<int>{0, 20, 40, 60, 0, 60, 40, 20, 0, 0}));
  Unit* second = place(2, 1, 7, 0);
  ai->setUnit(7, 0, second);
  EXPECT_EQ(dangers(), (std::vector<int>{0, 20, 40, 60, 20, 100, 100, 20, 60, 40}));
  // A unit of sight 3 rings five tiles deep: 100, 80, 60, 40, 20.
  ai->resize(10, 1);
  ai->setUnit(0, 0, place(kEnemyInfantry, 1, 0, 0));
  EXPECT_EQ(dangers(), (std::vector<int>{0, 100, 80, 60, 40, 20, 0, 0, 0, 0}));
  // A new search starts from no danger: rings of nobody leave none behind.
  ai->resize(10, 1);
  EXPECT_EQ(dangers(), std::vector<int>(10, 0));
}

TEST_F(FindPathTest, DetectedMinesOfThePlayerNotOnTurnAddDanger) {
  usePlainMap(4, 1);
  struct Case {
    int owner;
    bool detected;
    int danger;
  };
  // Player 0 is on turn: only its opponent's detected mine counts.
  const Case cases[] = {{1, true, 20}, {1, false, 0}, {0, true, 0}};
  int x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "owner " << c.owner << " detected " << c.detected);
    mine(c.owner, x, 0, c.detected);
    EXPECT_EQ(StepRules::mineDanger(map()->getTile(x, 0)), c.danger);
    ++x;
  }
  EXPECT_EQ(StepRules::mineDanger(map()->getTile(3, 0)), 0);
}

TEST_F(FindPathTest, DangerDoesNotCountInTheReportedCost) {
  usePlainMap(9, 1);
  Unit* unit = place(kAllTerrain, 0, 0, 0);
  AiData* ai = AiData::create();
  ai->resize(9, 1);
  ai->setUnit(8, 0, place(2, 1, 8, 0));
  const Search s = find(unit, 7, 0, true, 0, ai);
  ASSERT_EQ(s.result, PathFinder::RESULT_FOUND);
  EXPECT_EQ(s.cost, 7);
  EXPECT_EQ(find(unit, 7, 0, false, 7, ai).result, PathFinder::RESULT_FOUND);
  EXPECT_EQ(find(unit, 7, 0, false, 6, ai).result, PathFinder::RESULT_NOT_FOUND);
}

TEST_F(FindPathTest, DangerSteersAroundRecordedEnemies) {
  // Two rows: the direct row 0 passes next to a recorded enemy; row 1 keeps its distance only
  // when rings are counted, and a detected enemy mine on row 1 tips it back.
  usePlainMap(7, 3);
  Unit* unit = place(kAllTerrain, 0, 0, 1);
  Unit* enemy = place(2, 1, 3, 0);  // GOD_2: sight 1, rings 60/40/20
  AiData* ai = AiData::create();
  ai->resize(7, 3);
  ai->setUnit(3, 0, enemy);
  struct Case {
    bool withMine;
    bool detected;
  };
  for (const Case c : {Case{false, false}, Case{true, true}, Case{true, false}}) {
    SCOPED_TRACE(testing::Message() << "mine " << c.withMine << " detected " << c.detected);
    if (c.withMine) mine(1, 3, 2, c.detected);
    const Search fast = find(unit, 6, 1, true, 0, ai);
    const reference::PathResult slow =
        reference::findPath(unit, 0, 1, 6, 1, true, 0, false, false, ai, false, true, true, false);
    EXPECT_EQ(fast.result, slow.result);
    EXPECT_EQ(fast.cost, slow.cost);
    EXPECT_EQ(fast.path, slow.path);
    if (c.withMine) map()->getTile(3, 2)->addMine(nullptr);
  }
}

TEST_F(FindPathTest, DangerOfSeveralUnitsAddsUp) {
  // Without rings the cheapest is the straight row; one enemy on each side of it makes the row
  // cost 2 x 20 more per tile next to both, so the detour over row 2 wins only with both.
  usePlainMap(5, 5);
  Unit* unit = place(kAllTerrain, 0, 0, 2);
  AiData* ai = AiData::create();
  ai->resize(5, 5);
  Unit* below = place(2, 1, 2, 0);
  ai->setUnit(2, 0, below);
  const reference::PathResult one =
      reference::findPath(unit, 0, 2, 4, 2, true, 0, false, false, ai, false, true, true, false);
  const Search fastOne = find(unit, 4, 2, true, 0, ai);
  EXPECT_EQ(fastOne.path, one.path);
  Unit* above = place(2, 1, 2, 4);
  ai->setUnit(2, 4, above);
  const reference::PathResult two =
      reference::findPath(unit, 0, 2, 4, 2, true, 0, false, false, ai, false, true, true, false);
  const Search fastTwo = find(unit, 4, 2, true, 0, ai);
  EXPECT_EQ(fastTwo.path, two.path);
  EXPECT_EQ(fastTwo.cost, two.cost);
}

TEST_F(FindPathTest, MaxCostRefusesAReachedPathUnlessTheLimitIsIgnored) {
  usePlainMap(6, 1);
  Unit* unit = place(kInfantry, 0, 0, 0);
  const Search refused = find(unit, 5, 0, false, 4);
  EXPECT_EQ(refused.result, PathFinder::RESULT_NOT_FOUND);
  EXPECT_TRUE(refused.path.empty());
  EXPECT_EQ(refused.cost, 5);
  EXPECT_EQ(find(unit, 5, 0, false, 5).result, PathFinder::RESULT_FOUND);
  EXPECT_EQ(find(unit, 5, 0, true, 4).result, PathFinder::RESULT_FOUND);
}

TEST_F(FindPathTest, EqualRankGoesToTheSmallerColumnThenTheSmallerRow) {
  // From (1, 1) to (1, 3) on open sand two routes of two steps exist: over (1, 2) and over
  // (2, 2) (row 1 is odd, shifted right). The smaller column wins.
  usePlainMap(4, 5);
  Unit* unit = place(kAllTerrain, 0, 1, 1);
  const Search s = find(unit, 1, 3);
  ASSERT_EQ(s.result, PathFinder::RESULT_FOUND);
  EXPECT_EQ(pairsOf(s.path), (Pairs{{1, 2}, {1, 3}}));
  EXPECT_EQ(s.path,
            reference::findPath(unit, 1, 1, 1, 3, true, 0, false, false, nullptr, false, false, true, false).path);

  // From (0, 0) to (2, 0) along a row, or dipping through row 1: the same column order then
  // prefers the smaller row, the row itself.
  const Search row = find(unit, 3, 1);
  EXPECT_EQ(row.path,
            reference::findPath(unit, 1, 1, 3, 1, true, 0, false, false, nullptr, false, false, true, false).path);
}

// Every neighbour of a cell on the edge lies off the map, on either row parity; on maps one
// cell wide or high all of them but two do. Each pair of cells must be searched as the plain
// transcription searches it, with no step leaving the map and none wrapping into the next row.
TEST_F(FindPathTest, MapsOneOrTwoCellsAcrossMatchTheReference) {
  const std::pair<int, int> sizes[] = {{1, 6}, {6, 1}, {2, 2}, {2, 7}, {7, 2}, {1, 1}};
  for (const auto& [width, height] : sizes) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    // Dunes on every other cell, so a step's cost depends on which neighbour it reaches.
    std::vector<std::vector<int>> rows(static_cast<size_t>(height), std::vector<int>(static_cast<size_t>(width)));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x)
        rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = (x + y) % 2 ? kDunes : kRoad;
    }
    ASSERT_NE(useTinyMap(rows), nullptr);
    Unit* unit = place(kInfantry, 0, 0, 0);
    for (int sx = 0; sx < width; ++sx) {
      for (int sy = 0; sy < height; ++sy) {
        for (int tx = 0; tx < width; ++tx) {
          for (int ty = 0; ty < height; ++ty) {
            const Search s = findFrom(unit, sx, sy, tx, ty);
            const reference::PathResult slow =
                reference::findPath(unit, sx, sy, tx, ty, true, 0, false, false, nullptr, false, false, true, false);
            SCOPED_TRACE(testing::Message() << "(" << sx << ", " << sy << ") to (" << tx << ", " << ty << ")");
            ASSERT_EQ(s.result, slow.result);
            EXPECT_EQ(s.cost, slow.cost);
            EXPECT_EQ(s.path, slow.path);
          }
        }
      }
    }
  }
}

TEST_F(FindPathTest, OverchargeTargetCostsTheRemainingActionPoints) {
  usePlainMap(5, 1);
  Unit* unit = place(kFlamethrower, 0, 0, 0);
  giveCharge(unit);
  unit->getChargeComp()->setOverchargeTiles({map()->getTile(4, 0)});
  unit->setCurrentActionPoints(3);
  EXPECT_EQ(find(unit, 4, 0).cost, 3);
  EXPECT_EQ(find(unit, 2, 0).cost, 2);
}

TEST_F(FindPathTest, BadInputIsRefusedWithoutReadingOutsideTheGrid) {
  usePlainMap(3, 3);
  Unit* unit = place(kInfantry, 0, 1, 1);
  struct Case {
    int sx, sy, tx, ty;
  };
  const Case cases[] = {{-1, 0, 1, 1}, {1, 1, 3, 0}, {1, 1, 0, -1}, {5, 5, 1, 1}, {1, 1, 2, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sx << "," << c.sy << " -> " << c.tx << "," << c.ty);
    const Search s = findFrom(unit, c.sx, c.sy, c.tx, c.ty);
    EXPECT_EQ(s.result, PathFinder::RESULT_NOT_FOUND);
    EXPECT_TRUE(s.path.empty());
  }
  // Without a unit or with a template without movement records nothing is found.
  Search none;
  PathFinder::findPath(nullptr, 0, 0, 1, 1, true, 0, false, false, none.path, none.length, none.result, none.cost,
                       nullptr, false, false, true);
  EXPECT_EQ(none.result, PathFinder::RESULT_NOT_FOUND);
  Unit* crates = place(64, 0, 0, 0);
  EXPECT_EQ(find(crates, 2, 2).result, PathFinder::RESULT_NOT_FOUND);
}

TEST_F(FindPathTest, PathToATargetUnitEndsOnItsCheapestNeighbour) {
  // The enemy's own tile is refused; of its neighbours the nearest wins, later ties keep the
  // first found: (2, 1) before (3, 0) and (3, 2).
  usePlainMap(6, 3);
  Unit* unit = place(kAllTerrain, 0, 0, 1);
  Unit* enemy = place(kEnemyInfantry, 1, 3, 1);
  reveal(0);
  Search s;
  PathFinder::getPathToTarget(unit, enemy, true, 0, s.path, s.length, s.result, s.cost, nullptr);
  ASSERT_EQ(s.result, PathFinder::RESULT_FOUND);
  EXPECT_EQ(s.cost, 2);
  EXPECT_EQ(pairsOf(s.path), (Pairs{{1, 1}, {2, 1}}));
  Search limited;
  PathFinder::getPathToTarget(unit, enemy, false, 1, limited.path, limited.length, limited.result, limited.cost,
                              nullptr);
  EXPECT_EQ(limited.result, PathFinder::RESULT_NOT_FOUND);
  EXPECT_TRUE(limited.path.empty());
}

TEST_F(FindPathTest, EachSearchSeesTheMapAsItIsNow) {
  // The node grid outlives a search; what it learnt of a tile (blocked, its cost, a sandstorm,
  // danger) may not carry into the next search, nor its size into another map's.
  usePlainMap(6, 1);
  reveal(0);
  Unit* unit = place(kInfantry, 0, 0, 0);
  Unit* blocker = place(kEnemyInfantry, 1, 2, 0);
  EXPECT_EQ(find(unit, 5, 0).result, PathFinder::RESULT_NOT_FOUND);
  map()->getTile(2, 0)->removeUnit(blocker);
  EXPECT_EQ(find(unit, 5, 0).cost, 5);
  map()->getTile(1, 0)->setHasSandstorm(true);
  EXPECT_EQ(find(unit, 5, 0).cost, 6);
  struct Shape {
    int width, height, sx, sy, tx, ty;
  };
  for (const Shape& shape : {Shape{2, 7, 0, 0, 1, 6}, Shape{9, 2, 8, 1, 0, 0}, Shape{9, 2, 0, 1, 8, 0}}) {
    SCOPED_TRACE(testing::Message() << shape.width << " x " << shape.height);
    usePlainMap(shape.width, shape.height, kDunes);
    Unit* mover = place(kInfantry, 0, shape.sx, shape.sy);
    const Search fast = find(mover, shape.tx, shape.ty);
    const reference::PathResult slow = reference::findPath(mover, shape.sx, shape.sy, shape.tx, shape.ty, true, 0,
                                                           false, false, nullptr, false, false, true, false);
    ASSERT_EQ(fast.result, PathFinder::RESULT_FOUND);
    EXPECT_EQ(fast.cost, slow.cost);
    EXPECT_EQ(fast.path, slow.path);
  }
}

TEST_F(FindPathTest, NoMapGivesNotFound) {
  usePlainMap(2, 2);
  Unit* unit = place(kInfantry, 0, 0, 0);
  HexMap* saved = HexMap::currentMap;
  HexMap::currentMap = nullptr;
  const Search s = find(unit, 1, 1);
  HexMap::currentMap = saved;
  EXPECT_EQ(s.result, PathFinder::RESULT_NOT_FOUND);
}

}  // namespace
}  // namespace pathtest
