/*
 * Sends game-over events through the dispatcher and checks what the GameEndHandler makes of them
 * in single player (mode 0), pass and play (mode 2) and online matches (mode 3). The event's first
 * argument tells a surrender (0) from another ending (1), and a PlayerMessage adds the winner,
 * null for a draw. The handler acts while "game.state" is 1 and moves it to 2, so a test that ends
 * several games sets it back to 1 each time. After an end scene has been shown, the match scene
 * has to be put back before the next event.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "FakeMatchService.h"
#include "LogCapture.h"
#include "RuleWorld.h"
#include "TestPlayer.h"
#include "2d/Label.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameobjects/system/GameEndHandler.h"
#include "platform/FileUtils.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/SpriteSheetParser.h"
#include "qzutil/TurnbasedMatch.h"
#include "platforms/mobile/scenes/EndScene.h"
#include "scenes/LoadingSceneGame.h"
#include "scenes/LoadingSceneMenu.h"
#include "scenes/MultiplayerEndScene.h"
#include "scripts/MissionManager.h"
#include "scripts/ScriptMission.h"
#include "ui/NotificationManager.h"
#include "ui/buttons/MenuButton.h"
#include "ui/popups/Popup.h"

namespace ruletest {
namespace {

using battlefield::FakeMatchService;
using dunefront::Utility;
using Results = std::vector<std::pair<std::string, int>>;

class GameEndHandlerTest : public RuleWorld {
 protected:
  void SetUp() override {
    RuleWorld::SetUp();
    // An ASSERT that fails in the base SetUp leaves only that function, so without this check the
    // setup would go on with a half-built world.
    if (HasFatalFailure()) return;
    // The popups' plate and buttons.
    ASSERT_TRUE(qzutil::SpriteSheetParser::loadSpriteSheet("gfx/hud_Global", 0));
    handler_ = GameEndHandler::createWithPlayers(gameScene(), {player(0), player(1)});
    // The handler has to outlive the frames the tests step through, so the fixture holds a
    // reference until TearDown.
    handler_->retain();
  }
  void TearDown() override {
    // The pointer is still null when SetUp returned early.
    if (handler_) handler_->release();
    MissionManager::purgeInstance();
    RuleWorld::TearDown();
  }
  static void send(const Message& message) { GameEventDispatcher::sharedInstance()->sendMessage(message); }
  // The scene the director shows once every transition has run.
  cocos2d::Scene* sceneAfter(float seconds) {
    // The time has to cover the handler's delay and the transition; until then the director may
    // still show the old scene or the transition itself.
    stepSeconds(seconds);
    return cocos2d::Director::getInstance()->getRunningScene();
  }
  void backToTheMatch() {
    cocos2d::Director::getInstance()->replaceScene(scene());
    // The director swaps scenes at the next frame, so a few frames have to run before the match
    // counts as shown again.
    stepSeconds(0.1f);
  }
  static Popup* shownPopup() { return NotificationManager::sharedInstance()->getTopPopup(); }
  // A finger on the middle of the node, as a player taps it.
  void touchAt(const cocos2d::Node* node, const cocos2d::Vec2& pointInNode) {
    const cocos2d::Vec2 world = node->convertToWorldSpace(pointInNode);
    // World coordinates count up from the bottom and view coordinates down from the top. In a
    // window 320 high, a point at world y 40 is at view y 280.
    const float height = cocos2d::Director::getInstance()->getWinSize().height;
    const cocos2d::Vec2 at = driver()->viewToFrame(cocos2d::Vec2(world.x, height - world.y));
    driver()->tap(at.x, at.y, 0);
    stepSeconds(kFrameSeconds);
  }

  GameEndHandler* handler_ = nullptr;
};

TEST_F(GameEndHandlerTest, OnlyTheFirstGameOverInPlayCounts) {
  setMode(0);
  context()->setInt("game.state", 0);
  send(Message(EVENT_GAME_OVER, 1, 0));
  EXPECT_EQ(context()->getInt("game.state"), 0) << "before play";
  context()->setInt("game.state", 1);
  send(Message(EVENT_GAME_OVER, 1, 0));
  EXPECT_EQ(context()->getInt("game.state"), 2);
  // This event has the surrender argument, so had it been handled, the end scene would report a
  // surrender.
  send(Message(EVENT_GAME_OVER, 0, 0));
  auto* end = dynamic_cast<EndScene*>(sceneAfter(1.2f));
  ASSERT_NE(end, nullptr);
  EXPECT_FALSE(end->isSurrendered()) << "the second event changed nothing";
}

TEST_F(GameEndHandlerTest, SinglePlayerFailsOpenObjectivesAndShowsTheDebriefing) {
  const struct {
    int argument;
    bool surrendered;
  } cases[] = {{1, false}, {0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argument);
    // Both cases add missions with ids 0 to 4, so the ones left by the previous case have to go
    // first.
    MissionManager::purgeInstance();
    const int statuses[] = {0, 1, 2, 3, 7};
    for (int id = 0; id < 5; ++id) {
      ScriptMission* mission = ScriptMission::create(id);
      mission->setStatus(statuses[id]);
      MissionManager::sharedInstance()->addMission(mission);
    }
    setMode(0);
    context()->setInt("game.state", 1);
    send(Message(EVENT_GAME_OVER, c.argument, 0));
    std::vector<int> after;
    for (const auto& entry : MissionManager::sharedInstance()->getMissions())
      after.push_back(entry.second->getStatus());
    // Status 3 is the one that survives; 0, 1 and even the unlisted 7 become 2, and 2 stays as it
    // is.
    EXPECT_EQ(after, (std::vector<int>{2, 2, 2, 3, 2}));
    auto* end = dynamic_cast<EndScene*>(sceneAfter(1.2f));
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->isSurrendered(), c.surrendered);
    EXPECT_EQ(end->getLevelId(), kLevelId);
    backToTheMatch();
  }
}

TEST_F(GameEndHandlerTest, AGameEndedByTheScriptClosesTheOpenPopupASurrenderDoesNot) {
  const struct {
    int argument;
    bool dismissed;
  } cases[] = {{1, true}, {0, false}};
  setMode(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argument);
    Popup* open = Popup::createWithNode(cocos2d::Node::create());
    ASSERT_NE(open, nullptr);
    // The test looks at the popup after it may have been taken off its parent, so it keeps a
    // reference of its own.
    open->retain();
    open->show(false);
    context()->setInt("game.state", 1);
    send(Message(EVENT_GAME_OVER, c.argument, 0));
    EXPECT_EQ(open->isDismissing(), c.dismissed);
    // Dismissing is not finished at once: `isDismissing` is true straight after the event, while
    // the popup leaves its parent some frames later.
    stepSeconds(0.4f);
    EXPECT_EQ(open->getParent() == nullptr, c.dismissed);
    // After the surrender the popup is still open and has to be closed here, before the next case
    // or the teardown.
    open->dismiss();
    open->release();
    ASSERT_NE(dynamic_cast<EndScene*>(sceneAfter(1.2f)), nullptr);
    backToTheMatch();
  }
}

TEST_F(GameEndHandlerTest, PassAndPlayShowsTheResultAndRemovesTheLevelsSavegame) {
  // The label is compared with the text keys themselves, joined by an empty line. A null winner
  // selects the draw text, a player the text for a won game.
  const struct {
    Player* winner;
    const char* text;
  } cases[] = {{nullptr, "T_MULTIPLAYER_GAME_DRAWN\n\nT_MULTIPLAYER_START_NEW_GAME"},
               {player(1), "T_MULTIPLAYER_ARMY_X_WON\n\nT_MULTIPLAYER_START_NEW_GAME"}};
  setMode(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string savegame =
        cocos2d::FileUtils::getInstance()->getWritablePath() + Utility::getSavegameName(kLevelId, 0);
    // The temporary stream is closed at the end of this statement, so the file is complete when
    // the next line looks for it.
    std::ofstream(savegame) << "saved";
    // Without this check the later one would also pass if the file had never been found under this
    // name.
    ASSERT_TRUE(Utility::isAnySavegameAvailable(kLevelId));
    context()->setInt("game.state", 1);
    send(PlayerMessage(EVENT_GAME_OVER, 1, 0, c.winner));
    Popup* popup = shownPopup();
    ASSERT_NE(popup, nullptr);
    auto* label = dynamic_cast<cocos2d::Label*>(popup->getCurrentContentNode());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), c.text);
    EXPECT_EQ(popup->getLeftButtons().size(), 1u) << "ok";
    EXPECT_EQ(popup->getRightButtons().size(), 1u) << "cancel";
    EXPECT_FALSE(Utility::isAnySavegameAvailable(kLevelId));
    // The popup has to be gone before the next case, which takes the topmost popup for its own.
    popup->dismiss();
    stepSeconds(0.4f);
  }
}

TEST_F(GameEndHandlerTest, PassAndPlayButtonsRestartOrLeave) {
  StartSettings settings;
  settings.mode = 2;
  settings.faction = 1;
  // An amount set only here shows that the restart takes over the match's start settings instead
  // of building new ones.
  settings.startGold = 700;
  gameScene()->setStartSettings(settings);
  setMode(2);
  send(PlayerMessage(EVENT_GAME_OVER, 1, 0, player(0)));
  ASSERT_NE(shownPopup(), nullptr);
  ASSERT_EQ(shownPopup()->getLeftButtons().size(), 1u);
  MenuButton* ok = shownPopup()->getLeftButtons().front();
  // The button's position is read after these frames, so the tap goes to where the button stands
  // by then.
  stepSeconds(0.5f);
  touchAt(ok, cocos2d::Vec2(ok->getContentSize().width / 2.0f, ok->getContentSize().height / 2.0f));
  auto* loading = dynamic_cast<LoadingSceneGame*>(sceneAfter(1.2f));
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->getLevelId(), kLevelId);
  EXPECT_EQ(loading->getStartSettings().startGold, 700);
  EXPECT_FALSE(loading->getShowAi());

  // Leaving is called on the handler directly, because the tap above has already replaced the
  // match with the loading scene.
  handler_->onMultiplayerQuitClicked();
  auto* menu = dynamic_cast<LoadingSceneMenu*>(sceneAfter(0.1f));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->getGameMode(), 2);
}

// Sets up an online match in which the logged-in "me" is player 0 and "rival" is player 1.
class OnlineGameEndTest : public GameEndHandlerTest {
 protected:
  void SetUp() override {
    GameEndHandlerTest::SetUp();
    setMode(3);
    dunefront::PlayerProfile::sharedInstance()->onLoginSuccess("me");
    player(0)->setTBMPParticipantId("me");
    player(1)->setTBMPParticipantId("rival");
    FakeMatchService::describeParticipant("m1", "me", "me", "Me");
    FakeMatchService::describeParticipant("m1", "rival", "rival", "Rival");
    // "ghost" is listed in the match but belongs to neither player, so the results expected below
    // leave it out.
    gameScene()->setTBMPMatchData(FakeMatchService::describeMatch("m1", {"ghost", "me", "rival"}, 1, 1));
  }
  void TearDown() override {
    // The online tests save the match under its id, and a file left behind could be found by a
    // later test.
    Utility::removeTBMPSavegame("m1");
    GameEndHandlerTest::TearDown();
  }

  // As a member the service exists before SetUp runs and until after TearDown, so it covers the
  // calls made in both.
  FakeMatchService service_;
};

TEST_F(OnlineGameEndTest, TheResultIsSavedThenSentWithTheEndScene) {
  // The winner gets 3 and the loser 1, a draw gives both 2. The lists are compared in order: the
  // winner comes first, and in a draw the local player. A draw still names "rival" as the winning
  // participant, although the results show no winner.
  const struct {
    const char* name;
    int winner;  // -1: a draw
    bool won;
    const char* winningParticipant;
    Results results;
  } cases[] = {
      {"won", 0, true, "me", {{"me", 3}, {"rival", 1}}},
      {"lost", 1, false, "rival", {{"rival", 3}, {"me", 1}}},
      {"draw", -1, false, "rival", {{"me", 2}, {"rival", 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The list of finished matches and the save counter outlast a case, so both start afresh for
    // the counts below.
    FakeMatchService::finishedMatches().clear();
    gameScene()->saves = 0;
    context()->setInt("game.state", 1);
    send(PlayerMessage(EVENT_GAME_OVER, 1, 0, c.winner < 0 ? nullptr : player(c.winner)));
    // A first win also saves its claim before the prize is paid.
    EXPECT_EQ(gameScene()->saves, c.won ? 2 : 1);
    EXPECT_EQ(gameScene()->getWinningParticipantID(), c.winningParticipant);
    ASSERT_EQ(FakeMatchService::finishedMatches().size(), 1u);
    const auto& finished = FakeMatchService::finishedMatches().front();
    EXPECT_EQ(finished.matchId, "m1");
    // The sent bytes already name the winner, which shows that the winner was set before the match
    // was saved and the file read.
    EXPECT_EQ(finished.bytes, std::string("match won by ") + c.winningParticipant);
    EXPECT_EQ(finished.results, c.results);
    auto* end = dynamic_cast<MultiplayerEndScene*>(sceneAfter(0.7f));
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->isWon(), c.won);
    EXPECT_EQ(end->getMatch(), gameScene()->getTBMPMatchData());
    backToTheMatch();
  }
  EXPECT_TRUE(gameScene()->isPrizePoolClaimed()) << "claimed by the won match";
}

// A stop between the payout and the claim would pay the prize again when the match is opened
// next, so the claim is saved first; an already claimed prize is not paid again.
TEST_F(OnlineGameEndTest, AWonPrizeIsClaimedOnDiskBeforeItIsPaidAndOnlyOnce) {
  dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  profile->setGold(300);
  gameScene()->incPrizePool(120.0f);
  send(PlayerMessage(EVENT_GAME_OVER, 1, 0, player(0)));
  ASSERT_FALSE(gameScene()->claimsAndGold.empty());
  // Each entry pairs the claim with the gold at that moment. The first has to be true with 300;
  // had the prize been paid first, it would show 420, which is 300 plus the pool of 120.
  EXPECT_EQ(gameScene()->claimsAndGold.front(), std::make_pair(true, 300)) << "claimed, and not yet paid";
  EXPECT_EQ(profile->getGold(), 420);
  ASSERT_NE(dynamic_cast<MultiplayerEndScene*>(sceneAfter(0.7f)), nullptr);
  backToTheMatch();

  // The first win left the state at 2, and without this line the second event would be ignored and
  // the test would prove nothing. A second payment would bring the gold to 540.
  context()->setInt("game.state", 1);
  send(PlayerMessage(EVENT_GAME_OVER, 1, 0, player(0)));
  EXPECT_EQ(profile->getGold(), 420) << "the claimed prize is not paid twice";
  ASSERT_NE(dynamic_cast<MultiplayerEndScene*>(sceneAfter(0.7f)), nullptr);
  backToTheMatch();
}

TEST_F(OnlineGameEndTest, TheLocalSurrenderHandsTheWinToTheOpponent) {
  // The message carries no winner, so the handler has to work out from the local participant that
  // "rival" gets the 3 points.
  send(Message(EVENT_GAME_OVER, 0, 0));
  ASSERT_EQ(FakeMatchService::finishedMatches().size(), 1u);
  EXPECT_EQ(FakeMatchService::finishedMatches().front().results, (Results{{"rival", 3}, {"me", 1}}));
  EXPECT_FALSE(gameScene()->isPrizePoolClaimed());
}

TEST_F(OnlineGameEndTest, AnUnreadableMatchFileIsLoggedAndKeepsTheResult) {
  // The save leaves no file, so there are no bytes to send. The winner is still recorded and the
  // end scene still appears; only the sending drops out.
  gameScene()->writesMatchFile = false;
  dftest::LogCapture log;
  send(PlayerMessage(EVENT_GAME_OVER, 1, 0, player(0)));
  EXPECT_TRUE(FakeMatchService::finishedMatches().empty());
  EXPECT_TRUE(log.contains("could not be read")) << "the result that was not sent is reported";
  EXPECT_EQ(gameScene()->getWinningParticipantID(), "me");
  EXPECT_NE(dynamic_cast<MultiplayerEndScene*>(sceneAfter(0.7f)), nullptr);
  backToTheMatch();
}

}  // namespace
}  // namespace ruletest
