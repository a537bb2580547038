/*
 * Checks area attacks from the order to the closing event: who is hit and how hard, what is
 * announced, what is paid, and how taps lead to a strike. The fixture loads small unit templates
 * and reveals the tiles in play; tests then order a strike on a tile, or tap through the attack
 * handler, and read the outcome from the units and the journal straight after. Two keys in the
 * application context tell listeners about the combat while it runs. They are shared by all units,
 * so tests probe them during the strike and check that they are reset afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AoeJournal.h"
#include "AttackWorld.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/Analytics.h"
#include "gamedata/AnalyticsSink.h"
#include "gamedata/CalcDmgData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEvent.h"
#include "gameobjects/ITaskHandler.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/components/attack/UnitAttackAoe.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

namespace attack {
namespace {

using dunefront::CalcDmgData;
using dunefront::Utility;

// Used twice in the first test, before the expected damage is worked out and again before the
// strike, so that both draw the same random numbers.
constexpr unsigned long kSeed = 4401;

// 0: a mortar (range 2 to 3, area damage halved around the centre, no use against trucks);
// 1: an armed infantry that reaches two tiles; 2: a truck; 3: an unarmed infantry worth 15;
// 4: a bunker carrying templates 5 and 6, worth 10 and 20; 7: a bunker-clearing mortar.
const char* const kMortar =
    R"({"maxHealth":100,"movement":[{}],"combat":[{"damage":40,"firingRange":3,"minFiringRange":1,
        "maxNumAttacks":1,"maxAmmunition":5,"isAoeAttack":true,"aoeDmgMultiplier":0.5,
        "strongAgainst":[1,1,0,1,1,1,1]}]})";
// The range of 2 lets this unit open fire from (6, 8) on the mortar at (4, 8), which the
// counter-attack test needs.
const char* const kRifle =
    R"({"maxHealth":100,"movement":[{}],"combat":[{"damage":20,"firingRange":2,"maxNumAttacks":1,
        "maxAmmunition":5,"strongAgainst":[1,1,1,1,1,1,1]}]})";
// Category 2 picks the third entry of the mortar's strongAgainst list, which is 0, so the mortar
// cannot hurt it.
const char* const kTruck = R"({"maxHealth":100,"category":2,"movement":[{}]})";
const char* const kUnarmed = R"({"maxHealth":100,"goldDrop":15,"movement":[{}]})";
const char* const kBunker =
    R"({"maxHealth":100,"category":6,"goldDrop":5,"transport":[{"maxLoad":2,"transportableUnits":[5,6]}]})";
const char* const kCheap = R"({"maxHealth":10,"goldDrop":10,"movement":[{}]})";
const char* const kDear = R"({"maxHealth":10,"goldDrop":20,"movement":[{}]})";
// Differs from kMortar in the flag for clearing bunkers and in its ammunition of -1.
const char* const kClearingMortar =
    R"({"maxHealth":100,"movement":[{}],"combat":[{"damage":40,"firingRange":3,"minFiringRange":1,
        "maxNumAttacks":1,"maxAmmunition":-1,"isAoeAttack":true,"aoeDmgMultiplier":0.5,"bunkerClearAtAttack":true,
        "strongAgainst":[1,1,0,1,1,1,1]}]})";

// The values are positions in the loadTemplates call of SetUp. The bunker's transportableUnits
// [5,6] count on the same order, so inserting a template in the middle would break both.
enum Template { kMortarT = 0, kRifleT, kTruckT, kUnarmedT, kBunkerT, kCheapT, kDearT, kClearingT };

// The journal prints events as numbers. In the expectations below 42 is the start of an area
// attack, 43 its end, 41 the end of a single-target combat and 30 the gold for a kill.
const std::vector<int> kEvents = {EVENT_AOE_ATTACK_STARTED, EVENT_AOE_COMBAT_FINISHED, EVENT_COMBAT_FINISHED,
                                  EVENT_ATTACK_STARTED,     EVENT_KILL_GOLD_AWARDED,   EVENT_UNIT_OUT_OF_AMMO};

// What the combat keys say when a unit is told it is attacked: "<aoe.combat> initiator|other".
struct KeyProbe : ITaskHandler {
  explicit KeyProbe(Unit* initiator) : initiator(initiator) {}
  void handleTask(const TaskData&) override {
    Context* app = Utility::getApplicationContext();
    // The keys are read here, in the middle of the combat, because they are already reset by the
    // time the order returns.
    seen.push_back(std::to_string(app->getInt("aoe.combat")) +
                   (app->get("aoe.initial.attacker") == initiator ? " initiator" : " other"));
  }
  int getPriority() override { return -1000; }
  Unit* initiator;
  std::vector<std::string> seen;
};

class AreaAttackTest : public AttackWorld {
 protected:
  void SetUp() override {
    AttackWorld::SetUp();
    // A fatal assertion in the base set-up leaves only that function, so without this check the
    // templates would be loaded into a world that was not fully built.
    if (HasFatalFailure()) return;
    loadTemplates({kMortar, kRifle, kTruck, kUnarmed, kBunker, kCheap, kDear, kClearingMortar});
    // With the animation speed at 0 the tests can read the result right after the order, without
    // stepping frames.
    Utility::getApplicationContext()->setFloat("animation.speed", 0.0f);
    // Reveals 8 columns and 5 rows, enough for the mortar at (4, 8), the target tiles and the
    // rings around them. The first test puts the fog back on a single tile.
    for (int y = 6; y <= 10; ++y) {
      for (int x = 2; x <= 9; ++x) reveal(x, y);
    }
  }

  // The six neighbours of (6, 8), in the map's order.
  std::vector<HexTile*> ring() const {
    std::vector<HexTile*> tiles = map()->getTilesInRadius(map()->getTile(6, 8), 1, false);
    return tiles;
  }

  static void attackTile(Unit* attacker, int x, int y) {
    // The order names no target unit, just the tile. That is what allows a strike on ground where
    // no enemy stands.
    attacker->scheduleTask(CombatTaskData(TASK_ATTACK, attacker, nullptr, false, x, y));
  }

  static UnitAttackAoe* areaOf(Unit* unit) { return dynamic_cast<UnitAttackAoe*>(weaponOf(unit, 0)); }

  // The damage the unit would take with the area centred on its own tile, as the seeded draws give it.
  int fullDamage(Unit* attacker, Unit* unit) {
    // The damage depends on how far the unit is from the marked tile, so the centre is put on the
    // unit for the calculation and cleared again, leaving the weapon without a target before the
    // real strike. Each call also draws random numbers, which makes the order of calls matter.
    UnitAttackAoe* weapon = areaOf(attacker);
    weapon->setAoeTargetTile(map()->getTile(unit->getMapPositionX(), unit->getMapPositionY()));
    const int damage = Utility::calculateDamage(attacker, unit, CalcDmgData(false, false, true));
    weapon->setAoeTargetTile(nullptr);
    return damage;
  }
};

TEST_F(AreaAttackTest, TheCentreTakesFullDamageTheRingItsShareAndOnlyEnemiesThatCanBeHitAreListed) {
  Unit* m = spawn(kMortarT, 0, 4, 8);
  Unit* centre = spawn(kRifleT, 1, 6, 8);
  Unit* next = spawn(kRifleT, 1, 7, 8);
  Unit* own = spawn(kRifleT, 0, 5, 8);
  const std::vector<HexTile*> around = ring();
  HexTile* truckTile = nullptr;
  HexTile* hiddenTile = nullptr;
  // The ring tiles in row 8 are already taken by the units at (5, 8) and (7, 8). The first two of
  // the others go to the truck and the hidden unit, so the test need not know the coordinates of
  // the neighbours.
  for (HexTile* tile : around) {
    if (tile->getMapPositionY() == 8) continue;
    if (!truckTile) {
      truckTile = tile;
    } else if (!hiddenTile) {
      hiddenTile = tile;
    }
  }
  ASSERT_TRUE(truckTile && hiddenTile);
  Unit* truck = spawn(kTruckT, 1, truckTile->getMapPositionX(), truckTile->getMapPositionY());
  Unit* hidden = spawn(kUnarmedT, 1, hiddenTile->getMapPositionX(), hiddenTile->getMapPositionY());
  ASSERT_TRUE(m && centre && next && own && truck && hidden);
  // Out of the active player's sight: hidden, and hidden by the fog from the mortar's side too.
  hidden->addHiddenState(1);
  for (int i = 0; i < 2; ++i) hiddenTile->setHasFogOfWar(player(i), true, false);
  setActivePlayer(player(0));
  ASSERT_TRUE(hidden->getIsHidden());

  // The expected values are drawn for the centre, the neighbour and the hidden unit in that
  // sequence. Seeding again afterwards lets the strike start from the same point, so the calls
  // should not be reordered.
  Utility::getRandom()->seed(kSeed);
  const int centreDamage = fullDamage(m, centre);
  const int nextFull = fullDamage(m, next);
  const int hiddenFull = fullDamage(m, hidden);
  Utility::getRandom()->seed(kSeed);
  // A full damage of 1 would be halved to 0, and a hit in the ring would look the same as none.
  ASSERT_GT(nextFull, 1);

  AoeJournal journal(kEvents);
  journal.watch(m, "M", {});
  journal.watch(centre, "C", {TASK_ATTACK_STARTED});
  journal.watch(next, "N", {TASK_ATTACK_STARTED});
  journal.watch(own, "O", {TASK_ATTACK_STARTED});
  journal.watch(truck, "T", {TASK_ATTACK_STARTED});
  journal.watch(hidden, "H", {TASK_ATTACK_STARTED});
  attackTile(m, 6, 8);

  EXPECT_EQ(centre->getCurrentHealth(), 100 - centreDamage);
  // The multiplier of 0.5 is applied with the fraction dropped: a full damage of 41 would cost a
  // unit in the ring 20.
  EXPECT_EQ(next->getCurrentHealth(), 100 - nextFull / 2);
  EXPECT_EQ(hidden->getCurrentHealth(), 100 - hiddenFull / 2) << "hidden units are hit all the same";
  EXPECT_EQ(own->getCurrentHealth(), 100);
  EXPECT_EQ(truck->getCurrentHealth(), 100);
  ASSERT_EQ(journal.with("event 42").size(), 1u);
  ASSERT_EQ(journal.with("event 43").size(), 1u);
  const std::string started = journal.with("event 42")[0];
  // The first 14 characters fix the centre unit as the first one listed. The order of the ring
  // depends on the map, so the others are just searched for.
  EXPECT_EQ(started.substr(0, 14), "event 42 M [C ");
  for (const char* name : {" N", " H"}) EXPECT_NE(started.find(name), std::string::npos) << started;
  EXPECT_EQ(started.find("O"), std::string::npos);
  EXPECT_EQ(started.find("T"), std::string::npos);
  EXPECT_EQ(journal.with("task 64"), (std::vector<std::string>{"C task 64", "N task 64"}))
      << "a hidden unit is not told it is attacked";
  EXPECT_TRUE(journal.with("event 41").empty());
  // One strike costs one round and one attack, however many units it hits: ammunition goes from 5
  // to 4 and attacks from 1 to 0.
  EXPECT_EQ(handlerOf(m)->getCurrentAmmunition(), 4);
  EXPECT_EQ(handlerOf(m)->getCurrentNumAttacks(), 0);
  // The value outside an area strike is -1. A key left over would make the next combat look like
  // an area one.
  EXPECT_EQ(Utility::getApplicationContext()->getInt("aoe.combat"), -1);
  EXPECT_EQ(Utility::getApplicationContext()->get("aoe.initial.attacker"), nullptr);
  EXPECT_EQ(areaOf(m)->getAttacker(), nullptr);
}

TEST_F(AreaAttackTest, AnAreaOfOwnUnitsIsStillAttackedAndSpendsAnAttack) {
  Unit* m = spawn(kMortarT, 0, 4, 8);
  Unit* own = spawn(kRifleT, 0, 6, 8);
  ASSERT_TRUE(m && own);
  AoeJournal journal(kEvents);
  journal.watch(m, "M", {});
  attackTile(m, 6, 8);
  // With no enemy in the area the hit list is empty in both events, and the dash stands for the
  // missing counter unit. The strike still runs from start to end and is charged in full.
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"event 42 M [] -", "event 43 M [] -"}));
  EXPECT_EQ(own->getCurrentHealth(), 100);
  EXPECT_EQ(handlerOf(m)->getCurrentAmmunition(), 4);
  EXPECT_EQ(handlerOf(m)->getCurrentNumAttacks(), 0);
}

TEST_F(AreaAttackTest, TilesOutOfTheWeaponsBandAreRefusedWithoutSpending) {
  Unit* m = spawn(kMortarT, 0, 4, 8);
  ASSERT_NE(m, nullptr);
  AoeJournal journal(kEvents);
  struct Case {
    int x, y;
    const char* why;
  };
  // The mortar stands on (4, 8) with a minimum of 1 and a range of 3. The distance must be greater
  // than the minimum, so 1 is refused, 2 and 3 would be allowed, and 4 is too far. The last case
  // has no tile on the map at all.
  for (const Case& c : {Case{5, 8, "nearer than the minimum range"}, Case{4, 8, "the mortar's own tile"},
                        Case{8, 8, "beyond the firing range"}, Case{-3, 8, "off the map"}}) {
    attackTile(m, c.x, c.y);
    EXPECT_TRUE(journal.entries.empty()) << c.why;
    // The single attack must still be there after every refusal. This is also what lets one mortar
    // serve for all four cases.
    EXPECT_EQ(handlerOf(m)->getCurrentNumAttacks(), 1) << c.why;
  }
}

TEST_F(AreaAttackTest, AWreckStillOnItsTileIsNotKilledOrPaidForAgain) {
  Unit* m = spawn(kMortarT, 0, 4, 8);
  Unit* wreck = spawn(kUnarmedT, 1, 6, 8);
  ASSERT_TRUE(m && wreck);
  // Setting the health to 0 directly leaves the unit on its tile. The strike has to pass over
  // units without health, or a dead one would raise the kill count and be paid for.
  wreck->setCurrentHealth(0, false);
  const int gold = player(0)->getLocalGold();
  AoeJournal journal(kEvents);
  journal.watch(m, "M", {});
  journal.watch(wreck, "W", {TASK_DEATH_STARTED});
  attackTile(m, 6, 8);
  EXPECT_EQ(journal.with("event 43"), std::vector<std::string>{"event 43 M [] -"});
  EXPECT_TRUE(journal.with("W").empty());
  EXPECT_EQ(m->getKilledUnits(), 0);
  EXPECT_EQ(player(0)->getLocalGold(), gold);
}

TEST_F(AreaAttackTest, AUnitKilledByTheStrikeDiesOncePaysItsGoldAndIsNamedInTheEnd) {
  Unit* m = spawn(kMortarT, 0, 4, 8);
  Unit* victim = spawn(kUnarmedT, 1, 6, 8);
  ASSERT_TRUE(m && victim);
  // With 1 health left the hit at the centre is fatal, so this test needs no seed.
  victim->setCurrentHealth(1, false);
  const int gold = player(0)->getLocalGold();
  struct Sink : dunefront::AnalyticsSink {
    void enterView(const std::string&) override {}
    void logEvent(const std::string& event, const std::string& parameter, int value) override {
      events.push_back(event + " " + parameter + " " + std::to_string(value));
    }
    std::vector<std::string> events;
  } sink;
  dunefront::Analytics::setSink(&sink);
  AoeJournal journal(kEvents);
  journal.watch(m, "M", {});
  journal.watch(victim, "V", {TASK_UNIT_KILLED, TASK_DEATH_STARTED, OBJECT_TASK_ATTACK_HAS_FINISHED});
  attackTile(m, 6, 8);
  // The order is part of the check: the gold, 15 for this template, is awarded before the victim
  // receives its tasks, and the closing event comes last and still names the victim although it is
  // dead.
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"event 42 M [V] -", "event 30 V 15", "V task 27",
                                                       "V task 20 M,V p0", "V task 65 M,V p0", "event 43 M [V] -"}));
  EXPECT_EQ(victim->getCurrentHealth(), 0);
  EXPECT_FALSE(victim->getIsAttackable());
  EXPECT_EQ(m->getKilledUnits(), 1);
  EXPECT_EQ(player(0)->getLocalGold() - gold, 15);
  // The sink is a local object. It is unregistered before the next assertion can leave the test,
  // as the pointer would otherwise outlive it.
  dunefront::Analytics::setSink(nullptr);
  ASSERT_EQ(sink.events.size(), 2u);
  EXPECT_EQ(sink.events[0].rfind("Destroyed ", 0), 0u) << sink.events[0];
  EXPECT_EQ(sink.events[1], "KilledBy aoeAttack 0");
}

TEST_F(AreaAttackTest, ABunkerPaysPerOccupantWhileItStandsAndAllAtOnceWhenItFalls) {
  struct Case {
    int bunkerHealth;
    std::vector<std::string> gold;
    int paid;
  };
  // The occupants are worth 10 and 20 and the bunker 5. At 100 health the bunker stands, and the
  // occupants are paid for one by one, 30 in all for two kills. At 1 health it falls, and a single
  // award covers 5 + 10 + 20 = 35 for three kills.
  for (const Case& c : {Case{100, {"event 30 c 10", "event 30 d 20"}, 30}, Case{1, {"event 30 B 35"}, 35}}) {
    Unit* m = spawn(kClearingT, 0, 4, 8);
    Unit* bunker = spawn(kBunkerT, 1, 6, 8);
    Unit* cheap = spawn(kCheapT, 1, 7, 8);
    Unit* dear = spawn(kDearT, 1, 8, 8);
    ASSERT_TRUE(m && bunker && cheap && dear);
    load(bunker, cheap);
    load(bunker, dear);
    ASSERT_EQ(bunker->getTransportComp()->getLoadedUnits().size(), 2u);
    bunker->setCurrentHealth(c.bunkerHealth, false);
    const int gold = player(0)->getLocalGold();
    AoeJournal journal({EVENT_KILL_GOLD_AWARDED});
    journal.watch(bunker, "B", {});
    journal.watch(cheap, "c", {});
    journal.watch(dear, "d", {});
    attackTile(m, 6, 8);
    EXPECT_EQ(journal.entries, c.gold) << "bunker at " << c.bunkerHealth;
    EXPECT_EQ(player(0)->getLocalGold() - gold, c.paid);
    EXPECT_EQ(m->getKilledUnits(), c.bunkerHealth == 1 ? 3 : 2);
    journal.entries.clear();
    // The next case spawns on the same tiles, so the mortar and the bunker are cleared away. The
    // occupants were killed by the strike in both cases and are not touched again.
    for (Unit* unit : {m, bunker}) {
      unit->disableEvents();
      unit->removeFromParent();
    }
  }
}

TEST_F(AreaAttackTest, AnAreaCounterAttackHitsTheInitiatorLastAndEndsAsASingleTargetCombat) {
  Unit* m = spawn(kMortarT, 0, 4, 8);
  Unit* a = spawn(kRifleT, 1, 6, 8);
  Unit* b = spawn(kUnarmedT, 1, 7, 8);
  ASSERT_TRUE(m && a && b);
  AoeJournal journal(kEvents);
  journal.watch(m, "M", {});
  journal.watch(a, "A", {OBJECT_TASK_CHANGE_VALUES});
  journal.watch(b, "B", {OBJECT_TASK_CHANGE_VALUES, TASK_ATTACK_STARTED});
  Context* app = Utility::getApplicationContext();
  KeyProbe probe(a);
  b->addTaskHandler(TASK_ATTACK_STARTED, &probe);

  // A opens an ordinary combat against the mortar. The answer is an area strike around A's tile
  // (6, 8), which is why B on the neighbouring tile (7, 8) loses health too.
  a->scheduleTask(CombatTaskData(TASK_ATTACK, a, m, false));
  a->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  // The probe is a local object registered by pointer, so it is taken out before an assertion
  // below can end the test early.
  b->removeTaskHandler(&probe);

  EXPECT_TRUE(journal.with("event 42").empty());
  EXPECT_TRUE(journal.with("event 43").empty());
  EXPECT_EQ(journal.with("event 41"), std::vector<std::string>{"event 41 A M 1"});
  const std::vector<std::string> hits = journal.with("task 24");
  ASSERT_GE(hits.size(), 2u);
  // Only the last two entries are compared, because more value changes may be recorded before
  // them. B has to come before A, the unit that started the combat.
  EXPECT_EQ(std::vector<std::string>(hits.end() - 2, hits.end()), (std::vector<std::string>{"B task 24", "A task 24"}));
  EXPECT_LT(a->getCurrentHealth(), 100);
  EXPECT_LT(b->getCurrentHealth(), 100);
  // During a counter-attack the attacker key names A, who began the combat, while aoe.combat stays
  // at -1. Listeners can tell this from a first strike, where the next test expects 1.
  EXPECT_EQ(probe.seen, std::vector<std::string>{"-1 initiator"}) << "the counter-attack is no area first strike";
  EXPECT_EQ(app->get("aoe.initial.attacker"), nullptr);
}

TEST_F(AreaAttackTest, AnAreaFirstStrikeHoldsItsKeysUntilItEnds) {
  Unit* m = spawn(kMortarT, 0, 4, 8);
  Unit* b = spawn(kUnarmedT, 1, 6, 8);
  ASSERT_TRUE(m && b);
  Context* app = Utility::getApplicationContext();
  // Here the mortar strikes first, so it is itself the initiator the probe compares with.
  KeyProbe probe(m);
  b->addTaskHandler(TASK_ATTACK_STARTED, &probe);
  attackTile(m, 6, 8);
  b->removeTaskHandler(&probe);
  EXPECT_EQ(probe.seen, std::vector<std::string>{"1 initiator"});
  EXPECT_EQ(app->getInt("aoe.combat"), -1);
}

class AreaTapTest : public AreaAttackTest {
 protected:
  void SetUp() override {
    AreaAttackTest::SetUp();
    if (HasFatalFailure()) return;
    m_ = spawn(kMortarT, 0, 4, 8);
    b_ = spawn(kUnarmedT, 1, 6, 8);
    ASSERT_TRUE(m_ && b_);
    // Attack mode is switched on by hand, so each test begins at the point where the first tap is
    // made.
    handlerOf(m_)->setIsInAttackMode(true);
  }
  void tapTile(int x, int y) { handlerOf(m_)->handleNewMapSelection(x, y); }

  Unit* m_ = nullptr;
  Unit* b_ = nullptr;
};

TEST_F(AreaTapTest, TheSecondTapOnATileAttacksItAndAnotherTileMovesThePreview) {
  AoeJournal journal({EVENT_TILE_SELECTED, EVENT_AOE_ATTACK_STARTED, EVENT_UNIT_MARKED_AS_TARGET});
  journal.watch(b_, "B", {});
  // B stands on (6, 8), next to the tapped tile and so inside its area. It is marked as a target
  // although the tap was not on it, and no attack starts.
  tapTile(7, 8);
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"event 18 B 0", "event 21"}));
  EXPECT_EQ(areaOf(m_)->getAoeTargetTile(), map()->getTile(7, 8));
  journal.entries.clear();
  // A tap fires only if its tile is the one already stored as the target. (6, 8) differs from (7,
  // 8), so this tap moves the target, and the repeated tap after it attacks.
  tapTile(6, 8);
  EXPECT_EQ(areaOf(m_)->getAoeTargetTile(), map()->getTile(6, 8));
  EXPECT_EQ(b_->getCurrentHealth(), 100) << "a first tap on a tile only previews it";
  tapTile(6, 8);
  EXPECT_LT(b_->getCurrentHealth(), 100);
  EXPECT_EQ(journal.with("event 42").size(), 1u);
}

TEST_F(AreaTapTest, ATapOutOfReachDoesNothingButClearsTheMarkedArea) {
  tapTile(6, 8);
  ASSERT_EQ(areaOf(m_)->getAoeTargetTile(), map()->getTile(6, 8));
  // Seen from the mortar, (5, 8) is 1 tile away and too near, while (9, 8) is 5 tiles away and too
  // far. Neither tap replaces the stored target tile or costs an attack.
  for (const auto& [x, y] : {std::pair{5, 8}, std::pair{9, 8}}) {
    tapTile(x, y);
    EXPECT_EQ(areaOf(m_)->getAoeTargetTile(), map()->getTile(6, 8)) << x;
  }
  EXPECT_EQ(b_->getCurrentHealth(), 100);
  EXPECT_EQ(handlerOf(m_)->getCurrentNumAttacks(), 1);
}

TEST_F(AreaTapTest, InAttackModeATapOnAnEnemyActsOnItsTile) {
  // The handler is given the unit instead of coordinates and works with the tile below it, so the
  // same rule of two taps applies: the first stores (6, 8), the second strikes it.
  handlerOf(m_)->handleNewObjectSelection(b_);
  EXPECT_EQ(areaOf(m_)->getAoeTargetTile(), map()->getTile(6, 8));
  handlerOf(m_)->handleNewObjectSelection(b_);
  EXPECT_LT(b_->getCurrentHealth(), 100);
}

}  // namespace
}  // namespace attack
