// Tile scores of the computer player's position search, on factory-built units of level 90001.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "AiWorld.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "MapFixture.h"
#include "TestPlayer.h"
#include "gamedata/AiUtility.h"
#include "gamedata/TileCategoryData.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

namespace {

using dunefront::AiUtility;

// Shipped templates and terrains.
constexpr int kGod = 1;
// These ids must match the shipped tables, because the expected scores below rest on the modifiers
// and weapons of those very entries.
constexpr int kInfantry = 4;
constexpr int kTank = 10;
constexpr int kFighter = 27;
constexpr int kSand = 0;
constexpr int kRoad = 1;
constexpr int kDunes = 2;
constexpr int kRocks = 3;
constexpr int kTown = 6;
constexpr int kTrench = 8;

// Counts tiles on the hex grid rather than pixels. The expected scores are written with it, so
// they follow the pathfinder's own metric.
int dist(const HexTile* a, const HexTile* b) {
  return PathFinder::getDistance(a->getMapPositionX(), a->getMapPositionY(), b->getMapPositionX(),
                                 b->getMapPositionY());
}

TEST(AiTerrainTerm, BothLanesAreFusedMultiplyAdds) {
  struct Case {
    float attack;
    float defence;
    int expected;
  };
  // With attack 1.0 the defence alone decides: -20 x 1.25 + 20 = -5, and 0.9 gives 2. Neutral
  // terrain gives 0. The result is truncated toward zero, so a value just short of a whole number
  // loses a full point.
  const Case cases[] = {{1.0f, 1.4f, -7}, {1.1f, 1.5f, -11}, {1.0f, 1.25f, -5}, {1.0f, 0.9f, 2}, {1.0f, 1.0f, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(AiUtility::terrainTerm(c.attack, c.defence), c.expected) << c.attack << ", " << c.defence;
  }
  // The trench case tells the fused form from a multiply and an add rounded apart.
  volatile float product = -20.0f * 1.4f;
  // 1.4f lies slightly below 1.4. Multiplied on its own, the product rounds to -28 and the sum is
  // exactly -8. The fused form rounds once, stays just short of -8 and truncates to -7, as the
  // first case expects. The volatile keeps the compiler from fusing these two steps as well.
  EXPECT_EQ(static_cast<int>(std::trunc(product + 20.0f)), -8);
}

class AiScoreTest : public AiWorld {
 protected:
  // Returns null, with a failure already recorded, when the terrain has no free tile, so callers
  // check the result before scoring it.
  HexTile* freeTileOf(int category) {
    return findTile([category](HexTile* t) { return t->getTileIndex() == category; });
  }
};

// Tank and infantry rows on the same terrain differ by the infantry's own terms: 30 less in
// trench, town and rocks, and another 55 less in a trench, which makes -92 there against the
// tank's -7. On dunes the fighter keeps the -2 but not the tank's further -5.
TEST_F(AiScoreTest, MoveOutBorderRatesTerrainCoverAndTrenches) {
  struct Case {
    int templateId;
    int terrain;
    int expected;
  };
  const Case cases[] = {
      {kTank, kTrench, -7},      {kInfantry, kTrench, -7 - 30 - 55},
      {kTank, kTown, -150 - 11}, {kInfantry, kTown, -150 - 11 - 30},
      {kTank, kRocks, -5},       {kInfantry, kRocks, -5 - 30},
      {kTank, kRoad, 2},         {kTank, kDunes, -2 - 5},
      {kFighter, kDunes, -2},    {kTank, kSand, 0},
  };
  // The order tank, infantry, fighter is what the selection in the loop relies on. The units stay
  // on row 0 throughout, so the tile search passes over the tiles they occupy.
  Unit* units[] = {spawn(kTank, 1, 0, 0), spawn(kInfantry, 1, 1, 0), spawn(kFighter, 1, 2, 0)};
  for (const Case& c : cases) {
    // Every template other than tank and infantry falls through to the fighter, so a row with a
    // new template needs its own unit and branch here.
    Unit* unit = c.templateId == kTank ? units[0] : c.templateId == kInfantry ? units[1] : units[2];
    HexTile* tile = freeTileOf(c.terrain);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(AiUtility::calculateTileValueMoveOutBorder(tile, unit), c.expected)
        << "template " << c.templateId << " on terrain " << c.terrain;
  }
}

// Inside the area around the goal, distance weighs 2 per tile with 50 taken off, so the adjacent
// tile scores -48. Outside it weighs 200 per tile, which makes 1000 for the tile five away.
TEST_F(AiScoreTest, MoveRatesTheGoalInsideAndOutsideTheTargetArea) {
  Unit* tank = spawn(kTank, 1, 0, 4);
  Unit* leader = spawn(kTank, 1, 7, 4);
  HexTile* goal = map()->getTile(0, 5);
  HexTile* near = map()->getTile(1, 5);
  HexTile* far = map()->getTile(5, 5);
  ASSERT_EQ(near->getTileIndex(), kSand);
  ASSERT_EQ(far->getTileIndex(), kSand);
  const std::vector<HexTile*> area = map()->getTilesInRadius(goal, 1, true);
  // Maps a unit's id to the tile already chosen for it. It starts empty, and the first two scores
  // are taken without a leader.
  std::map<int, HexTile*> chosen;
  EXPECT_EQ(AiUtility::calculateTileValueMove(near, tank, nullptr, goal, area, chosen), 2 * 1 - 50);
  EXPECT_EQ(AiUtility::calculateTileValueMove(far, tank, nullptr, goal, area, chosen), 200 * dist(far, goal));
  // A leader placed more than two tiles away pulls members outside the area towards it.
  chosen[leader->getID()] = map()->getTile(1, 4);
  // The leader itself stands at (7, 4), yet the pull of 350 per tile is measured to the tile
  // chosen for it.
  EXPECT_EQ(AiUtility::calculateTileValueMove(far, tank, leader, goal, area, chosen),
            200 * dist(far, goal) + 350 * dist(far, map()->getTile(1, 4)));
  // The same leader tile changes nothing for a tile inside the area, which keeps its -48.
  EXPECT_EQ(AiUtility::calculateTileValueMove(near, tank, leader, goal, area, chosen), 2 - 50);
  // (4, 5) is right beside the far tile, so the leader is close enough and the pull drops out.
  chosen[leader->getID()] = map()->getTile(4, 5);
  EXPECT_EQ(AiUtility::calculateTileValueMove(far, tank, leader, goal, area, chosen), 200 * dist(far, goal));
}

// Scoring each tile with radius 0 and again with radius 5 and subtracting cancels all the other
// terms. At nine tiles the whole distance counts, 9 x 9000000 = 81000000, not just the four tiles
// beyond the radius. At exactly five tiles the term is still absent.
TEST_F(AiScoreTest, AttackCarriesTheFarTermOnlyBeyondTheMoveRadius) {
  Unit* tank = spawn(kTank, 1, 0, 0);
  HexTile* goal = map()->getTile(0, 5);
  HexTile* nine = map()->getTile(9, 5);
  HexTile* five = map()->getTile(5, 5);
  ASSERT_EQ(dist(nine, goal), 9);
  ASSERT_EQ(dist(five, goal), 5);
  for (HexTile* tile : {nine, five}) {
    const int withoutRadius = AiUtility::calculateTileValueAttack(tile, tank, goal, nullptr, 0);
    const int far = AiUtility::calculateTileValueAttack(tile, tank, goal, nullptr, 5);
    EXPECT_EQ(far - withoutRadius, tile == nine ? 9 * 9000000 : 0);
  }
}

// The three tiles score -1500, 400 and -300. Standing on the target keeps the 500 for having the
// goal in fire but loses the 1000 for being in range.
TEST_F(AiScoreTest, AttackRatesTheRangeToTheTargetAndTheGoalInFire) {
  Unit* tank = spawn(kTank, 1, 0, 5);  // weapon range 0..1, direct fire
  Unit* target = spawn(kTank, 0, 4, 5);
  HexTile* adjacent = map()->getTile(3, 5);
  HexTile* twoAway = map()->getTile(2, 5);
  HexTile* goal = target->getCurrentTile();
  ASSERT_EQ(adjacent->getTileIndex(), kSand);
  ASSERT_EQ(twoAway->getTileIndex(), kSand);
  // In range and the goal under fire; out of range by two.
  EXPECT_EQ(AiUtility::calculateTileValueAttack(adjacent, tank, goal, target, 0), -1000 - 500);
  EXPECT_EQ(AiUtility::calculateTileValueAttack(twoAway, tank, goal, target, 0), 200 * 2);
  // On the target's tile: within the minimum range.
  EXPECT_EQ(AiUtility::calculateTileValueAttack(goal, tank, goal, target, 0), 200 * 1 - 500);
}

TEST_F(AiScoreTest, DefendAddsThreatAndTheGuardedUnitsRing) {
  AiData* aiData = makeComputerPlayer();
  Unit* infantry = spawn(kInfantry, 1, 0, 4);
  HexTile* goal = map()->getTile(0, 5);
  HexTile* tile = map()->getTile(2, 5);
  ASSERT_EQ(tile->getTileIndex(), kSand);
  const int base = 200 * dist(tile, goal) - 30;
  EXPECT_EQ(AiUtility::calculateTileValueDefend(nullptr, tile, infantry, goal, {}, 0), base);
  // Enemies that together take more than the infantry's health count as a whole 100.
  for (int i = 0; i < 3; ++i) aiData->addAttacker(2, 5, spawn(kGod, 0, 5 + i, 1));
  // The base is 200 x 2 - 30 = 370, so the score is 470. The threat stops at 100 however far the
  // attackers' damage exceeds the health.
  EXPECT_EQ(AiUtility::calculateTileValueDefend(nullptr, tile, infantry, goal, {}, 0), base + 100);
}

// A share of zero health cannot be computed by division, so the full 100 is charged although no
// attacker was registered: 400 - 30 + 100 = 470. The unit needs its player, because the AI data
// hangs on that player's context.
TEST_F(AiScoreTest, DefendCountsAUnitWithoutHealthAsFullyThreatened) {
  makeComputerPlayer();
  Unit* shell = Unit::create();  // template 0 has no health
  shell->setPlayer(player(1));
  ASSERT_EQ(shell->getMaxHealth(), 0);
  HexTile* goal = map()->getTile(0, 5);
  HexTile* tile = map()->getTile(2, 5);
  EXPECT_EQ(AiUtility::calculateTileValueDefend(nullptr, tile, shell, goal, {}, 0), 200 * dist(tile, goal) - 30 + 100);
}

// A tile outside the area scores 0 even though it lies two tiles from the goal. Being in the area
// gives -300, and being reserved as well brings another -600.
TEST_F(AiScoreTest, SearchAreaRewardsTheAreaAndReservedTilesOnly) {
  Unit* tank = spawn(kTank, 1, 0, 0);
  HexTile* tile = map()->getTile(2, 5);
  HexTile* goal = map()->getTile(0, 5);
  const std::vector<HexTile*> none;
  const std::vector<HexTile*> with = {tile};
  EXPECT_EQ(AiUtility::calculateTileValueSearchArea(tile, tank, goal, none, none, 3), 0);
  EXPECT_EQ(AiUtility::calculateTileValueSearchArea(tile, tank, goal, with, none, 3), -300);
  EXPECT_EQ(AiUtility::calculateTileValueSearchArea(tile, tank, goal, with, with, 3), -900);
}

// A far term of 9000000 per tile leaves int32 from 239 tiles on.
class AiFarTermTest : public battlefield::MapFixture {};

TEST_F(AiFarTermTest, SaturatesInsteadOfWrapping) {
  // A single row makes the distance to (0, 0) equal to the column, so the cases can name columns
  // directly.
  ASSERT_NE(buildTinyMap(245, 1), nullptr);
  Unit* unit = Unit::create();
  unit->setTemplateID(kTank);
  HexTile* goal = map()->getTile(0, 0);
  struct Case {
    int x;
    int expected;
  };
  // 238 x 9000000 = 2142000000 still fits below 2147483647, while 239 tiles would need 2151000000.
  // Column 244 is the last one and shows that the score stays at the limit.
  const Case cases[] = {{238, 238 * 9000000}, {239, INT_MAX}, {244, INT_MAX}};
  for (const Case& c : cases) {
    EXPECT_EQ(AiUtility::calculateTileValueAttack(map()->getTile(c.x, 0), unit, goal, nullptr, 5), c.expected) << c.x;
  }
}

}  // namespace
