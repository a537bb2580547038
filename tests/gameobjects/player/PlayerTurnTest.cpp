// The turn reactions of a player: start view, remembered camera, turn-end request and the
// self-destruction of marked units at its turn start, on a stepped director.
#include <gtest/gtest.h>

#include <cmath>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "PlayerWorld.h"
#include "ShippedTemplates.h"
#include "TaskProbe.h"
#include "TestPlayer.h"
#include "base/Director.h"
#include "core/Context.h"
#include "core/Float.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/player/HumanPlayer.h"
#include "gameobjects/units/Unit.h"

namespace {

using namespace shipped;

// Sends turn, replay and game messages through the dispatcher and checks how the players answer,
// so their registration is exercised along with the handlers. Both players share one map; the
// camera tests place it at a known position and scale, send a message, and compare the map or the
// remembered view. The self-destruction tests mark units first and then start the turn, after
// which each death message drives the next step. Work that takes time advances through
// stepSeconds.
class PlayerTurnTest : public playertest::PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so without this check
    // the loop would go on with players or a map that may not exist.
    if (HasFatalFailure()) return;
    for (int i = 0; i < 2; ++i) player(i)->setCurrentMap(map());
  }
  static void send(const Message& message) { GameEventDispatcher::sharedInstance()->sendMessage(message); }
  static void startTurn(Player* p) { send(PlayerMessage(EVENT_TURN_STARTED, 0, 0, p)); }

  // The start view worked out from the map's own geometry.
  cocos2d::Vec2 expectedStartView(float column, float row) const {
    const float zoom = map()->getScale();
    const cocos2d::Vec2 p = map()->getPixelCoordinates(column, row);
    // The angle is in radians, about minus ten degrees.
    const float a = -0.17453292f;
    const float x = p.x * zoom, y = p.y * zoom;
    const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
    // The tile's point is scaled, turned by the angle and subtracted from half the window, which
    // gives the map offset that brings the tile to the centre. With a window 800 wide and a turned
    // x of 300, the offset is 400 - 300 = 100.
    cocos2d::Vec2 view(win.width / 2 - (x * std::cos(a) - y * std::sin(a)),
                       win.height / 2 - (x * std::sin(a) + y * std::cos(a)));
    // Adjusts view in place, so it has to run before the return.
    map()->alignTargetPositionToMapBorder(view, zoom);
    return view;
  }
};

TEST_F(PlayerTurnTest, StartViewIsTurnedTakenFromHalfTheWindowAndClamped) {
  // The view is worked out and stored in the player in all three modes; applied says whether the
  // game start also moves the map to it.
  const struct {
    const char* name;
    int mode;
    bool applied;
  } cases[] = {{"single player", 0, false}, {"pass and play", 2, true}, {"lobby", 6, false}};
  for (const auto& c : cases) {
    setMode(c.mode);
    // A known position away from the expected view, so that the comparison below can tell a moved
    // map from an untouched one.
    map()->setPosition(11.0f, 22.0f);
    HumanPlayer* p = Player::createWithFraction<HumanPlayer>(0, 0, 0, 8, 6, true);
    p->setCurrentMap(map());
    send(Message(EVENT_GAME_STARTED, 0, 0));
    const cocos2d::Vec2 view = expectedStartView(8, 6);
    EXPECT_FLOAT_EQ(p->getCameraX(), view.x) << c.name;
    EXPECT_FLOAT_EQ(p->getCameraY(), view.y) << c.name;
    EXPECT_EQ(p->getCameraZoom(), map()->getScale()) << c.name;
    EXPECT_EQ(map()->getPosition() == cocos2d::Vec2(view.x, view.y), c.applied) << c.name;
    // Otherwise this pass's player would also answer the next pass's game start, on the same map.
    GameEventDispatcher::sharedInstance()->unregisterEventReceiver(p);
  }
  // A corner tile's view is pulled back inside the map's border.
  battlefield::TestPlayer* corner = battlefield::TestPlayer::create(0, 0);
  corner->setCurrentMap(map());
  corner->computeStartView();
  const cocos2d::Vec2 clamped = expectedStartView(0, 0);
  EXPECT_FLOAT_EQ(corner->getCameraX(), clamped.x);
  EXPECT_FLOAT_EQ(corner->getCameraY(), clamped.y);
}

TEST_F(PlayerTurnTest, AResumedGameKeepsTheLoadedView) {
  HumanPlayer* p = Player::createWithFraction<HumanPlayer>(0, 0, 0, 8, 6, true);
  p->setCurrentMap(map());
  // The first argument 1 marks a resumed game. The 8 and 6 given at creation then stay as the
  // camera position, while with 0, as in the test above, they are taken as a tile's column and row
  // and replaced by the computed view.
  send(Message(EVENT_GAME_STARTED, 1, 0));
  EXPECT_EQ(p->getCameraX(), 8.0f);
  EXPECT_EQ(p->getCameraY(), 6.0f);
}

