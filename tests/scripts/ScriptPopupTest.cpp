/*
 * Runs short Lua snippets in a started match and checks what the script host, the popup manager
 * and the HUD make of them. A request goes from the script to the host, its text is filled from
 * script parameters and the player's profile, and an answer on the popup comes back as a call to a
 * Lua function named by string. The Lua functions leave their mark in the host's value store,
 * where the tests read it. The managers are singletons, so each test relies on the fixture having
 * started the match and entered the host first.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "Popup.h"
#include "ScopedLocale.h"
#include "ScriptMatch.h"
#include "2d/Label.h"
#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "qzutil/Language.h"
#include "scripts/PopupManager.h"
#include "scripts/ScriptManager.h"
#include "scripts/ScriptPopup.h"
#include "ui/GlobalHud.h"
#include "ui/NotificationManager.h"
#include "ui/Subtitle.h"
#include "ui/SubtitleManager.h"
#include "scenes/GameScene.h"
#include "util/TextLengthCalculator.h"

// The mission scripts' popups and subtitles: their texts, one popup at a time, the timed
// subtitles and their tasks.

namespace {

using dftest::ScopedLocale;

// The time is bytes divided by a speed set by the locale, held between 2 and 10 seconds. English
// runs at 10 bytes a second: 45 bytes give 4.5 s, 5 bytes would give 0.5 s and are raised to 2.
// Chinese runs at 2 bytes a second: 10 bytes give 5 s, 21 would give 10.5 s and are cut to 10.
TEST(ScriptPopupDisplayTime, FollowsTheTextsBytesWithinItsBounds) {
  struct Case {
    const char* locale;
    size_t bytes;
    float seconds;
  };
  const Case cases[] = {
      {"en_GB.UTF-8", 5, 2.0f},  {"en_GB.UTF-8", 45, 4.5f}, {"en_GB.UTF-8", 300, 10.0f},
      {"zh_CN.UTF-8", 10, 5.0f}, {"zh_CN.UTF-8", 3, 2.0f},  {"zh_CN.UTF-8", 21, 10.0f},
  };
  for (const Case& c : cases) {
    ScopedLocale language(c.locale);
    EXPECT_FLOAT_EQ(TextLengthCalculator::sharedInstance()->getDisplaytimeForString(std::string(c.bytes, 'a')),
                    c.seconds)
        << c.locale << " " << c.bytes;
  }
}

// Remembers the subtitle announcements.
class SubtitleShows : public IGameEventReceiver {
 public:
  // The dispatcher is handed this object's address, so the destructor has to take it out again
  // before a local receiver goes out of scope.
  SubtitleShows() { GameEventDispatcher::sharedInstance()->registerEventReceiver(this, EVENT_SUBTITLE_SHOW, 0); }
  ~SubtitleShows() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  void handleEvent(const Message& message) override { arguments.push_back({message.getArg1(), message.getArg2()}); }
  std::vector<std::pair<int, int>> arguments;
};

class ScriptPopupMatch : public ScriptMatch {
 protected:
  // The texts are registered before the match starts. The host is entered by hand after one step,
  // and the HUD must exist by then because the subtitle tests read from it.
  void SetUp() override {
    qzutil::Language::sharedInstance.parserCallback("T_TEST_POPUP", "{PLAYERNAME} the {PLAYERRANK}: {TOWN}");
    qzutil::Language::sharedInstance.parserCallback("T_TEST_SHORT", "Go");
    ASSERT_TRUE(startMatch("empty_mission.lua"));
    ASSERT_TRUE(hostReady());
    step(1);
    host()->onEnter();
    ASSERT_NE(GameScene::getGlobalHud(), nullptr);
    // accepted() adds 2 instead of setting a fixed value, so a second call would show: from -1 one
    // call gives 1, two would give 3. chained() asks for a popup from inside an answer.
    ASSERT_TRUE(
        lua("function accepted() ScriptManager:storeValue('accepted', ScriptManager:getValue('accepted') + 2) end\n"
            "function cancelled() ScriptManager:storeValue('cancelled', 1) end\n"
            "function chained() ScriptManager:displayPopup('T_TEST_SHORT', 'accepted', '') end\n"
            "return 0") == 0);
  }
  // The cut-scene flag sits in the application's context, not in the fixture, so it is set back
  // here for the tests that follow.
  void TearDown() override {
    context()->setInt("cutscene.mode", 0);
    ScriptMatch::TearDown();
  }
  static ScriptManager* host() { return ScriptManager::sharedInstance(); }
  static PopupManager* popups() { return PopupManager::sharedInstance(); }
  static Context* context() { return dunefront::Utility::getApplicationContext(); }
  // A popup with other content yields a marker text, so a comparison fails with a readable message
  // instead of a null access.
  static std::string textOf(ScriptPopup* popup) {
    auto* label = dynamic_cast<cocos2d::Label*>(popup->getPopup()->getMainContentNode());
    return label != nullptr ? label->getString() : "<no label>";
  }
  static Subtitle* shownSubtitle() { return GameScene::getGlobalHud()->getSubtitleManager()->getCurrentSubtitle(); }
  static std::string playerName() { return dunefront::PlayerProfile::sharedInstance()->getName(); }
  // The rank number is worked out from the profile's XP and appended to the key, so rank 0 reads
  // T_RANK_0.
  static std::string playerRank() {
    return qzutil::Language::getString(
        "T_RANK_" + std::to_string(dunefront::Utility::getRank(dunefront::PlayerProfile::sharedInstance()->getXp())));
  }
};

// The script's PLAYERNAME beats the profile's for one text only. The subtitle uses up both
// parameters, so the popup after it shows the profile's name again and leaves {TOWN} unreplaced.
TEST_F(ScriptPopupMatch, EveryTextConsumesTheParametersAndTheScriptsNameWins) {
  ASSERT_TRUE(
      start("ScriptManager:addPopupTextParameter('TOWN', 'Qasr')\n"
            "ScriptManager:addPopupTextParameter('PLAYERNAME', 'Rommel')\n"
            "ScriptManager:displaySubtitle('T_TEST_POPUP')"));
  ASSERT_NE(shownSubtitle(), nullptr);
  EXPECT_EQ(shownSubtitle()->getString(), "Rommel the " + playerRank() + ": Qasr");
  EXPECT_TRUE(popups()->getTextParameters().empty());
  ASSERT_TRUE(start("ScriptManager:displayPopup('T_TEST_POPUP', 'accepted', '')"));
  ASSERT_NE(host()->getCurrentPopup(), nullptr);
  EXPECT_EQ(textOf(host()->getCurrentPopup()), playerName() + " the " + playerRank() + ": {TOWN}");
  // Unknown keys show as they stand; a cleared parameter is gone.
  popups()->addTextParameter("TOWN", "Siwa");
  popups()->preparePopupText();
  Subtitle* unknown = popups()->createSubtitle("T_NOT_THERE {TOWN}", 2);
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->getString(), "T_NOT_THERE {TOWN}");
}

TEST_F(ScriptPopupMatch, WithoutAProfileTheDefaultTextsStandIn) {
  dunefront::PlayerProfile::purgeInstance();
  Subtitle* subtitle = popups()->createSubtitle("T_TEST_POPUP", 2);
  ASSERT_NE(subtitle, nullptr);
  // Built from the language keys directly, since playerName() and playerRank() go through the
  // profile that was just purged.
  EXPECT_EQ(subtitle->getString(), qzutil::Language::getString("T_PLAYERNAME_DEFAULT") + " the " +
                                       qzutil::Language::getString("T_RANK_0") + ": {TOWN}");
  EXPECT_FALSE(dunefront::PlayerProfile::hasInstance()) << "asking for the texts loads no profile";
}

TEST_F(ScriptPopupMatch, OnePopupAtATimeAndItsAnswerRunsTheFunction) {
  struct Answer {
    const char* accept;
    const char* cancel;
    bool ok;
    int accepted;  // the value 'accepted' afterwards (-1: never stored)
    bool cancelled;
  };
  // The rows run on the same host and the values carry over: the first answer lifts 'accepted'
  // from -1 to 1, the second adds 'cancelled', and the third must change neither.
  const Answer answers[] = {
      {"accepted", "cancelled", true, 1, false},
      {"accepted", "cancelled", false, 1, true},
      {"", "", true, 1, true},  // an empty name only closes
  };
  host()->storeValue("accepted", -1);
  for (const Answer& a : answers) {
    // Both requests come from one script run, so the second meets a popup that is still open. Its
    // function name 'cancelled' differs from every accept name in the table, which tells the two
    // apart.
    ASSERT_TRUE(start(std::string("ScriptManager:displayPopup('T_TEST_SHORT', '") + a.accept + "', '" + a.cancel +
                      "')\nScriptManager:displayPopup('T_TEST_SHORT', 'cancelled', 'cancelled')"));
    ScriptPopup* open = host()->getCurrentPopup();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->getScriptAcceptFuncname(), a.accept) << "the second request was dropped";
    EXPECT_EQ(NotificationManager::sharedInstance()->getTopPopup(), open->getPopup());
    if (a.ok) {
      open->getPopup()->onOkClicked(nullptr);
    } else {
      open->getPopup()->onCancelClicked(nullptr);
    }
    EXPECT_EQ(host()->getCurrentPopup(), nullptr);
    EXPECT_EQ(host()->getValue("accepted"), a.accepted);
    EXPECT_EQ(host()->getValue("cancelled") == 1, a.cancelled);
  }
  // The answer's function may open the next popup at once.
  ASSERT_TRUE(start("ScriptManager:displayPopup('T_TEST_SHORT', 'chained', '')"));
  // The host must let go of the answered popup before it calls the function. Otherwise chained()'s
  // request would count as a second one and be dropped.
  host()->getCurrentPopup()->getPopup()->onOkClicked(nullptr);
  ASSERT_NE(host()->getCurrentPopup(), nullptr);
  EXPECT_EQ(host()->getCurrentPopup()->getScriptAcceptFuncname(), "accepted");
}

// A player on the keyboard alone answers with the back key, as with the cancel button.
TEST_F(ScriptPopupMatch, TheBackKeyAnswersLikeCancel) {
  // Both values start at -1, so the checks below tell the function that ran from the one that must
  // not.
  host()->storeValue("accepted", -1);
  host()->storeValue("cancelled", -1);
  ASSERT_TRUE(start("ScriptManager:displayPopup('T_TEST_SHORT', 'accepted', 'cancelled')"));
  ASSERT_NE(host()->getCurrentPopup(), nullptr);
  EXPECT_TRUE(NotificationManager::sharedInstance()->handleBackKey());
  EXPECT_EQ(host()->getCurrentPopup(), nullptr);
  EXPECT_EQ(host()->getValue("cancelled"), 1);
  EXPECT_EQ(host()->getValue("accepted"), -1);
}

TEST_F(ScriptPopupMatch, APopupLeftOpenIsClosedWithItsHostAndALatePressDoesNothing) {
  ASSERT_TRUE(start("ScriptManager:displayPopup('T_TEST_SHORT', 'accepted', '')"));
  Popup* popup = host()->getCurrentPopup()->getPopup();
  // The extra reference keeps the popup alive after it leaves the scene, so it can still be
  // inspected and pressed. The release at the end balances it.
  popup->retain();
  ASSERT_NE(popup->getParent(), nullptr);
  ScriptManager::purgeInstance();
  EXPECT_TRUE(popup->isDismissing()) << "the popup does not outlive the match's host";
  // Dismissing only begins with the purge; the popup leaves its parent during the frames that
  // follow.
  step(60);
  EXPECT_EQ(popup->getParent(), nullptr);
  EXPECT_NE(NotificationManager::sharedInstance()->getTopPopup(), popup);
  // Neither press may reach the purged host or bring a new one into being, as the last check
  // confirms.
  popup->onOkClicked(nullptr);
  popup->onCancelClicked(nullptr);
  popup->release();
  EXPECT_EQ(ScriptManager::sharedInstance(), nullptr);
}

TEST_F(ScriptPopupMatch, AParameterLeftOverDoesNotReachTheNextMatch) {
  ASSERT_TRUE(start("ScriptManager:addPopupTextParameter('TOWN', 'Qasr')"));
  ASSERT_FALSE(popups()->getTextParameters().empty());
  // The popup manager is reached through its own singleton, so parameters no text has used are
  // gone only because changing the host clears them.
  ASSERT_TRUE(restartHost("empty_mission.lua"));
  EXPECT_TRUE(popups()->getTextParameters().empty());
}

// Up to three arguments are accepted and the last two have no effect here; a fourth is refused
// with a log line.
TEST_F(ScriptPopupMatch, AKeptSubtitleIsAnnouncedOutsideCutScenesOnly) {
  SubtitleShows shows;
  ASSERT_TRUE(start("ScriptManager:displaySubtitle('T_TEST_SHORT', 'ignored', 'ignored')"));
  ASSERT_NE(shownSubtitle(), nullptr);
  EXPECT_EQ(shownSubtitle()->getString(), "Go");
  context()->setInt("cutscene.mode", 1);
  ASSERT_TRUE(start("ScriptManager:displaySubtitle('T_TEST_SHORT')"));
  // One entry after two calls: the one made in cut-scene mode added nothing. The parentheses keep
  // the macro from splitting the braced list at its commas.
  EXPECT_EQ(shows.arguments, (std::vector<std::pair<int, int>>{{-1, -1}}));
  EXPECT_FALSE(start("ScriptManager:displaySubtitle('T_TEST_SHORT', 'a', 'b', 'c')"));
  EXPECT_TRUE(logHas("error in function 'ScriptManager.displaySubtitle'."));
  // Kept: it stays until dismissed, then fades out.
  step(600);
  // 600 frames are 10 s, the longest a timed subtitle can show, so one that is still there has no
  // time limit.
  ASSERT_NE(shownSubtitle(), nullptr);
  ASSERT_TRUE(start("ScriptManager:dismissSubtitle(1, 2, 3)"));
  step(40);
  EXPECT_EQ(shownSubtitle(), nullptr);
}

TEST_F(ScriptPopupMatch, TimedSubtitlesShareTheDelaysNumbersAndRunTheirCallbackAtTheEnd) {
  // Read before the script runs, because sleep() and the timed subtitle each take the next number.
  // With a counter of 4 the tasks would be sleep_4 and sleep_5.
  const int first = host()->getSleepCounter();
  ASSERT_TRUE(
      start("ScriptManager:sleep(30, '')\n"
            "ScriptManager:displaySubtitleAutoWithCallback('T_TEST_SHORT', 'cancelled')"));
  EXPECT_EQ(host()->getTasks().count("sleep_" + std::to_string(first)), 1u);
  EXPECT_EQ(host()->getTasks().count("sleep_" + std::to_string(first + 1)), 1u);
  ASSERT_NE(shownSubtitle(), nullptr);
  // "Go" shows for the shortest time, 2 s: 120 frames.
  step(110);
  // 110 frames fall short of the 120 and the 20 after them pass it, so the callback is pinned to
  // the end without depending on the exact frame.
  EXPECT_NE(host()->getValue("cancelled"), 1);
  step(20);
  EXPECT_EQ(host()->getValue("cancelled"), 1);
  EXPECT_EQ(host()->getTasks().count("sleep_" + std::to_string(first + 1)), 0u);
}

// With true the call suspends the script, so the line after it runs only once the time is up,
// although start() has already returned. With false the script goes on at once and gets a number
// back.
TEST_F(ScriptPopupMatch, ABlockingTimedSubtitleWaitsForItsTime) {
  ASSERT_TRUE(
      start("ScriptManager:displaySubtitleAutoEx('T_TEST_SHORT', true)\n"
            "ScriptManager:storeValue('after', 1)"));
  // -1 is what the store answers for a name that was never stored.
  EXPECT_EQ(host()->getValue("after"), -1);
  step(110);
  EXPECT_EQ(host()->getValue("after"), -1);
  step(20);
  EXPECT_EQ(host()->getValue("after"), 1);
  EXPECT_TRUE(holds("type(ScriptManager:displaySubtitleAutoEx('T_TEST_SHORT', false)) == 'number'"));
}

}  // namespace
