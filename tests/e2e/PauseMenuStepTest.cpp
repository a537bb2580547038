// A person pauses a match on the shipped level: the HUD's pause button opens the menu, the
// options page's music slider is dragged, back to the main page, then out of the battle to the
// menus' loading scene; a second match is given up and goes down the game-over path.
//
// Headless in the suite. With DF_PAUSE_CAPTURE naming a folder the same input plays in a window
// (480x320, or 960x640 with DF_PAUSE_CAPTURE_HD=1) and each page is saved there as a PNG:
//   DF_PAUSE_CAPTURE=/tmp/pause SDL_VIDEODRIVER=x11 xvfb-run match_e2e_tests --gtest_filter='PauseMenu*'
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MatchRun.h"
#include "MissionPlay.h"
#include "WatchWindow.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BackgroundMap/HexMap.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/IGameEventReceiver.h"
#include "gameevents/PlayerMessage.h"
#include "gameobjects/player/Player.h"
#include "headless/HeadlessDriver.h"
#include "qzutil/SpriteSheetParser.h"
#include "platform/FileUtils.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingSceneMenu.h"
#include "ui/GlobalHud.h"
#include "ui/NotificationManager.h"
#include "ui/RessourceBar.h"
#include "ui/TouchNode.h"
#include "ui/VolumeSlider.h"
#include "ui/buttons/MenuButton.h"
#include "ui/popups/PausePopup.h"
#include "ui/popups/Popup.h"
#include "ui/popups/nodes/BasicSettingsNode.h"

namespace {

// The end of the battle as the match hears it.
struct EndSpy : IGameEventReceiver {
  EndSpy() {
    for (GameEvent event : {EVENT_SURRENDER, EVENT_GAME_OVER, EVENT_GAME_EXIT}) {
      GameEventDispatcher::sharedInstance()->registerEventReceiver(this, event, 0);
    }
  }
  ~EndSpy() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  void handleEvent(const Message& message) override {
    events.push_back(message.getEventID());
    if (const auto* player = dynamic_cast<const PlayerMessage*>(&message)) surrendered = player->getPlayer();
  }
  std::vector<int> events;
  Player* surrendered = nullptr;
};

class PauseMenuStepTest : public ::testing::Test {
 protected:
  // The texts a person reads, in English.
  static void SetUpTestSuite() { MissionPlay::loadEnglishTexts(); }
  static void TearDownTestSuite() { MissionPlay::unloadTexts(); }

  void SetUp() override {
    e2e::MatchOptions options;
    options.levelId = 90001;
    options.gameMode = dunefront::GAME_MODE_SINGLE_PLAYER;
    options.sides = {GameScene::Side::Human, GameScene::Side::Computer};
    ASSERT_TRUE(watch_.open("pause step", options));
    run_ = std::make_unique<e2e::MatchRun>(options);
    ASSERT_TRUE(run_->start());
    ASSERT_TRUE(qzutil::SpriteSheetParser::loadSpriteSheet("gfx/hud_Global", 0));
    driver()->runUntil([] { return !dunefront::Utility::isUIBlocked(); }, 600);
    seconds(1.0f);
  }
  void TearDown() override { run_.reset(); }

  // In a window only: the page as drawn now.
  void capture(const std::string& page) { EXPECT_TRUE(watch_.capture(page)); }

  cocos2d::HeadlessDriver* driver() const { return run_->driver(); }
  void seconds(float s) { driver()->step(static_cast<int>(s / cocos2d::HeadlessDriver::DEFAULT_DT + 0.5f)); }
  cocos2d::Vec2 frameOf(const cocos2d::Node* node, const cocos2d::Vec2& inNode) const {
    const cocos2d::Vec2 world = node->convertToWorldSpace(inNode);
    const float height = cocos2d::Director::getInstance()->getWinSize().height;
    return driver()->viewToFrame(cocos2d::Vec2(world.x, height - world.y));
  }
  void tap(const cocos2d::Node* node) {
    ASSERT_NE(node, nullptr);
    const cocos2d::Vec2 at = frameOf(node, {node->getContentSize().width / 2, node->getContentSize().height / 2});
    driver()->tap(at.x, at.y);
    driver()->step();
  }
  PausePopup* pause() {
    GlobalHud* hud = GameScene::getGlobalHud();
    if (hud == nullptr) return nullptr;
    tap(hud->getMenuButton());
    seconds(0.6f);
    return dynamic_cast<PausePopup*>(NotificationManager::sharedInstance()->getTopPopup());
  }
  // A side button by its place counted from the bottom, then the page's time to settle.
  void pressLeft(PausePopup* popup, size_t fromBottom) {
    ASSERT_LT(fromBottom, popup->getLeftButtons().size());
    tap(popup->getLeftButtons()[fromBottom]);
    seconds(0.6f);
  }

