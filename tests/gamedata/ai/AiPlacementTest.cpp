// Where the position search puts a squad's members: the best tile of each movement range, the
// order of placement, the reserved tiles it keeps, and that it draws no random number.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "AiWorld.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/AiUtility.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/ai/Orders/DefendOrder.h"
#include "gameobjects/components/ai/Orders/MoveOrder.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

namespace {

using dunefront::AiUtility;

constexpr int kGod = 1;
constexpr int kTank = 10;
constexpr int kHqX = 62;

// The computer side is player 1. Most tests give a unit a hand-made movement range and then check
// which of its tiles the search picks.
class AiPlacementTest : public AiWorld {
 protected:
  void SetUp() override {
    AiWorld::SetUp();
    if (HasFatalFailure()) return;
    aiData_ = makeComputerPlayer();
  }

  HexTile* tile(int x, int y) const { return map()->getTile(x, y); }
  // Spawning with a squad id is followed by an explicit entry in the squad data. The search is
  // handed a single unit and has to find the other members through that data.
  Unit* member(int templateId, int x, int y, int squadId) {
    Unit* unit = spawn(templateId, 1, x, y, squadId);
    aiData_->getOrCreateSquadData(squadId)->addSquadMember(unit);
    return unit;
  }
  // The positioning type selects how tiles are scored, and the single flag decides whether the
  // rest of the squad is placed too.
  static MoveOrder* order(int positioningType, bool single) {
    MoveOrder* order = MoveOrder::create();
    order->setPositioningType(positioningType);
    order->setSingleOrder(single);
    return order;
  }
  // Runs the search for one unit with the goal fixed at (0, 5) and with no area, reserved or
  // already chosen tiles, so only the range, the score and the excluded tiles can influence the
  // result.
  HexTile* best(Unit* unit, Order* order, std::vector<HexTile*> excluded = {}) {
    std::vector<HexTile*> area;
    std::vector<HexTile*> reserved;
    std::map<int, HexTile*> chosen;
    return AiUtility::getBestAccesibleTile(tile(0, 5), cocos2d::Vec2(0, 0), area, unit, nullptr, excluded, chosen,
                                           order, 0, reserved);
  }

