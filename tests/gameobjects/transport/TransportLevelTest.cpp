/*
 * Checks transporters against the shipped level and unit data: a neutral nest taken and left
 * again, a bunker emptied by fire, and the pictures of carried units. The first tests play a cycle
 * by taps or tasks and then look at owner, hold, sounds and journal. The data tests instead walk
 * through the unit templates or edit one, and compare the frame names built from them with the
 * loaded sprite sheets.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "2d/SpriteFrameCache.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "LogCapture.h"
#include "TestPlayer.h"
#include "TransportWorld.h"
#include "core/Context.h"
#include "gamedata/LevelData.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/UnitTransporter.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/units/Unit.h"

namespace transport {
namespace {

using TransportLevelTest = TransportWorld;

// Level 90001 places a neutral MG nest on the town tile at (9,4).
TEST_F(TransportLevelTest, AnLInfantryOccupiesTheNeutralMGNestWithTwoTapsAndLeavesItNeutralWhenItGoes) {
  const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(kLevelId);
  ASSERT_NE(level, nullptr);
  const dunefront::LevelDataUnit* placed = nullptr;
  // The loop does not stop at a match, so the last nest in the level would win; placed stays null
  // when there is none, and the assertion ends the test before it is used.
  for (const auto& entry : level->getUnitData()) {
    if (entry.templateId == kMGNest) placed = &entry;
  }
  ASSERT_NE(placed, nullptr);
  ASSERT_EQ(placed->playerIndex, -1);
  Unit* nest = spawn(kMGNest, placed->playerIndex, placed->x, placed->y);
  // Three columns to the left of the nest, so (6,4) for a nest at (9,4): the infantry has to walk
  // before it can board.
  Unit* infantry = spawn(kInfantryMG, 0, placed->x - 3, placed->y);
  ASSERT_TRUE(nest && infantry);
  journal.watch(nest, "n");
  journal.watch(infantry, "c");

  select(infantry);
  EXPECT_EQ(infantry->getContext()->getInt("unit.mobile.transporter.targets"), 1);
  tapUnit(infantry, nest);
  EXPECT_EQ(journal.count("n 50 1"), 1) << "the first tap marks the nest";
  EXPECT_EQ(journal.count("e18 n"), 1);
  tapUnit(infantry, nest);
  ASSERT_TRUE(runUntilIdle(infantry));
  EXPECT_EQ(nest->getPlayer(), player(0));
  EXPECT_EQ(infantry->getTransportingUnit(), nest);
  EXPECT_EQ(plays("sfx_occupy_bunker"), 1);
  EXPECT_EQ(journal.starting("e6"), (std::vector<std::string>{"e61 n c 1", "e62 n c 1"}));
  EXPECT_EQ(nest->getSightRange(), infantry->getSightRange()) << "the nest sees with its garrison's eyes";

  select(nest);
  nest->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, 24));
  run(kFrameSeconds * 2);
  // The test takes the first tile on offer instead of a fixed one, so it does not depend on which
  // neighbours the level leaves open. The coordinates are kept as numbers to build the journal
  // entries expected later.
  const std::vector<HexTile*> tiles = carrierSideOf(nest)->getOfferedUnloadTiles();
  ASSERT_FALSE(tiles.empty());
  const int x = tiles.front()->getMapPositionX();
  const int y = tiles.front()->getMapPositionY();
  tapTile(nest, x, y);
  EXPECT_EQ(journal.count("e21 " + std::to_string(x) + "," + std::to_string(y)), 1);
  tapTile(nest, x, y);
  ASSERT_TRUE(runUntilIdle(nest));
  EXPECT_EQ(nest->getPlayer(), nullptr);
  EXPECT_TRUE(tile(x, y)->hasUnit(infantry));
  // Counts since the start of the test: once for moving in and once for moving out, as the nest
  // uses the same sound both ways.
  EXPECT_EQ(plays("sfx_occupy_bunker"), 2);
  EXPECT_EQ(journal.count("e64 n c 1 @" + std::to_string(x) + "," + std::to_string(y)), 1);
}

// The flamethrower of faction L clears bunkers in this variant of the data.
TEST_F(TransportLevelTest, ABunkerClearedByFireLosesItsGarrisonAndItsPlayer) {
  loadShippedUnitsWith({{R"("attackSound": "sfx_shot_flamethrower",)",
                         R"("attackSound": "sfx_shot_flamethrower", "bunkerClearAtAttack": true,)"}});
  setSpeed(0.0f);
  Unit* bunker = spawn(kBunker, -1, 3, 0);
  Unit* infantry = spawn(kInfantryMG, 0, 2, 0);
  // Belongs to player 1, which makes it the bunker's enemy once player 0's infantry is inside. The
  // assertion on its combat component further down confirms that the edited flag reached this
  // template.
  Unit* flamer = spawn(6, 1, 4, 0);
  ASSERT_TRUE(bunker && infantry && flamer);
  const int rider = infantry->getID();
  infantry->scheduleTask(UnitInteractionTaskData(TASK_LOAD_START, infantry, bunker));
  run(kFrameSeconds * 2);
  ASSERT_EQ(bunker->getPlayer(), player(0));
  ASSERT_EQ(holdOf(bunker)->getLoadedUnits().size(), 1u);
  ASSERT_NE(carrierSideOf(bunker)->getTransportingSprite(), nullptr) << "the garrison shows";
  ASSERT_TRUE(flamer->getCombatComp(bunker) && flamer->getCombatComp(bunker)->getBunkerClearAtAttack());

  // The turn has to pass to player 1 before its unit attacks. The skip scheduled straight after
  // the attack keeps the test from waiting for the animation.
  setActivePlayer(player(1));
  flamer->scheduleTask(CombatTaskData(TASK_ATTACK, flamer, bunker, false));
  flamer->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  run(1.0f);
  EXPECT_EQ(Unit::getUnitByID(rider), nullptr);
  EXPECT_TRUE(holdOf(bunker)->getLoadedUnits().empty());
  EXPECT_TRUE(holdOf(bunker)->hasSpace());
  EXPECT_EQ(bunker->getPlayer(), nullptr);
  EXPECT_EQ(carrierSideOf(bunker)->getTransportingSprite(), nullptr) << "no garrison picture without a garrison";
}

using TransportDataTest = TransportWorld;

// Every picture a transporter of the data can show is in the sheets, for each faction that can
// own it (faction L's and X's own transporters, both for neutral buildings).
TEST_F(TransportDataTest, EveryTransportingSpriteTheDataCanAskForIsASheetFrame) {
  int checked = 0;
  // Template ids are expected to run from 0 without gaps, since the first id without data ends the
  // loop.
  for (int id = 0; dunefront::UnitData::get(id) != nullptr; ++id) {
    const dunefront::UnitData* data = dunefront::UnitData::get(id);
    // The emptiness test must come first, because front() on an empty vector is undefined.
    if (data->transportData.empty() || !data->transportData.front().showsCarriedUnit) continue;
    const std::string& identifier = data->identifier;
    std::vector<std::string> factions;
    // The faction is the part of the identifier before the underscore, and a name without one is
    // taken whole. With faction L, sprite "_TruckLoad" and cargo suffix "Inf", the frame is
    // "L_TruckLoadInf". A neutral "N_" building is checked for both L and X.
    if (identifier.rfind("N_", 0) == 0) {
      factions = {"L", "X"};
    } else {
      factions = {identifier.substr(0, identifier.find('_'))};
    }
    for (int cargo : data->transportData.front().transportableUnits) {
      for (const std::string& faction : factions) {
        const std::string frame = faction + data->transportData.front().transporterSprite +
                                  dunefront::UnitData::get(cargo)->transportingSprite;
        EXPECT_NE(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame), nullptr)
            << frame << " for template " << id;
        ++checked;
      }
    }
  }
  // Guards against an empty pass: if the filter skipped every template, no frame would be checked
  // and the loop alone would succeed.
  EXPECT_GT(checked, 10);
}

TEST_F(TransportDataTest, AMissingFrameShowsNoPictureAndSaysWhich) {
  loadShippedUnitsWith({{R"("transporterSprite": "_TruckLoad",)", R"("transporterSprite": "_NoSuchLoad",)"}});
  Unit* truck = spawn(kTruck, 0, 3, 0);
  Unit* infantry = spawn(kInfantryMG, 0, 2, 0);
  // Capturing starts after the spawns, so the logged frame name comes from the load. The missing
  // picture must not stop the boarding itself.
  dftest::LogCapture log;
  infantry->scheduleTask(UnitInteractionTaskData(TASK_LOAD_START, infantry, truck));
  ASSERT_TRUE(runUntilIdle(infantry));
  EXPECT_EQ(infantry->getTransportingUnit(), truck);
  EXPECT_EQ(carrierSideOf(truck)->getTransportingSprite(), nullptr);
  EXPECT_TRUE(log.contains("L_NoSuchLoadInf"));
}

}  // namespace
}  // namespace transport
