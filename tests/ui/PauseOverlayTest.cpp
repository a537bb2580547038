/*
 * Drives the pause overlay on a test stage at two frame sizes and compares what show and hide
 * leave behind: the static shown flag, the node held by the manager, the sound pause count and the
 * events sent. The flag, the manager, the dispatcher and the count outlive a single test, so the
 * fixture clears up around each one. Most tests need no GL; a derived fixture asks for it to check
 * real pixels and save a capture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "2d/Label.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "ButtonJournal.h"
#include "OverlayJournal.h"
#include "ScopedLocale.h"
#include "UiStage.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "gamedata/Utility.h"
#include "qzutil/Language.h"
#include "qzutil/LanguageParserOSXStrings.h"
#include "qzutil/Locale.h"
#include "ui/NotificationManager.h"
#include "ui/PauseOverlay.h"
#include "util/LanguageConfig.h"

namespace {

using dftest::ScopedLocale;
using uitest::Journal;

struct FrameSize {
  float width;
  float height;
};

// Casting to int matters: std::to_string of a float gives "480.000000", and a dot is not allowed
// in a test name. The result is "480x320".
std::string frameName(const ::testing::TestParamInfo<FrameSize>& info) {
  return std::to_string(static_cast<int>(info.param.width)) + "x" + std::to_string(static_cast<int>(info.param.height));
}

class PauseOverlayTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  void SetUp() override {
    dunefront::Utility::resetSoundPauseCount();
    // glStage() is virtual and is called from SetUp, not from a constructor, so the override in a
    // derived fixture takes effect.
    stage_ = std::make_unique<dftest::UiStage>(GetParam().width, GetParam().height, glStage());
    events = std::make_unique<uitest::EventJournal>(&journal);
    manager = NotificationManager::sharedInstance();
  }
  void TearDown() override {
    // A test may end with the overlay still up, as the draw tests do. It is closed while the stage
    // still exists.
    if (PauseOverlay::getIsShown()) manager->closePauseOverlayNode();
    events.reset();
    stage_.reset();
    dunefront::Utility::resetSoundPauseCount();
  }
  virtual bool glStage() const { return false; }

  std::unique_ptr<dftest::UiStage> stage_;
  Journal journal;
  // Declared after journal, so it is destroyed first even if TearDown did not reset it. Being a
  // pointer, it can wait to register until SetUp has built the stage.
  std::unique_ptr<uitest::EventJournal> events;
  NotificationManager* manager = nullptr;
};

TEST_P(PauseOverlayTest, ATapHidesItAndTheNextTapReachesTheScene) {
  Journal below;
  MenuButton* button = uitest::bareButton(120.0f, 80.0f);
  button->setOnClickedCallback([&below](MenuButton*) { below.push_back("click"); });
  button->setPosition(cocos2d::Vec2(200.0f, 150.0f));
  stage_->scene()->addChild(button);
  PauseOverlay::create()->show();
  stage_->step();

  // The point {60, 40} is half of the 120 by 80 given to the button. The same tap is sent twice,
  // so only the overlay's presence can explain the different outcome.
  stage_->tap(button, {60.0f, 40.0f});
  EXPECT_FALSE(PauseOverlay::getIsShown());
  EXPECT_EQ(manager->getPauseOverlayNode(), nullptr);
  EXPECT_TRUE(below.empty()) << "the tap that hides the overlay stays with it";
  stage_->tap(button, {60.0f, 40.0f});
  EXPECT_EQ(below, (Journal{"click"}));
}

TEST_P(PauseOverlayTest, ShowPausesTheGameAndHideResumesIt) {
  int ticks = 0;
  stage_->scene()->schedule([&ticks](float) { ++ticks; }, "tick");
  stage_->step(2);
  // Proves that the schedule runs at all; otherwise the unchanged count below would pass for the
  // wrong reason.
  ASSERT_GT(ticks, 0);

  PauseOverlay* overlay = PauseOverlay::create();
  overlay->show();
  EXPECT_TRUE(PauseOverlay::getIsShown());
  EXPECT_TRUE(overlay->isTouchEnabled());
  EXPECT_EQ(manager->getPauseOverlayNode(), overlay);
  EXPECT_TRUE(dunefront::Utility::isSoundPaused());
  EXPECT_EQ(journal, (Journal{"paused"}));
  // Taken after show(), so a tick that happened during that call does not count against the pause.
  const int pausedAt = ticks;
  stage_->step(5);
  EXPECT_EQ(ticks, pausedAt) << "the scene's schedules stop";

  overlay->hide();
  EXPECT_FALSE(PauseOverlay::getIsShown());
  EXPECT_EQ(manager->getPauseOverlayNode(), nullptr);
  EXPECT_FALSE(dunefront::Utility::isSoundPaused());
  // The journal is never cleared, so "paused" from show() is still in front. Hiding adds exactly
  // two entries, in this order.
  EXPECT_EQ(journal, (Journal{"paused", "unpaused", "foreground"}));
  stage_->step(2);
  EXPECT_GT(ticks, pausedAt);
}

TEST_P(PauseOverlayTest, ShowDrawsAFrameAtOnce) {
  int draws = 0;
  cocos2d::EventDispatcher* dispatcher = cocos2d::Director::getInstance()->getEventDispatcher();
  cocos2d::EventListenerCustom* listener = dispatcher->addCustomEventListener(
      cocos2d::Director::EVENT_AFTER_DRAW, [&draws](cocos2d::EventCustom*) { ++draws; });
  PauseOverlay::create()->show();
  // No stage step runs in this test, so the one draw has to come from inside show().
  EXPECT_EQ(draws, 1);
  // The listener captures a local by reference and must go before the function returns. The check
  // above is an EXPECT, so a failure there still reaches this line.
  dispatcher->removeEventListener(listener);
}

TEST_P(PauseOverlayTest, ASecondShowReplacesTheFirstAndCountsTheSoundPauseOnce) {
  PauseOverlay* first = PauseOverlay::create();
  // Keeps the first overlay alive after it is replaced, so its parent and count can still be read.
  // The expected count of 1 is this reference alone, once the step has let the autorelease pool
  // drain.
  first->retain();
  first->show();
  PauseOverlay* second = PauseOverlay::create();
  second->show();
  stage_->step();
  EXPECT_EQ(manager->getPauseOverlayNode(), second);
  EXPECT_EQ(first->getParent(), nullptr);
  EXPECT_EQ(first->getReferenceCount(), 1u) << "the manager let go of the first";
  first->release();

  second->hide();
  // Had both shows been counted, one hide would leave 2 - 1 = 1 and the sound would stay paused.
  EXPECT_FALSE(dunefront::Utility::isSoundPaused()) << "one hide resumes the sound";
}

TEST_P(PauseOverlayTest, HidingAnOverlayThatIsNotShownNeverDrivesTheCountBelowZero) {
  PauseOverlay* overlay = PauseOverlay::create();
  overlay->hide();
  EXPECT_EQ(journal, (Journal{"unpaused", "foreground"}));
  // Had the hide taken the count to -1, this would only bring it back to 0 and the sound would not
  // be paused.
  dunefront::Utility::incrementSoundPauseCount();
  EXPECT_TRUE(dunefront::Utility::isSoundPaused()) << "one reason to pause still pauses";
  dunefront::Utility::decrementSoundPauseCount();
  EXPECT_FALSE(dunefront::Utility::isSoundPaused());
}

TEST_P(PauseOverlayTest, TheLabelsAreBuiltAndRebuiltInTheCurrentLanguage) {
  ScopedLocale english("en_US.UTF-8");
  PauseOverlay* overlay = PauseOverlay::create();
  const cocos2d::Size size = overlay->getContentSize();
  struct Expected {
    // A pointer to the getter, not to the label, because updateLabels() replaces the labels and
    // the second loop must fetch the new ones.
    cocos2d::Label* (PauseOverlay::*label)() const;
    const char* key;
    float size;
    float heightShare;
  };
  // The hint's font size is read while English is current, and the second loop does not compare
  // sizes again. With a height of 320 the shares put the title at 144 and the hint at 96.
  const Expected labels[] = {
      {&PauseOverlay::getTitleLabel, "T_GAME_PAUSE_MENU", 20.0f, 0.45f},
      {&PauseOverlay::getHintLabel, "T_GAME_CONTINUE_TOUCH",
       static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_18)), 0.3f},
  };
  for (const Expected& e : labels) {
    SCOPED_TRACE(e.key);
    cocos2d::Label* label = (overlay->*e.label)();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), overlay);
    EXPECT_EQ(label->getString(), qzutil::Language::getString(e.key));
    EXPECT_FALSE(label->getTTFConfig().fontFilePath.empty()) << "the game's own font";
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, e.size);
    EXPECT_FLOAT_EQ(label->getPositionX(), size.width * 0.5f);
    EXPECT_FLOAT_EQ(label->getPositionY(), size.height * e.heightShare);
    EXPECT_EQ(label->getAnchorPoint(), cocos2d::Vec2(0.5f, 0.5f));
  }

  ScopedLocale russian("ru_RU.UTF-8");
  cocos2d::Label* oldTitle = overlay->getTitleLabel();
  // Without this reference the rebuild could free the old title before its parent is checked.
  oldTitle->retain();
  overlay->updateLabels();
  EXPECT_EQ(oldTitle->getParent(), nullptr);
  oldTitle->release();
  for (const Expected& e : labels) {
    SCOPED_TRACE(e.key);
    cocos2d::Label* label = (overlay->*e.label)();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), overlay);
    EXPECT_EQ(label->getString(), qzutil::Language::getString(e.key));
    EXPECT_EQ(label->getSystemFontName(), LanguageConfig::SYSTEM_FONT);
    EXPECT_FLOAT_EQ(label->getPositionY(), size.height * e.heightShare);
  }
  // Two children, not four: the old labels are removed, not covered by the new ones.
  EXPECT_EQ(overlay->getChildrenCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Frames, PauseOverlayTest,
                         ::testing::Values(FrameSize{480.0f, 320.0f}, FrameSize{960.0f, 640.0f}), frameName);

// Tests written for the base fixture are not run again for this one, which is why it has its own
// instantiation below.
class PauseOverlayDrawTest : public PauseOverlayTest {
 protected:
  bool glStage() const override { return true; }
};

// The capture to look at: the scene dimmed under the two lines.
TEST_P(PauseOverlayDrawTest, TheSceneShowsDimmedUnderTheOverlay) {
  if (!stage_->hasGL()) GTEST_SKIP() << "no offscreen GL here";
  {
    // The parser lives only for the setup() call; the title is read from the loaded strings after
    // it is gone.
    qzutil::LanguageParserOSXStrings parser;
    qzutil::Language::setup(&parser, "l10n", qzutil::Locale::ENGLISH);
  }
  stage_->addFixtureFrame("Field", cocos2d::Size(100.0f, 60.0f), cocos2d::Color4B(200, 160, 40, 255));
  cocos2d::Sprite* field = cocos2d::Sprite::createWithSpriteFrameName("Field");
  field->setPosition(cocos2d::Vec2(90.0f, 250.0f));
  stage_->scene()->addChild(field);
  stage_->step();
  PauseOverlay::create()->show();
  unsigned char rgba[4] = {};
  // Read without a step in between, since show() has already drawn a frame. {50, 30} is the middle
  // of the 100 by 60 field.
  ASSERT_TRUE(stage_->pixelAt(field, {50.0f, 30.0f}, rgba));
  // 164 of 255 black over the field.
  EXPECT_NEAR(rgba[0], 200 * (255 - 164) / 255, 3);
  // Integer division gives 200 * 91 / 255 = 71 for red and 160 * 91 / 255 = 57 for green; the
  // tolerance of 3 allows for rounding in the blend.
  EXPECT_NEAR(rgba[1], 160 * (255 - 164) / 255, 3);
  const std::string name =
      std::to_string(static_cast<int>(GetParam().width)) + "x" + std::to_string(static_cast<int>(GetParam().height));
  EXPECT_TRUE(stage_->saveLastFrame(uitest::galleryFile("pause-overlay-" + name + ".png")));
  EXPECT_EQ(manager->getPauseOverlayNode()->getTitleLabel()->getString(), "Paused");
  // Language is static, so the strings loaded above would otherwise carry over into later tests.
  qzutil::Language::setup(nullptr, "", qzutil::Locale::ENGLISH);
}

INSTANTIATE_TEST_SUITE_P(Frames, PauseOverlayDrawTest,
                         ::testing::Values(FrameSize{480.0f, 320.0f}, FrameSize{960.0f, 640.0f}), frameName);

}  // namespace
