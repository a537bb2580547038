/*
 * Tests how a unit turns into another template. The switch task reaches a SwitchComponent, a later
 * frame carries it out, and the SwitchManager puts a new Unit object in the place of the old one
 * under the same id. Health and supplies are either carried over or stored in a link for the way
 * back, depending on the entry's carry mode. A set of state bits closes the switch after other
 * actions of the turn. Since the object changes, the tests go on with the pointer that the lookup
 * by id returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "SwitchWorld.h"
#include "TestPlayer.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitSorageTaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/SwitchComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/system/SwitchManager.h"
#include "gameobjects/units/Unit.h"
#include "record/SerializableUnit.h"

namespace switchtest {
namespace {

class SwitchComponentTest : public SwitchWorld {
 protected:
  // Orders the switch of the component at the index and lets the scheduler carry it out (a timer
  // is armed by the step after it was set and fires on the next).
  Unit* switchAndWait(Unit* unit, int index) {
    // The id survives the switch but the object does not. After this call the caller must use the
    // returned pointer and not the one it passed in.
    const int id = unit->getID();
    unit->scheduleTask(TaskData(TASK_SWITCH_UNIT, index));
    frame();
    EXPECT_EQ(Unit::getUnitByID(id), unit) << "not in the frame of the order";
    frame();
    drainEvents();
    return Unit::getUnitByID(id);
  }
  static void newTurn(Unit* unit) { unit->scheduleTask(TaskData(TASK_NEW_TURN)); }
};

TEST_F(SwitchComponentTest, TheTurnsActionsCloseTheSwitchUntilTheNextTurn) {
  struct Case {
    const char* what;
    TaskIdentifier task;
    bool replaying;
    uint8_t bits;
  };
  // The last column holds the bits expected afterwards. In a replay, attacks and smoke leave no
  // bit, while a move still sets its own.
  const Case cases[] = {{"an attack", TASK_ATTACK, false, SwitchComponent::kAttackedThisTurn},
                        {"smoke", TASK_SMOKE_TILE, false, SwitchComponent::kAttackedThisTurn},
                        {"a replayed attack", TASK_ATTACK, true, 0},
                        {"replayed smoke", TASK_SMOKE_TILE, true, 0},
                        {"a move", OBJECT_TASK_MOVEMENT_FINISHED, false, SwitchComponent::kMovedThisTurn},
                        {"a capture", TASK_CAPTURE_FINISHED, false, SwitchComponent::kMovedThisTurn},
                        {"an unload", TASK_UNLOADING_FINISHED, false, SwitchComponent::kMovedThisTurn},
                        {"a replayed move", OBJECT_TASK_MOVEMENT_FINISHED, true, SwitchComponent::kMovedThisTurn}};
  Unit* gun = spawn(kHybridLand, 0, kDesert);
  ASSERT_EQ(gun->getSwitchCompCount(), 1);
  SwitchComponent* sw = gun->getSwitchComp(0);
  for (const Case& c : cases) {
    // The new turn clears the bits, so a case does not inherit the state of the one before it.
    newTurn(gun);
    ASSERT_EQ(sw->getAllowedState(), 0) << c.what;
    setReplaying(c.replaying);
    gun->scheduleTask(TaskData(c.task));
    setReplaying(false);
    EXPECT_EQ(sw->getAllowedState(), c.bits) << c.what;
  }
  sw->setAllowedState(SwitchComponent::kAttackedThisTurn);
  // Here the message alone clears the state; no new-turn task is sent to the unit.
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_TURN_ENDED, 0, 0));
  EXPECT_EQ(sw->getAllowedState(), 0) << "the end of a turn opens the switch again";
}

TEST_F(SwitchComponentTest, AllowedStateBitsAreAddedAndRemovedOnlyAsAWhole) {
  Unit* gun = spawn(kHybridLand, 0, kDesert);
  SwitchComponent* sw = gun->getSwitchComp(0);
  sw->setAllowedState(1);
  // 1 | 4 shares bit 1 with the current state, so the whole addition is refused and 4 is not set
  // either.
  sw->addAllowedState(1 | 4);
  EXPECT_EQ(sw->getAllowedState(), 1) << "one of the bits was set already";
  // 4 | 8 has no bit in common with 1, so both are added: 1 + 12 = 13.
  sw->addAllowedState(4 | 8);
  EXPECT_EQ(sw->getAllowedState(), 1 | 4 | 8);
  // Bit 4 is taken from 13 although bit 2 was not set, which leaves 9.
  sw->removeAllowedState(2 | 4);
  EXPECT_EQ(sw->getAllowedState(), 1 | 8);
  EXPECT_TRUE(sw->getHasAllowedState(8));
  // Zero is not a mask that matches everything: asking for 0 is true only while no bit is set, as
  // the last check shows.
  EXPECT_FALSE(sw->getHasAllowedState(0));
  sw->setAllowedState(0);
  EXPECT_TRUE(sw->getHasAllowedState(0));
}

TEST_F(SwitchComponentTest, TwoEntriesToOneTargetGiveOneComponent) {
  // The template already has an entry to kHybridAir, so this one is a duplicate and gets no
  // component. The entry to kMgInfantry is then number 2 in the data but sits at position 1 among
  // the components.
  addSwitchEntry(kHybridLand, kHybridAir, 1);
  addSwitchEntry(kHybridLand, kMgInfantry, 1);
  Unit* gun = spawn(kHybridLand, 0, kDesert);
  ASSERT_EQ(gun->getSwitchCompCount(), 2);
  EXPECT_EQ(gun->getSwitchComp(0)->getTemplateID(), kHybridAir);
  EXPECT_EQ(gun->getSwitchComp(1)->getTemplateID(), kMgInfantry);
  EXPECT_EQ(gun->getSwitchComp(1)->getIndex(), 2) << "the index stays the entry's";
  EXPECT_EQ(gun->getSwitchComp(0)->getButtonId(), kHybridAir + 4000);
}

TEST_F(SwitchComponentTest, OnlyTheFirstSwitchIsClosedInATrench) {
  Unit* single = spawn(kHybridLand, 0, kTrench);
  ASSERT_TRUE(map()->getTile(kTrench.x, kTrench.y)->getTileData()->isTrench);
  EXPECT_FALSE(single->getSwitchComp(0)->canSwitchHere()) << "the only switch";
  // The first unit was built before this entry existed and keeps its single switch; units spawned
  // from here on have two.
  addSwitchEntry(kHybridLand, kMgInfantry, 1);
  Unit* two = spawn(kHybridLand, 1, Spot{kTrench.x, kTrench.y});
  ASSERT_EQ(two->getSwitchCompCount(), 2);
  EXPECT_FALSE(two->getSwitchComp(0)->canSwitchHere());
  EXPECT_TRUE(two->getSwitchComp(1)->canSwitchHere());
  Unit* outside = spawn(kHybridLand, 0, kDesert);
  EXPECT_TRUE(outside->getSwitchComp(0)->canSwitchHere());
}

TEST_F(SwitchComponentTest, ASkipSwitchesAtOnceAndSilently) {
  Unit* gun = spawn(kHybridLand, 0, kDesert);
  const int id = gun->getID();
  gun->scheduleTask(TaskData(TASK_SWITCH_UNIT, 0));
  EXPECT_EQ(Unit::getUnitByID(id), gun) << "the switch waits for the next frame";
  // The skip carries out the pending switch within the call, without a frame in between.
  gun->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  ASSERT_NE(Unit::getUnitByID(id), nullptr);
  EXPECT_EQ(Unit::getUnitByID(id)->getTemplateID(), kHybridAir);
  // These steps would let a leftover timer fire. A second switch would show, because the template
  // would no longer be kHybridAir.
  frame();
  drainEvents();
  EXPECT_EQ(Unit::getUnitByID(id)->getTemplateID(), kHybridAir) << "a skipped switch does not run again";
  EXPECT_EQ(plays("sfx_id_artillery"), 0);

  Unit* other = spawn(kHybridLand, 0, Spot{5, 4});
  switchAndWait(other, 0);
  // The count was 0 before this switch, so the one play belongs to it and not to the skipped one.
  EXPECT_EQ(plays("sfx_id_artillery"), 1) << "an ordinary switch plays the target's selection sound";
}

TEST_F(SwitchComponentTest, ADamagedHybridGunKeepsItsDamageBothWays) {
  journal.listen({EVENT_SWITCH_STARTED, EVENT_UNIT_TRANSFORMED, EVENT_UNIT_DESTROYED});
  Unit* gun = spawn(kHybridLand, 0, kDesert);
  gun->setCurrentHealth(35, false);
  const int id = gun->getID();
  Unit* air = switchAndWait(gun, 0);
  ASSERT_NE(air, nullptr);
  // Same id, different object: the unit was replaced and not changed in place.
  ASSERT_NE(air, gun);
  EXPECT_EQ(air->getTemplateID(), kHybridAir);
  EXPECT_EQ(air->getCurrentHealth(), 35);
  EXPECT_EQ(air->getMapPositionX(), kDesert.x);
  EXPECT_EQ(air->getPlayer(), static_cast<Player*>(player(0)));
  EXPECT_EQ(map()->getTile(kDesert.x, kDesert.y)->getFirstAnyUnit(), air);
  // The new unit starts with the switched bit set, which is why a new turn is needed before it is
  // sent back below.
  EXPECT_EQ(air->getSwitchComp(0)->getAllowedState(), SwitchComponent::kSwitchedThisTurn);
  // Whatever blocked the UI during the switch must have been released again, or the player would
  // stay locked out.
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
  EXPECT_TRUE(SwitchManager::sharedInstance()->getRecords().empty()) << "a two-way switch keeps no link";

  newTurn(air);
  Unit* land = switchAndWait(air, 0);
  ASSERT_NE(land, nullptr);
  EXPECT_EQ(land->getTemplateID(), kHybridLand);
  EXPECT_EQ(land->getCurrentHealth(), 35);
  EXPECT_EQ(land->getID(), id);
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
  // Two switches, there and back, with one start (162) and one end (163) for each.
  EXPECT_EQ(journal.startingWith("event 162").size(), 2u);
  EXPECT_EQ(journal.startingWith("event 163").size(), 2u);
}

TEST_F(SwitchComponentTest, OneWaySwitchesKeepOnlyTheNewestLink) {
  // Mode 0 entries in one direction only. The way back is not in the data but comes from the link
  // that the switch leaves behind.
  addSwitchEntry(kTank, kMgInfantry, 0);
  addSwitchEntry(kMgInfantry, 5, 0);
  Unit* tank = spawn(kTank, 0, kDesert);
  const int id = tank->getID();
  Unit* infantry = switchAndWait(tank, 0);
  ASSERT_EQ(infantry->getTemplateID(), kMgInfantry);
  // The infantry's own entry comes first and the way back is appended last, so position 1 leads to
  // the tank.
  ASSERT_EQ(infantry->getSwitchCompCount(), 2) << "its own way on and the way back";
  EXPECT_EQ(infantry->getSwitchComp(1)->getTargetTemplateId(), kTank);
  EXPECT_EQ(infantry->getSwitchComp(1)->getButtonIconKey(), "backIcon10");

  newTurn(infantry);
  Unit* at = switchAndWait(infantry, 0);
  ASSERT_EQ(at->getTemplateID(), 5);
  // The second switch replaced the link from the tank with the one from the infantry, so the last
  // unit can go back one step and not two.
  const std::vector<SwitchUnit*> links = SwitchManager::sharedInstance()->getUnitsForUnitID(id);
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0]->templateId, kMgInfantry);
  EXPECT_EQ(links[0]->targetTemplateId, 5);
  ASSERT_EQ(at->getSwitchCompCount(), 1);
  EXPECT_EQ(at->getSwitchComp(0)->getTargetTemplateId(), kMgInfantry);
}

TEST_F(SwitchComponentTest, SwitchingBackRestoresWhatTheUnitHadWhenItLeft) {
  struct Case {
    int from;
    int to;
  };
  const Case cases[] = {{kSupplyTruck, kTank}, {kTank, kMgInfantry}};
  // Moves on with each case, so the units stand on tiles of their own.
  int x = 3;
  for (const Case& c : cases) {
    addSwitchEntry(c.from, c.to, 0);
    Unit* unit = spawn(c.from, 0, Spot{x++, 4});
    unit->setCurrentHealth(41, false);
    unit->setCurrentFuel(unit->getMaxFuel() / 2);
    AttackHandlerComponent* attack = unit->getAttackHandlerComp();
    if (attack) attack->setCurrentAmmunition(attack->getMaxAmmunition() - 1);
    SupplyComponent* supply = unit->getSupplyComp();
    if (supply) supply->setCurrentSupplyLoad(supply->getMaxSupplyLoad() / 2, false);

    Unit* other = switchAndWait(unit, 0);
    ASSERT_EQ(other->getTemplateID(), c.to) << c.from;
    EXPECT_EQ(other->getCurrentHealth(), other->getMaxHealth()) << "mode 0 stores, it does not carry";
    // A value unlike the stored 41, so the check after the return would notice if this unit's
    // health were carried back.
    other->setCurrentHealth(5, false);
    newTurn(other);
    // The way back is the last component, whatever entries the template has itself.
    const int back = other->getSwitchCompCount() - 1;
    Unit* again = switchAndWait(other, back);
    ASSERT_EQ(again->getTemplateID(), c.from) << c.from;
    EXPECT_EQ(again->getCurrentHealth(), 41) << c.from;
    EXPECT_EQ(again->getCurrentFuel(), again->getMaxFuel() / 2) << c.from;
    // The attack and supply pointers belong to the replaced unit. From here on they may only be
    // tested for null, to tell whether the unit had such a component; the values are read from the
    // new unit.
    if (attack) {
      ASSERT_GT(again->getAttackHandlerComp()->getMaxAmmunition(), 0);
      EXPECT_EQ(again->getAttackHandlerComp()->getCurrentAmmunition(),
                again->getAttackHandlerComp()->getMaxAmmunition() - 1);
    }
    if (supply) {
      EXPECT_EQ(again->getSupplyComp()->getCurrentSupplyLoad(), again->getSupplyComp()->getMaxSupplyLoad() / 2);
      // Guards the check above: with a half load of 0, an empty unit would pass as restored.
      EXPECT_GT(again->getSupplyComp()->getMaxSupplyLoad() / 2, 0);
    }
  }
}

TEST_F(SwitchComponentTest, ProportionalCarryKeepsTheShareOfTheMaximum) {
  auto& land = dunefront::sUnitData[kHybridLand];
  auto& air = dunefront::sUnitData[kHybridAir];
  // Mode 2 carries the share of the maximum. With 100 on land and 200 in the air, 50 becomes 50 /
  // 100 * 200 = 100, and 1 becomes 2.
  land.switchData.front().carryMode = 2;
  air.maxHealth = 200;
  struct Case {
    int health;
    int expected;
  };
  const Case cases[] = {{100, 200}, {50, 100}, {1, 2}, {99, 198}};
  int x = 3;
  for (const Case& c : cases) {
    Unit* gun = spawn(kHybridLand, 0, Spot{x++, 4});
    gun->setCurrentHealth(c.health, false);
    Unit* switched = switchAndWait(gun, 0);
    ASSERT_EQ(switched->getTemplateID(), kHybridAir);
    EXPECT_EQ(switched->getCurrentHealth(), c.expected) << c.health << " of 100";
  }
}

TEST_F(SwitchComponentTest, AUnitThatCannotBeMadeLeavesTheOldOneInPlace) {
  journal.listen({EVENT_UNIT_TRANSFORMED});
  Unit* gun = spawn(kHybridLand, 0, kDesert);
  journal.watch(gun, "G", {});
  // The record is built by hand and given straight to the manager, past the component and its
  // delay, so that a target template can be named that cannot be made.
  SwitchUnit record;
  record.unitId = gun->getID();
  record.templateId = kHybridLand;
  record.targetTemplateId = 9999;
  record.playerIndex = 0;
  record.x = kDesert.x;
  record.y = kDesert.y;
  record.unit = gun;
  SwitchManager::sharedInstance()->switchUnit(&record);
  drainEvents();
  EXPECT_EQ(Unit::getUnitByID(gun->getID()), gun);
  EXPECT_EQ(map()->getTile(kDesert.x, kDesert.y)->getFirstAnyUnit(), gun);
  EXPECT_FALSE(gun->isDestroied());
  // The end event is sent for the old unit even though nothing was switched, and the UI block
  // count is back at 0.
  EXPECT_EQ(journal.count("event 163 G"), 1) << "whoever waits for the switch hears its end";
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
}

TEST_F(SwitchComponentTest, AReplayedSwitchAddsNoLinkAndAnnouncesNoStart) {
  journal.listen({EVENT_SWITCH_STARTED, EVENT_UNIT_TRANSFORMED});
  addSwitchEntry(kTank, kMgInfantry, 0);
  Unit* tank = spawn(kTank, 0, kDesert);
  // The switch runs in a later frame than its order, so the replay has to stay on for the whole
  // wait.
  setReplaying(true);
  Unit* infantry = switchAndWait(tank, 0);
  setReplaying(false);
  EXPECT_EQ(infantry->getTemplateID(), kMgInfantry);
  // Outside a replay, this one-way entry would have left a link here.
  EXPECT_TRUE(SwitchManager::sharedInstance()->getRecords().empty());
  EXPECT_EQ(journal.startingWith("event 162").size(), 0u);
  EXPECT_EQ(journal.startingWith("event 163").size(), 1u);
}

TEST_F(SwitchComponentTest, TheAllowedStateIsSavedAndComesBackWhenTheGameResumes) {
  Unit* gun = spawn(kHybridLand, 0, kDesert);
  SwitchComponent* sw = gun->getSwitchComp(0);
  sw->setAllowedState(SwitchComponent::kMovedThisTurn | SwitchComponent::kAttackedThisTurn);
  SerializableUnit snapshot;
  gun->scheduleTask(UnitSorageTaskData(TASK_SAVE_UNIT_STATE, &snapshot));
  // The moved and attacked bits together make 12, and the snapshot takes the state as it is.
  EXPECT_EQ(snapshot.switchState, 12);

  // Cleared so that a restored 12 can be told from the old value.
  sw->setAllowedState(0);
  gun->scheduleTask(UnitSorageTaskData(TASK_SAVEGAME_LOADED, &snapshot));
  EXPECT_EQ(sw->getAllowedState(), 0) << "applied only when the game resumes";
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_GAME_STARTED, 0, 0));
  EXPECT_EQ(sw->getAllowedState(), 0) << "a new game does not resume";
  // The first parameter tells a resumed game (1) from a new one (0). The loaded state was still
  // held after the message with 0 and is applied now.
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_GAME_STARTED, 1, 0));
  EXPECT_EQ(sw->getAllowedState(), 12);
}

}  // namespace
}  // namespace switchtest