TEST_F(PlayerTurnTest, ViewIsRememberedAtTurnEndAndAtExitDuringTheTurn) {
  Player* p = player(0);  // on turn
  // These values and the scale are exact in binary floating point, so plain equality works after
  // they are stored and read back.
  map()->setPosition(-40.0f, 12.5f);
  map()->setScale(0.75f);
  send(PlayerMessage(EVENT_TURN_ENDED, 0, 0, player(1)));
  EXPECT_NE(p->getCameraX(), -40.0f) << "another player's turn end";
  send(PlayerMessage(EVENT_TURN_ENDED, 0, 0, p));
  EXPECT_EQ(p->getCameraX(), -40.0f);
  EXPECT_EQ(p->getCameraY(), 12.5f);
  EXPECT_EQ(p->getCameraZoom(), 0.75f);

  map()->setPosition(-70.0f, 3.0f);
  // The exit message names no player. The player on turn stores the view, and the other must keep
  // its own.
  send(Message(EVENT_GAME_EXIT, 0, 0));
  EXPECT_EQ(p->getCameraX(), -70.0f);
  EXPECT_NE(player(1)->getCameraX(), -70.0f) << "not its turn";
}

TEST_F(PlayerTurnTest, TurnStartRestoresTheViewWhileTheFlagSaysSo) {
  Player* p = player(0);  // the profile player of a single-player match
  map()->setPosition(-40.0f, 12.5f);
  map()->setScale(0.75f);
  // Stores the map's current position and scale; the loop then moves the map away so that a
  // restore becomes visible.
  p->rememberCameraView();
  const struct {
    const char* name;
    int replayArgument;
    bool restored;
  } cases[] = {{"skipped replay", 1, true}, {"watched replay", 0, false}};
  for (const auto& c : cases) {
    map()->setPosition(5.0f, 5.0f);
    map()->setScale(1.0f);
    // Argument 1 sets the restore flag and 0 clears it.
    send(Message(EVENT_REPLAY_FINISHED, c.replayArgument, 0));
    EXPECT_EQ(p->getCameraRestore(), c.replayArgument == 1) << c.name;
    // With the flag cleared the map stays at 5, 5, but this same turn start sets the flag again,
    // so a watched replay suppresses one restore and not later ones.
    startTurn(p);
    EXPECT_EQ(map()->getPosition() == cocos2d::Vec2(-40.0f, 12.5f), c.restored) << c.name;
    EXPECT_TRUE(p->getCameraRestore()) << "set again by the own turn start";
  }
  map()->setPosition(5.0f, 5.0f);
  startTurn(player(1));
  EXPECT_EQ(map()->getPosition(), cocos2d::Vec2(5.0f, 5.0f)) << "not the profile player, not pass and play";
}

TEST_F(PlayerTurnTest, EndTurnRequestBecomesTheTurnEndOfThatPlayer) {
  listen({EVENT_TURN_ENDED});
  // Both players receive the request. One turn end in the record shows that the unnamed player
  // stays quiet.
  send(PlayerMessage(EVENT_END_TURN_REQUESTED, 0, 0, player(1)));
  ASSERT_EQ(seen(EVENT_TURN_ENDED).size(), 1u) << "only the named player answers";
  EXPECT_EQ(seen(EVENT_TURN_ENDED)[0].player, player(1));
}

TEST_F(PlayerTurnTest, EyeOfGodCountsDownAtTheOwnTurnStart) {
  // From 1, the opponent's turn start leaves the counter alone, the own turn start takes it to 0,
  // and a further one must not take it below.
  player(0)->setEyeOfGodCounter(1);
  startTurn(player(1));
  EXPECT_TRUE(player(0)->getHasEyeOfGod());
  startTurn(player(0));
  EXPECT_FALSE(player(0)->getHasEyeOfGod());
  startTurn(player(0));
  EXPECT_FALSE(player(0)->getHasEyeOfGod()) << "stays at 0";
}

