/*
 * Checks the start-up order, the screen set-up and the way background, foreground, orientation and
 * notification events travel from the controller or the view to the game. The tests share the one
 * launched game, so pause counts, sound state and notification data carry over from one to the
 * next. A test that sends the game to the background must therefore bring it back, and one that
 * registers a receiver, listener or hook must remove it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppDelegate.h"
#include "LaunchedGame.h"
#include "app/LifecycleRoute.h"
#include "base/Director.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/IGameEventReceiver.h"
#include "gameevents/Message.h"
#include "platform/FileUtils.h"
#include "platform/GLView.h"
#include "qzutil/Framework.h"
#include "qzutil/Language.h"

using startuptest::LaunchedGame;

namespace {

class StartupTest : public ::testing::Test {
 protected:
  // A fatal failure here makes googletest skip the test body, so no test runs on a game that did
  // not launch.
  void SetUp() override { ASSERT_TRUE(game.launched); }
  // The first fixture built triggers the launch; later ones get the same object.
  LaunchedGame& game = LaunchedGame::get();
};

TEST_F(StartupTest, FrameworkThenLaunchHandlerThenSplashOnTheFirstFrame) {
  // The first five steps come from the framework's observer, the last four from the loop runner in
  // LaunchedGame. The order matters as much as the names: no scene may run before the first frame.
  const std::vector<std::string> expected = {"file utilities", "platform",        "queues",
                                             "plug-ins",       "native messages", "launch handler",
                                             "main loop",      "no scene yet",    "first frame starts the splash"};
  EXPECT_EQ(game.steps, expected);
  EXPECT_TRUE(qzutil::Framework::isStarted());
}

TEST_F(StartupTest, LaunchPreparesTheStandardScreen) {
  // The headless view is 320 high, so the standard graphics set applies.
  EXPECT_EQ(AppDelegate::graphicsSet_, 0);
  EXPECT_FLOAT_EQ(velmora::FONT_SIZE_FACTOR_NUMBER, 2.0f);
  // The engine keeps the resource root behind the game's own paths.
  const auto& paths = cocos2d::FileUtils::getInstance()->getSearchPaths();
  // Stops the test here if the list is empty, since paths[0] is read next.
  ASSERT_FALSE(paths.empty());
  EXPECT_NE(paths[0].find("/shared/"), std::string::npos);
  for (const std::string& path : paths) EXPECT_EQ(path.find("gfx-hd"), std::string::npos) << path;
  cocos2d::Director* director = cocos2d::Director::getInstance();
  EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);
  EXPECT_FLOAT_EQ(director->getContentScaleFactor(), 1.0f);
  EXPECT_EQ(director->getOpenGLView()->getDesignResolutionSize(), cocos2d::Size(480, 320));
}

// Keeps the event ids in order of arrival, so a test can check their number and their sequence at
// once. The dispatcher is handed the address of a local object, so it must be unregistered before
// the test returns.
struct LifecycleCounter : IGameEventReceiver {
  void handleEvent(const Message& message) override { events.push_back(message.getEventID()); }
  std::vector<GameEvent> events;
};

TEST_F(StartupTest, BackgroundStopsFramesUntilForeground) {
  LifecycleCounter counter;
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  dispatcher->registerEventReceiver(&counter, EVENT_APP_ENTERED_BACKGROUND, 0);
  dispatcher->registerEventReceiver(&counter, EVENT_APP_WILL_ENTER_FOREGROUND, 0);

  // Two notices in a row, with no foreground between them, each reach the pause hook. The count of
  // 2 runs from the launch, so nothing may have paused the game before this test.
  game.controller->didEnterBackground();
  game.controller->didEnterBackground();
  EXPECT_EQ(game.pauses, 2);
  EXPECT_FALSE(cocos2d::Director::getInstance()->isAnimating());

  bool ran = false;
  // Queued while the director stands still: three steps must not run it, and the first step after
  // the return must. It writes to a local variable, so it has to run before the test ends.
  qzutil::Framework::runOnGLThread([&ran] { ran = true; });
  game.driver->step(3);
  EXPECT_FALSE(ran) << "queued work must wait while in the background";

  EXPECT_TRUE(dunefront::Utility::isSoundPaused());
  // Frames and sound come back differently. One foreground starts the director again, but the
  // sound counts its pauses: 2 minus 1 leaves it paused.
  game.controller->willEnterForeground();
  EXPECT_EQ(game.resumes, 1);
  EXPECT_TRUE(dunefront::Utility::isSoundPaused()) << "two pauses need two resumes";
  EXPECT_TRUE(cocos2d::Director::getInstance()->isAnimating());
  game.driver->step(1);
  EXPECT_TRUE(ran);
  EXPECT_EQ(counter.events, (std::vector<GameEvent>{EVENT_APP_ENTERED_BACKGROUND, EVENT_APP_ENTERED_BACKGROUND,
                                                    EVENT_APP_WILL_ENTER_FOREGROUND}));
  // Unregistered before the extra foreground below, which only serves to bring the sound's count
  // from 1 to 0 for the tests that follow.
  dispatcher->unregisterEventReceiver(&counter);
  game.controller->willEnterForeground();
  EXPECT_FALSE(dunefront::Utility::isSoundPaused());
}

TEST_F(StartupTest, OrientationEventCarriesTheNumberAsText) {
  std::vector<std::string> seen;
  // The event carries a pointer to a string, which is copied during the call. The listener refers
  // to a local list, so it is removed before the test returns.
  auto* listener = cocos2d::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
      "orientation_changed",
      [&seen](cocos2d::EventCustom* event) { seen.push_back(*static_cast<std::string*>(event->getUserData())); });
  game.controller->orientationChanged(4);
  game.controller->orientationChanged(3);
  cocos2d::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
  EXPECT_EQ(seen, (std::vector<std::string>{"4", "3"}));
}

TEST_F(StartupTest, NotificationDataLivesUntilTheNextForeground) {
  EXPECT_EQ(game.controller->getNotificationData(), nullptr);
  // Only the latest notification is kept: the second replaces the first, so "8" is read below.
  game.controller->didReceiveLocalNotification({{"mission", "7"}});
  game.controller->didReceiveLocalNotification({{"mission", "8"}});
  ASSERT_NE(game.controller->getNotificationData(), nullptr);
  EXPECT_EQ(game.controller->getNotificationData()->at("mission"), "8");
  game.controller->didEnterBackground();
  // The foreground clears the data. It also undoes the pause from the line above, so the shared
  // game is left running.
  game.controller->willEnterForeground();
  EXPECT_EQ(game.controller->getNotificationData(), nullptr);
}

TEST_F(StartupTest, SecondFrameworkStartupChangesNothing) {
  std::vector<std::string> steps;
  // The framework is already started by the shared launch, so a second startup must report no
  // step. The observer refers to a local list and is taken off again below.
  qzutil::Framework::setStartupObserver([&steps](const char* step) { steps.push_back(step); });
  qzutil::Framework::startup();
  qzutil::Framework::setStartupObserver(nullptr);
  EXPECT_TRUE(steps.empty());
}

// Notices queued at the view, as the window and a replay both deliver them: each reaches the
// platform pause and the game exactly once.
TEST_F(StartupTest, QueuedLifecycleNoticesReachPlatformAndGameOnce) {
  LifecycleCounter counter;
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  dispatcher->registerEventReceiver(&counter, EVENT_APP_ENTERED_BACKGROUND, 0);
  dispatcher->registerEventReceiver(&counter, EVENT_APP_WILL_ENTER_FOREGROUND, 0);
  // Ties the view's notices to the controller, so the test can act on the driver alone and never
  // calls the controller's background or foreground methods itself.
  dunefront::routeLifecycleToController(game.driver->view(), game.controller.get());
  // The counts include pauses from earlier tests, so only the change from here is compared.
  const int pausesBefore = game.pauses;
  const int resumesBefore = game.resumes;
  game.controller->didReceiveLocalNotification({{"mission", "3"}});

  // The notice waits at the view until the next step delivers it, so each one is followed by a
  // step before anything is checked.
  game.driver->enterBackground();
  game.driver->step(1);
  EXPECT_EQ(game.pauses, pausesBefore + 1);
  EXPECT_TRUE(dunefront::Utility::isSoundPaused());
  EXPECT_FALSE(cocos2d::Director::getInstance()->isAnimating());

  game.driver->enterForeground();
  game.driver->step(1);
  EXPECT_EQ(game.resumes, resumesBefore + 1);
  // Had the pause arrived twice and the resume once, the sound's count would still be 1 and it
  // would stay paused.
  EXPECT_FALSE(dunefront::Utility::isSoundPaused()) << "one pause, one resume";
  EXPECT_TRUE(cocos2d::Director::getInstance()->isAnimating());
  EXPECT_EQ(game.controller->getNotificationData(), nullptr) << "the controller cleared it on the way";
  EXPECT_EQ(counter.events, (std::vector<GameEvent>{EVENT_APP_ENTERED_BACKGROUND, EVENT_APP_WILL_ENTER_FOREGROUND}));
  dispatcher->unregisterEventReceiver(&counter);
  // The view outlives this test, so the hook is taken off and later notices no longer reach the
  // controller through it.
  game.driver->view()->setLifecycleHook(nullptr);
}

// The launch reads the texts of the built tree before any search path exists.
TEST_F(StartupTest, TheLaunchReadsTheBuiltTexts) {
  EXPECT_EQ(qzutil::Language::getString("T_INFO_OK"), "OK");
  EXPECT_EQ(qzutil::Language::getString("T_APPNAME"), "Dunefront");
}

}  // namespace
