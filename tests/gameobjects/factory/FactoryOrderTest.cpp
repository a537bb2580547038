// The order in which the factory attaches components: components answering the same task at the
// same priority run in attachment order, so the order is part of the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FactoryWorld.h"
#include "TestPlayer.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/SwitchComponent.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/system/SwitchManager.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"

namespace {

using battlefield::FactoryWorld;
using Row = FactoryWorld::Row;

// The first test spawns from this template without calling loadUnitTable, so the id has to exist
// in the table that the fixture's set-up leaves loaded. It must stay free of records, or the base
// set expected below gains rows.
constexpr int kCrates = 64;

// Template 0 has a record of every kind and every property row but rotation; template 1 is its
// cargo and switch form; template 2 is a bomber with a single and an area weapon.
const char* const kFullTable = R"({"units":{"categories":["UNIT_CAT_INFANTRY","UNIT_CAT_AIR"],"templates":[
 {"spriteFrame":"TileSelection","maxHealth":100,"maxActionPoints":3,
  "properties":["Can Capture","Is Base","Unit can Fortify","Unit can trenchify","discoveredBySight","Can Selfdestroy"],
  "combat":[{"damage":10,"firingRange":2,"attackMode":1,"strongAgainst":[1,1]},
            {"damage":5,"firingRange":3,"isAoeAttack":true,"aoeDmgMultiplier":0.5}],
  "movement":[{"speed":1}],
  "animation":[{"entries":[{"name":"idle","a":1,"b":2},{"name":"fire","a":3,"b":4}]}],
  "transport":[{"maxLoad":2,"transportableUnits":[1]}],
  "dealer":[{"sellsGroundUnits":true}],
  "supply":[{"maxSupplyLoad":5},{"maxSupplyLoad":3,"suppliesEqualsHealth":true}],
  "airplane":[{"landedCategory":1}],
  "camouflage":[{"camouflageType":0,"runningSilentType":1}],
  "builder":[{}],"sonar":[{}],"mine":[{}],"minelayer":[{"mineTemplateId":1}],"detectMine":[{}],
  "disarmMine":[{}],"bridgeHandler":[{}],"transform":[{}],"smokeMortar":[{}],"spriteTile":[{}],
  "charge":[{"costMultiplier":1.0,"additionalRange":1}],"suppression":[{}],
  "switch":[{"slaveTemplateId":1}],"leader":[{"dmgMultiplier":1.5,"radius":2}],"stars":[{}]},
 {"maxHealth":10,"movement":[{}]},
 {"maxHealth":10,"movement":[{}],"airplane":[{}],
  "combat":[{"attackMode":2,"firingRange":1},{"isAoeAttack":true,"firingRange":1}]}]}})";

// Adds no set-up of its own. Expected rows are written in attachment order and passed through
// byPriority before they are compared with what rowsOf reads from the unit.
class FactoryOrderTest : public FactoryWorld {
 protected:
  static UnitFactory* factory() { return UnitFactory::sharedInstance(); }
  // A unit keeps its components ordered by priority, stably, so the attachment order shows
  // within each priority, which is where it decides anything.
  static std::vector<Row> byPriority(std::vector<Row> attached) {
    // A plain sort could swap rows of equal priority and hide the very order under test. In the
    // full template ChargeComponent (-1) moves up to index 3, behind the three other rows of
    // priority -1, while UnitAttack and UnitAttackAoe, both 0, keep their relative order.
    std::stable_sort(attached.begin(), attached.end(),
                     [](const Row& a, const Row& b) { return a.priority < b.priority; });
    return attached;
  }
};