TEST_F(PlayerTurnTest, ComputerUnitsDestroyThemselvesOnePerDeath) {
  battlefield::TestPlayer* ai = player(1);
  ai->setIsAI(true);
  Unit* first = makeUnit(kFighter, 1, 12, 5);
  Unit* second = makeUnit(kFighter, 1, 12, 6);
  ai->markUnitForSelfdestroy(first);
  ai->markUnitForSelfdestroy(second);
  // Marking a unit twice must not add a second entry; otherwise the list would not be empty after
  // the second unit has been taken.
  ai->markUnitForSelfdestroy(first);
  TaskProbe firstProbe(first, {TASK_SELF_DESTROY, OBJECT_TASK_SKIP});
  TaskProbe secondProbe(second, {TASK_SELF_DESTROY, OBJECT_TASK_SKIP});
  listen({EVENT_CUTSCENE_STARTED, EVENT_CUTSCENE_STOPPED});

  // The turn start opens the cutscene, takes the first marked unit and gives it the self-destroy
  // task followed by the skip task. The second unit stays marked.
  startTurn(ai);
  ASSERT_EQ(seen(EVENT_CUTSCENE_STARTED).size(), 1u);
  EXPECT_EQ(seen(EVENT_CUTSCENE_STARTED)[0].arg1, 1);
  ASSERT_EQ(firstProbe.seen.size(), 2u);
  EXPECT_EQ(firstProbe.seen[0].task, TASK_SELF_DESTROY);
  EXPECT_EQ(firstProbe.seen[1].task, OBJECT_TASK_SKIP);
  EXPECT_TRUE(secondProbe.seen.empty()) << "the next one waits for the death";
  EXPECT_TRUE(ai->checkForAtleastOneSelfDestroy());

  // The death message is what moves the chain on. The second unit now leaves the list, but the
  // cutscene runs until its death is reported too.
  send(UnitMessage(EVENT_UNIT_DEATH_FINISHED, 0, 0, first));
  EXPECT_EQ(secondProbe.count(TASK_SELF_DESTROY), 1);
  EXPECT_EQ(secondProbe.count(OBJECT_TASK_SKIP), 1);
  EXPECT_FALSE(ai->checkForAtleastOneSelfDestroy());
  EXPECT_TRUE(seen(EVENT_CUTSCENE_STOPPED).empty());
  send(UnitMessage(EVENT_UNIT_DEATH_FINISHED, 0, 0, second));
  ASSERT_EQ(seen(EVENT_CUTSCENE_STOPPED).size(), 1u);
  EXPECT_EQ(seen(EVENT_CUTSCENE_STOPPED)[0].arg1, 1);
}

TEST_F(PlayerTurnTest, HumanUnitsFallSilentThenDestroyThemselvesAfterTheCameraMove) {
  // Fixes the delay at 1.0 / 2 = 0.5 seconds: after 0.4 the task is still outstanding, after 0.6
  // it has been given.
  context()->set("animation.speed", Float::createWithValue(1.0f));
  Unit* plane = makeUnit(kFighter, 0, 12, 9);
  player(0)->markUnitForSelfdestroy(plane);
  TaskProbe probe(plane, {TASK_SELF_DESTROY});
  startTurn(player(0));
  // Health drops to zero at the turn start itself, ahead of the delayed task.
  EXPECT_EQ(plane->getCurrentHealth(), 0);
  EXPECT_NE(map()->getActionByTag(1), nullptr) << "the camera moves to the unit";
  stepSeconds(0.4f);
  EXPECT_EQ(probe.count(TASK_SELF_DESTROY), 0) << "half the animation speed in seconds first";
  stepSeconds(0.2f);
  EXPECT_EQ(probe.count(TASK_SELF_DESTROY), 1);
  EXPECT_FALSE(player(0)->checkForAtleastOneSelfDestroy());
  // Brings the total to 1.6 seconds, past the end of the one-second camera move.
  stepSeconds(1.0f);
  EXPECT_EQ(map()->getActionByTag(1), nullptr) << "the camera move lasts one second";
}

TEST_F(PlayerTurnTest, LobbyMatchesShowNoCutscene) {
  setMode(6);
  player(1)->setIsAI(true);
  Unit* plane = makeUnit(kFighter, 1, 12, 5);
  player(1)->markUnitForSelfdestroy(plane);
  listen({EVENT_CUTSCENE_STARTED, EVENT_CUTSCENE_STOPPED});
  startTurn(player(1));
  // The list is empty by now, which in the other modes tested would close the cutscene.
  send(UnitMessage(EVENT_UNIT_DEATH_FINISHED, 0, 0, plane));
  EXPECT_TRUE(seen(EVENT_CUTSCENE_STARTED).empty());
  EXPECT_TRUE(seen(EVENT_CUTSCENE_STOPPED).empty());
  player(1)->markUnitForSelfdestroy(plane);
  player(1)->unmarkUnitForSelfdestroy(plane);
  EXPECT_FALSE(player(1)->checkForAtleastOneSelfDestroy());
}

}  // namespace
