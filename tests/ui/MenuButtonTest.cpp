/*
 * Drives an on-screen button with touches, mouse moves and selection, and compares the exact order
 * in which its components and callbacks report. SetUp() places a button that writes to a shared
 * journal together with two recording components, c0 and c1. Tests act through the stage in the
 * button's own coordinates and clear the journal before the part they check. Focus, hover and
 * press are tracked apart, and many cases pin down how one ends while another goes on. The UI
 * block count, the button layers and the list of blocked buttons live outside the button, so a
 * case can affect what comes after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "2d/Scene.h"
#include "ButtonJournal.h"
#include "UiStage.h"
#include "base/Director.h"
#include "gamedata/Utility.h"
#include "ui/buttons/MenuButton.h"
#include "ui/buttons/components/BlockGameButtonComponent.h"
#include "util/BlockButtonManager.h"
#include "util/ButtonLayerHandler.h"

namespace {

using uitest::Journal;

struct FrameSize {
  float width;
  float height;
};

// Turns {960, 640} into 960x640. A printed float would bring in a dot, which googletest does not
// accept in a parameter name.
std::string frameName(const ::testing::TestParamInfo<FrameSize>& info) {
  return std::to_string(static_cast<int>(info.param.width)) + "x" + std::to_string(static_cast<int>(info.param.height));
}

class MenuButtonTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  void SetUp() override {
    stage_ = std::make_unique<dftest::UiStage>(GetParam().width, GetParam().height);
    button = place(uitest::bareButton());
    uitest::recordCallbacks(button, &journal);
    // Priority 0 is reported before the button's own click callback and priority 1 after it, which
    // gives c0 clicked, click, c1 clicked.
    button->addButtonComponent(uitest::RecordingComponent::create(0, &journal, "c0"));
    button->addButtonComponent(uitest::RecordingComponent::create(1, &journal, "c1"));
  }
  // The stage goes first, while the journal that the callbacks write to is still there.
  void TearDown() override { stage_.reset(); }

  // Centred on the screen, a little off so the two axes differ.
  MenuButton* place(MenuButton* b, cocos2d::Node* parent = nullptr) {
    (parent != nullptr ? parent : stage_->scene())->addChild(b);
    b->setPosition(cocos2d::Vec2(200.0f, 140.0f));
    return b;
  }

  dftest::UiStage& stage() { return *stage_; }
  // The middle in the button's own space, which makes a default bare button 100 wide and 40 high.
  cocos2d::Vec2 centre() const { return cocos2d::Vec2(50.0f, 20.0f); }
  // Forgets what was reported so far, so that the next comparison covers only what follows.
  void take() { journal.clear(); }

  std::unique_ptr<dftest::UiStage> stage_;
  MenuButton* button = nullptr;
  Journal journal;
};

// Whether a tap at the node-space point is claimed by the button, or reaches the one below.
struct HitCase {
  const char* what;
  cocos2d::Vec2 point;
  // Runs before the top button is placed, hence before it enters the scene. The parent is in the
  // scene already.
  std::function<void(MenuButton*, cocos2d::Node* parent)> setUp;
  bool claimed;
};

// A touch has two possible takers, the top button and a larger one below, and a case fails if the
// wrong one, both or neither is pressed. With a margin of 10 the area of a 100 by 40 button runs
// from -10 to 110 across and from -10 to 50 upwards, so (-9, 45) is in and (-11, 20) is out.
TEST_P(MenuButtonTest, ClaimsTouchesInsideItsAreaOnly) {
  // The fixture's button sits on the same spot and could take touches meant for the pair.
  button->removeFromParent();
  const HitCase cases[] = {
      {"margin 10, above left", {-9, 45}, [](MenuButton* b, cocos2d::Node*) { b->setAdditionalClickArea(10); }, true},
      {"margin 10, beyond left",
       {-11, 20},
       [](MenuButton* b, cocos2d::Node*) { b->setAdditionalClickArea(10); },
       false},
      {"margin 10 below the bottom",
       {50, -9},
       [](MenuButton* b, cocos2d::Node*) { b->setAdditionalClickArea(10); },
       true},
      {"horizontal margin only", {50, 45}, [](MenuButton* b, cocos2d::Node*) { b->setClickArea(10, 0); }, false},
      {"custom area overrides the margins",
       {-9, 20},
       [](MenuButton* b, cocos2d::Node*) {
         b->setAdditionalClickArea(10);
         // The custom area replaces both the rectangle and its margin: x = -9 would pass with the
         // margin of 10, but this area starts at 0.
         b->setCustomArea(0, 0, 50, 40);
       },
       false},
      {"custom area inside", {49, 20}, [](MenuButton* b, cocos2d::Node*) { b->setCustomArea(0, 0, 50, 40); }, true},
      {"custom area outside", {60, 20}, [](MenuButton* b, cocos2d::Node*) { b->setCustomArea(0, 0, 50, 40); }, false},
      {"custom area removed",
       {60, 20},
       [](MenuButton* b, cocos2d::Node*) {
         b->setCustomArea(0, 0, 50, 40);
         // The full width of 100 counts again, so x = 60 is inside although the area ended at 50.
         b->removeCustomArea();
       },
       true},
      // An area along the bottom edge only: a flipped y axis would swap these two.
      {"bottom strip", {50, 5}, [](MenuButton* b, cocos2d::Node*) { b->setCustomArea(0, 0, 100, 10); }, true},
      {"above the bottom strip",
       {50, 35},
       [](MenuButton* b, cocos2d::Node*) { b->setCustomArea(0, 0, 100, 10); },
       false},
      {"invisible", {50, 20}, [](MenuButton* b, cocos2d::Node*) { b->setVisible(false); }, false},
      {"only its parent invisible", {50, 20}, [](MenuButton*, cocos2d::Node* p) { p->setVisible(false); }, true},
      {"UI blocked", {50, 20}, [](MenuButton*, cocos2d::Node*) { dunefront::Utility::incrementBlockCount(); }, false},
      {"UI blocked, ignored",
       {50, 20},
       [](MenuButton* b, cocos2d::Node*) {
         dunefront::Utility::incrementBlockCount();
         // The count stays raised, yet the touch is claimed: the flag exempts this one button and
         // does not lift the block.
         b->setIgnoresBlockedUI(true);
       },
       true},
      {"disabled", {50, 20}, [](MenuButton* b, cocos2d::Node*) { b->setIsEnabled(false); }, false},
      {"block component blocked",
       {50, 20},
       [](MenuButton* b, cocos2d::Node*) {
         // Passing false makes the component go by its own flag and leave the blocked list aside,
         // so setBlocked(true) alone stops the touch.
         BlockGameButtonComponent* block = BlockGameButtonComponent::create(b, false, nullptr);
         b->addBlockComponent(block);
         block->setBlocked(true);
       },
       false},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The count is shared by the whole UI, so it is zeroed before and after each case. One left
    // over would turn the following cases into blocked ones.
    dunefront::Utility::resetBlockCount();
    cocos2d::Node* parent = cocos2d::Node::create();
    stage().scene()->addChild(parent);
    MenuButton* below = uitest::bareButton(300, 200);
    // Higher numbers are asked later, so this button sees only what the top one lets pass.
    // Ignoring the UI block keeps it able to take the touch in the blocked cases, where it has to
    // prove that the top one refused.
    below->setTouchPriority(5);
    below->setIgnoresBlockedUI(true);
    place(below);
    Journal belowJournal;
    uitest::recordCallbacks(below, &belowJournal);
    MenuButton* top = uitest::bareButton();
    Journal topJournal;
    uitest::recordCallbacks(top, &topJournal);
    // A hidden button takes no touch, but one whose parent alone is hidden still does: the button
    // goes by its own visible flag, not by its ancestors'.
    c.setUp(top, parent);
    place(top, parent);
    // The lower button must have entered before it can listen; its area covers the top one's.
    stage().step();

    stage().tap(top, c.point);
    const bool claimed = std::find(topJournal.begin(), topJournal.end(), "press") != topJournal.end();
    const bool passedOn = std::find(belowJournal.begin(), belowJournal.end(), "press") != belowJournal.end();
    EXPECT_EQ(claimed, c.claimed);
    EXPECT_NE(claimed, passedOn) << "a touch is claimed by exactly one of the two";
    // This takes the top button along. Both buttons leave before the round's two journals are
    // destroyed, as their callbacks write to them.
    parent->removeFromParent();
    below->removeFromParent();
    dunefront::Utility::resetBlockCount();
  }
}

// Released inside, a press clicks. Once the finger has left the area the press is given up, and
// coming back does not revive it. A cancel ends it without a release. The digit after lost tells
// the endings apart: 1 after a click, 0 otherwise.
TEST_P(MenuButtonTest, PressEndsInClickOrAbandon) {
  // The callback is for a click that the component held back. In the last case it is reported
  // after the release, in place of click.
  BlockGameButtonComponent* block =
      BlockGameButtonComponent::create(button, false, [this](MenuButton*) { journal.push_back("blocked click"); });
  button->addBlockComponent(block);
  stage().step();
  const cocos2d::Vec2 in = centre();
  const cocos2d::Vec2 out(150, 20);
  struct PressCase {
    const char* what;
    std::function<void()> run;
    Journal expected;
    bool focusAfter;
  };
  // Each case begins with this same press, so the rows list only what comes after it.
  const Journal pressed = {"c0 gained", "c1 gained", "focus gained", "press"};
  auto with = [&pressed](Journal tail) {
    Journal all = pressed;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  const PressCase cases[] = {
      {"release inside",
       [&] {
         stage().touchBegan(button, in);
         stage().touchEnded(button, in);
       },
       with({"c0 clicked", "click", "c1 clicked", "c0 lost 1", "c1 lost 1", "focus lost", "release"}), false},
      {"release outside",
       [&] {
         stage().touchBegan(button, in);
         stage().touchEnded(button, out);
       },
       with({"c0 lost 0", "c1 lost 0", "focus lost", "release"}), false},
      {"slide out and back in",
       [&] {
         stage().touchBegan(button, in);
         // (60, 20) is still inside and changes nothing. The next point, x = 150, lies beyond the
         // width of 100 and gives up the press.
         stage().touchMoved(button, {60, 20});
         stage().touchMoved(button, out);
         stage().touchMoved(button, in);
         stage().touchEnded(button, in);
       },
       with({"c0 lost 0", "c1 lost 0", "focus lost", "release"}), false},
      {"cancelled",
       [&] {
         stage().touchBegan(button, in);
         stage().touchCancelled(button, in);
       },
       with({"c0 lost 0", "c1 lost 0", "focus lost"}), false},
      {"UI blocked mid-press",
       [&] {
         stage().touchBegan(button, in);
         // The block arrives while the finger is down. The press ends as abandoned, with its lost
         // calls and its release, although the finger stays on the button throughout.
         dunefront::Utility::incrementBlockCount();
         stage().touchMoved(button, {55, 20});
         stage().touchEnded(button, in);
         dunefront::Utility::resetBlockCount();
       },
       with({"c0 lost 0", "c1 lost 0", "focus lost", "release"}), false},
      {"block component blocks mid-press",
       [&] {
         stage().touchBegan(button, in);
         block->setBlocked(true);
         stage().touchEnded(button, in);
       },
       with({"c0 lost 0", "c1 lost 0", "focus lost", "release", "blocked click"}), false},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.what);
    take();
    // Clears what a blocking case leaves behind, so the rows can stand in any order.
    block->setBlocked(false);
    c.run();
    EXPECT_EQ(journal, c.expected);
    EXPECT_EQ(button->getHasFocus(), c.focusAfter);
    // Each row expects no focus here, so this has work to do only after a failure, when it keeps
    // the focus out of the next case.
    if (button->getHasFocus()) button->onFocusLost(false);
  }
}

// A release under a resting mouse otherwise highlights the button again; a blocked one must not,
// so the journal stops at release. The hover outlives the press: when the pointer leaves later,
// the lost calls come a second time, now with over end.
TEST_P(MenuButtonTest, ABlockedReleaseEndsThePressEvenWithThePointerResting) {
  BlockGameButtonComponent* block = BlockGameButtonComponent::create(button, false, nullptr);
  button->addBlockComponent(block);
  stage().step();
  stage().mouseMove(button, centre());
  stage().touchBegan(button, centre());
  block->setBlocked(true);
  take();
  stage().touchEnded(button, centre());
  EXPECT_FALSE(button->getHasFocus());
  EXPECT_EQ(journal, (Journal{"c0 lost 0", "c1 lost 0", "focus lost", "release"}));
  take();
  stage().mouseMove(button, {150, 20});
  EXPECT_EQ(journal, (Journal{"c0 lost 0", "c1 lost 0", "focus lost", "over end"})) << "leaving still ends the hover";
}

// The callback takes the button off its parent while the button is still handling the release, so
// the handling goes on outside the scene. The button may be gone after the tap, and its pointer is
// not used again.
TEST_P(MenuButtonTest, ClickCallbackMayRemoveTheButton) {
  int clicks = 0;
  button->setOnClickedCallback([&clicks](MenuButton* b) {
    ++clicks;
    b->removeFromParent();
  });
  stage().step();
  stage().tap(button, centre());
  EXPECT_EQ(clicks, 1);
  // Runs on for two frames, so that anything still pointing at the removed button would show
  // itself.
  stage().step(2);
}

// The components hear of the hover before the button's own callbacks, and over start comes last.
// It is reported on entry only.
TEST_P(MenuButtonTest, HoverFollowsThePointerOnTheTopLayer) {
  stage().step();
  stage().mouseMove(button, centre());
  EXPECT_TRUE(button->isHighlighted());
  EXPECT_EQ(journal, (Journal{"c0 hoover", "c1 hoover", "focus gained", "over start"}));
  take();
  stage().mouseMove(button, {40, 20});
  EXPECT_TRUE(journal.empty()) << "moving inside changes nothing";
  // The margins do not widen the hover area.
  button->setAdditionalClickArea(10);
  // x = -5 lies within the margin of 10, where a touch would be claimed, yet it ends the hover.
  stage().mouseMove(button, {-5, 20});
  EXPECT_FALSE(button->isHighlighted());
  EXPECT_EQ(journal, (Journal{"c0 lost 0", "c1 lost 0", "focus lost", "over end"}));
}

// The pushed layer lies above the one the button entered under, so the pointer brings no highlight
// and no report. Leaving is reported in full all the same, although no start came before it.
TEST_P(MenuButtonTest, HoverUnderAPushedLayerOnlyEnds) {
  stage().step();
  ButtonLayerHandler::sharedInstance()->pushLayer();
  stage().mouseMove(button, centre());
  EXPECT_FALSE(button->isHighlighted());
  EXPECT_TRUE(journal.empty());
  stage().mouseMove(button, {150, 20});
  EXPECT_EQ(journal, (Journal{"c0 lost 0", "c1 lost 0", "focus lost", "over end"})) << "leaving still ends it";
}

// The pointer is still over the button after the click, so the highlight returns. The third entry
// from the end has to be c0 hoover and the last one focus gained: over start is not repeated,
// because the hover never ended.
TEST_P(MenuButtonTest, ReleaseWithTheMouseRestingHighlightsAgain) {
  stage().step();
  stage().mouseMove(button, centre());
  take();
  stage().tap(button, centre());
  EXPECT_TRUE(button->isHighlighted());
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.back(), "focus gained");
  EXPECT_EQ(journal[journal.size() - 3], "c0 hoover");
}

// Disabling ends the highlight with the lost calls alone. Leaving the scene ends the hover too and
// adds over end.
TEST_P(MenuButtonTest, LeavingTheSceneOrDisablingEndsTheHighlight) {
  stage().step();
  stage().mouseMove(button, centre());
  take();
  button->setIsEnabled(false);
  EXPECT_FALSE(button->isHighlighted());
  EXPECT_EQ(journal, (Journal{"c0 lost 0", "c1 lost 0", "focus lost"}));
  take();
  stage().mouseMove(button, {40, 20});
  EXPECT_TRUE(journal.empty()) << "a disabled button ignores the mouse";

  button->setIsEnabled(true);
  // Out and in again, so that the enabled button gets a fresh entry of the pointer to highlight
  // on.
  stage().mouseMove(button, {150, 20});
  stage().mouseMove(button, centre());
  take();
  // The removal may drop the last reference to the button. This one holds it until the release()
  // below.
  button->retain();
  button->removeFromParent();
  EXPECT_EQ(journal, (Journal{"c0 lost 0", "c1 lost 0", "focus lost", "over end"}));
  button->release();
}

// The priority takes effect when a button enters. At 2 the other button is asked after the
// fixture's one, and giving it -1 while it stays in the scene changes nothing. Once it has left
// and entered again it is asked first and takes the touch alone.
TEST_P(MenuButtonTest, TouchPriorityCountsFromTheNextEnter) {
  MenuButton* other = place(uitest::bareButton());
  other->setTouchPriority(2);
  Journal otherJournal;
  uitest::recordCallbacks(other, &otherJournal);
  stage().step();
  stage().tap(button, centre());
  EXPECT_TRUE(otherJournal.empty());
  other->setTouchPriority(-1);
  stage().tap(button, centre());
  EXPECT_TRUE(otherJournal.empty()) << "already in the scene: no change yet";
  // Keeps the button alive between its removal and the place() that gives it a parent again.
  other->retain();
  other->removeFromParent();
  place(other);
  other->release();
  stage().step();
  take();
  stage().tap(button, centre());
  EXPECT_FALSE(otherJournal.empty());
  EXPECT_TRUE(journal.empty());
}

// Focus set by code is a flag, not a count: one setHasFocus(false) undoes two setHasFocus(true)
// calls. The loss is reported like the end of a hover, but without over end.
TEST_P(MenuButtonTest, SelectionHighlightsLikeHover) {
  button->setHasFocus(true);
  EXPECT_TRUE(button->isHighlighted());
  EXPECT_TRUE(button->getHasFocus());
  button->setHasFocus(true);
  take();
  button->setHasFocus(false);
  EXPECT_FALSE(button->isHighlighted());
  EXPECT_EQ(journal, (Journal{"c0 lost 0", "c1 lost 0", "focus lost"}));
}

TEST_P(MenuButtonTest, BlockedListDecidesForButtonsThatConsultIt) {
  button->setTag(17);
  // Passing true makes the component consult the manager's list, in which a button is known by its
  // tag, here 17.
  button->addBlockComponent(BlockGameButtonComponent::create(button, true, nullptr));
  stage().step();
  BlockButtonManager::sharedInstance()->addBlockedButton(17);
  // Added twice but removed once below. The list does not count, so a single removal lets the
  // click through.
  BlockButtonManager::sharedInstance()->addBlockedButton(17);
  stage().tap(button, centre());
  EXPECT_TRUE(journal.empty());
  BlockButtonManager::sharedInstance()->removeBlockedButton(17);
  stage().tap(button, centre());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "click"), journal.end());

  // A button whose component ignores the list is blocked by its own flag only.
  MenuButton* own = place(uitest::bareButton());
  own->setTag(17);
  auto* ownBlock = BlockGameButtonComponent::create(own, false, nullptr);
  own->addBlockComponent(ownBlock);
  // The tag is on the list again, yet this component was made with false and reports itself free
  // until its own flag is set.
  BlockButtonManager::sharedInstance()->addBlockedButton(17);
  EXPECT_FALSE(ownBlock->isBlocked());
  ownBlock->setBlocked(true);
  EXPECT_TRUE(ownBlock->isBlocked());
  // Removing it through the general removal forgets it as the block component too.
  own->removeButtonComponent(ownBlock);
  EXPECT_EQ(own->getBlockButtonComponent(), nullptr);
}

// The layer is taken on entering and then kept. With one layer pushed before the button is placed
// it is -4, and it is still -4 after both layers are closed.
TEST_P(MenuButtonTest, ButtonKeepsTheLayerItEnteredUnder) {
  button->removeFromParent();
  ButtonLayerHandler* layers = ButtonLayerHandler::sharedInstance();
  layers->pushLayer();
  // The old button entered before the push, so a new one takes its place in the fixture and enters
  // under the pushed layer.
  button = place(uitest::bareButton());
  uitest::recordCallbacks(button, &journal);
  stage().step();
  EXPECT_EQ(button->getLayer(), -4);
  layers->pushLayer();
  stage().mouseMove(button, centre());
  EXPECT_FALSE(button->isHighlighted()) << "a second popup is on top";
  // Moves the pointer off the button, so that the move to the centre further down is an entry
  // again.
  stage().mouseMove(button, {150, 20});
  layers->popLayer();
  layers->popLayer();
  stage().mouseMove(button, centre());
  EXPECT_TRUE(button->isHighlighted()) << "after both closed";
  EXPECT_EQ(button->getLayer(), -4);
}

// Components are sorted by priority whatever the order of adding: 3, -1, 1, 0 go in and -1, 0, 1,
// 3 come out. The tags are priority + 10, so tag 13 finds priority 3 and tag 9 removes priority
// -1, which leaves three.
TEST_P(MenuButtonTest, ComponentsStayInPriorityOrder) {
  MenuButton* b = uitest::bareButton();
  Journal order;
  for (int priority : {3, -1, 1, 0}) {
    b->addButtonComponent(uitest::RecordingComponent::create(priority, &order, std::to_string(priority)),
                          priority + 10);
  }
  // Called directly, since this button is never placed on the scene and no touch could reach it.
  b->onClicked();
  EXPECT_EQ(order, (Journal{"-1 clicked", "0 clicked", "1 clicked", "3 clicked"}));
  EXPECT_EQ(b->getButtonComponentAt(0)->getPriority(), -1);
  // Four components have indexes 0 to 3. One step past either end gives null.
  EXPECT_EQ(b->getButtonComponentAt(4), nullptr);
  EXPECT_EQ(b->getButtonComponentAt(-1), nullptr);
  EXPECT_EQ(b->getButtonComponentByTag(13)->getPriority(), 3);
  EXPECT_EQ(b->getComponentByTag(99), nullptr);
  b->removeButtonComponentByTag(9);
  EXPECT_EQ(b->getButtonComponentCount(), 3);
  b->removeAllButtonComponents();
  EXPECT_EQ(b->getButtonComponentCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, MenuButtonTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         frameName);

}  // namespace