// Player index -1 gives a unit without an owner. The rows show what the factory attaches when
// neither the template nor the player asks for more.
TEST_F(FactoryOrderTest, ATemplateWithoutRecordsGetsTheBaseSet) {
  Unit* crates = factory()->createPlayerUnitWithUnitTemplateP(40, kCrates, -1, 9, 5, 0, 0, -1, false, nullptr);
  ASSERT_NE(crates, nullptr);
  // No death animation: its component is made only for templates with an animation record.
  const std::vector<Row> expected = {
      {"SingleSpriteComponent", -1, "drawable", 0},
      {"CalculateSightRange", -1, "", 0},
      {"UnitSupplyable", 0, "supplyable", 0},
      {"UnitTransportable", 0, "transportable", 0},
      {"HUDComponent", 0, "hud", 0},
      {"UnitAttackable", 0, "", 0},
      {"DeathSound", 0, "", 0},
      {"UnitDeath", 0, "UnitDeath", 0},
      {"UnitSelection", 0, "", 0},
      {"HandleNewMapSelection", 2, "", 0},
      {"ReorderComponent", 0, "", 0},
  };
  // rowsOf returns the components as the unit holds them, so the expected list needs the same
  // ordering first: HandleNewMapSelection with priority 2 ends up last, behind ReorderComponent
  // with priority 0.
  EXPECT_EQ(rowsOf(crates), byPriority(expected));
  EXPECT_EQ(crates->getLayer(), 7);
  // Goes with the UnitTransportable row above. The full template lacks that row and reports false
  // in the next test.
  EXPECT_TRUE(crates->getIsTransportable());
  EXPECT_FLOAT_EQ(crates->getRotation(), -10.0f);
}