  std::unique_ptr<e2e::MatchRun> run_;
  e2e::WatchedCaptures watch_{"DF_PAUSE_CAPTURE", "pause-step"};
};

TEST_F(PauseMenuStepTest, OptionsThenExitLeadToTheMenus) {
  PausePopup* popup = pause();
  ASSERT_NE(popup, nullptr);
  capture("main");
  pressLeft(popup, 1);
  capture("options");
  auto* settings = dynamic_cast<BasicSettingsNode*>(popup->getCurrentContentNode());
  ASSERT_NE(settings, nullptr);
  ASSERT_FALSE(settings->getSliders().empty());
  VolumeSlider* music = settings->getSliders().front();
  const float before = music->getCurrentValue();
  const cocos2d::Sprite* knob = music->getKnob();
  ASSERT_NE(knob, nullptr);
  const cocos2d::Vec2 centre(knob->getContentSize().width / 2, knob->getContentSize().height / 2);
  const cocos2d::Vec2 from = frameOf(knob, centre);
  const cocos2d::Vec2 to = frameOf(knob, centre - cocos2d::Vec2(60.0f, 0.0f));
  driver()->touchBegan(0, from.x, from.y);
  driver()->step();
  for (int k = 1; k <= 6; ++k) {
    driver()->touchMoved(0, from.x + (to.x - from.x) * static_cast<float>(k) / 6.0f, from.y);
    driver()->step();
  }
  driver()->touchEnded(0, to.x, to.y);
  driver()->step();
  EXPECT_LT(music->getCurrentValue(), before);
  EXPECT_FLOAT_EQ(dunefront::PlayerProfile::sharedInstance()->getMusicVolume(), music->getCurrentValue());

  ASSERT_EQ(popup->getRightButtons().size(), 1u);
  tap(popup->getRightButtons().front());
  seconds(0.6f);
  EXPECT_EQ(popup->getCurrentContentNode(), popup->getMainContentNode());

  EndSpy spy;
  pressLeft(popup, 0);
  capture("exit");
  // The question says what leaving does: the match is kept, to be continued.
  auto* question = dynamic_cast<cocos2d::Label*>(popup->getCurrentContentNode());
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->getString().find("lost"), std::string::npos) << question->getString();
  EXPECT_NE(question->getString().find("continue"), std::string::npos) << question->getString();
  // Inside the plate, which leaves an eighth of the window free on each side, not on one line
  // across it.
  const cocos2d::Rect box = question->getBoundingBox();
  const cocos2d::Vec2 left = question->getParent()->convertToWorldSpace(cocos2d::Vec2(box.getMinX(), box.getMinY()));
  const cocos2d::Vec2 right = question->getParent()->convertToWorldSpace(cocos2d::Vec2(box.getMaxX(), box.getMinY()));
  const float win = cocos2d::Director::getInstance()->getWinSize().width;
  EXPECT_GE(left.x, win / 8) << question->getString();
  EXPECT_LE(right.x, win * 7 / 8) << question->getString();
  const std::string savegame = GameScene::getSavegamePath(90001, 0);
  cocos2d::FileUtils::getInstance()->removeFile(savegame);
  pressLeft(popup, 0);
  // After the half-second fade; the menu loading scene moves on once it has loaded, so it is
  // caught while it runs.
  LoadingSceneMenu* menu = nullptr;
  for (int frame = 0; frame < 120 && menu == nullptr; ++frame) {
    driver()->step(1);
    menu = dynamic_cast<LoadingSceneMenu*>(cocos2d::Director::getInstance()->getRunningScene());
  }
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->getGameMode(), dunefront::GAME_MODE_SINGLE_PLAYER);
  EXPECT_EQ(spy.events, std::vector<int>{EVENT_GAME_EXIT});
  EXPECT_TRUE(cocos2d::FileUtils::getInstance()->isFileExist(savegame)) << "leaving kept no match to continue";
}

TEST_F(PauseMenuStepTest, SurrenderEndsTheMatchAsLost) {
  PausePopup* popup = pause();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->isSurrenderAllowed());
  ASSERT_EQ(popup->getLeftButtons().size(), 3u);
  ASSERT_NE(HexMap::currentMap, nullptr);
  Player* active = dynamic_cast<Player*>(HexMap::currentMap->getContext()->get("active.player"));
  EndSpy spy;
  pressLeft(popup, 2);
  pressLeft(popup, 0);
  seconds(1.0f);
  ASSERT_GE(spy.events.size(), 2u);
  EXPECT_EQ(spy.events[0], EVENT_SURRENDER);
  EXPECT_EQ(spy.events[1], EVENT_GAME_OVER);
  EXPECT_EQ(spy.surrendered, active);
  EXPECT_NE(active, nullptr);
  EXPECT_TRUE(run_->gameOver());
}

// Escape on a popup as on its cancel button: the shop question from the gold bar (a cancel button
// and nothing else to answer) closes and the match goes on; the pause menu goes back to the match.
TEST_F(PauseMenuStepTest, EscapeCancelsTheTopmostPopup) {
  using Key = cocos2d::EventKeyboard::KeyCode;
  GlobalHud* hud = GameScene::getGlobalHud();
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(hud->getResourceBar(), nullptr);
  NotificationManager* popups = NotificationManager::sharedInstance();
  struct Case {
    const char* what;
    std::function<Popup*()> open;
  };
  const std::vector<Case> cases{
      {"the shop question",
       [&] {
         tap(hud->getResourceBar()->getGoldPanel());
         seconds(0.6f);
         return popups->getTopPopup();
       }},
      {"the pause menu", [&]() -> Popup* { return pause(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Popup* popup = c.open();
    ASSERT_NE(popup, nullptr);
    driver()->keyPress(Key::KEY_ESCAPE);
    seconds(1.0f);
    EXPECT_EQ(popups->getTopPopup(), nullptr);
    EXPECT_NE(dynamic_cast<GameScene*>(cocos2d::Director::getInstance()->getRunningScene()), nullptr);
    EXPECT_FALSE(run_->gameOver());
  }
}

}  // namespace
