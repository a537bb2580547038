// An online match of two seats on this machine through the local match service: it ends by the
// game's own game-over handling on the result screen, whose menu button leads through the menu
// loading scene to the main menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MatchRun.h"
#include "WatchWindow.h"
#include "WritableDir.h"
#include "base/Director.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gamedata/PlayerProfile.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "headless/HeadlessDriver.h"
#include "matches/LocalMatchService.h"
#include "qzinternal/BackendTypeRegistration.h"
#include "qzinternal/ManagerConfiguration.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzinternal/PluginConfiguration.h"
#include "qzinternal/manager/BackendRegistry.h"
#include "qzutil/Framework.h"
#include "qzutil/Language.h"
#include "qzutil/LanguageParserOSXStrings.h"
#include "qzutil/SpriteSheetParser.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/TurnbasedMatch.h"
#include "scenes/LoadingSceneMenu.h"
#include "scenes/MainMenu.h"
#include "scenes/MultiplayerEndScene.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "wrapper/UserDefaults.h"
#include "wrapper/WrapperHooks.h"

namespace {

// The first of the shipped maps for two.
constexpr int kMap = 342926;

// Won or lost by this device's side.
class MultiplayerEndSceneMatchTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    dfplatform::UserDefaults::resetStandard();
    dfplatform::UserDefaults::standard().setString("standin.multiplayer.service", "localmatch");
    dfplatform::WrapperHooks::setMainQueue(
        [](std::function<void()> function) { qzutil::Framework::runOnGLThread(std::move(function)); });
    dfplatform::LocalMatchService::resetShared();
    qzinternal::NativeMessageHandler::startup();
    qzinternal::installConfigurationReaders();
    qzbridge::registerBackendClasses();
    qzinternal::registerBackendTypes(qzinternal::backendTypeRegistrations());
    savedProfile_ = std::make_unique<dunefront::PlayerProfile>(*dunefront::PlayerProfile::sharedInstance());
  }
  void TearDown() override {
    qzutil::MultiplayerManager::purgeInstance();
    if (match_) match_->release();
    *dunefront::PlayerProfile::sharedInstance() = *savedProfile_;
    qzinternal::installConfigurationReaders();
    dfplatform::LocalMatchService::resetShared();
    dfplatform::WrapperHooks::reset();
    dfplatform::UserDefaults::resetStandard();
  }

  // Seat 0 signs in on this device and starts a match; the service answers a frame later.
  void startMatchAtTheService() {
    cocos2d::HeadlessDriver driver(480, 320);
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
    qzutil::MultiplayerManager* manager = qzutil::MultiplayerManager::sharedInstance();
    manager->init();
    ASSERT_EQ(manager->getModuleType(""), "localmatch");
    manager->login("");
    driver.step(3);
    ASSERT_NE(manager->getActivePlayer(""), nullptr);
    dunefront::PlayerProfile::sharedInstance()->onLoginSuccess(manager->getActivePlayer("")->getPlayerIdentifier());
    manager->startTurnBasedGame(true, 1, 1, 1, 7, "");
    driver.step(3);
    match_ = manager->getMatch(dfplatform::LocalMatchService::shared().pending());
    ASSERT_NE(match_, nullptr);
    match_->retain();
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
  }

  cocos2d::Scene* running() const { return cocos2d::Director::getInstance()->getRunningScene(); }
  static void tap(cocos2d::HeadlessDriver* driver, cocos2d::Node* node) {
    const cocos2d::Size size = node->getContentSize();
    const cocos2d::Vec2 world = node->convertToWorldSpace(cocos2d::Vec2(size.width / 2, size.height / 2));
    const float height = cocos2d::Director::getInstance()->getWinSize().height;
    const cocos2d::Vec2 frame = driver->viewToFrame(cocos2d::Vec2(world.x, height - world.y));
    driver->tap(frame.x, frame.y);
  }

  dftest::WritableDir data_;
  std::unique_ptr<dunefront::PlayerProfile> savedProfile_;
  qzutil::TurnbasedMatch* match_ = nullptr;
};