TEST_F(FactoryOrderTest, AFullTemplateGetsEveryRowInOrder) {
  // The table has to be swapped before the unit is created, because the factory picks the
  // components from the records it finds at that moment.
  loadUnitTable(kFullTable);
  // A link from another template adds the way back after the record's switch.
  SwitchUnit link;
  // The link is matched by unit id, so it must carry the id 41 used below and be registered before
  // the unit is built. Template 2 is neither the unit's own template 0 nor the recorded slave
  // template 1, which is why it yields a second switch.
  link.unitId = 41;
  link.templateId = 2;
  SwitchManager::sharedInstance()->addUnit(link);

  // The 3 comes back as the squad id and the 1 as the last player at the end of the test. They
  // differ from the 0 and -1 that the other tests pass, so a dropped argument would show.
  Unit* unit = factory()->createPlayerUnitWithUnitTemplateP(41, 0, 0, 5, 8, 3, 0, 1, false, nullptr);
  ASSERT_NE(unit, nullptr);
  // The last value of a row is the index of the record within its list: the second combat entry
  // gives UnitAttackAoe with 1, the second supply entry gives supplier1 with 1. The switch with -1
  // comes from the registered link and has no record. The airplane record brings the airplane
  // forms of movement and transporter.
  const std::vector<Row> expected = {
      {"SingleSpriteComponent", -1, "drawable", 0},
      {"CalculateSightRange", -1, "", 0},
      {"UnitSupplyable", 0, "supplyable", 0},
      {"UnitMovementAirplane", 0, "move", 0},
      {"CalculateMovementPlus", -1, "movePlus", 0},
      {"AttackHandlerComponent", 0, "", 0},
      {"InteractionRange", 1, "", 0},
      {"UnitAttack", 0, "", 0},
      {"UnitAttackAoe", 0, "", 1},
      {"CalculateFireRange", 0, "", 0},
      {"DealerComponent", 0, "dealer", 0},
      {"BuilderComponent", 0, "builder", 0},
      {"UnitCamouflage", 2, "camouflage", 0},
      {"UnitSilentRun", 2, "silentrun", 0},
      {"SuppressionComponent", 0, "suppression", 0},
      {"SupplyComponent", 0, "supply", 0},
      {"UnitSupplier", 0, "supplier0", 0},
      {"UnitSupplier", 0, "supplier1", 1},
      {"TransportComponent", 0, "transport", 0},
      {"UnitTransporterAirplane", 0, "transporter", 0},
      {"UnitMine", 0, "mine", 0},
      {"MinelayerComponent", 0, "minelayer", 0},
      {"DetectMineComponent", 0, "detectMine", 0},
      {"DisarmMineComponent", 0, "disarmMine", 0},
      {"AirplaneComponent", 0, "airplane", 0},
      {"AirplaneAnimation", 2, "airplane_animation", 0},
      {"GenericAnimation", 0, "generic_animation", 0},
      {"HUDComponent", 0, "hud", 0},
      {"UnitAttackable", 0, "", 0},
      {"DeathSound", 0, "", 0},
      {"UnitDeath", 0, "UnitDeath", 0},
      {"DeathAnimation", 2, "DeathAnimation", 0},
      {"UnitSelection", 0, "", 0},
      {"HandleNewMapSelection", 2, "", 0},
      {"UnitCaptor", 0, "capture_captor", 0},
      {"FractionFlag", 0, "fraction_flag", 0},
      {"UnitFortify", 0, "fortify", 0},
      {"UnitTrenchify", 0, "trenchify", 0},
      {"NotDiscoveredComponent", 0, "discover", 0},
      {"ChargeComponent", -1, "charge", 0},
      {"SwitchComponent", 0, "switch", 0},
      {"SwitchComponent", 0, "switch", -1},
      {"SelfdestroyComponent", 0, "selfdestroy", 0},
      {"SmokeMortarComponent", 1, "smoke", 0},
      {"SpriteTileComponent", 0, "spriteTile", 0},
      {"LeaderUnitComponent", 1, "leaderUnit", 0},
      {"ReorderComponent", 0, "", 0},
  };
  const std::vector<Row> rows = rowsOf(unit);
  const std::vector<Row> sorted = byPriority(expected);
  // This has to be fatal: the loop runs over the size of rows and indexes sorted with the same i,
  // so a shorter expected list would be read past its end.
  ASSERT_EQ(rows.size(), sorted.size());
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], sorted[i]) << "row " << i;

  // The links the rows make.
  EXPECT_NE(unit->getAttackHandlerComp(), nullptr);
  // One handler serves both combat records, so it must know two weapons.
  EXPECT_EQ(unit->getAttackHandlerComp()->getAttackComps().size(), 2u);
  EXPECT_NE(unit->getDealerComp(), nullptr);
  EXPECT_NE(unit->getRunSilentComp(), nullptr);
  EXPECT_NE(unit->getSuppressComp(), nullptr);
  ASSERT_NE(unit->getSupplyComp(), nullptr);
  // A new unit starts with a full load. The equals-health flag stands only in the second supply
  // record, yet it must show on the one SupplyComponent both records share.
  EXPECT_EQ(unit->getSupplyComp()->getCurrentSupplyLoad(), unit->getSupplyComp()->getMaxSupplyLoad());
  EXPECT_TRUE(unit->getSupplyComp()->getSuppliesEqualsHealth());
  EXPECT_NE(unit->getTransportComp(), nullptr);
  EXPECT_FALSE(unit->getIsTransportable()) << "a base cannot move";
  EXPECT_NE(unit->getMineComp(), nullptr);
  EXPECT_NE(unit->getMinelayerComp(), nullptr);
  EXPECT_NE(unit->getDetectMineComp(), nullptr);
  EXPECT_NE(unit->getDisarmMineComp(), nullptr);
  ASSERT_NE(unit->getAirplaneComp(), nullptr);
  EXPECT_FALSE(unit->getAirplaneComp()->isLanded()) << "(5, 8) is no airfield";
  EXPECT_NE(unit->getTrenchifyComp(), nullptr);
  EXPECT_NE(unit->getDiscoveredComp(), nullptr);
  EXPECT_NE(unit->getChargeComp(), nullptr);
  EXPECT_NE(unit->getSmokeMortarComp(), nullptr);
  EXPECT_NE(unit->getLeaderUnitComp(), nullptr);
  ASSERT_EQ(unit->getSwitchCompCount(), 2);
  // The two switches are read through different getters: the recorded one exposes slave template 1
  // from the table, the linked one the target template 2 from the registry.
  EXPECT_EQ(unit->getSwitchComp(0)->getTemplateID(), 1);
  EXPECT_EQ(unit->getSwitchComp(1)->getTargetTemplateId(), 2) << "the link leads back to where the unit came from";
  EXPECT_EQ(unit->getLastPlayer(), 1);
  EXPECT_EQ(unit->getSquadId(), 3);
  EXPECT_EQ(unit->getPlayer(), static_cast<Player*>(player(0)));
  EXPECT_EQ(Unit::getUnitByID(41), unit);
  // Taken down while still whole: the charge component asks its unit on the way out.
  unit->dispose();
}

