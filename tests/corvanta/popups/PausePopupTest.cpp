// The pause menu over a battle scene: which buttons each page offers, where leaving leads in each
// game mode, what surrender and exit tell the match and when, the back key, and the online turn
// sent on the way out.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FakeMatchService.h"
#include "LevelTestSupport.h"
#include "PopupEvents.h"
#include "RewardStage.h"
#include "TestPlayer.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/FactionData.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameobjects/system/TurnHandler.h"
#include "qzutil/TurnbasedMatch.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingSceneMenu.h"
#include "ui/NotificationManager.h"
#include "ui/buttons/MenuButton.h"
#include "ui/popups/PausePopup.h"
#include "ui/popups/nodes/BasicSettingsNode.h"

namespace {

using dftest::FrameSize;
using popuptest::PopupEvents;
using rewardtest::RewardStage;

// A mode for which exit does not load a menu, so the battle stays and the popup can be followed
// until it is removed.
constexpr int kOtherMode = 4;

// Levels of a campaign of their own, one per case, with the first player's faction and the
// tutorial flag the case needs; added once after the shipped levels.
constexpr int kCampaign = 997;
constexpr int kLevelFirstL = 99701;
constexpr int kLevelFirstX = 99702;
constexpr int kLevelFirstN = 99703;
constexpr int kLevelTutorial = 99704;

// The level table outlives a single test, so the first case level also serves as the mark that all
// of them are in. An ASSERT in here leaves this function alone; SetUp goes on after it.
void addCaseLevels() {
  if (dunefront::LevelData::getLevelDataById(kLevelFirstL) != nullptr) return;
  if (dunefront::LevelData::getLevelCount() == 0) battlefield::loadShipped();
  nlohmann::json levels = nlohmann::json::array();
  const struct {
    int id;
    int firstFaction;
    bool tutorial;
  } entries[] = {{kLevelFirstL, 0, false}, {kLevelFirstX, 1, false}, {kLevelFirstN, 2, false}, {kLevelTutorial, 1, true}};
  for (const auto& e : entries) {
    nlohmann::json level = {{"id", e.id},
                            {"name", "Pause " + std::to_string(e.id)},
                            {"mapWidth", 4},
                            {"mapHeight", 4},
                            {"tiles", std::vector<std::vector<int>>(4, std::vector<int>(4, 0))},
                            {"players", nlohmann::json::array({{{"factionId", e.firstFaction}}, {{"factionId", 0}}})},
                            {"units", nlohmann::json::array()}};
    // The key is left out for ordinary levels instead of being written as an empty list.
    if (e.tutorial) level["tutorialFlags"] = {static_cast<int>(dunefront::TUTORIAL_FLAG_BASICS)};
    levels.push_back(level);
  }
  const nlohmann::json source = {
      {"campaigns", nlohmann::json::array({{{"id", kCampaign}, {"nameKey", "T_TEST"}, {"levels", levels}}})}};
  const std::string bytes = battlefield::compileAgainstShipped(source.dump());
  ASSERT_FALSE(bytes.empty());
  ASSERT_TRUE(dunefront::LevelData::loadDataBytes("level", bytes));
}

// Drives a pause popup over a running battle and counts frames while doing so. Advance time
// through frames() or tap(), because both keep frame_ in step with the stage; a direct step would
// shift the numbers the event checks compare.
class PausePopupTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  void SetUp() override {
    stage_ = std::make_unique<RewardStage>(GetParam().width, GetParam().height);
    addCaseLevels();
  }
  void TearDown() override {
    // Two more frames let pending removals finish. After that the held references go, then the
    // shared context's player, and the stage last, as the nodes need the engine while they are
    // released.
    stage_->ui().step(2);
    for (PausePopup* popup : held_) popup->release();
    // Set here only when a test stopped early; the online test releases its handler itself and
    // clears the pointer.
    if (turnHandler_ != nullptr) turnHandler_->release();
    dunefront::Utility::getApplicationContext()->set("active.player", nullptr);
    stage_.reset();
  }

