/*
 * Checks how a unit's HUD answers two kinds of input: messages broadcast through the shared
 * dispatcher, and tasks scheduled on one unit. Most tests put the HUD into a known form, send the
 * input, call settle() and then read visibility, scale, icons or the marker on the unit's tile.
 * The boarding icons also depend on the active selection kept in the context, so that is set
 * before the task is scheduled.
 */
#include <gtest/gtest.h>

#include "2d/Sprite.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/TileMarkerSlot.h"
#include "HudWorld.h"
#include "core/Context.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gamedata/tasks/UnitTaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/HUDComponent.h"
#include "gameobjects/units/Unit.h"

namespace hudtest {
namespace {

constexpr int kBunker = 69;  // an occupiable building

class HudEventsTest : public HudWorld {
 protected:
  static void send(const Message& message) { GameEventDispatcher::sharedInstance()->sendMessage(message); }
  // Visibility alone is not enough, because a form that is fading out stays visible until its
  // shrink ends. The horizontal scale tells a full form from one on its way out.
  static bool bigShown(Unit* unit) {
    cocos2d::Node* form = unit->getHudComp()->getBigSubContainer();
    return form->isVisible() && form->getScaleX() > 0.99f;
  }
  // The mark belongs to the map tile under the unit, not to the HUD. A tile without a marker
  // sprite in this slot counts as unmarked.
  bool targetMarked(Unit* unit) {
    cocos2d::Sprite* marker =
        map()->getTile(unit->getMapPositionX(), unit->getMapPositionY())->getMarker(kMarkerTarget);
    return marker && marker->isVisible();
  }
};

TEST_F(HudEventsTest, ASelectionElsewhereFadesTheHudOutUnlessTheUnitIsATarget) {
  Unit* tank = makeHudUnit(kTank, 0, 5, 5);
  Unit* other = makeHudUnit(kTank, 0, 7, 5);
  struct Case {
    const char* what;
    Unit* selected;
    int arg1;
    bool attackMarked;
    bool shown;
  };
  const Case cases[] = {
      {"another unit", other, 0, false, false},
      {"this unit", tank, 0, false, true},
      {"another unit while targeted", other, 0, true, true},
      {"nothing", nullptr, 0, false, true},
  };
  for (const Case& c : cases) {
    // Each case starts from a fully shown HUD, so a fade-out in one row cannot decide the result
    // of the next.
    hudOf(tank)->fadeIn(0.0f);
    if (c.attackMarked) tank->scheduleTask(UnitTaskData(TASK_HUD_MARK_ATTACK_TARGET, other, 2, 0));
    send(UnitMessage(EVENT_SELECTION_CHANGED, c.arg1, 0, c.selected));
    settle();
    EXPECT_EQ(bigShown(tank), c.shown) << c.what;
    // The mark has to go again, or the "nothing" case would also run with a targeted unit.
    if (c.attackMarked) tank->scheduleTask(UnitTaskData(TASK_HUD_UNMARK_ATTACK_TARGET, other, 2, 0));
  }
  // A first argument of 1 leaves a hidden HUD hidden.
  hudOf(tank)->fadeOut(0.0f);
  send(UnitMessage(EVENT_SELECTION_CHANGED, 1, 0, tank));
  settle();
  EXPECT_FALSE(bigShown(tank));
}

TEST_F(HudEventsTest, AnAttackShowsBothSidesAndMarksTheTarget) {
  Unit* attacker = makeHudUnit(kTank, 0, 5, 5);
  Unit* target = makeHudUnit(kTank, 1, 6, 5);
  // Both HUDs start hidden, so the attack message must be what brings them back.
  for (Unit* unit : {attacker, target}) hudOf(unit)->fadeOut(0.0f);
  send(UnitInteractionMessage(EVENT_ATTACK_STARTED, attacker, target, 0));
  settle();
  EXPECT_TRUE(bigShown(attacker));
  EXPECT_TRUE(bigShown(target));
  EXPECT_TRUE(targetMarked(target));
  EXPECT_FALSE(targetMarked(attacker));
}

TEST_F(HudEventsTest, AReplayShowsEveryUnitSmallAtOnce) {
  Unit* tank = makeHudUnit(kTank, 0, 5, 5);
  send(Message(EVENT_REPLAY_START, 0, 0));
  // Read without settle(): the switch to the small form has to be complete when sendMessage()
  // returns, at full scale and with no animation left to wait for.
  EXPECT_TRUE(hudOf(tank)->isSmall());
  EXPECT_TRUE(hudOf(tank)->getSmallSubContainer()->isVisible());
  EXPECT_FLOAT_EQ(hudOf(tank)->getSmallSubContainer()->getScale(), 1.0f);
}

TEST_F(HudEventsTest, BoardingMarksChooseTheBunkerIconForBuildings) {
  Unit* infantry = makeHudUnit(kInfantry, 0, 5, 5);
  Unit* truck = makeHudUnit(kTruck, 0, 6, 5);
  Unit* bunker = makeHudUnit(kBunker, 0, 7, 5);
  ASSERT_TRUE(bunker->getIsOccupiable());
  // The board icon needs a selected unit in the context. The last part of this test clears the
  // selection and finds the truck marked for interaction but without an icon.
  context()->set(Context::CONTEXT_KEY_ACTIVE_SELECTION, infantry);
  truck->scheduleTask(TaskData(TASK_HUD_MARK_BOARD_TARGET, 0, 0));
  bunker->scheduleTask(TaskData(TASK_HUD_MARK_BOARD_TARGET, 0, 0));
  settle();
  EXPECT_TRUE(hudOf(truck)->getActionIcon(HUD_ICON_BOARD)->isVisible());
  EXPECT_TRUE(hudOf(truck)->isSmall());
  EXPECT_TRUE(hudOf(bunker)->getActionIcon(HUD_ICON_BOARD_BUNKER)->isVisible());
  EXPECT_FALSE(hudOf(bunker)->isSmall()) << "a building keeps its form";

  // Unmarking undoes all three effects of the mark on the truck: the icon, the small form and the
  // interaction flag.
  truck->scheduleTask(TaskData(TASK_HUD_UNMARK_BOARD_TARGET, 0, 0));
  settle();
  EXPECT_FALSE(hudOf(truck)->getActionIcon(HUD_ICON_BOARD)->isVisible());
  EXPECT_FALSE(hudOf(truck)->isSmall()) << "back to big: its player is on turn";
  EXPECT_FALSE(truck->isMarkedForInteraction());

  // Without a selected unit only the common steps happen.
  context()->set(Context::CONTEXT_KEY_ACTIVE_SELECTION, nullptr);
  truck->scheduleTask(TaskData(TASK_HUD_MARK_BOARD_TARGET, 0, 0));
  settle();
  EXPECT_FALSE(hudOf(truck)->getActionIcon(HUD_ICON_BOARD)->isVisible());
  EXPECT_TRUE(truck->isMarkedForInteraction());
}

TEST_F(HudEventsTest, ACaptureEndsTheCaptureMarksAndRecoloursTheFlag) {
  Unit* captor = makeHudUnit(kInfantry, 0, 5, 5);
  Unit* building = makeHudUnit(kBunker, 1, 6, 5);
  HUDComponent* hud = hudOf(building);
  // The building is marked first, so that the finished capture has an icon and an interaction flag
  // to clear.
  building->scheduleTask(TaskData(TASK_HUD_MARK_CAPTURE_TARGET, 0, 0));
  settle();
  ASSERT_TRUE(hud->getActionIcon(HUD_ICON_CAPTURE)->isVisible());
  // Counted after the mark has settled. The comparison with this value plus one then holds the
  // capture to exactly one update, whatever number the setup needed.
  const int recoloured = hud->getFractionUpdateCount();
  building->scheduleTask(UnitInteractionTaskData(TASK_CAPTURE_FINISHED, captor, building));
  settle();
  EXPECT_FALSE(hud->getActionIcon(HUD_ICON_CAPTURE)->isVisible());
  EXPECT_FALSE(building->isMarkedForInteraction());
  EXPECT_EQ(hud->getFractionUpdateCount(), recoloured + 1);
  // This flag makes the next deselection stop the bobbing; the badge itself is not stopped here.
  EXPECT_TRUE(hud->getStopBobbingOnDeselect());
}

}  // namespace
}  // namespace hudtest
