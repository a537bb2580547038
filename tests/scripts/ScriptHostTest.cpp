/*
 * Plays short mission scripts in a headless match and checks the script host's life cycle: which
 * start records run, what a refused script leaves behind, what a pause holds back and what a purge
 * clears. A test starts a match with a script and its trigger records, steps frames, then reads
 * the result from Lua globals or the match's log. The host and the engine are shared instances, so
 * a match must be started before either is used, and a host pointer must be fetched again after a
 * purge or restart.
 */
#include <string>
#include <vector>

#include "ScriptMatch.h"
#include "actions/CallFunc.h"
#include "actions/ActionInterval.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "lua/LuaEngine.h"
#include "scripts/ScriptManager.h"
#include "scripts/ScriptPopup.h"
#include "scripts/TriggerType.h"
#include "ui/PauseOverlay.h"
#include "ui/popups/Popup.h"

namespace {

using ScriptHost = ScriptMatch;

// Frames of the headless driver in one second.
constexpr int kSecond = 60;

TEST_F(ScriptHost, GameStartRecordsRunInFileOrderWithSixIntegersAfterTheMainChunk) {
  // The second record names the same function under another type, so a host that ignored the type
  // would add a run of nines to the order. Two start records share onStart to show that a repeated
  // name is called again with its own integers.
  const std::vector<dunefront::LevelDataTrigger> triggers = {
      trigger(TRIGGER_GAME_START, "onStart", {1, 2, 3, 4, 5, 6}),
      trigger(1, "onStart", {9, 9, 9, 9, 9, 9}),
      trigger(TRIGGER_GAME_START, "onOtherStart", {-1, -1, -1, -1, -1, -1}),
      trigger(TRIGGER_GAME_START, "onStart", {7, 8, 9, 10, 11, -12}),
  };
  ASSERT_TRUE(startMatch("host_start.lua", triggers));
  EXPECT_TRUE(hostReady());
  EXPECT_TRUE(holds("table.concat(order, ',') == 'main,1 2 3 4 5 6,other 6,7 8 9 10 11 -12'"));
  // The module the script required came from the root in front of "/lua/".
  EXPECT_TRUE(holds("helpersLoaded == 1"));
  EXPECT_TRUE(holds("type(Unit.getUnitById) == 'function' and type(ScriptManager) == 'table'"));
}

// The last argument of startMatch marks the match as resumed. The main chunk still runs, since its
// functions and globals have to exist again, but the start record is passed over and the order
// stays at 'main'.
TEST_F(ScriptHost, AResumedMatchRunsNoGameStartRecord) {
  ASSERT_TRUE(startMatch("host_start.lua", {trigger(TRIGGER_GAME_START, "onStart", {1, 2, 3, 4, 5, 6})}, true));
  EXPECT_TRUE(hostReady());
  EXPECT_TRUE(holds("table.concat(order, ',') == 'main'"));
}

TEST_F(ScriptHost, BadScriptsAreLoggedAndRefused) {
  const struct {
    const char* script;
    const char* logged;
  } cases[] = {
      {"no_such_mission.lua", "mission script lua/no_such_mission.lua not found"},
      {"syntax_error.lua", "syntax_error.lua did not run"},
      {"runtime_error.lua", "mission briefing lost"},
      {"yields_main.lua", "attempt to yield across"},
      // The game API is there only after a require.
      {"no_require.lua", "attempt to index global 'Unit' (a nil value)"},
      {"returns_true.lua", "returns_true.lua answered 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    const std::vector<dunefront::LevelDataTrigger> triggers = {
        trigger(TRIGGER_GAME_START, "onStart", {1, 2, 3, 4, 5, 6})};
    // Only the first case finds run_ empty and starts a whole match; the later ones replace just
    // the host inside it.
    if (run_) {
      ASSERT_TRUE(restartHost(c.script, triggers));
    } else {
      ASSERT_TRUE(startMatch(c.script, triggers));
    }
    // A refused script still leaves a host instance behind, so its presence says nothing about
    // readiness; hostReady does.
    EXPECT_NE(ScriptManager::sharedInstance(), nullptr);
    EXPECT_FALSE(hostReady());
    EXPECT_TRUE(logHas(c.logged));
    EXPECT_TRUE(engine()->getWaitingThreads().empty());
    step(2);
  }
}

TEST_F(ScriptHost, APopupPauseStopsTheHostsActionsWhileWaitsCountOn) {
  ASSERT_TRUE(startMatch("host_start.lua"));
  ScriptManager* host = ScriptManager::sharedInstance();
  // The game scene forwards its entry on the first frame, when it goes on stage.
  step();
  bool slept = false;
  // The callback writes to a local by reference, so it must not fire after the test body has
  // returned.
  host->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(0.5f),
                                            cocos2d::CallFunc::create([&slept] { slept = true; }), nullptr));
  // The engine counts this wait, not an action on the host, so it ends during the pause while the
  // equal delay above does not.
  ASSERT_TRUE(start("coroutine.yield(0.5) woke = true"));

  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_GAME_PAUSED, 0, 0));
  // One second is twice the 0.5 second delay, so only the pause can keep slept false.
  step(kSecond);
  EXPECT_FALSE(slept);
  EXPECT_TRUE(holds("woke == true"));
  EXPECT_FALSE(host->isUpdateScheduled());

  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_GAME_UNPAUSED, 0, 0));
  step(kSecond);
  EXPECT_TRUE(slept);
  EXPECT_TRUE(host->isUpdateScheduled());
  host->onExit();
}