  // A battle of the mode running, built no further than the pause menu asks.
  GameScene* enterBattle(int mode, int levelId = -1, bool tutorial = false) {
    GameScene* scene = GameScene::create();
    // Mode, level and tutorial flag are set before the scene is handed over, so they are in place
    // when it enters. The director swaps scenes at a frame's start, hence the two frames
    // afterwards.
    scene->setGameMode(mode);
    scene->setLevelId(levelId);
    scene->setIsTutorial(tutorial);
    cocos2d::Director::getInstance()->replaceScene(scene);
    frames(2);
    return scene;
  }
  // Held by the test, so it can be looked at after it removed itself.
  PausePopup* hold(PausePopup* popup) {
    // Null passes through unheld, so that the caller's assertion reports it.
    if (popup != nullptr) {
      popup->retain();
      held_.push_back(popup);
    }
    return popup;
  }
  PausePopup* openPause() {
    PausePopup* popup = hold(PausePopup::create(false));
    if (popup == nullptr) return nullptr;
    popup->show(false);
    // Thirty frames are half a second, enough for the 0.3 s opening, so the popup takes taps when
    // this returns.
    frames(30);
    return popup;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      // The counter rises after the step, so an event raised during the step carries the number
      // frame_ had before it.
      stage_->ui().step();
      ++frame_;
    }
  }
  // The menu loading scene moves on to the menus once it has loaded, so it is caught as it runs.
  LoadingSceneMenu* menuWithin(int n) {
    // Looks before each step and once more after the last, so a menu that appears in the final
    // frame is found too. Null means that none came up within n frames.
    for (int i = 0; i < n; ++i) {
      if (auto* menu = dynamic_cast<LoadingSceneMenu*>(running())) return menu;
      frames(1);
    }
    return dynamic_cast<LoadingSceneMenu*>(running());
  }
  void tap(MenuButton* button) {
    // A failed ASSERT returns from this helper only, and the calling test carries on.
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    // The tap arrives in the frame it steps.
    ++frame_;
    // Unlike in frames(), the counter is already raised here, so an event caused by the tap has
    // the same number as frame_ after tap() returns. The order test relies on that for its
    // confirmed frame.
    stage_->tapCentre(button);
  }
  // A side button by its place counted from the bottom.
  static MenuButton* left(const PausePopup* popup, size_t fromBottom) {
    const auto& buttons = popup->getLeftButtons();
    // Null beyond the end, which tap() reports as a failure instead of reading past the list.
    return fromBottom < buttons.size() ? buttons[fromBottom] : nullptr;
  }
  static MenuButton* right(const PausePopup* popup) {
    return popup->getRightButtons().empty() ? nullptr : popup->getRightButtons().front();
  }
  static cocos2d::Scene* running() { return cocos2d::Director::getInstance()->getRunningScene(); }
  static bool onScreen(const PausePopup* popup) { return popup->getParent() != nullptr; }

  std::unique_ptr<RewardStage> stage_;
  TurnHandler* turnHandler_ = nullptr;
  std::vector<PausePopup*> held_;
  int frame_ = 0;
};

TEST_P(PausePopupTest, SurrenderIsOfferedOnlyInBattlesThatCanBeLost) {
  struct Case {
    const char* what;
    int mode;
    bool tutorial;
    bool surrender;
  };
  const Case cases[] = {
      {"single player", 0, false, true},
      {"tutorial", 0, true, false},
      {"pass and play", 2, false, false},
      {"online turn-based", 3, false, true},
      {"lobby", 6, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enterBattle(c.mode, -1, c.tutorial);
    PausePopup* popup = openPause();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->isSurrenderAllowed(), c.surrender);
    // Surrender is the third button from the bottom, so a page without it has two. The other tests
    // reach it as left(popup, 2).
    EXPECT_EQ(popup->getLeftButtons().size(), c.surrender ? 3u : 2u);
    ASSERT_EQ(popup->getRightButtons().size(), 1u);
    // The spread along the plate's side: the first one added stands lowest.
    for (size_t k = 1; k < popup->getLeftButtons().size(); ++k) {
      EXPECT_LT(left(popup, k - 1)->getPositionY(), left(popup, k)->getPositionY());
    }
    popup->dismiss();
    // Closing takes about 36 frames, so 40 make sure that the popup is gone before the next battle
    // starts.
    frames(40);
  }
}

