/*
 * Exercises the attack rules of dunefront::Utility on a small map built for each test: who may
 * attack whom, who can be suppressed, which units are visible, which paths are blocked and which
 * tiles surround a tile. The largest test walks a table in which each case combines caller flags
 * with a setup that returns an attacker and a target, then compares canAttack with the expected
 * answer. The other tests place their own units and change one condition at a time between checks.
 * Fog, the active player and the recorder are state the checks read besides their arguments, so
 * the tests set these before asking.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "LinesWorld.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/SuppressionComponent.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/components/logic/CalculateFireRange.h"
#include "gameobjects/units/Unit.h"
#include "gameevents/TwoPlayerMessage.h"
#include "pathfinder/Path.h"
#include "record/ActionRecorder.h"

namespace lines {
namespace {

using dunefront::Utility;

// A weapon aimed at a tile of its own choosing, as area weapons are.
class AreaWeapon : public AttackComponent {
 public:
  // Hands out whatever tile the test stored, so the aim can be moved between two checks without
  // involving the target unit.
  HexTile* getAoeTargetTile() const override { return target; }
  HexTile* target = nullptr;
};

// The braces fill these in declaration order, so {false, true, false} switches on ignoreHidden
// alone. canAttack takes the same three in this order, but with the weapon argument between the
// last two.
struct Flags {
  bool checkRange, ignoreHidden, ignoreLimits;
};
// Leaves distance out of the answer: a tank two tiles from its target is accepted with these flags
// and refused with kTap.
constexpr Flags kPreview{false, false, false};
constexpr Flags kTap{true, false, false};
// Lifts the hidden and limit rules together. The dead and the unattackable target are tested with
// it to show that neither exemption lets such a target through.
constexpr Flags kAreaImpact{false, true, true};

// The table's lambdas run inside a class derived from this one but work on an AttackChecks
// reference. C++ does not allow protected members to be reached through a base reference like
// that, so the helpers they call are redeclared as public here.
class AttackChecks : public LinesWorld {
 public:
  // The case table builds its units through these.
  using LinesWorld::load;
  using LinesWorld::makeUnit;
  using LinesWorld::player;
  using LinesWorld::tile;

  struct Pair {
    Unit* attacker;
    Unit* target;
  };
  // An attacker of player 0 on (2, row) with its fire-range component, a target of player 1
  // `distance` tiles to its right on a tile player 0 sees.
  Pair pair(int row, int attackerTemplate = kTank, int targetTemplate = kTank, int distance = 1) {
    Unit* attacker = makeUnit(attackerTemplate, 0, 2, row);
    enableWeapons(attacker);
    // A check with checkRange set depends on this component: without one to answer, canAttack
    // returns false even for an adjacent target, as TheRangeCheckReadsOnlyAnArrayUnderFireRange
    // shows.
    auto* fireRange = ObjectComponent::createComponentForObject<CalculateFireRange>(attacker, 0, nullptr, 0);
    attacker->addObjectComponent(fireRange);
    fireRange->enableComponent();
    // With the default distance of 1 the target stands in column 2 + 1 = 3, which is why the
    // fogged case edits tile (3, r).
    Unit* target = makeUnit(targetTemplate, 1, 2 + distance, row);
    // A target under player 0's fog is refused unless ignoreHidden is set, so the fog has to go
    // before any other condition can decide the result.
    tile(2 + distance, row)->setHasFogOfWar(player(0), false, false);
    return {attacker, target};
  }
};

// One row of the table. The setup receives the map row it may use and returns the two units to
// judge, while expected is the answer of canAttack under the given flags.
struct AttackCase {
  std::string name;
  Flags flags;
  bool expected;
  std::function<AttackChecks::Pair(AttackChecks&, int row)> setUp;
};

// Every setup starts from pair(), whose plain result is accepted in the first case. A refusal
// further down therefore comes from the one thing that case changes, be it a unit's state, its
// template, the distance or the flags.
TEST_F(AttackChecks, CallerFlagTable) {
  const std::vector<AttackCase> cases = {
      {"ready", kPreview, true, [](AttackChecks& w, int r) { return w.pair(r); }},
      {"dead target", kAreaImpact, false,
       [](AttackChecks& w, int r) {
         auto p = w.pair(r);
         p.target->setCurrentHealth(0, false);
         return p;
       }},
      {"unattackable target", kAreaImpact, false,
       [](AttackChecks& w, int r) {
         auto p = w.pair(r);
         p.target->setIsAttackable(false);
         return p;
       }},
      {"own unit", kPreview, false,
       [](AttackChecks& w, int r) {
         auto p = w.pair(r);
         // Hands the target to the attacker's own player, leaving position and fog as they were.
         p.target->setPlayer(w.player(0));
         return p;
       }},
      {"attacker without player", kPreview, false,
       [](AttackChecks& w, int r) {
         auto p = w.pair(r);
         // The owner is removed only after the pair is complete. The check must answer false for a
         // null player instead of reading through it.
         p.attacker->setPlayer(nullptr);
         return p;
       }},
      {"empty bunker", kPreview, false, [](AttackChecks& w, int r) { return w.pair(r, kBunker); }},
      {"loaded bunker", kPreview, true,
       [](AttackChecks& w, int r) {
         auto p = w.pair(r, kBunker);
         // The passenger is created in column 0, clear of the pair in columns 2 and 3, and then
         // loaded. It is the only difference from the empty bunker that is refused.
         w.load(p.attacker, w.makeUnit(kInfantry, 0, 0, r));
         return p;
       }},
      {"hidden target", kPreview, false,
       [](AttackChecks& w, int r) {
         auto p = w.pair(r);
         p.target->setIsCamouflaged(true);
         return p;
       }},
      {"fogged target", kPreview, false,
       [](AttackChecks& w, int r) {
         auto p = w.pair(r);
         w.tile(3, r)->setHasFogOfWar(w.player(0), true, false);
         return p;
       }},
      {"hidden target, ignore hidden",
       {false, true, false},
       true,
       [](AttackChecks& w, int r) {
         auto p = w.pair(r);
         // The same camouflage that gets the target refused under kPreview, now with ignoreHidden
         // as the only flag set.
         p.target->setIsCamouflaged(true);
         return p;
       }},
      {"hidden target, mine", kTap, true,
       [](AttackChecks& w, int r) {
         // The mine is the attacker here. It may strike a camouflaged target although kTap leaves
         // ignoreHidden off.
         auto p = w.pair(r, kMine);
         p.target->setIsCamouflaged(true);
         return p;
       }},
      {"no attacks left", kPreview, false,
       [](AttackChecks& w, int r) {
         auto p = w.pair(r);
         p.attacker->getAttackHandlerComp()->setCurrentNumAttacks(0);
         return p;
       }},
      {"no attacks left, ignore limits",
       {false, false, true},
       true,
       [](AttackChecks& w, int r) {
         auto p = w.pair(r);
         // ignoreLimits covers two separate limits: the attacks left, emptied here, and the
         // ammunition, emptied in a later case.
         p.attacker->getAttackHandlerComp()->setCurrentNumAttacks(0);
         return p;
       }},
      {"no ammunition", kPreview, false,
       [](AttackChecks& w, int r) {
         auto p = w.pair(r);
         p.attacker->getAttackHandlerComp()->setCurrentAmmunition(0);
         return p;
       }},
      {"no ammunition, ignore limits",
       {false, false, true},
       true,
       [](AttackChecks& w, int r) {
         auto p = w.pair(r);
         p.attacker->getAttackHandlerComp()->setCurrentAmmunition(0);
         return p;
       }},
      {"unlimited ammunition", kPreview, true,
       [](AttackChecks& w, int r) {
         // The unit table is shared, so the new limit has to be in place before pair() builds the
         // tank from it.
         dunefront::sUnitData[kTank].combatData[0].maxAmmunition = -1;
         auto p = w.pair(r);
         // The table holds 10 again before the check runs. With no ammunition left, a true answer
         // can then only come from the limit of -1 the tank took over while it was built.
         dunefront::sUnitData[kTank].combatData[0].maxAmmunition = 10;
         p.attacker->getAttackHandlerComp()->setCurrentAmmunition(0);
         return p;
       }},
      {"weapon useless against the category", kPreview, false,
       [](AttackChecks& w, int r) { return w.pair(r, kFighter, kTank); }},
      {"flying airplane", kPreview, true, [](AttackChecks& w, int r) { return w.pair(r, kFighter, kInfantry); }},
      {"landed human airplane", kPreview, false,
       [](AttackChecks& w, int r) {
         auto p = w.pair(r, kFighter, kInfantry);
         p.attacker->getAirplaneComp()->land();
         return p;
       }},
      {"landed computer airplane in its turn", kPreview, true,
       [](AttackChecks& w, int r) {
         auto p = w.pair(r, kFighter, kInfantry);
         p.attacker->getAirplaneComp()->land();
         // A landed airplane is refused for a human and accepted for a computer player. The flag
         // stays on the shared player after this case, so the loop clears it before each setup.
         w.player(0)->setIsAI(true);
         return p;
       }},
      {"in range", kTap, true, [](AttackChecks& w, int r) { return w.pair(r); }},
      {"out of range", kTap, false, [](AttackChecks& w, int r) { return w.pair(r, kTank, kTank, 2); }},
      {"out of range, no range check", kPreview, true,
       [](AttackChecks& w, int r) { return w.pair(r, kTank, kTank, 2); }},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const AttackCase& c = cases[i];
    // Each case gets a row to itself, so its units do not mix with those of its neighbours in the
    // table. There are 12 rows, so case 12 comes back to row 0.
    const int row = static_cast<int>(i % kHeight);
    if (i > 0 && row == 0) {
      // All rows are occupied at this point, and a new map clears them before row 0 is used a
      // second time.
      ASSERT_NE(buildTinyMap(kWidth, kHeight), nullptr);
    }
    player(0)->setIsAI(false);
    const Pair p = c.setUp(*this, row);
    // The null weapon means that no particular weapon is asked about.
    EXPECT_EQ(Utility::canAttack(p.attacker, p.target, c.flags.checkRange, c.flags.ignoreHidden, nullptr,
                                 c.flags.ignoreLimits),
              c.expected)
        << c.name;
  }
}

TEST_F(AttackChecks, AnAreaWeaponIsInRangeByItsTargetTile) {
  // The target stands on (5, 4), three tiles from the attacker and beyond the tank's direct range
  // of 1, so only the weapon's own tile can bring it into range.
  const Pair p = pair(4, kTank, kTank, 3);
  auto* area = ObjectComponent::createComponentForObject<AreaWeapon>(p.attacker, 0, "area", 0);
  area->enableComponent();
  // Tile (3, 4) touches the attacker on (2, 4), so the check passes although the target itself is
  // too far away.
  area->target = tile(3, 4);
  EXPECT_TRUE(Utility::canAttack(p.attacker, p.target, true, false, area, false));
  // Tile (5, 6) is four steps from (2, 4), so the same weapon and target are now refused.
  area->target = tile(5, 6);
  EXPECT_FALSE(Utility::canAttack(p.attacker, p.target, true, false, area, false));
}

TEST_F(AttackChecks, TheRangeCheckReadsOnlyAnArrayUnderFireRange) {
  // No fire-range component answers: the key is missing, then holds a number.
  Unit* attacker = makeUnit(kTank, 0, 2, 4);
  enableWeapons(attacker);
  Unit* target = makeUnit(kTank, 1, 3, 4);
  tile(3, 4)->setHasFogOfWar(player(0), false, false);
  // Passing without the range check proves that the pair is valid otherwise, so the two refusals
  // below are due to range alone.
  EXPECT_TRUE(Utility::canAttack(attacker, target, false, false, nullptr, false));
  EXPECT_FALSE(Utility::canAttack(attacker, target, true, false, nullptr, false));
  // Read as a range, 3 would easily cover a target one tile away. The check still has to refuse,
  // because the value under the key is not an array of tiles.
  attacker->getContext()->setInt(CalculateFireRange::kFireRangeKey, 3);
  EXPECT_FALSE(Utility::canAttack(attacker, target, true, false, nullptr, false));
}

TEST_F(AttackChecks, LandedAircraftAreHitAsTheirLandedCategory) {
  // No fog is cleared and no weapon is switched on in this test, yet the second answer is true:
  // canTechnicallyAttack compares weapon and target category without those conditions.
  Unit* tank = makeUnit(kTank, 0, 2, 2);
  Unit* plane = makeUnit(kFighter, 1, 3, 2);
  EXPECT_FALSE(Utility::canTechnicallyAttack(tank, plane, nullptr));
  plane->getAirplaneComp()->land();
  EXPECT_TRUE(Utility::canTechnicallyAttack(tank, plane, nullptr));
}

TEST_F(AttackChecks, SuppressionNeedsLoadedUnitsAWeaponOrATruck) {
  Unit* infantry = makeUnit(kInfantry, 0, 2, 2);
  ASSERT_EQ(infantry->getTransportComp(), nullptr);
  EXPECT_TRUE(Utility::canBeSuppressed(infantry));
  // With a suppression component but no transport component nobody is loaded to suppress.
  SuppressionComponent* suppression = SuppressionComponent::createSuppressionComponent(infantry, 0, "suppression");
  ASSERT_NE(suppression, nullptr);
  infantry->addObjectComponent(suppression);
  // The component is registered twice over, in the general list and in the unit's dedicated slot.
  infantry->setSuppressComp(suppression);
  EXPECT_FALSE(Utility::canBeSuppressed(infantry));
  // These three templates are left as makeUnit delivers them, so their answers depend on their own
  // equipment.
  EXPECT_TRUE(Utility::canBeSuppressed(makeUnit(20, 0, 3, 3)));
  EXPECT_FALSE(Utility::canBeSuppressed(makeUnit(66, -1, 4, 4)));
  EXPECT_FALSE(Utility::canBeSuppressed(makeUnit(32, 0, 5, 5)));
}

TEST_F(AttackChecks, VisibilityFollowsTheActivePlayersFogAndHiddenUnits) {
  Unit* enemy = makeUnit(kTank, 1, 6, 6);
  EXPECT_FALSE(Utility::isUnitVisisble(enemy));
  // isUnitVisisble takes no viewer. Clearing player 0's fog changes the answer, which shows that
  // player 0 is the active player here.
  tile(6, 6)->setHasFogOfWar(player(0), false, false);
  EXPECT_TRUE(Utility::isUnitVisisble(enemy));
  enemy->setIsCamouflaged(true);
  EXPECT_FALSE(Utility::isUnitVisisble(enemy));
  // Position (-1, -1) has no tile on the map. The unit counts as not visible even though it
  // belongs to player 0.
  Unit* offMap = makeUnit(kTank, 0, -1, -1);
  EXPECT_FALSE(Utility::isUnitVisisble(offMap));
}

TEST_F(AttackChecks, PathsBlockedByPlanesOrByHiddenEnemies) {
  Unit* mover = makeUnit(kTank, 0, 2, 5);
  // An empty path and a null path both count as blocked, so a caller gets true when there is
  // nothing to walk.
  EXPECT_TRUE(Utility::pathBlockedByPlanes(Path::createEmptyPath(mover)));
  EXPECT_TRUE(Utility::pathBlockedByPlanes(nullptr));
  Path* path = Path::createPathToTargetTile(mover, 6, 5, true, false, true, 0, false);
  // The enemies go on the first two tiles, and a length of three or more keeps both of them off
  // the path's last tile.
  ASSERT_GE(path->getPathSize(), 3);
  HexTile* first = path->getTileAt(0);
  HexTile* second = path->getTileAt(1);
  // Enemies on tiles the mover's player does not see are hidden from it.
  first->setHasFogOfWar(player(0), false, false);
  second->setHasFogOfWar(player(0), false, false);
  makeUnit(kFighter, 1, first->getMapPositionX(), first->getMapPositionY());
  EXPECT_TRUE(Utility::pathBlockedByPlanes(path));
  EXPECT_FALSE(Utility::pathBlockedHiddenUnits(path, mover));
  Unit* hidden = makeUnit(kInfantry, 1, second->getMapPositionX(), second->getMapPositionY());
  hidden->setIsCamouflaged(true);
  // The fighter still stands on the path, but the hidden infantry behind it changes the answer:
  // pathBlockedByPlanes turns false and pathBlockedHiddenUnits takes over.
  EXPECT_FALSE(Utility::pathBlockedByPlanes(path));
  EXPECT_TRUE(Utility::pathBlockedHiddenUnits(path, mover));
}

// The replay of player 0's turn runs under player 1, who watches it. Whether player 1's unit may
// strike back at the striker must come out as it did while player 0 played, or the replay draws
// other numbers and ends with other health.
TEST_F(AttackChecks, AReplayJudgesAHiddenStrikerAsItsTurnDid) {
  struct HiddenCase {
    std::string name;
    std::function<void(AttackChecks&, Unit* striker)> hide;
  };
  const std::vector<HiddenCase> cases = {
      {"camouflaged striker", [](AttackChecks&, Unit* striker) { striker->setIsCamouflaged(true); }},
      {"striker under the shooter's fog",
       [](AttackChecks& w, Unit* striker) {
         // Only player 1, who owns the shooter, loses sight of the tile. Player 0 keeps the clear
         // view set before this call.
         w.tile(striker->getMapPositionX(), striker->getMapPositionY())->setHasFogOfWar(w.player(1), true, false);
       }},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const int row = static_cast<int>(i);
    Unit* striker = makeUnit(kTank, 0, 2, row);
    Unit* shooter = makeUnit(kTank, 1, 3, row);
    enableWeapons(shooter);
    tile(2, row)->setHasFogOfWar(player(0), false, false);
    cases[i].hide(*this, striker);

    setActivePlayer(player(0));
    // The answer is taken while player 0 is active. It is true because that player sees the
    // striker, even though the shooter's owner does not.
    const bool live = Utility::canAttack(shooter, striker, false, false, nullptr, false);
    EXPECT_TRUE(live) << cases[i].name;
    setActivePlayer(player(1));
    ActionRecorder* recorder = ActionRecorder::sharedInstance();
    recorder->handleEvent(TwoPlayerMessage(EVENT_REPLAY_START, 0, 0, player(1), player(0)));
    ASSERT_TRUE(recorder->isReplaying()) << cases[i].name;
    EXPECT_EQ(Utility::canAttack(shooter, striker, false, false, nullptr, false), live) << cases[i].name;
    // Skipping ends the replay, which the next check confirms.
    recorder->skip();
    EXPECT_FALSE(recorder->isReplaying()) << cases[i].name;
    // Out of the replay the watcher's own view holds again.
    EXPECT_FALSE(Utility::canAttack(shooter, striker, false, false, nullptr, false)) << cases[i].name;
    // The recorder is a singleton, so it is dropped here to give the next case a new one.
    ActionRecorder::purgeInstance();
  }
}

using Tiles = std::vector<Tile>;

// Keeps the order of the input, so comparing the result also checks the sequence of the tiles.
Tiles positions(const std::vector<HexTile*>& tiles) {
  Tiles out;
  for (HexTile* t : tiles) out.emplace_back(t->getMapPositionX(), t->getMapPositionY());
  return out;
}

// The expected order is the row y + 1, then the tile's own row, then y - 1, each from left to
// right. Odd rows sit half a tile to the right: (5, 5) touches columns 5 and 6 in the rows next to
// it, while (5, 4) touches columns 4 and 5. Neighbours off the map are left out, so the corner (0,
// 0) has only two.
TEST_F(AttackChecks, TilesAroundATileInTheirOrder) {
  const struct {
    int x, y;
    Tiles expected;
  } cases[] = {
      {5, 5, {{5, 6}, {6, 6}, {4, 5}, {6, 5}, {5, 4}, {6, 4}}},
      {5, 4, {{4, 5}, {5, 5}, {4, 4}, {6, 4}, {4, 3}, {5, 3}}},
      {0, 0, {{0, 1}, {1, 0}}},
      {15, 0, {{14, 1}, {15, 1}, {14, 0}}},
      {0, 11, {{1, 11}, {0, 10}, {1, 10}}},
      {15, 11, {{14, 11}, {15, 10}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(positions(Utility::getTilesArroundTile(tile(c.x, c.y), map())), c.expected) << c.x << "," << c.y;
  }
  EXPECT_TRUE(Utility::getTilesArroundTile(nullptr, map()).empty());
  EXPECT_TRUE(Utility::getTilesArroundUnit(nullptr, map()).empty());
  Unit* unit = makeUnit(kTank, 0, 5, 5);
  // The unit stands on (5, 5), so its neighbours must equal those of the first case.
  EXPECT_EQ(positions(Utility::getTilesArroundUnit(unit, map())), cases[0].expected);
}

}  // namespace
}  // namespace lines
