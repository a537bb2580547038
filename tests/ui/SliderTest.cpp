/*
 * Drives a slider with one knob and a slider with two through simulated touches, mouse moves and
 * controller input, and checks their values, the frames shown and what they report. Both fixtures
 * share one setup: a stage with small made-up frames of known size, and a delegate that writes
 * each report into a journal as text. Touch places are given in the slider's own points. With a
 * track of 200 and margins of 18 the knob travels 164 points, so x stands for (x - 18) / 164, and
 * the expected numbers follow from that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2d/ProgressTimer.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "UiStage.h"
#include "gamedata/Utility.h"
#include "ui/DoubleSlider.h"
#include "ui/VolumeSlider.h"

namespace {

using dftest::FrameSize;

// Every notification as "changed 0.50" or "finished".
class RecordingDelegate : public VolumeSliderDelegate, public DoubleSliderDelegate {
 public:
  void onValueChanged(VolumeSlider* slider) override { changed(slider->getCurrentValue()); }
  void onFinishedDrag(VolumeSlider*) override { journal.push_back("finished"); }
  void onValueChanged(DoubleSlider* slider) override { changed(slider->getFirstValue(), slider->getSecondValue()); }
  void onFinishedDrag(DoubleSlider*) override { journal.push_back("finished"); }

  // A negative second value means a slider with one knob, which works because slider values run
  // from 0 to 1. A pair gives "changed 0.25 0.50". Two decimals keep the text steady against
  // rounding.
  void changed(float value, float second = -1) {
    char text[48];
    if (second < 0) {
      snprintf(text, sizeof text, "changed %.2f", value);
    } else {
      snprintf(text, sizeof text, "changed %.2f %.2f", value, second);
    }
    journal.push_back(text);
  }
  std::vector<std::string> journal;
};

bool shows(cocos2d::Sprite* sprite, const std::string& frame) {
  // The frame has to be in the cache, as the result of the lookup is used unchecked.
  return sprite->isFrameDisplayed(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
}

class SliderTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  void SetUp() override {
    // The frames are added before any slider is made, because a slider looks them up while it is
    // being built.
    stage = std::make_unique<dftest::UiStage>(GetParam().width, GetParam().height);
    // A 200-point track and a 40-point knob: margins of 18 points.
    stage->addFixtureFrame("Slider", {200, 16});
    for (const char* knob : {"ButtonOpt", "ButtonOptPressed", "ButtonOptSelect"})
      stage->addFixtureFrame(knob, {40, 40});
    stage->addFixtureFrame("SliderFill", {16, 8});
    stage->addFixtureFrame("IconGoldSlider", {16, 16});
    stage->addFixtureFrame("IconGoldSliderPressed", {16, 16});
  }
  // Ends the stage and its sliders here, while the delegate they point to is still alive; as a
  // later member it would otherwise be destroyed before the stage.
  void TearDown() override { stage.reset(); }

  VolumeSlider* slider(float value = 0.25f, const std::string& icon = "") {
    VolumeSlider* s = VolumeSlider::createWithValues(value, icon);
    s->setSliderDelegate(&delegate);
    s->setPosition(240, 160);
    stage->scene()->addChild(s);
    return s;
  }
  // Mid-height of the slider, 27.2 / 2 = 13.6 with the fixture frames, so a touch there is inside
  // it vertically.
  float y(const cocos2d::Node* s) const { return s->getContentSize().height / 2; }

  std::unique_ptr<dftest::UiStage> stage;
  RecordingDelegate delegate;
};

TEST_P(SliderTest, BuildsFromTrackKnobAndFill) {
  VolumeSlider* s = slider(0.5f, "IconGoldSlider");
  EXPECT_FLOAT_EQ(s->getLeftMargin(), 18);
  EXPECT_FLOAT_EQ(s->getRightMargin(), 18);
  EXPECT_EQ(s->getContentSize(), cocos2d::Size(200, 16 * 1.7f));
  // Value 0.5 lies at 18 + 164 × 0.5 = 100.
  EXPECT_FLOAT_EQ(s->getKnob()->getPositionX(), 100);
  EXPECT_FLOAT_EQ(s->getKnob()->getPositionY(), 6.4f);
  EXPECT_FLOAT_EQ(s->getFill()->getPercentage(), 50);
  ASSERT_NE(s->getIcon(), nullptr);
  // As a child of the knob the icon moves along with it.
  EXPECT_EQ(s->getIcon()->getParent(), s->getKnob());
  // Values outside 0 to 1 are clamped: 7 becomes 1 and -1 becomes 0.
  s->setCurrentValue(7);
  EXPECT_EQ(s->getCurrentValue(), 1.0f);
  s->setCurrentValue(-1);
  EXPECT_EQ(s->getCurrentValue(), 0.0f);
  EXPECT_TRUE(delegate.journal.empty()) << "setting a value tells nobody";
}

struct TouchCase {
  float x;
  float value;
};

TEST_P(SliderTest, ATouchSetsTheValueFromItsPlaceOnTheTrack) {
  VolumeSlider* s = slider();
  // At 100 the value is (100 - 18) / 164 = 0.5. Places from -20 to 220 still count as touches, but
  // beyond the travel the value stays at 0 or 1.
  const TouchCase cases[] = {{18, 0}, {100, 0.5f}, {182, 1}, {-20, 0}, {220, 1}, {60, 0.2568f}};
  for (const TouchCase& c : cases) {
    SCOPED_TRACE(c.x);
    delegate.journal.clear();
    stage->touchBegan(s, {c.x, y(s)});
    EXPECT_NEAR(s->getCurrentValue(), c.value, 1e-3f);
    EXPECT_TRUE(shows(s->getKnob(), "ButtonOptPressed"));
    stage->touchEnded(s, {c.x, y(s)});
    // One change on the way down and one finish on release; nothing is reported twice.
    EXPECT_EQ(delegate.journal.size(), 2u);
    EXPECT_EQ(delegate.journal.back(), "finished");
    EXPECT_TRUE(shows(s->getKnob(), "ButtonOpt"));
  }
  // Beyond the 20-point margins, or above the slider, nothing happens.
  delegate.journal.clear();
  // The slider is 27.2 points high, so a y of 30 lies above it.
  for (cocos2d::Vec2 outside : {cocos2d::Vec2(-21, 10), cocos2d::Vec2(221, 10), cocos2d::Vec2(100, 30)}) {
    stage->tap(s, outside);
  }
  EXPECT_TRUE(delegate.journal.empty());
}

TEST_P(SliderTest, ADragAboveOrBelowKeepsMovingTheKnob) {
  VolumeSlider* s = slider(0.0f, "IconGoldSlider");
  stage->touchBegan(s, {18, y(s)});
  EXPECT_TRUE(shows(s->getIcon(), "IconGoldSliderPressed"));
  // Once the drag has begun only x counts; a height far outside the slider does not end it.
  stage->touchMoved(s, {100, 120});
  EXPECT_FLOAT_EQ(s->getCurrentValue(), 0.5f);
  stage->touchMoved(s, {182, -90});
  EXPECT_FLOAT_EQ(s->getCurrentValue(), 1.0f);
  // Beyond the widened bounds the knob stays where it was.
  stage->touchMoved(s, {260, y(s)});
  EXPECT_FLOAT_EQ(s->getCurrentValue(), 1.0f);
  stage->touchEnded(s, {260, y(s)});
  // The move to 260 left no entry, but the release there still reports the finish.
  EXPECT_EQ(delegate.journal, (std::vector<std::string>{"changed 0.00", "changed 0.50", "changed 1.00", "finished"}));
  EXPECT_TRUE(shows(s->getIcon(), "IconGoldSlider"));
}

TEST_P(SliderTest, ATouchWithoutChangeStillReportsOnceEach) {
  VolumeSlider* s = slider(0.5f);
  stage->tap(s, {100, y(s)});
  // The touch lands where the knob already stands, so the value stays the same and is reported all
  // the same.
  EXPECT_EQ(delegate.journal, (std::vector<std::string>{"changed 0.50", "finished"}));
}

TEST_P(SliderTest, DisabledOrInvisibleSlidersRefuseButTheUiBlockDoesNotApply) {
  VolumeSlider* s = slider(0.25f);
  s->setIsEnabled(false);
  stage->tap(s, {182, y(s)});
  // Enabled again before hiding, so that being invisible is the only reason left to refuse the
  // second tap.
  s->setIsEnabled(true);
  s->setVisible(false);
  stage->tap(s, {182, y(s)});
  EXPECT_TRUE(delegate.journal.empty());
  EXPECT_FLOAT_EQ(s->getCurrentValue(), 0.25f);
  s->setVisible(true);
  // The count is shared by the whole program, so it is lowered again right after the tap and does
  // not reach later tests.
  dunefront::Utility::incrementBlockCount();
  stage->tap(s, {182, y(s)});
  dunefront::Utility::decrementBlockCount();
  EXPECT_FLOAT_EQ(s->getCurrentValue(), 1.0f);
}

TEST_P(SliderTest, HoverShowsTheSelectKnobOnly) {
  VolumeSlider* s = slider(0.5f, "IconGoldSlider");
  stage->mouseMove(s, {100, y(s)});
  EXPECT_TRUE(shows(s->getKnob(), "ButtonOptSelect"));
  EXPECT_TRUE(shows(s->getIcon(), "IconGoldSlider"));
  EXPECT_FALSE(s->isHighlighted());
  // A y of 60 is above the slider, which ends the hover and brings the normal knob back.
  stage->mouseMove(s, {100, 60});
  EXPECT_TRUE(shows(s->getKnob(), "ButtonOpt"));
  EXPECT_TRUE(delegate.journal.empty());
}

TEST_P(SliderTest, HeldControllerKeyMovesAFocusedSlider) {
  VolumeSlider* plain = slider(0.0f);
  VolumeSlider* snap = slider(0.0f);
  snap->setIsSnapSlider(true);
  for (VolumeSlider* s : {plain, snap}) {
    s->onGamepadButtonPressed("pad", 0, qzutil::InputTypes::BUTTON_DPAD_RIGHT);
  }
  stage->step(10);
  EXPECT_EQ(plain->getCurrentValue(), 0.0f) << "without focus the key does nothing";
  // The earlier press was ignored for lack of focus, so the key has to be pressed again once focus
  // is given.
  for (VolumeSlider* s : {plain, snap}) {
    s->setHasFocus(true);
    s->onGamepadButtonPressed("pad", 0, qzutil::InputTypes::BUTTON_DPAD_RIGHT);
  }
  stage->step();
  // A snap slider jumps half the range on the first frame, then pauses. It still stands at frame
  // 15 and has made the second jump by frame 17.
  EXPECT_FLOAT_EQ(snap->getCurrentValue(), 0.5f);
  stage->step(14);
  EXPECT_FLOAT_EQ(snap->getCurrentValue(), 0.5f) << "the snap pause";
  stage->step(2);
  EXPECT_FLOAT_EQ(snap->getCurrentValue(), 1.0f);
  // Completes 1 + 14 + 2 + 43 = 60 frames since the press.
  stage->step(43);
  // One second at full deflection: half the travel.
  EXPECT_NEAR(plain->getCurrentValue(), 0.5f, 1e-3f);
  delegate.journal.clear();
  plain->onGamepadButtonReleased("pad", 0, qzutil::InputTypes::BUTTON_DPAD_RIGHT);
  // Letting go ends the move with a single finish, and the frames after it must not shift the
  // value.
  EXPECT_EQ(delegate.journal, (std::vector<std::string>{"finished"}));
  stage->step(10);
  EXPECT_NEAR(plain->getCurrentValue(), 0.5f, 1e-3f);
  // A stick inside the dead zone ends the move.
  delegate.journal.clear();
  plain->onGamepadAxisChanged("pad", 0, qzutil::InputTypes::AXIS_LEFT_X, -1.0f, 0.0f);
  stage->step(6);
  EXPECT_LT(plain->getCurrentValue(), 0.5f);
  plain->onGamepadAxisChanged("pad", 0, qzutil::InputTypes::AXIS_LEFT_X, 0.05f, -1.0f);
  EXPECT_EQ(delegate.journal.back(), "finished");
}

TEST_P(SliderTest, MissingFramesGiveEmptySpritesAndAShortTrackValueZero) {
  cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrames();
  stage->driver().clearLog();
  VolumeSlider* s = slider(0.5f, "NoSuchIcon");
  EXPECT_TRUE(stage->driver().logContains("'Slider'"));
  EXPECT_TRUE(stage->driver().logContains("'ButtonOpt'"));
  EXPECT_TRUE(stage->driver().logContains("'NoSuchIcon'"));
  // Without frames the sprites have no size and the track no travel, so there is no place to work
  // a value from and it becomes 0. The double slider gets 0 for both values, whatever it was
  // created with.
  stage->tap(s, {0, y(s)});
  EXPECT_EQ(s->getCurrentValue(), 0.0f);
  DoubleSlider* d = DoubleSlider::createDoubleSlider(0.2f, 0.8f, "");
  stage->scene()->addChild(d);
  EXPECT_EQ(d->getFirstValue(), 0.0f);
  EXPECT_EQ(d->getSecondValue(), 0.0f);
}

// Reuses the stage, frames and journal of SliderTest; only the slider it makes differs.
class DoubleSliderTest : public SliderTest {
 protected:
  DoubleSlider* range(float first, float second) {
    DoubleSlider* s = DoubleSlider::createDoubleSlider(first, second, "IconGoldSlider");
    s->setSliderDelegate(&delegate);
    s->setPosition(240, 160);
    stage->scene()->addChild(s);
    return s;
  }
};

TEST_P(DoubleSliderTest, TheNearerKnobJumpsAndTiesGoToTheSecond) {
  // Knobs at 18 + 164 × 0.25 = 59 and 18 + 164 × 0.5 = 100: a gap of 41.
  DoubleSlider* s = range(0.25f, 0.5f);
  EXPECT_FLOAT_EQ(s->getGap(), 41);
  // The touch is 49 points from the first knob and 90 from the second, both beyond the gap of 41,
  // so the nearer one jumps. A place of 10 lies before the travel and gives 0.
  stage->touchBegan(s, {10, y(s)});
  EXPECT_FLOAT_EQ(s->getFirstValue(), 0.0f);
  EXPECT_TRUE(shows(s->getFirstKnob(), "ButtonOptPressed"));
  EXPECT_TRUE(shows(s->getSecondKnob(), "ButtonOpt"));
  stage->touchEnded(s, {10, y(s)});
  EXPECT_TRUE(shows(s->getFirstKnob(), "ButtonOpt"));

  s->setCurrentValue(0.0f, 1.0f);  // knobs at 18 and 182, both farther than the gap from 100
  stage->touchBegan(s, {100, y(s)});
  EXPECT_FLOAT_EQ(s->getFirstValue(), 0.0f);
  EXPECT_FLOAT_EQ(s->getSecondValue(), 0.5f) << "a tie goes to the second knob";
  stage->touchEnded(s, {100, y(s)});
  EXPECT_EQ(delegate.journal.back(), "finished");
  // The band sits halfway between the knobs.
  EXPECT_FLOAT_EQ(s->getBand()->getPositionX(), 59);
}

TEST_P(DoubleSliderTest, ATouchBetweenCloseKnobsMovesNothingAndADragPushesTheOther) {
  DoubleSlider* s = range(0.25f, 0.5f);  // 59 and 100, gap 41
  stage->touchBegan(s, {75, y(s)});
  EXPECT_FLOAT_EQ(s->getFirstValue(), 0.25f);
  EXPECT_FLOAT_EQ(s->getSecondValue(), 0.5f);
  // At 75 the knobs are 16 and 25 points away, both within the gap, so neither moves, but the
  // touch is still reported.
  EXPECT_EQ(delegate.journal, (std::vector<std::string>{"changed 0.25 0.50"}));
  // Nearer the first: it follows and pushes the second along at the gap.
  stage->touchMoved(s, {70, y(s)});
  EXPECT_NEAR(s->getFirstValue(), (70 - 18) / 164.0f, 1e-4f);
  // The first knob stands at 70, so the second is pushed to 70 + 41 = 111.
  EXPECT_NEAR(s->getSecondValue(), (111 - 18) / 164.0f, 1e-4f);
  stage->touchEnded(s, {70, y(s)});
  // Nearer the second: it drags the first back at the gap.
  stage->touchBegan(s, {100, y(s)});
  stage->touchMoved(s, {105, y(s)});
  EXPECT_NEAR(s->getSecondValue(), (105 - 18) / 164.0f, 1e-4f);
  // The second knob moves from 111 to 105 and pulls the first to 105 - 41 = 64.
  EXPECT_NEAR(s->getFirstValue(), (64 - 18) / 164.0f, 1e-4f);
  stage->touchEnded(s, {105, y(s)});
  // Once a knob is farther than the gap, only the strictly nearer one follows.
  stage->touchBegan(s, {100, y(s)});
  stage->touchMoved(s, {150, y(s)});
  EXPECT_NEAR(s->getSecondValue(), (150 - 18) / 164.0f, 1e-4f);
  // The first knob stays at 64: with the second at 150 they are 86 apart, more than the gap, so
  // nothing pulls it.
  EXPECT_NEAR(s->getFirstValue(), (64 - 18) / 164.0f, 1e-4f);
  stage->touchEnded(s, {150, y(s)});
}

INSTANTIATE_TEST_SUITE_P(Frames, SliderTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         dftest::FrameSizeName());
// Parameters are not inherited with the fixture, so the derived suite needs its own list to run at
// all.
INSTANTIATE_TEST_SUITE_P(Frames, DoubleSliderTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
