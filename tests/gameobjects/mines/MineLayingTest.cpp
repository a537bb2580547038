/*
 * Puts a mine-laying unit on an open sand patch and checks which tiles it marks, what it lays, how
 * it pays and which events it announces. A laying starts either with a tap, sent as a
 * map-selection task, or with a direct handleTargetSelection call. The outcome is read back from
 * the tile's mine slot, the supply or ammunition counters and the journal of watched tasks and
 * events. Order matters here: changes to the unit table come before the layer is built, and its
 * creation events are drained before the journal starts to watch.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "LogCapture.h"
#include "MineWorld.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/MinelayerComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/UnitMine.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/Unit.h"

namespace minestest {
namespace {

constexpr int kCrates = 64;
constexpr int kMinePrice = 5;
const char* const kLaySound = "sfx_set_mine_land";

class MineLaying : public MineWorld {
 protected:
  void SetUp() override {
    MineWorld::SetUp();
    // A fatal failure in the base setup just returns from that function, so without this check
    // openSpot would search a map that may not have been loaded.
    if (HasFatalFailure()) return;
    // All six neighbours of this tile are free sand, so the tests can index neighboursOf(centre)
    // from 0 to 5 without checking each tile.
    centre = openSpot();
  }

  // The events of the creation are drained before the journal listens, so later counts hold what
  // the test itself caused. The result may be null, and the tests that need a clear message for
  // that assert it.
  Unit* makeLayer() {
    Unit* unit = spawn(kEngineer, 0, centre);
    drainEvents();
    if (unit)
      journal.watch(unit, "layer",
                    {TASK_HUD_SUPPLY_PREVIEW, TASK_HUD_AMMO_PREVIEW, OBJECT_TASK_DISABLE_INTERACTION_MODE});
    journal.listen({148, 149, 150, 137, 138, 106});
    return unit;
  }

  static MinelayerComponent* layerOf(Unit* unit) { return unit->getMinelayerComp(); }
  static bool has(const std::vector<HexTile*>& tiles, HexTile* tile) {
    return std::find(tiles.begin(), tiles.end(), tile) != tiles.end();
  }
  // Cuts each entry to its first nine characters, the word and the event number. Comparing the
  // whole result with a list therefore checks order and number of the three laying events,
  // whatever units they name.
  std::vector<std::string> layingEvents() const {
    std::vector<std::string> found;
    for (const std::string& e : journal.entries) {
      if (e.rfind("event 148", 0) == 0 || e.rfind("event 149", 0) == 0 || e.rfind("event 150", 0) == 0) {
        found.push_back(e.substr(0, 9));
      }
    }
    return found;
  }

  Spot centre{};
};

TEST_F(MineLaying, OnlyFreeNeighboursOfAPlaceableTerrainAreMarkedAndAHiddenEnemyMineDoesNotCloseItsTile) {
  Unit* layer = makeLayer();
  ASSERT_NE(layer, nullptr);
  ASSERT_NE(layerOf(layer), nullptr);
  const std::vector<HexTile*> around = neighboursOf(centre);
  ASSERT_EQ(around.size(), 6u);
  auto at = [&](size_t i) { return Spot{around[i]->getMapPositionX(), around[i]->getMapPositionY()}; };
  struct Case {
    const char* what;
    int templateId;
    int playerIndex;
    bool detected;
    bool available;
  };
  // The position in this table is also the index of the neighbour tile that gets the occupant.
  // Five cases fill tiles 0 to 4, and tile 5 stays empty as the free tile checked at the end.
  const Case cases[] = {{"a unit", kEnemyTank, 1, false, false},
                        {"an object unit", kCrates, -1, false, false},
                        {"a detected enemy mine", kLandMine, 1, true, false},
                        {"an own mine", kLandMine, 0, false, false},
                        {"an undetected enemy mine", kLandMine, 1, false, true}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    Unit* occupant = spawn(cases[i].templateId, cases[i].playerIndex, at(i));
    ASSERT_NE(occupant, nullptr) << cases[i].what;
    // The flag has to be set before the laying mode is switched on, because the marks are compared
    // as that task left them.
    if (cases[i].detected) occupant->getMineComp()->gotDetected();
  }
  drainEvents();
  layer->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, MinelayerComponent::kLayMineMode));
  const std::vector<HexTile*>& marked = layerOf(layer)->getAvailableTiles();
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(has(marked, around[i]), cases[i].available) << cases[i].what;
  }
  EXPECT_TRUE(has(marked, around[5])) << "a free tile of sand";
  EXPECT_FALSE(has(marked, tileAt(centre))) << "the layer's own tile";
  EXPECT_TRUE(layerOf(layer)->isInPlacementMode());
  // An entry of a watched task holds the name given to the unit, the task number and a value: 1
  // when the preview is switched on, 0 when it is switched off.
  EXPECT_EQ(journal.count("layer 44 1"), 1) << "the supply preview";
}

TEST_F(MineLaying, ATapOnAMarkedTileLaysAMinePaidFromSuppliesWithItsSoundAndEventsInOrder) {
  Unit* layer = makeLayer();
  SupplyComponent* supply = layer->getSupplyComp();
  ASSERT_NE(supply, nullptr) << "the shipped engineers pay mines from a store";
  // Taken before the laying, as the base for the price check below.
  const int load = supply->getCurrentSupplyLoad();
  layer->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, MinelayerComponent::kLayMineMode));
  HexTile* target = neighboursOf(centre)[0];
  // The tap carries map coordinates, not a tile, so this covers the way from the selection task to
  // the marked tile as well.
  layer->scheduleTask(TaskData(TASK_HANDLE_NEW_MAP_SELECTION, target->getMapPositionX(), target->getMapPositionY()));
  Unit* mine = target->getMine();
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->getTemplateID(), kLandMine);
  EXPECT_EQ(mine->getPlayer(), layer->getPlayer());
  EXPECT_EQ(layingEvents(), (std::vector<std::string>{"event 148", "event 149", "event 150"}));
  EXPECT_EQ(journal.count("event 106 layer"), 1) << "buttons rebuilt";
  // The price is floored at zero: a load of 8 leaves 3, while a load of 4 would leave 0 and not
  // -1.
  EXPECT_EQ(supply->getCurrentSupplyLoad(), std::max(0, load - kMinePrice));
  EXPECT_EQ(plays(kLaySound), 1);
  EXPECT_EQ(layer->getContext()->getInt("selection.handled"), 1);
  // The marks go once the mine lies, so another laying needs the mode to be switched on again.
  EXPECT_TRUE(layerOf(layer)->getAvailableTiles().empty());
}

TEST_F(MineLaying, ATapOnAnUnmarkedTileLaysNothingAndKeepsTheMode) {
  Unit* layer = makeLayer();
  layer->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, MinelayerComponent::kLayMineMode));
  // The layer's own tile is never among the marks, which makes it a sure choice for an unmarked
  // one.
  layer->scheduleTask(TaskData(TASK_HANDLE_NEW_MAP_SELECTION, centre.x, centre.y));
  EXPECT_EQ(tileAt(centre)->getMine(), nullptr);
  EXPECT_TRUE(layingEvents().empty());
  EXPECT_TRUE(layerOf(layer)->isInPlacementMode());
  EXPECT_FALSE(layerOf(layer)->getAvailableTiles().empty());
}

TEST_F(MineLaying, AMarkedTileHidingAnEnemyMineRevealsItForFreeAndEndsTheMode) {
  HexTile* target = neighboursOf(centre)[2];
  // The enemy mine is placed before makeLayer, so that the events of its creation are drained
  // there and stay out of the journal.
  Unit* hidden = spawn(kLandMine, 1, Spot{target->getMapPositionX(), target->getMapPositionY()});
  ASSERT_NE(hidden, nullptr);
  Unit* layer = makeLayer();
  journal.watch(hidden, "hidden", {});
  const int load = layer->getSupplyComp()->getCurrentSupplyLoad();
  layer->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, MinelayerComponent::kLayMineMode));
  // Called directly: on a tap the map selection reads and resets the flag at once.
  layerOf(layer)->handleTargetSelection(target, -1);
  EXPECT_TRUE(hidden->getMineComp()->isDetected());
  EXPECT_EQ(target->getMine(), hidden);
  EXPECT_LT(journal.indexOf("event 137 hidden"), journal.indexOf("event 138 layer"));
  // The comparison above could also hold if event 137 were missing and its index negative, so its
  // presence is checked separately.
  EXPECT_GE(journal.indexOf("event 137 hidden"), 0);
  EXPECT_TRUE(layingEvents().empty());
  EXPECT_EQ(layer->getSupplyComp()->getCurrentSupplyLoad(), load);
  EXPECT_EQ(journal.count("layer 132 0"), 1);
  EXPECT_FALSE(layerOf(layer)->isInPlacementMode());
  EXPECT_FALSE(layerOf(layer)->getDontSelectTile());
}

TEST_F(MineLaying, AReplayUsesTheRecordedIdSkipsTheTestHidesTheMineAndPlaysNoSound) {
  Unit* layer = makeLayer();
  // Switched on after the layer has been built, so just the laying runs as a replay.
  setReplaying(true);
  HexTile* target = neighboursOf(centre)[1];
  // The gap of 40 keeps this id away from the one the counter would hand out next. A mine that
  // took its id from the counter would fail the comparison below.
  const int recorded = Unit::getNextUnitID() + 40;
  layerOf(layer)->handleTargetSelection(target, recorded);
  Unit* mine = target->getMine();
  ASSERT_NE(mine, nullptr) << "no mark needed in a replay";
  EXPECT_EQ(mine->getID(), recorded);
  // In live play a mine is visible while its owner watches, and player 0 watches here, so this
  // state comes from the replay.
  EXPECT_TRUE(mine->getIsHiddenBy(HIDDEN_BY_MINE));
  EXPECT_EQ(plays(kLaySound), 0);
  EXPECT_EQ(layingEvents(), (std::vector<std::string>{"event 148", "event 149", "event 150"}));
}

TEST_F(MineLaying, WhatTheFactoryWouldRefuseIsRefusedBeforeTheLayingIsAnnounced) {
  Unit* layer = makeLayer();
  setReplaying(true);
  // The capture has to exist before the call, or the refusal would be logged unseen.
  dftest::LogCapture log;
  // A recorded id that a unit already holds: the laying must not start and leave the recorder waiting.
  layerOf(layer)->handleTargetSelection(neighboursOf(centre)[1], layer->getID());
  EXPECT_EQ(neighboursOf(centre)[1]->getMine(), nullptr);
  EXPECT_TRUE(layingEvents().empty());
  EXPECT_TRUE(log.contains("in use"));
}

TEST_F(MineLaying, TheAmmunitionFlagPaysWithAmmunitionOnlyWhereThereIsAnAttackHandler) {
  // The edit must come before makeLayer, since the layer is assembled from the table. It changes
  // the first match of the text and leaves later ones as they are.
  loadShippedUnitsWith({{"\"usesAmmo\": false,", "\"usesAmmo\": true,"}});
  Unit* layer = makeLayer();
  ASSERT_TRUE(layerOf(layer)->useAmmo());
  AttackHandlerComponent* handler = layer->getAttackHandlerComp();
  ASSERT_NE(handler, nullptr);
  const int ammunition = handler->getCurrentAmmunition();
  ASSERT_GT(ammunition, 0);
  const int load = layer->getSupplyComp()->getCurrentSupplyLoad();
  layer->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, MinelayerComponent::kLayMineMode));
  EXPECT_EQ(journal.count("layer 45 1"), 1) << "the ammunition preview";
  layerOf(layer)->handleTargetSelection(neighboursOf(centre)[0], -1);
  // Floored like the supplies: 12 rounds would leave 7, and 3 rounds would leave 0.
  EXPECT_EQ(handler->getCurrentAmmunition(), std::max(0, ammunition - kMinePrice));
  EXPECT_EQ(layer->getSupplyComp()->getCurrentSupplyLoad(), load);

  // Without an attack handler the supplies pay.
  layer->setAttackHandlerComp(nullptr);
  layer->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, MinelayerComponent::kLayMineMode));
  // Neighbour 0 now holds the layer's own mine and is no longer marked, so the tile is taken from
  // the fresh marks.
  layerOf(layer)->handleTargetSelection(layerOf(layer)->getAvailableTiles().front(), -1);
  // The first laying left the supplies alone, so the load read at the start is still the right
  // base.
  EXPECT_EQ(layer->getSupplyComp()->getCurrentSupplyLoad(), std::max(0, load - kMinePrice));
  // Puts the handler back, so that the layer goes into teardown with the component it was built
  // with.
  layer->setAttackHandlerComp(handler);
}

TEST_F(MineLaying, ALayerThatPaysFromSuppliesWithoutAStoreCannotLayAndSaysSoAtAssembly) {
  // The text has to match the shipped file down to spaces and line breaks; otherwise the load
  // fails with an assertion. The empty replacement drops the whole supply block.
  loadShippedUnitsWith(
      {{"\"supply\": [\n     {\n      \"maxSupplyLoad\": 8,\n      \"packages\": 0,\n"
        "      \"supplyRange\": 0\n     }\n    ],\n",
        ""}});
  // Opened before the layer is built, because the message is expected during its assembly.
  dftest::LogCapture log;
  Unit* layer = makeLayer();
  ASSERT_NE(layer, nullptr);
  ASSERT_EQ(layer->getSupplyComp(), nullptr);
  EXPECT_TRUE(log.contains("no supply component"));
  EXPECT_FALSE(layerOf(layer)->hasEnoughSpaceToDropMine());
  // A replay skips the marks, so only the payment check stands in the way.
  setReplaying(true);
  layerOf(layer)->handleTargetSelection(neighboursOf(centre)[0], -1);
  EXPECT_EQ(neighboursOf(centre)[0]->getMine(), nullptr);
  EXPECT_TRUE(layingEvents().empty()) << "refused before the laying starts";
}

TEST_F(MineLaying, LeavingTheDetectionModeClearsTheMarksButKeepsThePreview) {
  Unit* layer = makeLayer();
  // The engineer's builder answers the same task with a preview of its own.
  if (ObjectComponent* builder = layer->getObjectComponent("builder")) builder->disableComponent();
  context()->set(Context::CONTEXT_KEY_ACTIVE_SELECTION, layer);
  // Leaving for the detection mode must not send the task that hides the preview, while leaving
  // with mode 0 sends it once. The marks and the placement mode end in both rounds.
  for (int mode : {MinelayerComponent::kDetectMineMode, 0}) {
    layer->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, MinelayerComponent::kLayMineMode));
    // Drops the entries from switching the mode on and from the round before, so the count covers
    // this one disable task.
    journal.entries.clear();
    layer->scheduleTask(TaskData(OBJECT_TASK_DISABLE_INTERACTION_MODE, mode));
    EXPECT_TRUE(layerOf(layer)->getAvailableTiles().empty()) << mode;
    EXPECT_FALSE(layerOf(layer)->isInPlacementMode()) << mode;
    EXPECT_EQ(journal.count("layer 44 0"), mode == 0 ? 1 : 0) << mode;
  }
}

}  // namespace
}  // namespace minestest
