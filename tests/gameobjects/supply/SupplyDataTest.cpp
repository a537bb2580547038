/*
 * Checks the shipped unit data through spawned units, and the limit on supply capacity through the
 * compiler and the reader. The first tests ask real trucks, headquarters and airfields what they
 * may supply and where airplanes land, for both sides. The last one builds its own tiny source,
 * compiles it, writes it to bytes and loads it again, so that both ends are shown to refuse the
 * same value.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "LevelFileWriter.h"
#include "LogCapture.h"
#include "SourceCompiler.h"
#include "SupplyWorld.h"
#include "gamedata/LevelData.h"
#include "gamedata/LevelFileContents.h"
#include "gamedata/UnitData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/UnitSupplier.h"
#include "gameobjects/units/Unit.h"

namespace supplytest {
namespace {

class SupplyDataTest : public SupplyWorld {};

TEST_F(SupplyDataTest, TheShippedTrucksServeTheirOwnArmy) {
  struct Case {
    int truck;
    int infantry;
    int enemyInfantry;
  };
  for (const Case& c : {Case{kTruck, kInfantry, kEnemyInfantry}, Case{kEnemyTruck, kEnemyInfantry, kInfantry}}) {
    // The owner must match the side of the template, since the store is tested against the
    // infantry of both armies.
    const int owner = c.truck == kTruck ? 0 : 1;
    Unit* truck = spawn(c.truck, owner, 10, 1);
    SupplyComponent* store = storeOf(truck);
    ASSERT_NE(store, nullptr) << c.truck;
    EXPECT_GT(store->getMaxSupplyLoad(), 0);
    EXPECT_TRUE(store->canSupplyUnit(c.infantry)) << c.truck;
    EXPECT_FALSE(store->canSupplyUnit(c.enemyInfantry)) << c.truck;
    EXPECT_FALSE(store->canSupplyUnit(0)) << "the empty template";
    // Frees the tile for the other side's truck in the next round.
    truck->getCurrentTile()->removeUnit(truck);
    truck->setMapPosition(-1, -1);
  }
}

TEST_F(SupplyDataTest, TheShippedHeadquartersRestockTrucks) {
  for (const int hqTemplate : {kHq, kEnemyHq}) {
    const int owner = hqTemplate == kHq ? 0 : 1;
    Unit* hq = spawn(hqTemplate, owner, 10, 1);
    Unit* truck = spawn(hqTemplate == kHq ? kTruck : kEnemyTruck, owner, 11, 1);
    ASSERT_NE(storeOf(hq), nullptr) << hqTemplate;
    ASSERT_TRUE(hq->isBase());
    // A truck spawns with a full store, so it has to lack some load before the headquarters can
    // count it as a target.
    storeOf(truck)->setCurrentSupplyLoad(1, false);
    EXPECT_TRUE(storeOf(hq)->checkForSupplyAvailability(truck)) << hqTemplate;
    EXPECT_TRUE(supplierOf(hq)->calculateSupplyTargets(false, false)) << hqTemplate;
    for (Unit* u : {hq, truck}) {
      u->getCurrentTile()->removeUnit(u);
      u->setMapPosition(-1, -1);
    }
  }
}

TEST_F(SupplyDataTest, TheShippedAirfieldsAreBasesWithLandingTiles) {
  // Level 90001's airfield terrain: (1, 3) and (2, 3).
  for (const int airfieldTemplate : {kAirfield, kEnemyAirfield}) {
    Unit* airfield = spawn(airfieldTemplate, airfieldTemplate == kAirfield ? 0 : 1, 1, 3);
    ASSERT_TRUE(airfield->isBase()) << airfieldTemplate;
    SupplyComponent* store = storeOf(airfield);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->getCanSupplyAirplanes());
    ASSERT_EQ(store->getLandingTiles().size(), 2u) << airfieldTemplate;
    // The order of the list is fixed, so the first entry is the lower column.
    EXPECT_EQ(store->getLandingTiles()[0], map()->getTile(1, 3)) << "column by column";
    EXPECT_EQ(store->getLandingTiles()[1], map()->getTile(2, 3));
    EXPECT_TRUE(store->canSupplyUnit(airfieldTemplate == kAirfield ? kFighter : kEnemyFighter));
    airfield->getCurrentTile()->removeUnit(airfield);
    airfield->setMapPosition(-1, -1);
  }
  Unit* fighter = spawn(kFighter, 0, 2, 3);
  // Both airfields were taken off the map in the loop, yet the tile still knows the one of the
  // fighter's side.
  EXPECT_TRUE(map()->getTile(2, 3)->isFriendlyAirfield(fighter)) << "the L airfield is still registered";
  // Three columns east of the runway's first tile, two of its second.
  Unit* east = spawn(kAirfield, 0, 4, 3);
  // Comparing whole vectors also shows that (1, 3) is left out: from column 4 it is three columns
  // away, while (2, 3) is two away and still counts.
  EXPECT_EQ(storeOf(east)->getLandingTiles(), std::vector<HexTile*>{map()->getTile(2, 3)});
}

// A unit snapshot keeps the load in one signed byte, so a capacity above 127 would lose load on save.
TEST(SupplyCapacityTest, CapacitiesAboveOneHundredTwentySevenAreRefusedByCompilerAndReader) {
  struct Case {
    int capacity;
    bool accepted;
  };
  // 127 is the largest value of a signed byte, so 127 and 128 test both sides of the limit.
  for (const Case& c : {Case{127, true}, Case{128, false}, Case{1000, false}}) {
    // One template with one supply record is enough, which is why the error path below names
    // supply/0.
    const std::string source =
        R"({"units":{"categories":["UNIT_CAT_TRUCK"],"templates":[{"name":"Truck","supply":[{"maxSupplyLoad":)" +
        std::to_string(c.capacity) + "}]}]}}";
    levelc::SourceLimits limits;
    dunefront::LevelFileContents contents;
    std::vector<std::string> errors;
    EXPECT_EQ(levelc::SourceCompiler::parse(nlohmann::json::parse(source), "units.json", limits, contents, errors),
              c.accepted)
        << c.capacity;
    if (!c.accepted) {
      // Exactly one error is expected, and it names both the source file and the field so that the
      // data can be corrected.
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0].find("units.json:"), std::string::npos) << errors[0];
      EXPECT_NE(errors[0].find("/supply/0/maxSupplyLoad"), std::string::npos) << errors[0];
    }
    // The contents still carry the value, as a damaged or hand-made file would.
    dunefront::UnitData::releaseData();
    dftest::LogCapture log;
    // The reader has to judge the value by itself, because the compiler filled the contents even
    // when it refused them.
    EXPECT_EQ(dunefront::LevelData::loadDataBytes("level_units", levelc::LevelFileWriter::toBytes(contents)),
              c.accepted)
        << c.capacity;
    if (!c.accepted) {
      EXPECT_TRUE(log.contains("level_units")) << c.capacity;
      EXPECT_TRUE(log.contains("maxSupplyLoad")) << c.capacity;
      // The table was emptied before loading, so a template found here could only come from the
      // refused data.
      EXPECT_EQ(dunefront::UnitData::get(0), nullptr) << "nothing half-read kept";
    }
    // The unit table is global, so the one-truck data must not remain for the next round or a
    // later test.
    dunefront::UnitData::releaseData();
  }
}

}  // namespace
}  // namespace supplytest