// Each unit is of template 0, whose record already provides one switch to template 1. A link from
// 0 is the unit's own template and one from 1 repeats the record, so both leave the count at 1;
// only a link from 2 raises it to 2.
TEST_F(FactoryOrderTest, SwitchLinksToTheOwnOrARecordedTemplateAreSkipped) {
  loadUnitTable(kFullTable);
  const struct {
    int linkFrom;
    int expectedSwitches;
  } cases[] = {{0, 1}, {1, 1}, {2, 2}};
  // Every case takes a fresh id, because the links stay registered until the fixture's tear-down
  // and a reused id would meet the link of an earlier case.
  int id = 60;
  for (const auto& c : cases) {
    SwitchUnit link;
    link.unitId = id;
    link.templateId = c.linkFrom;
    SwitchManager::sharedInstance()->addUnit(link);
    Unit* unit = factory()->createPlayerUnitWithUnitTemplateP(id, 0, 0, 5, 8, 0, 0, -1, false, nullptr);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->getSwitchCompCount(), c.expectedSwitches) << "link from template " << c.linkFrom;
    unit->dispose();
    ++id;
  }
}

// The loop needs the table that set-up left loaded, since templates 10, 30 and 65 do not exist in
// kFullTable. Only after it may the table be replaced for the bomber with two weapons.
TEST_F(FactoryOrderTest, WeaponsFollowTheAttackModeAndTheFiringRange) {
  const struct {
    int templateId;
    std::vector<std::string> kinds;
    bool fireRange;
  } cases[] = {
      {10, {"UnitAttack"}, true},    // a tank
      {65, {"UnitAttack"}, false},   // a mine: range 0
      {30, {"BomberAttack"}, true},  // attack mode 2
  };
  int id = 70;
  for (const auto& c : cases) {
    // The post-increment leaves id at 73 after the three cases 70 to 72, so the bomber below gets
    // an unused id.
    Unit* unit = factory()->createPlayerUnitWithUnitTemplateP(id++, c.templateId, 0, 5, 8, 0, 0, -1, false, nullptr);
    ASSERT_NE(unit, nullptr);
    std::vector<std::string> weapons;
    bool fireRange = false;
    for (const Row& row : rowsOf(unit)) {
      // Weapons are found by the word Attack in the class name, so the two other classes that
      // contain it are excluded by name. A further non-weapon class with that word would have to
      // be excluded here too.
      if (row.kind.find("Attack") != std::string::npos && row.kind != "UnitAttackable" &&
          row.kind != "AttackHandlerComponent") {
        weapons.push_back(row.kind);
      }
      fireRange = fireRange || row.kind == "CalculateFireRange";
    }
    EXPECT_EQ(weapons, c.kinds) << "template " << c.templateId;
    EXPECT_EQ(fireRange, c.fireRange) << "template " << c.templateId;
  }
  loadUnitTable(kFullTable);
  Unit* bomber = factory()->createPlayerUnitWithUnitTemplateP(id, 2, 0, 5, 8, 0, 0, -1, false, nullptr);
  ASSERT_NE(bomber, nullptr);
  std::vector<Row> weapons;
  for (const Row& row : rowsOf(bomber)) {
    // Whole rows are kept here instead of names, so that the record index of each weapon is
    // compared as well.
    if (row.kind == "BomberAttack" || row.kind == "BomberAoeAttack") weapons.push_back(row);
  }
  // Only the first combat record states attack mode 2, yet the area weapon of the second is
  // expected in its bomber form too. The airplane record alone does not decide this: template 0
  // has one as well and gets UnitAttack and UnitAttackAoe.
  const std::vector<Row> expected = {{"BomberAttack", 0, "", 0}, {"BomberAoeAttack", 0, "", 1}};
  EXPECT_EQ(weapons, expected);
}

}  // namespace