  AiData* aiData_ = nullptr;
};

TEST_F(AiPlacementTest, BestTileOfTheMovementRange) {
  Unit* tank = spawn(kTank, 1, 2, 4);
  // An enemy tank makes (5, 4) the occupied tile of the cases below.
  spawn(kTank, 0, 5, 4);
  MoveOrder* flat = order(3, true);  // every tile scores 0
  HexTile* own = tile(2, 4);
  HexTile* a = tile(3, 4);
  HexTile* b = tile(4, 4);
  HexTile* occupied = tile(5, 4);
  struct Case {
    const char* name;
    std::vector<HexTile*> range;
    std::vector<HexTile*> excluded;
    HexTile* expected;
  };
  const Case cases[] = {
      {"equal scores: the earlier tile", {a, b}, {}, a},
      {"equal scores, other order", {b, a}, {}, b},
      {"occupied tiles are skipped", {occupied, b}, {}, b},
      {"its own tile is not occupied for it", {occupied, own}, {}, own},
      {"only occupied tiles", {occupied}, {}, nullptr},
      {"excluded tiles are skipped", {a, b}, {a}, b},
      {"an empty range", {}, {}, nullptr},
  };
  // With all scores equal, the position in the list decides, so each expected tile follows from
  // the order of the range alone.
  for (const Case& c : cases) {
    setMovementRange(tank, c.range);
    EXPECT_EQ(best(tank, flat, c.excluded), c.expected) << c.name;
  }
  // No stored range differs from an empty one: without a range the unit keeps its own tile, while
  // the empty range in the table gives null.
  tank->getContext()->set("movement.range", nullptr);
  EXPECT_EQ(best(tank, flat), own) << "no range stored";
}

TEST_F(AiPlacementTest, LowestScoreWins) {
  Unit* tank = spawn(kTank, 1, 7, 5);
  // Move rating: the goal (0, 5) two tiles nearer scores 400 less.
  setMovementRange(tank, {tile(5, 5), tile(3, 5), tile(4, 5)});
  // The tiles are 5, 3 and 4 away from the goal. The winner is in the middle of the list, so
  // neither taking the first nor the last tile would pass.
  EXPECT_EQ(best(tank, order(0, true)), tile(3, 5));
}

TEST_F(AiPlacementTest, MembersWithoutMovementKeepTheirTiles) {
  Unit* tank = member(kTank, 2, 4, 3);
  Unit* hq = member(kHqX, 5, 1, 3);
  setMovementRange(tank, {tile(3, 4)});
  // The HQ gets no movement range, but it must still appear in the result, at the tile where it
  // stands.
  const std::map<int, HexTile*> positions =
      AiUtility::calculateNextPositions(tile(0, 5), cocos2d::Vec2(0, 0), 0, tank, order(3, false));
  const std::map<int, HexTile*> expected = {{tank->getID(), tile(3, 4)}, {hq->getID(), tile(5, 1)}};
  EXPECT_EQ(positions, expected);
}

TEST_F(AiPlacementTest, SingleOrderPlacesTheUnitAlone) {
  Unit* tank = member(kTank, 2, 4, 3);
  // Same squad and a range of its own, so it would be placed if the order were not a single one.
  Unit* other = member(kTank, 2, 7, 3);
  setMovementRange(tank, {tile(3, 4)});
  setMovementRange(other, {tile(3, 7)});
  const auto positions = AiUtility::calculateNextPositions(tile(0, 5), cocos2d::Vec2(0, 0), 0, tank, order(3, true));
  EXPECT_EQ(positions, (std::map<int, HexTile*>{{tank->getID(), tile(3, 4)}}));
}

TEST_F(AiPlacementTest, StackedSquadFollowsTheMemberFarthestFromTheTarget) {
  HexTile* target = tile(0, 5);
  Unit* near = member(kTank, 2, 5, 3);
  Unit* far = member(kTank, 6, 5, 3);
  // These distances make the unit at (6, 5) the leader, although the search below is started with
  // the other one.
  ASSERT_EQ(PathFinder::getDistance(2, 5, 0, 5), 2);
  ASSERT_EQ(PathFinder::getDistance(6, 5, 0, 5), 6);
  setMovementRange(far, {tile(5, 5)});
  // Next to the target but 4 from the leader, or 4 from the target and 2 from the leader.
  setMovementRange(near, {tile(1, 5), tile(4, 4)});
  MoveOrder* stacked = order(0, false);
  // Positioning type 0 stacks the squad by default; the test relies on it without setting the
  // flag.
  ASSERT_TRUE(stacked->getStackTogether());
  auto positions = AiUtility::calculateNextPositions(target, cocos2d::Vec2(0, 0), 0, near, stacked);
  // The leader has one tile to go to. The other member then gives up (1, 5), one step from the
  // target, for (4, 4), which is nearer to the leader.
  EXPECT_EQ(positions[far->getID()], tile(5, 5));
  EXPECT_EQ(positions[near->getID()], tile(4, 4));

  MoveOrder* loose = order(0, false);
  // Switching off flag 2 ends the stacking, and the same member now takes the tile nearest the
  // target.
  loose->disableFlag(2);
  positions = AiUtility::calculateNextPositions(target, cocos2d::Vec2(0, 0), 0, near, loose);
  EXPECT_EQ(positions[near->getID()], tile(1, 5));
}

TEST_F(AiPlacementTest, DefendSequencePutsTheLastListedIdFirst) {
  // The guarded HQ stands next to Y; X is nearer the goal (0, 1). Only the first placed member
  // gets the bonus for standing next to the guarded unit.
  Unit* hq = spawn(kHqX, 1, 3, 2);
  HexTile* x = tile(1, 1);
  HexTile* y = tile(2, 1);
  Unit* a = member(kTank, 5, 4, 4);
  Unit* b = member(kTank, 6, 4, 4);
  struct Case {
    std::vector<int> sequence;
    HexTile* aTile;
    HexTile* bTile;
  };
  // Without a sequence a is placed first and takes y. With {a, b} the last id, b, goes first and a
  // is left with x. The id 999 belongs to no member and is passed over, so b is still first.
  const Case cases[] = {
      {{}, y, x},
      {{a->getID(), b->getID()}, x, y},
      {{b->getID(), a->getID()}, y, x},
      {{999, b->getID()}, x, y},
  };
  for (const Case& c : cases) {
    DefendOrder* defend = DefendOrder::create();
    defend->setUnitToDefend(hq);
    defend->setDefendUnitIdSequence(c.sequence);
    MoveOrder* move = order(1, false);
    // The move order finds the guarded unit and the sequence through its parent order.
    move->setParentOrder(defend);
    setMovementRange(a, {x, y});
    setMovementRange(b, {x, y});
    auto positions = AiUtility::calculateNextPositions(tile(0, 1), cocos2d::Vec2(0, 0), 0, a, move);
    EXPECT_EQ(positions[a->getID()], c.aTile) << c.sequence.size();
    EXPECT_EQ(positions[b->getID()], c.bTile) << c.sequence.size();
  }
}

// Each tile is stored as two numbers, x and then y, and the order of the pairs is part of the
// comparison.
TEST_F(AiPlacementTest, ReservedTilesAreWrittenBackAsTheKeptPairs) {
  HexTile* target = tile(0, 5);
  Unit* first = member(kTank, 6, 5, 3);
  Unit* second = member(kTank, 2, 5, 3);
  spawn(kHqX, 1, 0, 4);   // the side's own unit inside the target area
  spawn(kTank, 0, 1, 4);  // the other side's unit inside it
  setMovementRange(first, {tile(5, 5)});
  setMovementRange(second, {tile(3, 5)});
  MoveOrder* search = order(4, false);
  // A kept pair that names no tile is dropped.
  search->getTmpData() = {7, 0, 99, 99};

  // The pair (7, 0) was there before the search and stays in front; (99, 99) lies off the map and
  // is missing here.
  std::vector<HexTile*> expected = {tile(7, 0)};
  // The neighbourhoods overlap, so a tile is added only the first time it turns up, which keeps
  // the order of discovery.
  auto add = [&expected](const std::vector<HexTile*>& tiles) {
    for (HexTile* t : tiles) {
      if (std::find(expected.begin(), expected.end(), t) == expected.end()) expected.push_back(t);
    }
  };
  // The tiles around the two members come first, taken where they stand now and not where they
  // will go. Then follow those around the HQ at (0, 4); the enemy at (1, 4) adds none of its own.
  add(map()->getTilesInRadius(first->getCurrentTile(), 1, true));
  add(map()->getTilesInRadius(second->getCurrentTile(), 1, true));
  add(map()->getTilesInRadius(tile(0, 4), 1, true));
  std::vector<int> pairs;
  for (HexTile* t : expected) {
    pairs.push_back(t->getMapPositionX());
    pairs.push_back(t->getMapPositionY());
  }
  AiUtility::calculateNextPositions(target, cocos2d::Vec2(0, 0), 1, first, search);
  EXPECT_EQ(search->getTmpData(), pairs);
}

TEST_F(AiPlacementTest, DefendingWithThreatsDrawsNoRandomNumber) {
  Unit* hq = spawn(kHqX, 1, 3, 2);
  Unit* a = member(kTank, 5, 4, 4);
  Unit* b = member(kTank, 6, 4, 4);
  // Several enemies, each registered as an attacker twice, give the defenders threats to weigh.
  // Without them the test would not reach that part of the search.
  for (int i = 0; i < 4; ++i) {
    Unit* enemy = spawn(kGod, 0, 10 + i, 1);
    aiData_->addAttacker(1, 1, enemy);
    aiData_->addAttacker(2, 1, enemy);
  }
  DefendOrder* defend = DefendOrder::create();
  defend->setUnitToDefend(hq);
  MoveOrder* move = order(1, false);
  move->setParentOrder(defend);
  setMovementRange(a, {tile(1, 1), tile(2, 1)});
  setMovementRange(b, {tile(1, 1), tile(2, 1)});
  dunefront::Utility::setRandomSeed(12345);
  // Comparing the generator's seed before and after reveals a draw without replacing the
  // generator. A hidden draw would shift every random result that follows it in the match.
  const uint64_t before = dunefront::random.getCurrentSeed();
  const auto positions = AiUtility::calculateNextPositions(tile(0, 1), cocos2d::Vec2(0, 0), 0, a, move);
  EXPECT_EQ(dunefront::random.getCurrentSeed(), before);
  // Both members got a tile, so the unchanged seed does not come from a search that gave up early.
  EXPECT_EQ(positions.size(), 2u);
}

}  // namespace
