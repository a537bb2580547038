/*
 * Drives the main menu from its entry through its intro, mode buttons, popups, online submenu and
 * game centre strip, and checks what is shown and whether input is blocked at given moments of
 * simulated time. A test builds a MenuStage, puts the shared profile into a known state, creates a
 * menu and makes it the running scene; the profile comes before the menu because a due reward or
 * an unasked name changes how the menu behaves. The block count, the profile and the notification
 * manager are shared state, which is why several tests check that the count returns to zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "2d/Transition.h"
#include "AppDelegate.h"
#include "MenuStage.h"
#include "base/Director.h"
#include "base/EventKeyboard.h"
#include "gamedata/GameMode.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/ProfileEnvironment.h"
#include "gamedata/Utility.h"
#include "platform/FileUtils.h"
#include "platforms/mobile/scenes/MainMenuMobile.h"
#include "platforms/mobile/ui/FoldingMenu.h"
#include "scenes/MainMenu.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneLocalMP.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneSP.h"
#include "ui/MenuBackground.h"
#include "ui/NotificationManager.h"
#include "ui/buttons/MainMenuButton.h"
#include "ui/popups/Popup.h"
#include "ui/popups/RenamePlayerPopup.h"
#include "wrapper/UserDefaults.h"

namespace {

using dunefront::PlayerProfile;
using dunefront::Utility;
using menustage::MenuStage;

// Returns the singleton by reference, so an assignment through it replaces the profile's contents
// in place and other users of the shared instance see the new state.
PlayerProfile& profile() { return *PlayerProfile::sharedInstance(); }

// The touch-device menu with the online button this configuration leaves out, and a side inset
// of the test's choosing.
class OnlineMenu : public MainMenuMobile {
 public:
  static OnlineMenu* create(bool skipIntro, bool ownBackground, float inset = 0.0f, bool online = true) {
    auto* menu = new OnlineMenu();
    // Set before initMobileMenu(), because the layout made there asks sideInset(); a value stored
    // later would leave the columns placed for an inset of zero.
    menu->inset_ = inset;
    menu->online_ = online;
    if (!menu->initMobileMenu(false, skipIntro, ownBackground)) {
      delete menu;
      return nullptr;
    }
    menu->autorelease();
    return menu;
  }

 protected:
  float sideInset() const override { return inset_; }

 private:
  OnlineMenu() = default;

  float inset_ = 0.0f;
  bool online_ = true;

 public:
  // Lays the online button out under pass-and-play once the menu is built.
  void addOnlineButton() {
    MainMenuButton* button = MainMenuButton::createMainMenuButton("Online", "IconMultiPlayer", this,
                                                                  [this](MenuButton* b) { openTBMPMenu(b); });
    // Read once, at the moment of the call: the button is put 50 points below wherever
    // pass-and-play stands then, and this line does not tie it to later moves.
    button->setPosition(getPassAndPlayButton()->getPosition() - cocos2d::Vec2(0.0f, 50.0f));
    addChild(button, 9);
    setOnlineButton(button);
  }
};

// Not hidden behind a daily reward or the rename prompt unless a test asks for them.
void settledProfile() {
  // Marks the name question as already asked and the daily reward as just taken. Otherwise the
  // first mode tap would open the prompt, or the reward popup would come up a second after the
  // transition and hold the input block.
  profile().setRenameShown(true);
  profile().updateLastDailyRewardTime();
}

template <typename Menu>
Menu* run(MenuStage& stage, Menu* menu) {
  // The director swaps scenes at the next frame, so one step is needed before the menu is running.
  // The menu is returned to let creation and start stand in one expression.
  cocos2d::Director::getInstance()->replaceScene(menu);
  stage.ui().step();
  return menu;
}

float secondsUntil(MenuStage& stage, const std::function<bool()>& done, float limit = 4.0f) {
  float t = 0.0f;
  // The condition is tested before a step, so one that already holds gives 0. If it never comes
  // true the loop ends at the limit and returns about that value, which callers notice when they
  // compare it with the expected time.
  while (!done() && t < limit) {
    stage.ui().step();
    t += cocos2d::HeadlessDriver::DEFAULT_DT;
  }
  return t;
}

TEST(MainMenuSceneTest, InputIsBlockedUntilOneAndAHalfSecondsAfterTheTransition) {
  MenuStage stage;
  settledProfile();
  MainMenu* menu = MainMenu::create(false, false, true);
  ASSERT_NE(menu, nullptr);
  // The factory hands out the touch-device menu in this configuration. Other tests rely on that
  // when they static_cast its result.
  ASSERT_NE(dynamic_cast<MainMenuMobile*>(menu), nullptr);
  ASSERT_NE(menu->getBackground(), nullptr);
  run(stage, menu);
  EXPECT_TRUE(menu->isTransitionFinished());
  EXPECT_TRUE(Utility::isUIBlocked());
  const float unblocked = secondsUntil(stage, [] { return !Utility::isUIBlocked(); });
  EXPECT_NEAR(unblocked, MainMenu::kEnableDelay, 0.05f);
  // Stricter than asking whether the UI is blocked: the entry's block must be returned exactly
  // once, with nothing left over and nothing taken off twice.
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
}

TEST(MainMenuSceneTest, AMenuLeftBeforeItsUnblockingGivesTheInputBack) {
  MenuStage stage;
  settledProfile();
  run(stage, MainMenu::create(false, false, true));
  stage.seconds(0.5f);
  ASSERT_TRUE(Utility::isUIBlocked());
  // Leaves one second before the menu would unblock by itself. The departing menu has to return
  // its block, or the next scene would stay deaf to input for good.
  cocos2d::Director::getInstance()->replaceScene(cocos2d::Scene::create());
  stage.ui().step(2);
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
}

TEST(MainMenuSceneTest, SkippingTheIntroShowsOnlyLogoAndCampaignDuringTheTransition) {
  MenuStage stage;
  settledProfile();
  auto* menu = static_cast<MainMenuMobile*>(MainMenu::create(true, true, true));
  ASSERT_NE(menu, nullptr);
  // Wrapped in a transition here instead of going through run(), as the point is what the menu
  // does while the fade is still under way.
  cocos2d::Director::getInstance()->replaceScene(cocos2d::TransitionFade::create(0.5f, menu));
  stage.ui().step();
  // The limit of 0.45 s ends the wait inside the 0.5 s transition, so the checks that follow still
  // see the menu before its transition has finished.
  const float unblocked = secondsUntil(stage, [] { return !Utility::isUIBlocked(); }, 0.45f);
  EXPECT_NEAR(unblocked, MainMenu::kSkipEnableDelay, 0.05f);
  EXPECT_FALSE(menu->isTransitionFinished());
  EXPECT_EQ(menu->getLogo()->getOpacity(), 255);
  EXPECT_EQ(menu->getCampaignButton()->getOpacity(), 255);
  // The cast gives the braced list a single element type. The getters return different button
  // classes, and the loop's list cannot be deduced from mixed pointer types.
  for (MenuButtonSprite* hidden : {static_cast<MenuButtonSprite*>(menu->getPassAndPlayButton()),
                                   menu->getFacebookButton(), menu->getSettingsButton()}) {
    EXPECT_EQ(hidden->getOpacity(), 0);
  }
  // After the transition the whole intro runs and the menu answers at once.
  stage.seconds(0.5f);
  EXPECT_TRUE(menu->isTransitionFinished());
  EXPECT_FALSE(Utility::isUIBlocked());
  stage.seconds(2.0f);
  EXPECT_EQ(menu->getSettingsButton()->getOpacity(), 255);
}

// One side inset and the x the left column should get for it, which is the larger of the inset and
// 10: insets of 0 and 6 both give 10, while 24 gives 24. The right column has no such minimum and
// stands at the window width less the inset.
struct InsetCase {
  float inset;
  float socialX;
};

class MainMenuLayoutTest : public ::testing::TestWithParam<dftest::FrameSize> {};

TEST_P(MainMenuLayoutTest, ColumnsKeepToTheInsetAndModeButtonsToTheirShare) {
  MenuStage stage(GetParam().width, GetParam().height);
  settledProfile();
  const cocos2d::Size win = cocos2d::Director::getInstance()->getVisibleSize();
  for (const InsetCase& c : {InsetCase{0.0f, 10.0f}, InsetCase{6.0f, 10.0f}, InsetCase{24.0f, 24.0f}}) {
    SCOPED_TRACE(c.inset);
    // The menu is never run here. Positions can be read straight after creation because the layout
    // is done by then, and the intro that shifts the mode buttons has not begun.
    OnlineMenu* menu = OnlineMenu::create(false, false, c.inset);
    ASSERT_NE(menu, nullptr);
    for (MenuButtonSprite* social : {menu->getFacebookButton(), menu->getYoutubeButton(), menu->getInstagramButton()}) {
      EXPECT_FLOAT_EQ(social->getPositionX(), c.socialX);
    }
    for (MenuButtonSprite* option : {menu->getGameCenterButton(), menu->getSettingsButton(), menu->getInfoButton()}) {
      EXPECT_FLOAT_EQ(option->getPositionX(), win.width - c.inset);
    }
    // Stacked downwards from the top edge, one button height apart less a point of overlap.
    const float h = menu->getFacebookButton()->getContentSize().height;
    // The first slot below the top margin of 10. In a window 320 high with buttons 41 high this is
    // 320 - 10 - 40 + 20.5 = 290.5, and the next slot lies 40 lower.
    EXPECT_FLOAT_EQ(menu->getFacebookButton()->getPositionY(), win.height - 10.0f - (h - 1.0f) + h / 2.0f);
    EXPECT_FLOAT_EQ(menu->getYoutubeButton()->getPositionY() - menu->getInstagramButton()->getPositionY(), h - 1.0f);
    EXPECT_FLOAT_EQ(menu->getCampaignButton()->getPositionX(), 0.5f * win.width);
    EXPECT_NEAR(menu->getCampaignButton()->getPositionY(), 0.437f * win.height, 0.001f * win.height);
    EXPECT_NEAR(menu->getPassAndPlayButton()->getPositionY(), 0.254f * win.height, 0.001f);
  }
}

// A window dragged wider or narrower, or switched to full screen, lays the menu out again: the
// columns keep to the new corners, the mode buttons to the middle, the desert to the width.
TEST(MainMenuSceneTest, AResizedWindowLaysTheMenuOutForItsNewFrame) {
  MenuStage stage(960, 640);
  settledProfile();
  AppDelegate::forwardWindowResizes();
  auto* menu = static_cast<MainMenuMobile*>(MainMenu::create(false, true, true));
  ASSERT_NE(menu, nullptr);
  run(stage, menu);
  stage.seconds(2.0f);
  // One menu goes through the three sizes in turn, both growing and shrinking, so a layout that
  // builds on the previous positions instead of the new window would drift and fail.
  for (const dftest::FrameSize frame : {dftest::FrameSize{1920, 1080}, dftest::FrameSize{1296, 864},
                                        dftest::FrameSize{480, 320}}) {
    SCOPED_TRACE(frame.width);
    stage.ui().driver().resize(static_cast<int>(frame.width), static_cast<int>(frame.height));
    stage.ui().step(2);
    const cocos2d::Size win = cocos2d::Director::getInstance()->getVisibleSize();
    EXPECT_FLOAT_EQ(menu->getCampaignButton()->getPositionX(), 0.5f * win.width);
    EXPECT_NEAR(menu->getPassAndPlayButton()->getPositionY(), 0.254f * win.height, 0.001f);
    EXPECT_FLOAT_EQ(menu->getLogo()->getPositionX(), 0.5f * win.width);
    const float h = menu->getSettingsButton()->getContentSize().height;
    for (MenuButtonSprite* option : {menu->getGameCenterButton(), menu->getSettingsButton(), menu->getInfoButton()}) {
      EXPECT_FLOAT_EQ(option->getPositionX(), win.width - profile().getButtonBorderWidth());
    }
    // The second slot of the right column, hence twice the step of h - 1, while the left column's
    // first button below uses it once.
    EXPECT_FLOAT_EQ(menu->getSettingsButton()->getPositionY(), win.height - 10.0f - 2.0f * (h - 1.0f) + h / 2.0f);
    EXPECT_FLOAT_EQ(menu->getFacebookButton()->getPositionY(), win.height - 10.0f - (h - 1.0f) + h / 2.0f);
    MenuBackground* desert = menu->getBackground();
    EXPECT_EQ(desert->getPosition(), cocos2d::Vec2(0.5f * win.width, 0.5f * win.height));
    const float reference = MenuBackground::referenceWidth(AppDelegate::graphicsSet_,
                                                           cocos2d::Director::getInstance()->getContentScaleFactor());
    // The desert is enlarged for windows wider than its reference and never shrunk. With a
    // reference width of 1000, a window of 1500 gives 1.5 and one of 800 stays at 1.
    EXPECT_FLOAT_EQ(desert->getScale(), std::max(1.0f, win.width / reference));
    EXPECT_EQ(desert->getVeil()->getContentSize(), win);
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, MainMenuLayoutTest,
                         ::testing::Values(dftest::FrameSize{480, 320}, dftest::FrameSize{960, 640}),
                         dftest::FrameSizeName());

// When a node first shows, in seconds after the menu started running.
std::vector<float> firstShown(MenuStage& stage, const std::vector<cocos2d::Node*>& nodes, float limit) {
  // A value of -1 means not seen yet, and stays if a node never appears within the limit. Only the
  // first sighting is recorded, and it needs both opacity and scale above zero, since a node with
  // either at zero is invisible.
  std::vector<float> shown(nodes.size(), -1.0f);
  float t = 0.0f;
  while (t < limit) {
    stage.ui().step();
    t += cocos2d::HeadlessDriver::DEFAULT_DT;
    for (size_t i = 0; i < nodes.size(); ++i) {
      if (shown[i] < 0.0f && nodes[i]->getOpacity() > 0 && nodes[i]->getScale() > 0.0f) shown[i] = t;
    }
  }
  return shown;
}

TEST(MainMenuSceneTest, TheIntroStaggersTheColumnsAndSlidesTheModeButtonsHome) {
  MenuStage stage;
  settledProfile();
  OnlineMenu* menu = OnlineMenu::create(false, false);
  // The home positions have to be read before the menu runs; one frame later the intro has already
  // moved both buttons below the screen.
  const float campaignHome = menu->getCampaignButton()->getPositionY();
  const float passHome = menu->getPassAndPlayButton()->getPositionY();
  cocos2d::Director::getInstance()->replaceScene(menu);
  const std::vector<cocos2d::Node*> columns = {menu->getFacebookButton(), menu->getYoutubeButton(),
                                               menu->getInstagramButton(), menu->getGameCenterButton(),
                                               menu->getSettingsButton(), menu->getInfoButton()};
  stage.ui().step();
  // Below the screen until their slide starts.
  EXPECT_LT(menu->getCampaignButton()->getPositionY(), 0.0f);
  EXPECT_LT(menu->getPassAndPlayButton()->getPositionY(), 0.0f);
  const std::vector<float> shown = firstShown(stage, columns, 2.0f);
  // Both columns begin at 1 s. The left one follows at steps of 0.15 s, the right one at 0.25 s.
  // The frame stepped before the measurement is not counted, which the tolerance of 0.04 s
  // absorbs.
  const float expected[] = {1.0f, 1.15f, 1.3f, 1.0f, 1.25f, 1.5f};
  for (size_t i = 0; i < columns.size(); ++i) EXPECT_NEAR(shown[i], expected[i], 0.04f) << i;
  EXPECT_FLOAT_EQ(menu->getCampaignButton()->getPositionY(), campaignHome);
  EXPECT_FLOAT_EQ(menu->getPassAndPlayButton()->getPositionY(), passHome);
  EXPECT_EQ(menu->getLogo()->getOpacity(), 255);
}

TEST(MainMenuSceneTest, TheFirstModeTapAsksForANameOnceAndStartsTheModeAfterwards) {
  MenuStage stage;
  profile().updateLastDailyRewardTime();
  // Both preconditions matter: with the name already asked the tap would start the campaign
  // directly, and an existing save would make the later file check prove nothing.
  ASSERT_FALSE(profile().getRenameShown());
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  const std::string saved = files->getWritablePath() + "user.sav";
  ASSERT_FALSE(files->isFileExist(saved));
  MainMenuMobile* menu = run(stage, static_cast<MainMenuMobile*>(MainMenu::create(false, false, true)));
  // The menu goes with the mode's start; its desert travels on.
  MenuBackground* background = menu->getBackground();
  stage.seconds(1.6f);
  ASSERT_FALSE(Utility::isUIBlocked());
  stage.tapCentre(menu->getCampaignButton());
  EXPECT_TRUE(NotificationManager::sharedInstance()->isActive());
  // The question counts as asked, and is saved, as soon as the prompt opens. Closing the program
  // without an answer therefore does not bring it back.
  EXPECT_TRUE(profile().getRenameShown());
  EXPECT_TRUE(files->isFileExist(saved));
  auto* prompt = dynamic_cast<RenamePlayerPopup*>(NotificationManager::sharedInstance()->getTopPopup());
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(menu->getCampaignButton()->getOpacity(), 255);

  prompt->dismiss();
  stage.seconds(1.0f);
  // The campaign opens on its faction choice, with the menu's own desert handed over.
  auto* next = dynamic_cast<LevelSelectionSceneSP*>(cocos2d::Director::getInstance()->getRunningScene());
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->getSelectedFaction(), SELECTED_FACTION_NONE);
  // No campaign is waiting and no faction is chosen yet, so the scene has to start with the choice
  // instead of a level list.
  EXPECT_EQ(next->getPendingCampaignId(), -1);
  EXPECT_EQ(next->getSharedBackground(), background);
}

// Enter on the name prompt takes its confirm button, as a tap on it would; the back key closes it
// as its cross does, and a key that is neither leaves it open.
TEST(MainMenuSceneTest, EnterConfirmsTheNamePrompt) {
  using Key = cocos2d::EventKeyboard::KeyCode;
  struct Case {
    const char* what;
    Key key;
    bool closes;
  };
  for (const Case& c : {Case{"space", Key::KEY_SPACE, false}, Case{"escape", Key::KEY_ESCAPE, true},
                        Case{"enter", Key::KEY_ENTER, true}, Case{"keypad enter", Key::KEY_KP_ENTER, true}}) {
    SCOPED_TRACE(c.what);
    // A new stage for each key, because a case that closes the prompt moves on to another scene
    // and the name would already have been asked.
    MenuStage stage;
    profile().updateLastDailyRewardTime();
    MainMenuMobile* menu = run(stage, static_cast<MainMenuMobile*>(MainMenu::create(false, false, true)));
    stage.seconds(1.6f);
    stage.tapCentre(menu->getCampaignButton());
    auto* prompt = dynamic_cast<RenamePlayerPopup*>(NotificationManager::sharedInstance()->getTopPopup());
    ASSERT_NE(prompt, nullptr);
    stage.seconds(1.0f);
    stage.ui().driver().keyPress(c.key);
    stage.seconds(1.0f);
    // The prompt may be destroyed once closed, so its address is only compared with the popup now
    // on top and never followed.
    const bool open = NotificationManager::sharedInstance()->getTopPopup() == prompt;
    EXPECT_EQ(!open, c.closes);
    if (c.key == Key::KEY_ENTER) {
      // Confirmed, the campaign opens as after a tap on the confirm button.
      EXPECT_NE(dynamic_cast<LevelSelectionSceneSP*>(cocos2d::Director::getInstance()->getRunningScene()), nullptr);
    }
  }
}

TEST(MainMenuSceneTest, PassAndPlayFadesTheMenuOutAndOpensItsLevelSelectionHalfASecondLater) {
  MenuStage stage;
  settledProfile();
  MainMenuMobile* menu = run(stage, static_cast<MainMenuMobile*>(MainMenu::create(false, false, true)));
  MenuBackground* background = menu->getBackground();
  stage.seconds(1.6f);
  stage.tapCentre(menu->getPassAndPlayButton());
  // The mode, the block and the disabled buttons take effect with the tap itself, not with the
  // scene change, so a second tap during the fade cannot choose another mode.
  EXPECT_EQ(menu->getSelectedMode(), dunefront::GAME_MODE_PASS_AND_PLAY);
  EXPECT_TRUE(Utility::isUIBlocked());
  EXPECT_FALSE(menu->getPassAndPlayButton()->getIsEnabled());
  EXPECT_FALSE(menu->getCampaignButton()->getIsEnabled());
  // The two marks bracket the half second: at 0.45 s the menu is still running though nearly faded
  // out, and at 0.55 s the level selection has replaced it.
  stage.seconds(0.45f);
  EXPECT_EQ(cocos2d::Director::getInstance()->getRunningScene(), menu);
  EXPECT_LT(menu->getLogo()->getOpacity(), 40);
  EXPECT_LT(menu->getSettingsButton()->getScale(), 0.05f);
  stage.seconds(0.1f);
  auto* next = dynamic_cast<LevelSelectionSceneLocalMP*>(cocos2d::Director::getInstance()->getRunningScene());
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->getSharedBackground(), background);
}

TEST(MainMenuSceneTest, ADueDailyRewardOpensASecondAfterTheTransitionAndHoldsTheButtons) {
  MenuStage stage;
  // A clock of the test's own: the profile claimed its last reward two days ago.
  static int64_t now = 0;
  now = 1700000000LL * 1000000LL;
  dunefront::ProfileEnvironment environment = dunefront::ProfileEnvironment::systemDefaults();
  environment.nowMicros = [] { return now; };
  // The profile is built while the clock shows the earlier time, and only then is the clock moved
  // on. Two days are 172,800 s, or 172,800,000,000 microseconds, which is why the factor is a
  // 64-bit literal.
  profile() = PlayerProfile(environment);
  profile().setRenameShown(true);
  now += 2LL * 24 * 3600 * 1000000LL;
  ASSERT_TRUE(profile().getShowDailyRewardPopup());
  MainMenuMobile* menu = run(stage, static_cast<MainMenuMobile*>(MainMenu::create(false, false, true)));
  EXPECT_TRUE(menu->isDailyPopupPending());
  stage.seconds(0.9f);
  EXPECT_FALSE(NotificationManager::sharedInstance()->hasActivePopups());
  stage.seconds(0.2f);
  EXPECT_TRUE(NotificationManager::sharedInstance()->hasActivePopups());
  // Closed, but not yet reported finished: the menu still waits.
  NotificationManager::sharedInstance()->getTopPopup()->dismiss();
  stage.seconds(1.0f);
  EXPECT_FALSE(NotificationManager::sharedInstance()->isActive());
  // Closing the popup is not enough to free the input. The menu holds its block until
  // onDailyRewardFinished() reports the reward as dealt with.
  EXPECT_TRUE(Utility::isUIBlocked());
  profile().updateLastDailyRewardTime();  // what claiming the reward does
  menu->onDailyRewardFinished();
  EXPECT_FALSE(Utility::isUIBlocked());
}

TEST(MainMenuSceneTest, ADailyRewardMeetingAnotherPopupIsSkippedAndInputFreed) {
  MenuStage stage;
  // Only the name question is settled and the reward is left due, so the menu has a popup of its
  // own to open after a second.
  profile().setRenameShown(true);
  MainMenuMobile* menu = run(stage, static_cast<MainMenuMobile*>(MainMenu::create(false, false, true)));
  RenamePlayerPopup* other = RenamePlayerPopup::create(nullptr, nullptr);
  // Shown before that second is over. The menu then finds a popup in its way and must give up its
  // own, and with it the block it held for it; otherwise the input would stay locked with nothing
  // to close.
  other->show(true);
  stage.seconds(1.6f);
  EXPECT_EQ(NotificationManager::sharedInstance()->getTopPopup(), other);
  EXPECT_FALSE(Utility::isUIBlocked());
  EXPECT_FALSE(menu->isDailyPopupPending() && Utility::isUIBlocked());
}

TEST(MainMenuSceneTest, WithoutABackgroundTheMenuStillRunsAndTakesOneOverLater) {
  MenuStage stage;
  settledProfile();
  MainMenu* menu = MainMenu::create(false, false, false);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->getBackground(), nullptr);
  run(stage, menu);
  stage.seconds(1.6f);
  EXPECT_FALSE(Utility::isUIBlocked());

  MenuBackground* background = MenuBackground::create(false, false);
  // The background is given another parent first. A node can have only one, so setBackground() has
  // to take it out of the holder before adding it to the menu, at -100 and thus behind the other
  // content.
  auto* holder = cocos2d::Node::create();
  menu->addChild(holder);
  holder->addChild(background);
  menu->setBackground(background);
  EXPECT_EQ(background->getParent(), menu);
  EXPECT_EQ(background->getLocalZOrder(), -100);
  stage.seconds(1.6f);
  EXPECT_FALSE(background->getVeil()->isVisible());
  EXPECT_TRUE(background->isAnimating());
}

// The key reaches the listeners with the next frame.
void pressBack(MenuStage& stage) {
  stage.ui().driver().keyPress(cocos2d::EventKeyboard::KeyCode::KEY_ESCAPE);
  stage.ui().step();
}

// Which key was released is a debug build's line; a player's log stays quiet about keys.
TEST(MainMenuSceneTest, KeyReleasesAreLoggedInDebugBuildsOnly) {
  MenuStage stage;
  settledProfile();
  run(stage, OnlineMenu::create(false, false));
  stage.seconds(1.6f);
  // The log already holds lines from starting the menu. Counting from this mark leaves only what
  // the two key presses add.
  const size_t before = stage.ui().driver().logLines().size();
  for (auto key : {cocos2d::EventKeyboard::KeyCode::KEY_SPACE, cocos2d::EventKeyboard::KeyCode::KEY_A}) {
    stage.ui().driver().keyPress(key);
    stage.ui().step();
  }
  const std::vector<std::string>& lines = stage.ui().driver().logLines();
  size_t keyLines = 0;
  // The comparison yields 0 or 1, so this counts the matching lines: two keys make two lines in a
  // debug build and none otherwise.
  for (size_t i = before; i < lines.size(); ++i) keyLines += lines[i].find("Release KEY") != std::string::npos;
#if defined(COCOS2D_DEBUG) && COCOS2D_DEBUG > 0
  EXPECT_EQ(keyLines, 2u);
#else
  EXPECT_EQ(keyLines, 0u);
#endif
}

TEST(MainMenuSceneTest, TheBackKeyGoesToThePopupFirstThenToTheSubmenu) {
  MenuStage stage;
  settledProfile();
  OnlineMenu* menu = run(stage, OnlineMenu::create(false, false));
  menu->addOnlineButton();
  stage.seconds(1.6f);
  // Nothing open: nothing happens.
  pressBack(stage);
  EXPECT_EQ(menu->getOnlineSubmenu(), nullptr);
  EXPECT_FALSE(Utility::isUIBlocked());

  menu->openTBMPMenu(menu->getOnlineButton());
  EXPECT_EQ(menu->getSelectedMode(), dunefront::GAME_MODE_ONLINE_TURN_BASED);
  ASSERT_NE(menu->getOnlineSubmenu(), nullptr);
  // During the toggle the key is ignored.
  stage.seconds(0.3f);
  // At 0.3 s the submenu is still on its way in and the UI is blocked, so the key must not close
  // it halfway. The 0.5 s that follow let the toggle finish and free the input.
  pressBack(stage);
  EXPECT_NE(menu->getOnlineSubmenu(), nullptr);
  stage.seconds(0.5f);
  ASSERT_FALSE(Utility::isUIBlocked());

  Popup* popup = Popup::createWithNode(cocos2d::Node::create());
  popup->show(true);
  stage.seconds(0.5f);
  // With a popup above the submenu the key belongs to the popup, even if that does not close on
  // it. Only after the popup is gone does the same key reach the submenu.
  pressBack(stage);
  EXPECT_NE(menu->getOnlineSubmenu(), nullptr);
  // A plate without side buttons keeps itself on the key; it goes when the player closes it.
  popup->dismiss();
  stage.seconds(1.0f);
  EXPECT_FALSE(NotificationManager::sharedInstance()->isActive());
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
  pressBack(stage);
  EXPECT_EQ(menu->getOnlineSubmenu(), nullptr);
}

TEST(MainMenuSceneTest, TheSubmenuRisesInStaggeredAndSinksAwayInReverse) {
  MenuStage stage;
  settledProfile();
  OnlineMenu* menu = run(stage, OnlineMenu::create(false, false));
  menu->addOnlineButton();
  stage.seconds(1.6f);
  menu->openTBMPMenu(menu->getOnlineButton());
  cocos2d::Node* submenu = menu->getOnlineSubmenu();
  ASSERT_NE(submenu, nullptr);
  ASSERT_EQ(submenu->getChildrenCount(), 3u);
  // The pointers are copied out because the menu gives up its submenu as soon as closing starts,
  // while the buttons are still to be watched as they sink.
  std::vector<cocos2d::Node*> buttons(submenu->getChildren().begin(), submenu->getChildren().end());
  std::vector<float> starts(3, -1.0f);
  std::vector<float> below;
  // Start heights are taken before any frame is stepped. A button counts as moving once it is more
  // than 0.01 above its own, which keeps rounding from passing as movement.
  for (cocos2d::Node* b : buttons) below.push_back(b->getPositionY());
  float t = 0.0f;
  while (t < 0.7f) {
    stage.ui().step();
    t += cocos2d::HeadlessDriver::DEFAULT_DT;
    for (size_t k = 0; k < 3; ++k) {
      if (starts[k] < 0.0f && buttons[k]->getPositionY() > below[k] + 0.01f) starts[k] = t;
    }
  }
  // The buttons start 0.083 s apart, the first one after one such step: 0.083, 0.166 and 0.249 s.
  for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(starts[k], 0.083f * (k + 1), 0.03f) << k;
  EXPECT_EQ(buttons[0]->getTag(), 1);
  EXPECT_NEAR(buttons[0]->getPositionY(), menu->getCampaignButton()->getPositionY(), 0.01f);
  EXPECT_EQ(menu->getCampaignButton()->getOpacity(), 0);
  stage.seconds(0.1f);
  ASSERT_FALSE(Utility::isUIBlocked());

  std::vector<float> up;
  for (cocos2d::Node* b : buttons) up.push_back(b->getPositionY());
  std::vector<float> sinks(3, -1.0f);
  menu->openTBMPMenu(nullptr);
  EXPECT_EQ(menu->getOnlineSubmenu(), nullptr);
  t = 0.0f;
  while (t < 0.8f) {
    stage.ui().step();
    t += cocos2d::HeadlessDriver::DEFAULT_DT;
    for (size_t k = 0; k < 3; ++k) {
      // Once a button's time is recorded the condition stops at its first part, so the node is not
      // read again in later frames.
      if (sinks[k] < 0.0f && buttons[k]->getPositionY() < up[k] - 0.01f) sinks[k] = t;
    }
  }
  // The order is reversed on the way out: the last button sinks first after 0.083 s, and the first
  // one, which stands in the campaign button's place, goes last after 0.249 s.
  const float expected[] = {0.249f, 0.166f, 0.083f};
  for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(sinks[k], expected[k], 0.03f) << k;
  EXPECT_TRUE(menu->getCampaignButton()->getIsEnabled());
  EXPECT_EQ(menu->getCampaignButton()->getOpacity(), 255);
  EXPECT_FLOAT_EQ(menu->getPassAndPlayButton()->getScale(), 1.0f);
}

// Nobody could start an online match from the menus: the online entry is there exactly when a
// match service is configured, inside the window under pass-and-play, and opens its submenu.
TEST(MainMenuSceneTest, AConfiguredMatchServiceBringsTheOnlineEntryAndItsSubmenu) {
  for (const char* service : {"", "localmatch"}) {
    SCOPED_TRACE(*service ? service : "no match service");
    MenuStage stage;
    settledProfile();
    dfplatform::UserDefaults::standard().setString("standin.multiplayer.service", service);
    auto* menu = dynamic_cast<MainMenuMobile*>(run(stage, MainMenu::create(false, false, true)));
    // The setting matters only while the menu is being built. It is reset before the first
    // assertion, so a test that ends early cannot pass the service on to those that follow.
    dfplatform::UserDefaults::standard().setString("standin.multiplayer.service", "");
    ASSERT_NE(menu, nullptr);
    stage.seconds(1.6f);
    MenuButtonSprite* online = menu->getOnlineButton();
    if (*service == '\0') {
      EXPECT_EQ(online, nullptr);
      continue;
    }
    ASSERT_NE(online, nullptr);
    EXPECT_EQ(online->getOpacity(), 255);
    EXPECT_TRUE(online->getIsEnabled());
    const float half = 0.5f * online->getContentSize().height;
    // Position and half the height give the edges: the lower one must not fall below the window,
    // and the upper one must not overlap the bottom of pass-and-play.
    EXPECT_GE(online->getPositionY() - half, 0.0f) << "inside the window";
    const MainMenuButton* passAndPlay = menu->getPassAndPlayButton();
    EXPECT_LE(online->getPositionY() + half,
              passAndPlay->getPositionY() - 0.5f * passAndPlay->getContentSize().height)
        << "under pass-and-play";
    stage.tapCentre(online);
    stage.seconds(0.8f);
    EXPECT_EQ(menu->getSelectedMode(), dunefront::GAME_MODE_ONLINE_TURN_BASED);
    cocos2d::Node* submenu = menu->getOnlineSubmenu();
    ASSERT_NE(submenu, nullptr);
    EXPECT_EQ(submenu->getChildrenCount(), 3u);
    EXPECT_EQ(online->getOpacity(), 0) << "the submenu takes the mode buttons' places";
  }
}

TEST(MainMenuSceneTest, TheOpenGamesBadgeFollowsTheCountAndSignOutClearsIt) {
  MenuStage stage;
  settledProfile();
  OnlineMenu* menu = run(stage, OnlineMenu::create(false, false));
  menu->addOnlineButton();
  menu->onResumableMatchesLoaded("", 2);
  ASSERT_NE(menu->getOpenGamesBadge(), nullptr);
  cocos2d::Sprite* badge = menu->getOpenGamesBadge();
  EXPECT_EQ(badge->getParent(), menu->getOnlineButton());
  EXPECT_EQ(menu->getOpenGamesLabel()->getString(), "2");
  // Lets the first pulse run out; otherwise the action count below could not tell an old pulse
  // from a new one.
  stage.seconds(0.3f);

  // The same count again: no pulse.
  menu->onResumableMatchesLoaded("", 2);
  EXPECT_EQ(badge->getNumberOfRunningActions(), 0u);
  menu->onTurnbasedMatchRemoved("", "m1");
  EXPECT_EQ(menu->getOpenGamesLabel()->getString(), "1");
  EXPECT_GT(badge->getNumberOfRunningActions(), 0u);
  stage.seconds(0.3f);
  // At a count of zero the menu forgets the badge at once, while the sprite leaves the scene only
  // after a short animation. The extra reference keeps it alive so that its missing parent can
  // still be checked.
  badge->retain();
  menu->onInvitationRemoved("", "i1");
  EXPECT_EQ(menu->getOpenGamesBadge(), nullptr);
  stage.seconds(0.3f);
  EXPECT_EQ(badge->getParent(), nullptr);
  badge->release();

  // Invitations and matches feed a single count: from zero, one of each makes 2 and brings a new
  // badge.
  menu->onInvitationReceived("", nullptr);
  menu->onTurnbasedMatchReceived("", nullptr);
  EXPECT_EQ(menu->getOpenGamesLabel()->getString(), "2");
  menu->onLogout("");
  EXPECT_EQ(menu->getOpenGamesCount(), 0);
  EXPECT_EQ(menu->getOpenGamesBadge(), nullptr);
  EXPECT_FALSE(menu->isGameCenterActive());
}

TEST(MainMenuSceneTest, AFailedSignInFoldsTheGameCentreForTheRestOfTheVisit) {
  MenuStage stage;
  settledProfile();
  MainMenuMobile* menu = run(stage, static_cast<MainMenuMobile*>(MainMenu::create(false, false, true)));
  stage.seconds(1.6f);
  FoldingMenu* strip = menu->getGameCenterMenu();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->getButtons().size(), 3u);
  EXPECT_EQ(strip->getScale(), 0.0f) << "hidden until a signed-in player unfolds it";
  // The unfolded state changes with the call, but the strip grows and the button shrinks over the
  // next 0.4 s, so their sizes are checked only after that time.
  menu->onLoginSuccess("", nullptr);
  EXPECT_TRUE(menu->isGameCenterUnfolded());
  stage.seconds(0.4f);
  // The strip stands in the button's place.
  EXPECT_TRUE(strip->isActive());
  EXPECT_FLOAT_EQ(strip->getScale(), 1.0f);
  EXPECT_EQ(strip->getOpacity(), 255);
  EXPECT_FLOAT_EQ(strip->getPositionX(), menu->getGameCenterButton()->getPositionX());
  EXPECT_FLOAT_EQ(menu->getGameCenterButton()->getScale(), 0.0f);
  menu->onLoginFailed("");
  EXPECT_FALSE(menu->isGameCenterUnfolded());
  EXPECT_FALSE(menu->isGameCenterActive());
  stage.seconds(0.4f);
  EXPECT_FALSE(strip->isActive());
  EXPECT_FLOAT_EQ(strip->getScale(), 0.0f);
  EXPECT_EQ(menu->getGameCenterButton()->getOpacity(), 255);
  // The button is visible again after the failure, yet a tap on it must not unfold the strip, as
  // the game centre stays inactive for this menu.
  stage.tapCentre(menu->getGameCenterButton());
  EXPECT_FALSE(menu->isGameCenterUnfolded());
}

}  // namespace
