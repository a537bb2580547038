// The game-end queries of the rule handler and the mission scripts, on units of level 90001.
#include <gtest/gtest.h>

#include <vector>

#include "PlayerWorld.h"
#include "ShippedTemplates.h"
#include "TestPlayer.h"
#include "gamedata/LevelData.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/units/Unit.h"

namespace {

using namespace shipped;

// Puts a few units on the map for player 0 and asks the player's own queries directly; no turn is
// played and no rule handler runs.
class PlayerGameEndTest : public playertest::PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    // Without this check, a failed base set-up would go on to use a map and players that may not
    // exist.
    if (HasFatalFailure()) return;
    for (int i = 0; i < 2; ++i) player(i)->setCurrentMap(map());
  }

  // Only the health changes here, and the unit is not taken from its player, so the queries
  // themselves have to pass over it.
  Unit* dead(Unit* unit) {
    unit->setCurrentHealth(0, false);
    return unit;
  }
};

TEST_F(PlayerGameEndTest, QueriesOnWhatIsLeft) {
  struct Piece {
    int templateId;
    bool alive;
  };
  // The rows fill these fields by position, so the order of the flags must match the values in the
  // table. The numbers in the names are the arguments passed to the queries: a tank meets 10 but
  // not 11, a supply truck meets 6 but not 7.
  struct Case {
    const char* name;
    std::vector<Piece> units;
    bool noUnitsLeft, onlyBaseLeft, combat10, combat11, truck6, truck7, noMoveable;
  };
  // Some rows look odd but are meant: a lone mine counts as no units left, yet the player is not
  // without moveable units. A supply truck beside the base still leaves "only the base", while a
  // living tank ends that.
  const Case cases[] = {
      {"nothing", {}, true, false, false, false, false, false, true},
      {"a mine only", {{kMine, true}}, true, false, false, false, false, false, false},
      {"a dead tank", {{kTank, false}}, true, false, false, false, false, false, true},
      {"a tank and a mine", {{kTank, true}, {kMine, true}}, false, false, true, false, false, false, false},
      {"a base only", {{kBase, true}}, false, true, false, false, false, false, true},
      {"a base and a supply truck",
       {{kBase, true}, {kSupplyTruck, true}},
       false,
       true,
       false,
       false,
       true,
       false,
       false},
      {"a base and a tank", {{kBase, true}, {kTank, true}}, false, false, true, false, false, false, false},
      {"a base and a dead tank", {{kBase, true}, {kTank, false}}, false, true, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    // All rows share player 0, so the units of the row before have to go first.
    for (Unit* unit : player(0)->getActiveUnits()) player(0)->removeUnit(unit, true);
    int x = 2;
    for (const Piece& piece : c.units) {
      Unit* unit = makeUnit(piece.templateId, 0, x++, 2);
      if (!piece.alive) dead(unit);
    }
    Player* p = player(0);
    EXPECT_EQ(p->noUnitsLeft(), c.noUnitsLeft) << c.name;
    EXPECT_EQ(p->noUnitsLeftMP(), c.noUnitsLeft) << c.name;
    EXPECT_EQ(p->onlyBaseLeft(), c.onlyBaseLeft) << c.name;
    EXPECT_EQ(p->hasCombatUnitsLeft(10), c.combat10) << c.name;
    EXPECT_EQ(p->hasCombatUnitsLeft(11), c.combat11) << c.name;
    EXPECT_EQ(p->hasSupplyTruckLeft(6), c.truck6) << c.name;
    EXPECT_EQ(p->hasSupplyTruckLeft(7), c.truck7) << c.name;
    EXPECT_EQ(p->hasNoMoveableUnitsLeft(), c.noMoveable) << c.name;
  }
}

TEST_F(PlayerGameEndTest, UnitsOfListedTemplatesDoNotCountAsLeft) {
  makeUnit(kTank, 0, 2, 2);
  makeUnit(kMine, 0, 3, 2);
  // The tank is left out by the list and the mine does not count anyway, so nothing remains until
  // the infantry arrives.
  EXPECT_TRUE(player(0)->noUnitsLeftExt({kTank}));
  makeUnit(kInfantry, 0, 4, 2);
  EXPECT_FALSE(player(0)->noUnitsLeftExt({kTank}));
}

TEST_F(PlayerGameEndTest, BaseSupplyLoadAnswersHasBaseLeft) {
  Unit* base = makeUnit(kBase, 0, 2, 2);
  const int load = base->getSupplyComp()->getCurrentSupplyLoad();
  EXPECT_TRUE(player(0)->hasBaseLeft(0));
  EXPECT_TRUE(player(0)->hasBaseLeft(load));
  // The limit is inclusive: the exact load is enough, and one more is not.
  EXPECT_FALSE(player(0)->hasBaseLeft(load + 1));
  EXPECT_FALSE(player(0)->hasSupplyTruckLeft(0)) << "a base is no supply truck";
}

TEST_F(PlayerGameEndTest, OnlyTheFirstCandidateIsPriced) {
  // The level's list with its cheap infantry (100) behind a tank (300); both factions' multiplayer
  // lists start with an infantry of 100.
  auto* level = const_cast<dunefront::LevelData*>(dunefront::LevelData::getLevelDataById(kLevelId));
  ASSERT_NE(level, nullptr);
  level->reinforcementData = {kTank, kInfantry};
  makeUnit(kBase, 0, 2, 2);
  const struct {
    bool opponentIsAI;
    bool selfIsAI;
    // Gold and local gold are added up: 60 and 39 make 99 and miss the infantry's 100, while 60
    // and 40 reach it. With an AI on either side the level's list counts, so 150 fails against the
    // tank's 300 although the infantry behind it would be affordable.
    int gold, localGold;
    bool canBuy;
  } cases[] = {
      {false, false, 100, 0, true}, {false, false, 60, 39, false}, {false, false, 60, 40, true},
      {true, false, 150, 0, false}, {true, false, 300, 0, true},   {false, true, 299, 0, false},
  };
  for (const auto& c : cases) {
    player(0)->setIsAI(c.selfIsAI);
    player(1)->setIsAI(c.opponentIsAI);
    player(0)->setGoldSilent(c.gold);
    player(0)->setLocalGold(c.localGold);
    EXPECT_EQ(player(0)->canBuyAnyUnit(), c.canBuy) << c.gold << "+" << c.localGold << " ai " << c.opponentIsAI;
  }
  player(0)->setIsAI(false);
  for (Unit* unit : player(0)->getActiveUnits()) player(0)->removeUnit(unit, true);
  // Far more than either price, so the missing base is the only reason left for a refusal.
  player(0)->setGoldSilent(5000);
  EXPECT_FALSE(player(0)->canBuyAnyUnit()) << "nothing is bought without a base";
}

TEST_F(PlayerGameEndTest, StuckWhenNothingCanActAndTooLittleGoldIsLeft) {
  player(1)->setIsAI(true);  // the level's list: infantry for 100 first
  makeUnit(kBase, 0, 2, 2);
  const struct {
    int combined;
    // With the cheapest unit at 100, gold of 90 still passes and 89 does not, so the limit lies
    // ten below the price. The last row goes back up to 100 and shows that the answer is worked
    // out anew on each call.
    bool stuck;
  } gold[] = {{95, false}, {90, false}, {89, true}, {100, false}};
  for (const auto& c : gold) {
    player(0)->setGoldSilent(c.combined);
    EXPECT_EQ(player(0)->isStuck(), c.stuck) << c.combined;
  }
}

TEST_F(PlayerGameEndTest, AnImmobileCombatUnitWithAnEnemyInRangeIsNotStuck) {
  Unit* tank = makeUnit(kTank, 0, 6, 6);
  tank->setCurrentFuel(0);
  // Checks the premise, so a change in the tank's data fails here and not as a puzzling answer
  // from isStuck.
  ASSERT_FALSE(tank->canMove());
  player(0)->setGoldSilent(0);
  EXPECT_TRUE(player(0)->isStuck()) << "no base, no gold, nothing in range";
  // The enemy on the neighbouring tile is the only change between the two answers.
  makeUnit(kTank, 1, 7, 6);
  ASSERT_TRUE(tank->canAttackEnemyInRange());
  EXPECT_FALSE(player(0)->isStuck());
}

}  // namespace