// With DF_MPEND_CAPTURES naming a folder (and DF_MPEND_CAPTURES_HD=1 for 960 x 640), the match
// plays in a window and the steps are captured there.
TEST_P(MultiplayerEndSceneMatchTest, TheMatchEndsOnTheResultScreenAndItsMenuButtonLeadsToTheMainMenu) {
  const bool won = GetParam();
  startMatchAtTheService();
  ASSERT_NE(match_, nullptr);
  const int goldBefore = dunefront::PlayerProfile::sharedInstance()->getGold();
  e2e::MatchOptions options;
  options.levelId = kMap;
  options.gameMode = dunefront::GAME_MODE_ONLINE_TURN_BASED;
  options.match = match_;
  options.faction = 1;
  // Both seats are people's: each side plays for its participant of the match.
  options.sides = {GameScene::Side::Human, GameScene::Side::Human};
  e2e::WatchedCaptures captures("DF_MPEND_CAPTURES", won ? "100-won" : "100-lost");
  ASSERT_TRUE(captures.open("online result", options));
  e2e::MatchRun run(options);
  ASSERT_TRUE(run.start());
  cocos2d::HeadlessDriver* driver = run.driver();
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
  // The loading picture and the texts are what the game's start-up keeps for the whole run.
  ASSERT_TRUE(qzutil::SpriteSheetParser::loadSpriteSheet("gfx/LoadingScreen", 0));
  qzutil::LanguageParserOSXStrings parser;
  qzutil::Language::setup(&parser, "l10n", qzutil::Locale::ENGLISH);
  driver->step(5);
  captures.capture("match-infobar");
  // From here on, the way from the match's end to the main menu.
  driver->clearLog();

  Player* local = run.match()->getProfilePlayer();
  ASSERT_NE(local, nullptr) << "seat 0 is this device's side";
  Player* winner = won ? local : local->getOpponent();
  // What the two sides' purchases put into the pot over the match.
  run.match()->incPrizePool(49.5f - run.match()->getPrizePool());
  GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_GAME_OVER, 1, 0, winner));
  ASSERT_TRUE(driver->runUntil([&] { return dynamic_cast<MultiplayerEndScene*>(running()) != nullptr; }, 120));
  auto* screen = static_cast<MultiplayerEndScene*>(running());
  EXPECT_EQ(screen->isWon(), won);
  EXPECT_EQ(screen->getMatch(), match_);
  if (won) {
    EXPECT_EQ(dunefront::PlayerProfile::sharedInstance()->getGold(), goldBefore + 50);
  } else {
    EXPECT_EQ(dunefront::PlayerProfile::sharedInstance()->getGold(), goldBefore);
  }

  ASSERT_TRUE(driver->runUntil([&] { return screen->isIntroStarted(); }, 120));
  driver->step(84);  // 1.4 s: the prize bursts and flies
  captures.capture("mid-intro");
  // The service reports the finished match, which offers a rematch to either side.
  ASSERT_TRUE(driver->runUntil(
      [&] { return won ? screen->getReplayButton() != nullptr : screen->getRematchButton() != nullptr; }, 60));
  EXPECT_TRUE(qzutil::MultiplayerManager::sharedInstance()->canRematch(match_->getMatchIdentifier(), ""));
  ASSERT_TRUE(driver->runUntil([&] { return screen->getMenuButton()->getIsEnabled(); }, 60 * 6));
  driver->step(60);
  captures.capture("at-rest");
  tap(driver, screen->getMenuButton());
  ASSERT_TRUE(driver->runUntil([&] { return dynamic_cast<LoadingSceneMenu*>(running()) != nullptr; }, 120));
  EXPECT_TRUE(static_cast<LoadingSceneMenu*>(running())->isFromMultiplayerEndScene());
  ASSERT_TRUE(driver->runUntil([&] { return dynamic_cast<MainMenu*>(running()) != nullptr; }, 60 * 10));
  // The shutter panels' exit uncovers a still menu background; its tank sound belongs to the
  // menu sounds, which load only after this screen, so nothing may look for it here.
  EXPECT_EQ(run.errorLines(), std::vector<std::string>{});
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
  qzutil::Language::setup(nullptr, "", qzutil::Locale::ENGLISH);
}

INSTANTIATE_TEST_SUITE_P(Sides, MultiplayerEndSceneMatchTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Won" : "Lost"; });

}  // namespace