TEST_P(PausePopupTest, ExitLeadsBackToTheMenuOfTheMode) {
  struct Case {
    const char* what;
    int mode;
    int levelId;
    bool sceneChanges;
    int faction;
  };
  // The last column is the faction the menu opens with: X gives 3, L gives 2 and another first
  // faction 0. The tutorial level gives 1 although its first faction is X, so the tutorial rule
  // goes before the faction.
  const Case cases[] = {
      {"single player, first player X", 0, kLevelFirstX, true, 3},
      {"single player, first player L", 0, kLevelFirstL, true, 2},
      {"single player, another first faction", 0, kLevelFirstN, true, 0},
      {"single player, tutorial level", 0, kLevelTutorial, true, 1},
      {"pass and play", 2, -1, true, 0},
      {"lobby", 6, -1, false, 0},
      {"another mode", kOtherMode, -1, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameScene* battle = enterBattle(c.mode, c.levelId);
    PausePopup* popup = openPause();
    ASSERT_NE(popup, nullptr);
    // The first tap opens the exit question and the second, on the single button left, confirms
    // it.
    tap(left(popup, 0));
    frames(30);
    ASSERT_EQ(popup->getLeftButtons().size(), 1u) << "the exit confirmation offers confirm only";
    tap(left(popup, 0));
    // Half a second is 30 frames: after 24 the menu must not be there yet, and after 24 + 16 = 40
    // it must.
    frames(24);
    EXPECT_EQ(dynamic_cast<LoadingSceneMenu*>(running()), nullptr) << "the fade takes half a second";
    frames(16);
    auto* menu = dynamic_cast<LoadingSceneMenu*>(running());
    if (!c.sceneChanges) {
      // The pointer is merely compared, and only where no scene change is expected, so a battle
      // that has been replaced is never read.
      EXPECT_EQ(running(), battle);
    } else {
      ASSERT_NE(menu, nullptr);
      EXPECT_EQ(menu->getGameMode(), c.mode);
      EXPECT_EQ(menu->getSelectedFaction(), c.faction);
    }
    EXPECT_FALSE(onScreen(popup));
  }
}

TEST_P(PausePopupTest, OpeningExitAndSurrenderTellTheMatchInOrder) {
  // 0.3 s at 60 frames a second, the length of one popup transition.
  const int seconds03 = 18;
  struct Case {
    const char* what;
    size_t leftFromBottom;  // On the main page; then confirm.
    std::vector<int> atOnce;
  };
  const Case cases[] = {
      {"exit", 0, {EVENT_POPUP_DISMISSED, EVENT_GAME_EXIT}},
      {"surrender", 2, {EVENT_POPUP_DISMISSED, EVENT_SURRENDER, EVENT_GAME_OVER}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enterBattle(kOtherMode);
    // Made before the popup so that the first events are caught as well. It reads frame_ through
    // the pointer and stamps each event with it.
    PopupEvents events(&frame_);
    PausePopup* popup = hold(PausePopup::create(false));
    ASSERT_NE(popup, nullptr);
    const int shown = frame_;
    popup->show(false);
    frames(30);
    ASSERT_GE(events.seen.size(), 3u);
    EXPECT_EQ(events.events(), (std::vector<int>{EVENT_GAME_PAUSED, EVENT_POPUP_SHOWN, EVENT_POPUP_OPENED}));
    // The shown event falls in the very frame of show(), the opened event one transition later,
    // give or take two frames.
    EXPECT_EQ(events.seen[1].frame, shown);
    EXPECT_NEAR(events.seen[2].frame - shown, seconds03, 2);

    // Drops the three opening events, so the indices below count from the confirmation.
    events.seen.clear();
    tap(left(popup, c.leftFromBottom));
    frames(30);
    tap(left(popup, 0));
    const int confirmed = frame_;
    frames(60);
    std::vector<int> expected = c.atOnce;
    // The dismissed event comes twice, once at the confirmation and once when the popup itself
    // closes. Exit thus yields five events and surrender six.
    for (int tail : {EVENT_POPUP_DISMISSED, EVENT_GAME_UNPAUSED, EVENT_POPUP_REMOVED}) expected.push_back(tail);
    ASSERT_EQ(events.events(), expected);
    for (size_t k = 0; k < c.atOnce.size(); ++k) EXPECT_EQ(events.seen[k].frame, confirmed) << k;
    // The closing events start at index 2 for exit and 3 for surrender. The second dismissal comes
    // about 18 frames after the confirmation, and unpause and removal share a frame at about 36.
    const size_t tail = c.atOnce.size();
    EXPECT_NEAR(events.seen[tail].frame - confirmed, seconds03, 2);
    EXPECT_NEAR(events.seen[tail + 1].frame - confirmed, 2 * seconds03, 3);
    EXPECT_EQ(events.seen[tail + 2].frame, events.seen[tail + 1].frame);
    EXPECT_FALSE(onScreen(popup));
  }
}

TEST_P(PausePopupTest, BackKeyClosesTheMainPageAndReturnsFromTheOthers) {
  enterBattle(0);
  PausePopup* popup = openPause();
  ASSERT_NE(popup, nullptr);
  cocos2d::Node* main = popup->getCurrentContentNode();
  // By place from the bottom: 0 is exit, 1 the settings and 2 surrender.
  for (size_t page : {0u, 1u, 2u}) {
    SCOPED_TRACE(page);
    tap(left(popup, page));
    frames(30);
    ASSERT_NE(popup->getCurrentContentNode(), main);
    if (page == 1) {
      EXPECT_NE(dynamic_cast<BasicSettingsNode*>(popup->getCurrentContentNode()), nullptr);
    }
    EXPECT_TRUE(NotificationManager::sharedInstance()->handleBackKey());
    frames(30);
    EXPECT_TRUE(onScreen(popup));
    // Read anew, because the main page shown after the return need not be the same node as before;
    // the next round compares with this one.
    main = popup->getCurrentContentNode();
    EXPECT_EQ(main, popup->getMainContentNode());
    EXPECT_EQ(popup->getSettingsNode(), nullptr);
    EXPECT_EQ(popup->getLeftButtons().size(), 3u) << "the main page's buttons are back";
  }
  EXPECT_TRUE(NotificationManager::sharedInstance()->handleBackKey());
  frames(40);
  EXPECT_FALSE(onScreen(popup)) << "the battle resumes";
}

// Escape at every frame while the exit or surrender page comes in: the back key either closes
// the menu (the main page was still up) or brings the main page back with exactly its buttons;
// a confirm button never stands without its question.
TEST_P(PausePopupTest, TheBackKeyDuringAPageChangeNeverLeavesAConfirmWithoutItsQuestion) {
  enterBattle(0);
  const int window = 18;  // 0.3 s
  for (size_t page : {0u, 2u}) {
    // Frames 0 to 18 inclusive give 19 moments for each page, each with a fresh popup over the
    // same battle.
    for (int k = 0; k <= window; ++k) {
      SCOPED_TRACE((page == 0 ? "exit page, frame " : "surrender page, frame ") + std::to_string(k));
      PausePopup* popup = openPause();
      ASSERT_NE(popup, nullptr);
      tap(left(popup, page));
      frames(k);
      EXPECT_TRUE(NotificationManager::sharedInstance()->handleBackKey());
      // Covers the longer outcome, a full close of about 36 frames, so the popup is at rest in
      // either case when it is looked at.
      frames(40);
      if (onScreen(popup)) {
        EXPECT_EQ(popup->getCurrentContentNode(), popup->getMainContentNode());
        EXPECT_EQ(popup->getLeftButtons().size(), 3u);
        EXPECT_EQ(popup->getRightButtons().size(), 1u);
        for (const auto* side : {&popup->getLeftButtons(), &popup->getRightButtons()}) {
          for (MenuButton* button : *side) EXPECT_TRUE(button->isVisible());
        }
        // Only a popup that returned to its main page is still up here; it has to be closed before
        // the next round opens another.
        popup->dismiss();
        frames(40);
      }
      EXPECT_FALSE(onScreen(popup));
    }
  }
}

TEST_P(PausePopupTest, SurrenderOnlineWithoutALocalPlayerLeavesLikeExit) {
  GameScene* battle = enterBattle(3);
  // The precondition of the case: with no profile player there is nobody to surrender for, and the
  // events must be those of an exit.
  ASSERT_EQ(battle->getProfilePlayer(), nullptr);
  PopupEvents events(&frame_);
  PausePopup* popup = openPause();
  ASSERT_NE(popup, nullptr);
  tap(left(popup, 2));
  frames(30);
  tap(left(popup, 0));
  // Polled frame by frame, as the loading scene is replaced by the menus soon after and a fixed
  // wait could miss it.
  auto* menu = menuWithin(60);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->getGameMode(), 3);
  EXPECT_EQ(menu->getSelectedFaction(), 0);
  // The popup goes with the battle it covered.
  frames(60);
  // The first three events come from opening the menu, the other five from leaving. They match the
  // exit sequence, with the game exit event where surrender would have its own two.
  EXPECT_EQ(events.events(), (std::vector<int>{EVENT_GAME_PAUSED, EVENT_POPUP_SHOWN, EVENT_POPUP_OPENED,
                                               EVENT_POPUP_DISMISSED, EVENT_GAME_EXIT, EVENT_POPUP_DISMISSED,
                                               EVENT_GAME_UNPAUSED, EVENT_POPUP_REMOVED}));
  for (const PopupEvents::Seen& seen : events.seen) {
    EXPECT_NE(seen.event, EVENT_SURRENDER);
  }
}

TEST_P(PausePopupTest, ExitFromAnOnlineMatchSendsTheTurnUnlessTheMatchIsOver) {
  const char* const kMatchId = "pause-match";
  struct Case {
    const char* what;
    int gameState;
    size_t sent;
  };
  const Case cases[] = {
      {"running", 1, 1u},
      {"completed", qzutil::TurnbasedMatch::kGameStateCompleted, 0u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One service per case: the completed match expects no turn at all, so the one sent by the
    // running match must not carry over.
    battlefield::FakeMatchService service;
    GameScene* battle = enterBattle(3);
    // Looked at after the menus replaced it.
    battle->retain();
    battle->setTBMPMatchData(battlefield::FakeMatchService::describeMatch(kMatchId, {"me", "rival"}, 1, c.gameState));
    turnHandler_ = TurnHandler::createWithPlayers(battle, {});
    // An own reference, because the handler is still used below after it has been taken off the
    // battle.
    turnHandler_->retain();
    battle->setTurnHandler(turnHandler_);
    // The temporary stream closes at the end of the statement, so the savegame is completely on
    // disk before the exit looks for a turn to send.
    std::ofstream(dunefront::Utility::getTBMPSavegameFilepath(kMatchId), std::ios::binary) << "turn";
    PausePopup* popup = openPause();
    ASSERT_NE(popup, nullptr);
    tap(left(popup, 0));
    frames(30);
    tap(left(popup, 0));
    // Three frames are far fewer than the fade needs, so the turn must go out at the confirmation
    // and not with the scene change.
    frames(3);
    ASSERT_EQ(battlefield::FakeMatchService::sentTurns().size(), c.sent);
    if (c.sent > 0) {
      EXPECT_EQ(battlefield::FakeMatchService::sentTurns()[0].matchId, kMatchId);
      // The turn passes to the other participant of the two, not back to the player who leaves.
      EXPECT_EQ(battlefield::FakeMatchService::sentTurns()[0].participantId, "rival");
    }
    EXPECT_NE(menuWithin(60), nullptr);
    battle->setTurnHandler(nullptr);
    // Off the match service's delegate list before the scene it points at goes.
    turnHandler_->disable();
    turnHandler_->release();
    // Cleared so that TearDown does not release the handler a second time.
    turnHandler_ = nullptr;
    battle->release();
    // Removed so that the next case starts without the savegame of this one, as both use the same
    // match id.
    dunefront::Utility::removeTBMPSavegame(kMatchId);
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, PausePopupTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
