/*
 * Sends an AppDelegate to the background and back, and checks the pause overlay, the sound pause,
 * the scheduled reminder and the journal of events. The tests cover a closed overlay path, a quick
 * return that takes the overlay down at once, and a longer absence that leaves it up until a tap.
 * Much of the state involved is static or shared, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "2d/Label.h"
#include "AppDelegate.h"
#include "OverlayJournal.h"
#include "UiStage.h"
#include "gamedata/Utility.h"
#include "ui/NotificationManager.h"
#include "ui/PauseOverlay.h"
#include "wrapper/LocalNotifications.h"

namespace {

using uitest::Journal;

// A delegate whose pause-overlay path is not suppressed, as an edition that wants the overlay
// would build it.
class OverlayDelegate : public AppDelegate {
 public:
  OverlayDelegate() { suppressPauseOverlay_ = false; }
  // As if the application had gone to the background that long ago.
  void leftSecondsAgo(int seconds) { backgroundTime_ -= seconds; }
};

class AppDelegatePauseOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dunefront::Utility::resetSoundPauseCount();
    dfplatform::LocalNotifications::removeAll();
    stage_ = std::make_unique<dftest::UiStage>();
    events = std::make_unique<uitest::EventJournal>(&journal);
    AppDelegate::setApplicationStarted(true);
  }
  void TearDown() override {
    NotificationManager* manager = NotificationManager::sharedInstance();
    // A test may end with the overlay still up; it is closed while the stage is still there.
    if (PauseOverlay::getIsShown()) manager->closePauseOverlayNode();
    AppDelegate::setApplicationStarted(false);
    PauseOverlay::setIgnoreFlag(false);
    // Stops the recording before the stage goes, the reverse of the order in SetUp.
    events.reset();
    stage_.reset();
    dunefront::Utility::resetSoundPauseCount();
    dfplatform::LocalNotifications::removeAll();
  }
  static PauseOverlay* heldOverlay() { return NotificationManager::sharedInstance()->getPauseOverlayNode(); }

  std::unique_ptr<dftest::UiStage> stage_;
  // Declared before the recorder that holds a pointer to it, so it is destroyed after it.
  Journal journal;
  std::unique_ptr<uitest::EventJournal> events;
};

// The closed path only pauses sound going out and, coming back, clears the ignore flag and says so.
TEST_F(AppDelegatePauseOverlayTest, AClosedPathShowsNothingAndClearsTheIgnoreFlag) {
  struct Case {
    const char* what;
    bool suppressed;
    bool started;
    bool ignore;
  };
  // Any one of the three conditions closes the path; the last row combines two of them.
  const Case cases[] = {
      {"suppressed, as this configuration builds it", true, true, false},
      {"not started yet", false, false, false},
      {"ignore flag set", false, true, true},
      {"suppressed with the ignore flag set", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<AppDelegate> app =
        c.suppressed ? std::make_unique<AppDelegate>() : std::make_unique<OverlayDelegate>();
    // Both flags are set anew for each row, since coming to the foreground clears the ignore flag
    // and would otherwise change the next case.
    AppDelegate::setApplicationStarted(c.started);
    PauseOverlay::setIgnoreFlag(c.ignore);
    app->applicationDidEnterBackground();
    EXPECT_EQ(heldOverlay(), nullptr);
    EXPECT_TRUE(dfplatform::LocalNotifications::scheduled().empty()) << "no reminder";
    EXPECT_TRUE(dunefront::Utility::isSoundPaused());
    app->applicationWillEnterForeground();
    EXPECT_FALSE(PauseOverlay::getIgnoreFlag());
    EXPECT_FALSE(dunefront::Utility::isSoundPaused());
    // Without an overlay there is no "paused" or "unpaused" between the two entries.
    EXPECT_EQ(journal, (Journal{"background", "foreground"}));
    journal.clear();
    stage_->step();
  }
}

TEST_F(AppDelegatePauseOverlayTest, AQuickReturnHidesTheOverlayAtOnce) {
  OverlayDelegate app;
  app.applicationDidEnterBackground();
  ASSERT_NE(heldOverlay(), nullptr);
  EXPECT_TRUE(PauseOverlay::getIsShown());
  ASSERT_EQ(dfplatform::LocalNotifications::scheduled().size(), 1u) << "the daily reminder";
  EXPECT_EQ(journal, (Journal{"background", "paused"}));

  // No time has passed since the background call, so this counts as a quick return.
  app.applicationWillEnterForeground();
  EXPECT_EQ(heldOverlay(), nullptr);
  EXPECT_FALSE(PauseOverlay::getIsShown());
  EXPECT_FALSE(dunefront::Utility::isSoundPaused()) << "both pauses are undone";
  EXPECT_EQ(journal, (Journal{"background", "paused", "unpaused", "foreground"}));
}

// After a longer absence the player finds the game paused, in the texts of the current language,
// until a tap.
TEST_F(AppDelegatePauseOverlayTest, ALongerAbsenceLeavesTheOverlayUpWithFreshLabels) {
  OverlayDelegate app;
  app.applicationDidEnterBackground();
  PauseOverlay* overlay = heldOverlay();
  ASSERT_NE(overlay, nullptr);
  cocos2d::Label* title = overlay->getTitleLabel();
  // Keeps the old label alive after the rebuild. Its address then cannot be reused by the new
  // label, which makes the comparison below meaningful, and its parent can still be queried.
  title->retain();
  // Moves the recorded departure back by 5 seconds, so the test need not wait.
  app.leftSecondsAgo(5);

  app.applicationWillEnterForeground();
  EXPECT_EQ(heldOverlay(), overlay);
  EXPECT_TRUE(PauseOverlay::getIsShown());
  EXPECT_NE(overlay->getTitleLabel(), title) << "rebuilt";
  EXPECT_EQ(title->getParent(), nullptr);
  title->release();
  EXPECT_TRUE(dunefront::Utility::isSoundPaused()) << "the overlay still holds the sound";
  // "foreground" is held back while the overlay is up; the tap below brings "unpaused" first and
  // then "foreground".
  EXPECT_EQ(journal, (Journal{"background", "paused"}));
  stage_->step();

  stage_->tap(overlay, {100.0f, 100.0f});
  EXPECT_EQ(heldOverlay(), nullptr);
  EXPECT_FALSE(dunefront::Utility::isSoundPaused());
  EXPECT_EQ(journal, (Journal{"background", "paused", "unpaused", "foreground"}));
}

}  // namespace
