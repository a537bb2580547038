/*
 * Exercises a window-sized overlay through a simulated stage: taps, key presses and counted frames
 * go in, and the callbacks it fires come back as words in a journal that is compared whole. The
 * overlay gets on screen through the notification manager's overlay slot, so a test sets it there
 * and lets a frame pass before it taps. One fixture covers input, opacity, fades and the state of
 * the event dispatcher. A second one asks for an offscreen GL stage, reads pixels back, and skips
 * itself where there is none.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "2d/Label.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "ButtonJournal.h"
#include "OverlayJournal.h"
#include "UiStage.h"
#include "actions/ActionInterval.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "cocos2dextensions/CustomLabel.h"
#include "ui/FullscreenOverlay.h"
#include "ui/NotificationManager.h"
#include "util/LanguageConfig.h"

namespace {

using uitest::Journal;
using uitest::OverlayTarget;
using Key = cocos2d::EventKeyboard::KeyCode;

struct FrameSize {
  float width;
  float height;
};

// 480.0 and 320.0 become 480x320. The cast to int matters: std::to_string on a float prints
// 480.000000, and googletest takes only letters, digits and underscores in a parameter name. Names
// must also be unique within a suite, so two sizes that differ only after the decimal point would
// collide.
std::string frameName(const ::testing::TestParamInfo<FrameSize>& info) {
  return std::to_string(static_cast<int>(info.param.width)) + "x" + std::to_string(static_cast<int>(info.param.height));
}

// Which callbacks an overlay is given.
struct Callbacks {
  bool clicked;
  bool gained;
  bool lost;
};

// A fresh instance is built for each test and size, so the journal starts out empty. The target
// writes into that journal and overlays are handed the target as a bare pointer, so both have to
// outlive an overlay that is still on the stage.
class FullscreenOverlayTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  void SetUp() override {
    stage_ = std::make_unique<dftest::UiStage>(GetParam().width, GetParam().height);
    target = std::make_unique<OverlayTarget>(&journal);
  }
  // Takes the stage down while the target and the journal still exist. Left to the destructor, the
  // members would go in reverse order of declaration, the journal first and the stage last.
  void TearDown() override { stage_.reset(); }

  // A callback that is switched off is passed as a null selector; the target is passed in either
  // case. The overlay is not on screen yet, shown() sees to that.
  FullscreenOverlay* colourOverlay(Callbacks c = {true, true, true}) {
    return FullscreenOverlay::overlayWithColor(
        cocos2d::Color4B(10, 20, 30, 200), target.get(), c.clicked ? OverlayTarget::clickedSelector() : nullptr,
        c.gained ? OverlayTarget::gainedSelector() : nullptr, c.lost ? OverlayTarget::lostSelector() : nullptr);
  }
  // The picture is settled while the overlay is built, so a test that wants one registers the
  // LoadingScreen frame before calling this.
  FullscreenOverlay* menuOverlay(Callbacks c = {true, true, true}) {
    return FullscreenOverlay::overlayWithMenuBackground(
        target.get(), c.clicked ? OverlayTarget::clickedSelector() : nullptr,
        c.gained ? OverlayTarget::gainedSelector() : nullptr, c.lost ? OverlayTarget::lostSelector() : nullptr);
  }
  // Puts the overlay into the manager's slot, runs one frame before any input, and hands the same
  // pointer back so that calls can be nested. From here on the manager keeps the overlay alive;
  // once the slot is emptied the pointer should be taken as dead.
  FullscreenOverlay* shown(FullscreenOverlay* overlay) {
    NotificationManager::sharedInstance()->setOverlayNode(overlay);
    stage_->step();
    return overlay;
  }
  // The point is in the node's own space. The overlay fills the window, and (120, 90) lies inside
  // even the smaller frame of 480 by 320.
  void tap(const cocos2d::Node* node) { stage_->tap(node, {120.0f, 90.0f}); }
  // A full press and release, then one frame. A test that needs the two halves apart calls
  // keyDown() and keyUp() on the driver.
  void key(Key code) {
    stage_->driver().keyPress(code);
    stage_->step();
  }

  std::unique_ptr<dftest::UiStage> stage_;
  std::unique_ptr<OverlayTarget> target;
  Journal journal;
};

// A press reports gained. A release reports clicked if there is a click callback and lost if there
// is none, so no row has both: {true, true, true} gives gained, clicked, while {false, true, true}
// gives gained, lost. Each overlay is tapped twice to show that the first tap leaves no state
// behind.
TEST_P(FullscreenOverlayTest, PressAndReleaseReportFocusAndClicks) {
  struct Case {
    const char* what;
    Callbacks callbacks;
    Journal firstTap;
    Journal secondTap;
  };
  const Case cases[] = {
      {"all three: clicked, never focus lost", {true, true, true}, {"gained", "clicked"}, {"gained", "clicked"}},
      {"only focus lost: at every release", {false, false, true}, {"lost"}, {"lost"}},
      {"focus gained and lost", {false, true, true}, {"gained", "lost"}, {"gained", "lost"}},
      {"only clicked", {true, false, false}, {"clicked"}, {"clicked"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FullscreenOverlay* overlay = shown(colourOverlay(c.callbacks));
    tap(overlay);
    EXPECT_EQ(journal, c.firstTap);
    journal.clear();
    tap(overlay);
    EXPECT_EQ(journal, c.secondTap);
    journal.clear();
    // Return pressed and released acts as a tap; Escape and other keys do nothing here.
    key(Key::KEY_ENTER);
    EXPECT_EQ(journal, c.secondTap);
    journal.clear();
    // KEY_RETURN is a code of its own, apart from the KEY_ENTER used above. Escape stays without
    // effect because the overlay answers the back key through handleBackKey(), which nothing calls
    // here.
    key(Key::KEY_ESCAPE);
    key(Key::KEY_SPACE);
    key(Key::KEY_RETURN);
    EXPECT_TRUE(journal.empty());
    NotificationManager::sharedInstance()->removeOverlayNode();
  }
}

// Splits the key press in two: the down stroke reports gained alone and the click waits for the up
// stroke. The journal is not cleared in between, so the second check sees both words.
TEST_P(FullscreenOverlayTest, ReturnPressedAloneIsOnlyAPress) {
  shown(colourOverlay());
  stage_->driver().keyDown(Key::KEY_ENTER);
  stage_->step();
  EXPECT_EQ(journal, (Journal{"gained"}));
  stage_->driver().keyUp(Key::KEY_ENTER);
  stage_->step();
  EXPECT_EQ(journal, (Journal{"gained", "clicked"}));
}

// Only the scroll layers' listeners come before the overlay; nothing after it sees a touch.
TEST_P(FullscreenOverlayTest, TakesEveryTouchAtPriorityMinusOne) {
  Journal below;
  // The button lies under the overlay and has a journal of its own, so a touch that leaked through
  // would show up in below and not mix with the overlay's entries.
  MenuButton* button = uitest::bareButton(200.0f, 200.0f);
  uitest::recordCallbacks(button, &below);
  button->setPosition(cocos2d::Vec2(120.0f, 100.0f));
  stage_->scene()->addChild(button);
  auto* scroll = cocos2d::EventListenerTouchOneByOne::create();
  // A listener that claims a touch keeps it from later ones only if it swallows. Claiming without
  // swallowing lets the touch go on to the overlay, so scroll layer is reported first and gained
  // still follows.
  scroll->setSwallowTouches(false);
  scroll->onTouchBegan = [this](cocos2d::Touch*, cocos2d::Event*) {
    journal.push_back("scroll layer");
    return true;
  };
  cocos2d::EventDispatcher* dispatcher = cocos2d::Director::getInstance()->getEventDispatcher();
  // Fixed priorities are asked from low to high, so -1000 comes before the overlay's -1.
  dispatcher->addEventListenerWithFixedPriority(scroll, -1000);
  FullscreenOverlay* overlay = shown(colourOverlay());

  stage_->tap(button, {100.0f, 100.0f});
  EXPECT_EQ(journal, (Journal{"scroll layer", "gained", "clicked"}));
  EXPECT_TRUE(below.empty());

  // The same tap is repeated without the overlay. If this half were dropped, an empty below could
  // also mean that the tap had missed the button.
  NotificationManager::sharedInstance()->removeOverlayNode();
  stage_->tap(button, {100.0f, 100.0f});
  EXPECT_FALSE(below.empty()) << "with the overlay gone the button gets the tap";
  // A fixed-priority listener belongs to no node, so it would not go away with the scene. Its
  // callback captures the fixture and must not stay registered after the test.
  dispatcher->removeEventListener(scroll);
  (void)overlay;
}

// During a fade the press is reported but the release is dropped whole: neither clicked nor lost
// follows.
TEST_P(FullscreenOverlayTest, AReleaseDuringAFadeCallsNothing) {
  FullscreenOverlay* overlay = shown(colourOverlay());
  // The overlay takes a running action as the sign of a fade, so a plain delay that changes
  // nothing on screen is enough.
  overlay->runAction(cocos2d::DelayTime::create(1.0f));
  tap(overlay);
  EXPECT_EQ(journal, (Journal{"gained"})) << "the press still counts";
  journal.clear();
  // 70 frames at 60 a second are about 1.17 s, past the 1 s delay, so the action has ended.
  stage_->step(70);
  tap(overlay);
  EXPECT_EQ(journal, (Journal{"gained", "clicked"}));
}

// handleBackKey() returns true in each row, even when no click comes of it. A click made this way
// reports clicked alone, with no gained before it, unlike a tap or the Enter key.
TEST_P(FullscreenOverlayTest, TheBackKeyClicksOnlyWhenTheOverlayCouldBeTapped) {
  struct Case {
    const char* what;
    // Runs on an overlay that is already shown and has had its first frame.
    std::function<void(FullscreenOverlay*)> prepare;
    Callbacks callbacks;
    Journal expected;
  };
  const Case cases[] = {
      {"ready", [](FullscreenOverlay*) {}, {true, true, true}, {"clicked"}},
      {"touch disabled", [](FullscreenOverlay* o) { o->setTouchEnabled(false); }, {true, true, true}, {}},
      {"fading", [](FullscreenOverlay* o) { o->runAction(cocos2d::DelayTime::create(1.0f)); }, {true, true, true}, {}},
      {"no click callback", [](FullscreenOverlay*) {}, {false, true, true}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FullscreenOverlay* overlay = shown(colourOverlay(c.callbacks));
    c.prepare(overlay);
    EXPECT_TRUE(overlay->handleBackKey()) << "the key is always taken";
    EXPECT_EQ(journal, c.expected);
    journal.clear();
    NotificationManager::sharedInstance()->removeOverlayNode();
  }
}

// A disabled overlay drops the press as well as the release, so not even gained is written.
// Enabling works on the overlay where it is, without putting it into the slot again.
TEST_P(FullscreenOverlayTest, ADisabledOverlayReportsNoTouchUntilEnabledAgain) {
  FullscreenOverlay* overlay = shown(colourOverlay());
  overlay->setTouchEnabled(false);
  EXPECT_FALSE(overlay->isTouchEnabled());
  tap(overlay);
  EXPECT_TRUE(journal.empty());
  overlay->setTouchEnabled(true);
  tap(overlay);
  EXPECT_EQ(journal, (Journal{"gained", "clicked"}));
}

// getOpacity() answers for the background picture. This look has none, so the answer is 0 whether
// 255, 128 or 0 was set.
TEST_P(FullscreenOverlayTest, TheColourLookHasNoPictureAndAnswersOpacityZero) {
  FullscreenOverlay* overlay = colourOverlay();
  EXPECT_EQ(overlay->getBackground(), nullptr);
  EXPECT_EQ(overlay->getCover(), nullptr);
  for (int opacity : {255, 128, 0}) {
    overlay->setOpacity(static_cast<GLubyte>(opacity));
    EXPECT_EQ(overlay->getOpacity(), 0);
  }
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  EXPECT_EQ(overlay->getContentSize().width, window.width);
  EXPECT_EQ(overlay->getContentSize().height, window.height);
}

// The grandchild is there to prove that setOpacity() goes deeper than one level. The cover is left
// out and stays clear at 0, or it would darken everything under it.
TEST_P(FullscreenOverlayTest, OpacityReachesEveryChildAndGrandchildButTheCover) {
  stage_->addFixtureFrame("LoadingScreen", cocos2d::Size(480.0f, 320.0f));
  FullscreenOverlay* overlay = menuOverlay();
  ASSERT_NE(overlay->getBackground(), nullptr);
  cocos2d::Node* child = cocos2d::Node::create();
  cocos2d::Node* grandchild = cocos2d::Node::create();
  child->addChild(grandchild);
  overlay->addChild(child);
  overlay->setOpacity(90);
  EXPECT_EQ(overlay->getOpacity(), 90) << "the picture's";
  EXPECT_EQ(child->getOpacity(), 90);
  EXPECT_EQ(grandchild->getOpacity(), 90);
  EXPECT_EQ(overlay->getCover()->getOpacity(), 0);
  // The qualified call skips the override, which answers for the picture, and reads the value
  // stored in the layer itself.
  EXPECT_EQ(overlay->cocos2d::LayerColor::getOpacity(), 90) << "the layer's own";
}

// The children do not follow an even ramp. In a fade in of 1 s such a ramp would give about 102 at
// 0.4 s and 140 at 0.55 s, but the expected values are 0 and 255: they switch near the half. On
// the way out the cover darkens first and hides the switch.
TEST_P(FullscreenOverlayTest, FadesStepTheChildrenAndDipTheCover) {
  stage_->addFixtureFrame("LoadingScreen", cocos2d::Size(480.0f, 320.0f));
  FullscreenOverlay* overlay = menuOverlay();
  cocos2d::Label* line =
      CustomLabel::createCustomLabel("line", LanguageConfig::getFontName(FONT_TYPE_BOLD), 14, cocos2d::Size::ZERO,
                                     cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::TOP);
  overlay->addChild(line, 100);
  overlay->setOpacity(0);
  shown(overlay);
  cocos2d::Sprite* picture = overlay->getBackground();
  cocos2d::LayerColor* cover = overlay->getCover();

  overlay->fadeIn(1.0f);
  stage_->step(24);  // 0.4 s
  EXPECT_EQ(picture->getOpacity(), 0);
  EXPECT_EQ(line->getOpacity(), 0);
  stage_->step(9);  // 0.55 s
  EXPECT_EQ(picture->getOpacity(), 255);
  EXPECT_EQ(line->getOpacity(), 255);
  EXPECT_EQ(overlay->getOpacity(), 255);
  EXPECT_EQ(cover->getOpacity(), 0) << "the cover is not part of the fade in";

  overlay->fadeOut(1.0f);
  stage_->step(15);  // 0.25 s: the cover darkens, the children are still up
  // An even darkening would put the cover near 127 here, half of the way to black at 0.5 s. The
  // wide bounds leave room for the exact frame on which the action starts.
  EXPECT_GT(cover->getOpacity(), 60);
  EXPECT_LT(cover->getOpacity(), 200);
  EXPECT_EQ(line->getOpacity(), 255);
  stage_->step(15);  // 0.5 s: black
  EXPECT_GT(cover->getOpacity(), 240);
  // 15 + 15 + 21 frames make 51, or 0.85 s since fadeOut(). The twelve after that make 63, or 1.05
  // s.
  stage_->step(21);  // 0.85 s: the children are gone 0.3 s after the half
  EXPECT_EQ(line->getOpacity(), 0);
  EXPECT_EQ(picture->getOpacity(), 0);
  stage_->step(12);  // past 1 s: the cover is clear again
  EXPECT_EQ(cover->getOpacity(), 0);
  EXPECT_EQ(overlay->cocos2d::LayerColor::getOpacity(), 0) << "the overlay's own colour is untouched";
}

// Entering switches the dispatcher on, and leaving puts back the state found on entering, not a
// fixed one. Both starting states are tried: off has to come back as off, and on has to stay on.
TEST_P(FullscreenOverlayTest, LeavingRestoresTheDispatcherState) {
  cocos2d::EventDispatcher* dispatcher = cocos2d::Director::getInstance()->getEventDispatcher();
  dispatcher->setEnabled(false);
  FullscreenOverlay* overlay = colourOverlay();
  // The switch happens within this call; no frame is run before the check.
  NotificationManager::sharedInstance()->setOverlayNode(overlay);
  EXPECT_TRUE(dispatcher->isEnabled()) << "the overlay must hear its touches";
  NotificationManager::sharedInstance()->removeOverlayNode();
  EXPECT_FALSE(dispatcher->isEnabled());
  dispatcher->setEnabled(true);
  NotificationManager::sharedInstance()->setOverlayNode(colourOverlay());
  NotificationManager::sharedInstance()->removeOverlayNode();
  EXPECT_TRUE(dispatcher->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Frames, FullscreenOverlayTest,
                         ::testing::Values(FrameSize{480.0f, 320.0f}, FrameSize{960.0f, 640.0f}), frameName);

// The menu-background look on the real loading picture, at the phone sizes and a wider window
// (a fixed design height widens the design).
class MenuBackgroundLookTest : public ::testing::TestWithParam<FrameSize> {};

// The bounding box has to reach all four window edges. A box says nothing about what was drawn, so
// the corners are read back as pixels too.
TEST_P(MenuBackgroundLookTest, ThePictureCoversTheWholeWindow) {
  // The third argument asks for a stage that can draw, and hasGL() tells whether it got one.
  dftest::UiStage stage(GetParam().width, GetParam().height, true);
  if (!stage.hasGL()) GTEST_SKIP() << "no offscreen GL here";
  ASSERT_TRUE(stage.loadSheet("gfx/LoadingScreen"));
  FullscreenOverlay* overlay = FullscreenOverlay::overlayWithMenuBackground(nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(overlay->getBackground(), nullptr);
  overlay->setOpacity(0);
  NotificationManager::sharedInstance()->setOverlayNode(overlay);
  overlay->fadeIn(0.2f);
  // 20 frames are about 0.33 s, so the 0.2 s fade is over and the picture is at full strength when
  // the pixels are read.
  stage.step(20);

  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  const cocos2d::Rect covered = overlay->getBackground()->getBoundingBox();
  EXPECT_LE(covered.getMinX(), 0.0f);
  EXPECT_LE(covered.getMinY(), 0.0f);
  EXPECT_GE(covered.getMaxX(), window.width);
  EXPECT_GE(covered.getMaxY(), window.height);
  // The corners show the picture, not the black layer below it.
  const cocos2d::Vec2 corners[] = {{1.0f, 1.0f},
                                   {window.width - 1.0f, 1.0f},
                                   {1.0f, window.height - 1.0f},
                                   {window.width - 1.0f, window.height - 1.0f}};
  for (const cocos2d::Vec2& corner : corners) {
    unsigned char rgba[4] = {};
    ASSERT_TRUE(stage.pixelAt(stage.scene(), corner, rgba));
    // Pure black sums to 0. The bar of 30 is low so that dark parts of the picture still clear it.
    EXPECT_GT(rgba[0] + rgba[1] + rgba[2], 30) << corner.x << "," << corner.y;
  }
  const std::string name =
      std::to_string(static_cast<int>(GetParam().width)) + "x" + std::to_string(static_cast<int>(GetParam().height));
  EXPECT_TRUE(stage.saveLastFrame(uitest::galleryFile("menu-background-" + name + ".png")));
}

// Without the loading picture the look is plain black and still takes its taps.
TEST_P(MenuBackgroundLookTest, WithoutThePictureTheColourWorks) {
  dftest::UiStage stage(GetParam().width, GetParam().height, true);
  if (!stage.hasGL()) GTEST_SKIP() << "no offscreen GL here";
  Journal journal;
  OverlayTarget target(&journal);
  // Nearly white, so its middle at (20, 20) would read 3 * 250 = 750 if the overlay let the scene
  // through.
  stage.addFixtureFrame("Marker", cocos2d::Size(40.0f, 40.0f), cocos2d::Color4B(250, 250, 250, 255));
  cocos2d::Sprite* below = cocos2d::Sprite::createWithSpriteFrameName("Marker");
  below->setPosition(cocos2d::Vec2(30.0f, 30.0f));
  stage.scene()->addChild(below);
  FullscreenOverlay* overlay =
      FullscreenOverlay::overlayWithMenuBackground(&target, OverlayTarget::clickedSelector(), nullptr, nullptr);
  EXPECT_EQ(overlay->getBackground(), nullptr);
  // 0 says only that there is no picture to answer for. It does not mean see-through, as the black
  // pixel below shows.
  EXPECT_EQ(overlay->getOpacity(), 0);
  NotificationManager::sharedInstance()->setOverlayNode(overlay);
  stage.step();
  unsigned char rgba[4] = {};
  ASSERT_TRUE(stage.pixelAt(below, {20.0f, 20.0f}, rgba));
  EXPECT_EQ(rgba[0] + rgba[1] + rgba[2], 0) << "opaque black over the scene";
  stage.tap(overlay, {50.0f, 50.0f});
  EXPECT_EQ(journal, (Journal{"clicked"}));
}

// 1280 by 640 is 2:1 while the other two are 3:2. A picture fitted only to the height would leave
// the sides of the wide window bare.
INSTANTIATE_TEST_SUITE_P(Frames, MenuBackgroundLookTest,
                         ::testing::Values(FrameSize{480.0f, 320.0f}, FrameSize{960.0f, 640.0f},
                                           FrameSize{1280.0f, 640.0f}),
                         frameName);

}  // namespace