// The window minimised and restored while a script popup is open: the overlay's pause ends, the
// popup's does not, and the host's sleeps wait for the popup to go.
TEST_F(ScriptHost, APauseUnderAScriptPopupEndsOnlyWithThePopup) {
  ASSERT_TRUE(startMatch("host_start.lua"));
  ScriptManager* host = ScriptManager::sharedInstance();
  step();
  bool slept = false;
  host->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(0.5f),
                                            cocos2d::CallFunc::create([&slept] { slept = true; }), nullptr));
  ASSERT_TRUE(start("ScriptManager:displayPopup('T_TEST_SHORT', '', '')"));
  ScriptPopup* popup = host->getCurrentPopup();
  ASSERT_NE(popup, nullptr);
  step();

  // The second pass shows the overlay twice but hides it once. If each show counted as a pause of
  // its own, one would be left over and the host would stay paused after the popup closes.
  for (int twice = 0; twice < 2; ++twice) {
    PauseOverlay* overlay = PauseOverlay::create();
    overlay->show();
    // The system may hand the application its background twice before it returns.
    if (twice == 1) overlay->show();
    step();
    overlay->hide();
    step(kSecond);
    EXPECT_FALSE(slept) << "the host went on under the popup after window pause " << twice + 1;
    EXPECT_FALSE(host->isUpdateScheduled());
  }

  // Closing the popup ends the last pause. The host then drops it, so the local pointer is not
  // used again.
  popup->getPopup()->onOkClicked(nullptr);
  step(kSecond);
  EXPECT_EQ(host->getCurrentPopup(), nullptr);
  EXPECT_TRUE(slept) << "the host stayed paused after the last pause ended";
  EXPECT_TRUE(host->isUpdateScheduled());
  host->onExit();
}

TEST_F(ScriptHost, AfterPurgeAFreshHostGetsAFreshState) {
  ASSERT_TRUE(
      startMatch("leftovers.lua", {trigger(TRIGGER_GAME_START, "onStart"), trigger(TRIGGER_GAME_START, "onWait")}));
  ScriptManager* first = ScriptManager::sharedInstance();
  cocos2d::Scheduler* scheduler = cocos2d::Director::getInstance()->getScheduler();
  EXPECT_TRUE(scheduler->isUpdateScheduled(engine()));
  // A second creation keeps the host there is.
  ScriptManager::createInstanceWithGameScene(nullptr, false);
  EXPECT_EQ(ScriptManager::sharedInstance(), first);
  // The null scene passed to the second creation was not taken over either.
  EXPECT_EQ(first->getGameScene(), run_->match());

  // Registered before the purge so that the check after the restart can show it did not survive.
  first->getLuaEngine()->addHandle(7, first->getLuaEngine()->getLuaState());
  EXPECT_EQ(engine()->getWaitingThreads().size(), 2u);
  // Later checks go through the engine, which outlives the host but has no Lua stack until the
  // next one is created.
  ScriptManager::purgeInstance();
  EXPECT_EQ(ScriptManager::sharedInstance(), nullptr);
  EXPECT_EQ(engine()->getLuaStack(), nullptr);
  EXPECT_FALSE(scheduler->isUpdateScheduled(engine()));
  step(2);

  ASSERT_TRUE(restartHost("host_start.lua"));
  EXPECT_TRUE(hostReady());
  EXPECT_TRUE(scheduler->isUpdateScheduled(engine()));
  EXPECT_TRUE(engine()->getWaitingThreads().empty());
  EXPECT_FALSE(engine()->isValidHandle(7));
  EXPECT_TRUE(holds("leftover == nil and onWait == nil and helpersLoaded == 1"));
}

TEST_F(ScriptHost, AMissionStateHasNoClockAndItsOwnRandomSequence) {
  ASSERT_TRUE(startMatch("empty_mission.lua"));
  EXPECT_TRUE(holds("os == nil and io == nil and debug == nil"));
  const int first = lua("return math.random(1000000)");
  // The rules draw from their own generator, however often.
  ASSERT_TRUE(restartHost("empty_mission.lua"));
  // If scripts shared this generator, 17 extra draws would shift the script's next number. With a
  // range of 1000000, a match by chance is about one in a million.
  for (int i = 0; i < 17; ++i) dunefront::Utility::getRandom();
  EXPECT_EQ(lua("return math.random(1000000)"), first);
}

// What the second of two matches in one process says does not depend on the first.
TEST_F(ScriptHost, TwoScriptedMatchesInOneProcessRunTheSecondAlike) {
  const std::vector<dunefront::LevelDataTrigger> sequence = {trigger(TRIGGER_GAME_START, "onStart", {3})};
  // The checks inside are EXPECT because ASSERT returns without a value, which a lambda returning
  // the log cannot do.
  auto playSequence = [&]() {
    // Each match has a driver and a log of its own.
    EXPECT_TRUE(startMatch("sequence.lua", sequence));
    step(kSecond);
    return logFrom(0);
  };
  const std::vector<std::string> alone = playSequence();
  // Stops the test here on a wrong count, before the entries are read by index.
  ASSERT_EQ(alone.size(), 2u);
  EXPECT_NE(alone[0].find("script: start 3 "), std::string::npos) << alone[0];
  EXPECT_NE(alone[0].find(" nil nil"), std::string::npos) << alone[0];

  ASSERT_TRUE(
      startMatch("leftovers.lua", {trigger(TRIGGER_GAME_START, "onStart"), trigger(TRIGGER_GAME_START, "onWait")}));
  engine()->addHandle(7, engine()->getLuaState());
  step(kSecond);

  // Compares the complete logs, so a single differing value left by the match in between fails the
  // test.
  EXPECT_EQ(playSequence(), alone);
  // The log searched is the last match's own, so a hit would mean that something from the
  // leftovers match went on running in it.
  EXPECT_FALSE(logHas("A woke"));
  EXPECT_FALSE(logHas("A handle"));
}

}  // namespace
