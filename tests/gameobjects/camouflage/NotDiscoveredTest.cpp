/*
 * Checks what makes a hidden enemy unit known to player 0 and what leaves it hidden. Tests place
 * the unit through hidden(), then send game events by hand or pass a task to its component, and
 * read the component's list of players who discovered it, often together with the unit's
 * HIDDEN_BY_NOT_DISCOVERED state. Two flags of the unit's template, sight and neighbour, decide
 * which routes are open, so they are chosen to fit the route under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "CamoWorld.h"
#include "TestPlayer.h"
#include "base/Array.h"
#include "core/Context.h"
#include "gamedata/AbilityData.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/UnitSorageTaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/GlobalAbilityMessage.h"
#include "gameevents/TargetedUnitInteractionMessage.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/NotDiscoveredComponent.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitHiddenState.h"
#include "record/SerializableUnit.h"

namespace camotest {
namespace {

constexpr Spot kHideout{13, 10};

class NotDiscoveredTest : public CamoWorld {
 protected:
  // An X AT infantry that is discovered as the flags say, placed at the hideout.
  Unit* hidden(bool bySight, bool byNeighbour, Spot at = kHideout) {
    // The flags go into the shared unit table, not into the unit, and are written before the spawn
    // so that the new unit starts under them. They hold for every unit of this template until the
    // next write.
    dunefront::sUnitData[kEnemyAtInfantry].discoveredBySight = bySight;
    dunefront::sUnitData[kEnemyAtInfantry].discoveredByNeighbor = byNeighbour;
    Unit* unit = spawn(kEnemyAtInfantry, 1, at);
    // Follows the newest hidden unit, so a second call replaces the component of the first. A
    // failed spawn leaves it null.
    discovery = unit ? unit->getDiscoveredComp() : nullptr;
    return unit;
  }
  void send(const Message& message) { GameEventDispatcher::sharedInstance()->sendMessage(message); }
  void enters(Unit* unit) { send(UnitMessage(EVENT_UNIT_ENTERED_TILE, 0, 0, unit)); }
  static int radarId() {
    const auto& abilities = dunefront::sAbilityData;
    auto it = std::find_if(abilities.begin(), abilities.end(), [](const dunefront::AbilityData& a) {
      return a.type == NotDiscoveredComponent::kRadarAbilityType;
    });
    return it == abilities.end() ? -1 : it->id;
  }
  static int otherAbilityId() {
    const auto& abilities = dunefront::sAbilityData;
    auto it = std::find_if(abilities.begin(), abilities.end(), [](const dunefront::AbilityData& a) {
      return a.type != NotDiscoveredComponent::kRadarAbilityType;
    });
    return it == abilities.end() ? -1 : it->id;
  }

  NotDiscoveredComponent* discovery = nullptr;
};

TEST_F(NotDiscoveredTest, ANeighbourOnlyUnitStaysHiddenFromAfarUntilSomeoneStandsBesideIt) {
  Unit* unit = hidden(false, true);
  ASSERT_NE(discovery, nullptr);
  EXPECT_TRUE(unit->getIsHiddenBy(HIDDEN_BY_NOT_DISCOVERED)) << "the watcher has not discovered it";
  // Player 0 sees the tile, so the check after the first event proves that sight does not count
  // while discoveredBySight is false.
  player(0)->seeTile(unit->getCurrentTile());
  Unit* far = spawn(kTank, 0, Spot{10, 10});
  enters(far);
  EXPECT_FALSE(discovery->discoveredBy(0)) << "sight from afar is not enough";
  EXPECT_TRUE(unit->getIsHiddenBy(HIDDEN_BY_NOT_DISCOVERED));
  Unit* beside = spawn(kTank, 0, besideOf(kHideout));
  enters(beside);
  EXPECT_TRUE(discovery->discoveredBy(0));
  EXPECT_FALSE(unit->getIsHiddenBy(HIDDEN_BY_NOT_DISCOVERED));
  EXPECT_FALSE(unit->getIsHiddenByMechanic(false, player(0)));
}

TEST_F(NotDiscoveredTest, ByDiscoveredBySightAnEnemysSightOverTheTileDiscoversIt) {
  Unit* unit = hidden(true, false);
  Unit* scout = spawn(kTank, 0, Spot{11, 10});
  ASSERT_FALSE(discovery->discoveredBy(0));
  // The sight range is built by hand and at first holds just the scout's own tile. The context
  // keeps this same array, so adding the hidden unit's tile later widens the sight without another
  // set().
  cocos2d::__Array* sight = cocos2d::__Array::create();
  sight->addObject(map()->getTile(11, 10));
  scout->getContext()->set(Context::CONTEXT_KEY_UNIT_SIGHTRANGE, sight);
  enters(scout);
  EXPECT_FALSE(discovery->discoveredBy(0)) << "its sight misses the tile";
  sight->addObject(unit->getCurrentTile());
  enters(scout);
  EXPECT_TRUE(discovery->discoveredBy(0));
  EXPECT_FALSE(unit->getIsHiddenBy(HIDDEN_BY_NOT_DISCOVERED));
}

TEST_F(NotDiscoveredTest, ALoadUnloadOrCaptureBesideItDiscoversIt) {
  struct Case {
    const char* what;
    std::function<void(Unit* next, Unit* hiddenUnit)> finish;
  };
  const Case cases[] = {{"a capture",
                         [this](Unit* next, Unit* h) {
                           send(UnitInteractionMessage(EVENT_CAPTURE_FINISHED, next, next, 0));
                           (void)h;
                         }},
                        {"a load",
                         [this](Unit* next, Unit* h) {
                           send(UnitInteractionMessage(EVENT_LOADING_FINISHED, next, nullptr, 0));
                           (void)h;
                         }},
                        {"an unload", [this](Unit* next, Unit* h) {
                           // No unit is named here, just the tile of next, so the discovery has to
                           // work from the coordinates.
                           send(TargetedUnitInteractionMessage(EVENT_UNLOADING_FINISHED, nullptr, nullptr,
                                                               next->getMapPositionX(), next->getMapPositionY(), 0));
                           (void)h;
                         }}};
  const Spot spots[] = {Spot{13, 10}, Spot{4, 1}, Spot{10, 2}};
  int i = 0;
  for (const Case& c : cases) {
    const Spot at = spots[i++];
    // Created first, then joined, so that the creation itself discovers nothing.
    Unit* unit = hidden(true, false, at);
    Unit* next = spawn(kTank, 0, besideOf(at));
    // The spawn next to the unit may already have discovered it. Emptying the list makes the check
    // after finish() depend on the event alone.
    discovery->setDiscoveredBy(std::vector<int>{});
    c.finish(next, unit);
    EXPECT_TRUE(discovery->discoveredBy(0)) << c.what;
  }
}

TEST_F(NotDiscoveredTest, ARadarWithinFourTilesDiscoversItAndNothingElseDoes) {
  Unit* unit = hidden(true, false);
  ASSERT_GE(radarId(), 0) << "the shipped abilities hold a radar";
  struct Case {
    const char* what;
    int ability;
    Spot centre;
    bool discovers;
  };
  // The order matters: the cases share one unit, and an earlier discovery would carry over, so the
  // case that discovers comes last. The hideout is in column 13 and the radars lie in its row at
  // columns 8 and 9, which gives distances of 5 and 4.
  const Case cases[] = {{"another ability", otherAbilityId(), kHideout, false},
                        {"a radar five tiles away", radarId(), Spot{8, 10}, false},
                        {"a radar four tiles away", radarId(), Spot{9, 10}, true}};
  for (const Case& c : cases) {
    send(GlobalAbilityMessage(EVENT_GLOBAL_ABILITY_FINISHED, c.ability, 0, 0, 0, 0, c.centre.x, c.centre.y, nullptr));
    EXPECT_EQ(discovery->discoveredBy(0), c.discovers) << c.what;
  }
  EXPECT_FALSE(unit->getIsHiddenBy(HIDDEN_BY_NOT_DISCOVERED));
}

TEST_F(NotDiscoveredTest, AttackingRevealsTheAttackerToItsTargetsPlayer) {
  Unit* unit = hidden(false, true);
  Unit* target = spawn(kTank, 0, Spot{13, 8});
  ASSERT_TRUE(unit->getIsHiddenBy(HIDDEN_BY_NOT_DISCOVERED));
  // The task goes straight to the component, so its reaction is tested without the unit's other
  // components carrying out the attack.
  discovery->handleTask(CombatTaskData(TASK_ATTACK, unit, target, false));
  EXPECT_TRUE(discovery->discoveredBy(0));
  EXPECT_FALSE(unit->getIsHiddenBy(HIDDEN_BY_NOT_DISCOVERED)) << "shown at once";
}

TEST_F(NotDiscoveredTest, ALoadedSnapshotReplacesTheListAndASavedOneLeadsWithIt) {
  hidden(true, true);
  discovery->setDiscoveredBy(std::vector<int>{0, 1});
  SerializableUnit saved;
  // An id already in the record must survive the save: the component's 0 and 1 go in front of the
  // 7.
  saved.discoveredBy = {7};
  discovery->onSave(&saved);
  EXPECT_EQ(saved.discoveredBy, (std::vector<int32_t>{0, 1, 7}));
  // Loading overwrites instead of adding: the list 0, 1 becomes 1, and the empty record then
  // leaves it empty.
  for (const std::vector<int32_t>& list : {std::vector<int32_t>{1}, std::vector<int32_t>{}}) {
    SerializableUnit loaded;
    loaded.discoveredBy = list;
    discovery->onLoad(&loaded);
    EXPECT_EQ(discovery->getDiscoveredBy(), std::vector<int>(list.begin(), list.end()));
  }
}

}  // namespace
}  // namespace camotest
