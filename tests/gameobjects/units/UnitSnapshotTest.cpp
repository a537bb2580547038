/*
 * Takes snapshots of units with toSerializable, changes the units, restores them with
 * fromSerializable and compares a second snapshot with the first. The battlefield and its units
 * come from the UnitWorld fixture, and disturb supplies the changes between the two snapshots.
 * Beyond plain fields, the tests follow what a restore does to the rest of the world: tiles,
 * carriers, owning players and the tasks that components receive. The last test checks that a
 * refused record leaves the unit exactly as it was.
 */
#include <gtest/gtest.h>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "LogCapture.h"
#include "TaskProbe.h"
#include "TestPlayer.h"
#include "ShippedTemplates.h"
#include "UnitWorld.h"
#include "gameobjects/components/HUDComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/UnitMine.h"
#include "gameobjects/components/UnitTrenchify.h"
#include "gameobjects/components/visual/FractionFlag.h"
#include "gameobjects/units/Unit.h"
#include "record/SerializableUnit.h"

namespace {

using namespace shipped;

class UnitSnapshotTest : public battlefield::UnitWorld {
 protected:
  // Every value the unit itself stores in a snapshot, moved away from its current value.
  static void disturb(Unit* unit) {
    // Integer halving leaves a health of 0 unchanged, so a test cannot rely on this field alone to
    // make the snapshot differ.
    unit->setCurrentHealth(unit->getCurrentHealth() / 2, false);
    unit->setCurrentFuel(unit->getCurrentFuel() / 2);
    unit->setCurrentActionPoints(unit->getCurrentActionPoints() + 1);
    unit->setCurrentNumTransports(unit->getCurrentNumTransports() + 2);
    // The modulo keeps the direction within 0 to 5: 4 becomes 5, and 5 wraps round to 0.
    unit->setCurrentFaceDirection((unit->getCurrentFaceDirection() + 1) % 6);
    unit->setIsFortified(!unit->getIsFortified());
    unit->setIsCamouflaged(!unit->isCamouflaged());
    unit->setKilledUnits(unit->getKilledUnits() + 3);
    unit->setSquadId(unit->getSquadId() + 4);
    // This adds an entry to the removed list, so a restore has to replace the list. Merging would
    // leave {2, 9, 17} where {2, 9} was saved.
    unit->removeReinforcements(17);
    unit->setLastPlayer(unit->getLastPlayer() + 1);
    // These three flags are set to false, not toggled, so a flag that is already false stays as it
    // is.
    unit->setIsAttackable(false);
    unit->setCanBeCaptured(false);
    unit->setCanBeTransported(false);
    // Mine, trenchify and supply components are optional, and a unit without one simply skips that
    // change.
    if (unit->getMineComp()) unit->getMineComp()->setDetected(!unit->getMineComp()->isDetected());
    if (unit->getTrenchifyComp()) {
      unit->getTrenchifyComp()->setTrenchified(!unit->getTrenchifyComp()->getIsTrenchified(), true);
    }
    if (unit->getSupplyComp()) unit->getSupplyComp()->setCurrentSupplyLoad(1, false);
  }
};

// The fields get values away from their defaults and mostly different from each other, so that two
// fields swapped in the record would show up.
TEST_F(UnitSnapshotTest, TheUnitsOwnFieldsRoundTrip) {
  Unit* tank = makeUnit(kTank, 0, 3, 3);
  auto* trench = ObjectComponent::createComponentForObject<UnitTrenchify>(tank, 0, "trenchify", 0);
  tank->addObjectComponent(trench);
  // Adding the component to the object is not enough here: disturb reaches it through
  // getTrenchifyComp, and without this link it would skip the trench flag.
  tank->setTrenchifyComp(trench);
  trench->setTrenchified(true, true);
  // The tank starts with 180 health and 30 fuel, so the record must hold 180 - 40 = 140 and 30 - 7
  // = 23.
  tank->reduceHealth(40);
  tank->reduceFuel(7);
  tank->setCurrentActionPoints(2);
  tank->increaseNumTransports();
  tank->setCurrentFaceDirection(4);
  tank->setIsFortified(true);
  tank->setKilledUnits(5);
  tank->setSquadId(3);
  tank->removeReinforcements(2);
  tank->removeReinforcements(9);
  tank->setLastPlayer(1);
  tank->setIsAttackable(false);

  const SerializableUnit saved = tank->toSerializable();
  EXPECT_EQ(saved.unitId, tank->getID());
  EXPECT_EQ(saved.templateId, kTank);
  EXPECT_EQ(saved.playerIndex, 0);
  EXPECT_EQ(saved.currentHealth, 140);
  EXPECT_EQ(saved.currentFuel, 23);
  EXPECT_EQ(saved.supplyLoad, 0);
  EXPECT_EQ(saved.transporterId, -1);
  EXPECT_EQ(saved.fortified, 1);
  EXPECT_EQ(saved.camouflaged, 0);
  EXPECT_EQ(saved.killedUnits, 5);
  EXPECT_EQ(saved.mapX, 3);
  EXPECT_EQ(saved.mapY, 3);
  EXPECT_EQ(saved.faceDirection, 4);
  EXPECT_EQ(saved.actionPoints, 2);
  EXPECT_EQ(saved.numTransports, 1);
  EXPECT_EQ(saved.reserved19, -1);
  EXPECT_EQ(saved.squadId, 3);
  // The ids are stored in the order of removal, and the separate count has to agree with the
  // length of the list.
  EXPECT_EQ(saved.removedReinforcements, (std::vector<int32_t>{2, 9}));
  EXPECT_EQ(saved.removedReinforcementsCount, 2);
  EXPECT_EQ(saved.mineDetected, 0);
  EXPECT_EQ(saved.lastPlayer, 1);
  EXPECT_FALSE(saved.attackable);
  EXPECT_TRUE(saved.canBeCaptured);
  EXPECT_TRUE(saved.canBeTransported);
  EXPECT_TRUE(saved.trenchified);
  EXPECT_EQ(saved.dealerTileAX, -1) << "fields of components keep their defaults";

  disturb(tank);
  // Proves that disturb really changed the unit. Without it, a fromSerializable that did nothing
  // would still pass the comparison below.
  ASSERT_NE(tank->toSerializable(), saved);
  ASSERT_TRUE(tank->fromSerializable(saved));
  EXPECT_EQ(tank->toSerializable(), saved);
}

TEST_F(UnitSnapshotTest, EveryUnitOfTheLevelSurvivesSnapshotChangeRestore) {
  const std::vector<Unit*> units = placeLevelUnits();
  // A lower bound on the units placed, so that the loop cannot pass by having nothing to check.
  ASSERT_GE(units.size(), 18u);
  for (Unit* unit : units) {
    const SerializableUnit saved = unit->toSerializable();
    disturb(unit);
    ASSERT_TRUE(unit->fromSerializable(saved)) << "unit " << unit->getID();
    EXPECT_EQ(unit->toSerializable(), saved) << "unit " << unit->getID() << " template " << unit->getTemplateID();
    EXPECT_EQ(unit->getParent(), map());
    // A tile can hold a unit as an ordinary unit, in its mine slot or as an object unit. The last
    // test accepts any object unit on the tile, not just this one.
    EXPECT_TRUE(unit->getCurrentTile()->hasUnit(unit) || unit->getCurrentTile()->getMine() == unit ||
                unit->getCurrentTile()->getFirstObjectUnit() != nullptr);
  }
}

TEST_F(UnitSnapshotTest, ACarriedUnitIsStoredOffTheMapAndRestoredOffIt) {
  Unit* nest = makeUnit(kMgNest, 0, 6, 6);
  Unit* crew = makeUnit(kInfantry, 0, 6, 7);
  load(nest, crew);
  const SerializableUnit carried = crew->toSerializable();
  // A carried unit has no map position: both coordinates are -1 and transporterId names the
  // carrier.
  EXPECT_EQ(carried.mapX, -1);
  EXPECT_EQ(carried.mapY, -1);
  EXPECT_EQ(carried.transporterId, nest->getID());

  // The same unit back on the map, then restored into its carried state.
  HexTile* tile = map()->getTile(6, 7);
  // Parent, map position and tile entry are set one by one, and the restore must undo all three. A
  // tile entry left behind would put the unit in two places.
  map()->addChild(crew);
  crew->setMapPosition(6, 7);
  tile->addUnit(crew);
  ASSERT_TRUE(crew->fromSerializable(carried));
  EXPECT_EQ(crew->getParent(), nullptr);
  EXPECT_EQ(crew->getMapPositionX(), -1);
  EXPECT_EQ(crew->getMapPositionY(), -1);
  EXPECT_FALSE(tile->hasUnit(crew)) << "a carried unit stands on no tile";

  // A carrier's restore empties its load and reveals its cargo: the cargo re-links itself.
  const SerializableUnit onMap = nest->toSerializable();
  // The record is taken while the crew is still loaded, yet the load is empty after the restore. A
  // carrier's own record therefore does not bring its cargo back.
  ASSERT_TRUE(nest->fromSerializable(onMap));
  EXPECT_TRUE(nest->getTransportComp()->getLoadedUnits().empty());
  EXPECT_FALSE(crew->getIsHiddenBy(HIDDEN_BY_TRANSPORT));
}

TEST_F(UnitSnapshotTest, RestoringAPositionMovesTheUnitBetweenTiles) {
  Unit* tank = makeUnit(kTank, 0, 3, 3);
  HexTile* start = map()->getTile(3, 3);
  HexTile* moved = map()->getTile(4, 3);
  const SerializableUnit saved = tank->toSerializable();
  // Moves the tank by hand in each place that knows its position: both tiles, the map coordinates
  // and the drawn position. The restore must bring all of them back to (3, 3).
  start->removeUnit(tank);
  moved->addUnit(tank);
  tank->setMapPosition(4, 3);
  tank->setPosition(moved->getPosition());
  ASSERT_TRUE(tank->fromSerializable(saved));
  EXPECT_TRUE(start->hasUnit(tank));
  EXPECT_FALSE(moved->hasUnit(tank));
  EXPECT_EQ(tank->getPosition(), start->getPosition());
  EXPECT_EQ(tank->getCurrentTile(), start);
}

TEST_F(UnitSnapshotTest, RestoringAnotherOwnerMovesTheUnitAndRecoloursIt) {
  Unit* tank = makeUnit(kTank, 0, 3, 3);
  auto* flag = ObjectComponent::createComponentForObject<FractionFlag>(tank, 0, "fraction_flag", 0);
  tank->addObjectComponent(flag);
  HUDComponent* hud = HUDComponent::createHUDComponentForUnit(tank, 0, "hud");
  tank->addObjectComponent(hud);

  SerializableUnit record = tank->toSerializable();
  // Only the owner differs from the current state, so whatever changes below comes from the change
  // of player.
  record.playerIndex = 1;
  ASSERT_TRUE(tank->fromSerializable(record));
  EXPECT_EQ(tank->getPlayer(), player(1));
  // The previous player follows the restored owner too. It does not keep player 0, from whom the
  // tank was taken.
  EXPECT_EQ(tank->getPreviousPlayer(), player(1));
  EXPECT_EQ(player(0)->countUnits(), 0);
  ASSERT_EQ(player(1)->countUnits(), 1);
  EXPECT_EQ(player(1)->getActiveUnits().front(), tank);
  EXPECT_EQ(flag->getFractionId(), player(1)->getFractionId());
  EXPECT_EQ(hud->getFractionUpdateCount(), 1);

  // An index of -1 is valid and means no owner, while -2 is refused in the last test.
  record.playerIndex = -1;
  ASSERT_TRUE(tank->fromSerializable(record));
  EXPECT_EQ(tank->getPlayer(), nullptr);
  EXPECT_EQ(player(1)->countUnits(), 0);
  EXPECT_EQ(flag->getFractionId(), -1);

  // Restores the same record again. The count stays at 2, one for the change to player 1 and one
  // for the change to no owner.
  ASSERT_TRUE(tank->fromSerializable(record));
  EXPECT_EQ(hud->getFractionUpdateCount(), 2) << "an unchanged owner is not recoloured";
}

TEST_F(UnitSnapshotTest, ComponentsSeeTheSaveAndLoadTasks) {
  Unit* truck = makeUnit(kSupplyTruck, 0, 4, 4);
  // The probe also listens for tasks that saving must not send, so the single entry seen after
  // toSerializable proves that a save sends none of the other three.
  TaskProbe probe(truck, {TASK_SAVE_UNIT_STATE, TASK_LOAD_UNIT_STATE, OBJECT_TASK_CHANGE_VALUES, TASK_REORDER});
  const SerializableUnit record = truck->toSerializable();
  ASSERT_EQ(probe.seen.size(), 1u);
  EXPECT_EQ(probe.seen[0].task, TASK_SAVE_UNIT_STATE);
  EXPECT_TRUE(probe.seen[0].carriedRecord);
  probe.seen.clear();
  ASSERT_TRUE(truck->fromSerializable(record));
  ASSERT_EQ(probe.seen.size(), 3u);
  // The order matters to components: the reorder comes first, then the load task with the record,
  // and the value change is announced last, when the components have already had the record.
  EXPECT_EQ(probe.seen[0].task, TASK_REORDER);
  EXPECT_EQ(probe.seen[1].task, TASK_LOAD_UNIT_STATE);
  EXPECT_TRUE(probe.seen[1].carriedRecord);
  EXPECT_EQ(probe.seen[2].task, OBJECT_TASK_CHANGE_VALUES);
}

TEST_F(UnitSnapshotTest, RecordsNamingUnknownPlayersCarriersOrTemplatesAreRefused) {
  Unit* tank = makeUnit(kTank, 0, 3, 3);
  Unit* mine = makeUnit(kMine, 1, 9, 9);
  const SerializableUnit before = tank->toSerializable();
  struct Case {
    const char* what;
    // The lambdas capture nothing, which lets them convert to this plain function pointer.
    void (*craft)(SerializableUnit&);
    const char* log;
  };
  const Case cases[] = {
      {"player 7", [](SerializableUnit& r) { r.playerIndex = 7; }, "player 7"},
      {"player -2", [](SerializableUnit& r) { r.playerIndex = -2; }, "player -2"},
      {"unknown carrier", [](SerializableUnit& r) { r.transporterId = 9999; }, "carrier 9999"},
      {"itself as carrier", [](SerializableUnit& r) { r.transporterId = 1; }, "carrier 1"},
      {"unknown template", [](SerializableUnit& r) { r.templateId = 250; }, "template 250"},
      {"negative template", [](SerializableUnit& r) { r.templateId = -1; }, "template -1"},
  };
  // The "itself as carrier" case has the id 1 written into it, so it only tests self-carrying if
  // the tank was the first unit to get an id.
  ASSERT_EQ(tank->getID(), 1);
  for (const Case& c : cases) {
    SerializableUnit crafted = before;
    // Health and column are changed as well, so that a restore which applied some fields before
    // refusing the record would be caught by the comparison with before.
    crafted.currentHealth = 1;
    crafted.mapX = 5;
    c.craft(crafted);
    // A fresh capture for each case keeps a message from an earlier case from satisfying this one.
    dftest::LogCapture log;
    EXPECT_FALSE(tank->fromSerializable(crafted)) << c.what;
    EXPECT_TRUE(log.contains(c.log)) << c.what;
    EXPECT_EQ(tank->toSerializable(), before) << c.what << " changed the unit";
  }
  // The id keeps its registry entry with a null pointer, so finding the key is not enough to
  // accept a carrier.
  Unit::nullUnitInUnitList(mine->getID());
  SerializableUnit goneCarrier = before;
  goneCarrier.transporterId = mine->getID();
  EXPECT_FALSE(tank->fromSerializable(goneCarrier)) << "a destroyed carrier";
}

}  // namespace
