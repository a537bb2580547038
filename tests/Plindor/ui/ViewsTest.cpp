/*
 * Checks the life of a view through its states, and the stack that opens, hides, queues and closes
 * such views. A recording subclass logs each hook in call order together with the animations asked
 * for, so the tests can compare whole sequences. A state switch takes effect at once, while its
 * closing step is carried by an action, so the tests step the driver to let it end. The stack
 * tests build on that: pushes and removals switch the states of the views involved, and the focus,
 * touch blocking, separation layer and background capture follow from what is on the stack.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutTestSupport.h"
#include "UiFixture.h"
#include "actions/ActionInterval.h"
#include "actions/MoveActions.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "plindor/ui/UiStack.h"
#include "plindor/ui/UiState.h"
#include "plindor/ui/UiView.h"

namespace plindortest {
namespace {

using plindor::ui::UiStack;
using plindor::ui::UiState;
using plindor::ui::UiView;

// Records its hooks and the animations asked for; animates the kinds it is told to.
template <class Base>
class Recorder : public Base {
 public:
  std::vector<std::string> log;
  std::vector<int> asked;
  // Zero means no animation: the request is still recorded, but null is returned.
  float animationTime = 0.0f;

  void onUiViewHide() override { log.push_back("hide"); }
  void onUiViewReveal() override { log.push_back("reveal"); }
  void onUiViewOpening() override { log.push_back("opening"); }
  void onUiViewOpened() override { log.push_back("opened"); }
  void onUiViewClosing() override { log.push_back("closing"); }
  void onUiViewClosed() override { log.push_back("closed"); }
  void onInitUiViewBeforeOpening() override { log.push_back("init"); }
  cocos2d::FiniteTimeAction* createStateChangeAnimation(UiView::StateChangeAnimation kind) override {
    asked.push_back(kind);
    return animationTime > 0 ? cocos2d::DelayTime::create(animationTime) : nullptr;
  }
  using Base::createStateChangeAnimation;
};

using View = Recorder<UiView>;
using State = Recorder<UiState>;

class PlindorUiView : public UiTest {
 protected:
  CCPtr<View> view() {
    CCPtr<View> v = Create<View>();
    // The view must be in the running scene, or the actions that carry its transitions would not
    // advance.
    scene->addChild(v.get());
    return v;
  }
};

TEST_F(PlindorUiView, SwitchingToTheCurrentStateDoesNothing) {
  CCPtr<View> v = view();
  int called = 0;
  // A new view already is in this state, so the call ends early and even the callback is dropped.
  v->switchState(UiView::STATE_INITIAL, [&] { ++called; });
  driver.step(2);
  EXPECT_TRUE(v->log.empty());
  EXPECT_TRUE(v->asked.empty());
  EXPECT_FALSE(v->isInTransition());
  EXPECT_EQ(called, 0);
}

TEST_F(PlindorUiView, WithoutAnimationTheEndRunsAtTheNextActionUpdate) {
  CCPtr<View> v = view();
  int called = 0;
  v->switchState(UiView::STATE_OPEN, [&] { ++called; });
  // The new state and the first two hooks are in place when the call returns. The last hook and
  // the callback wait for the action update, even with no animation to play.
  EXPECT_EQ(v->getState(), UiView::STATE_OPEN);
  EXPECT_TRUE(v->isInTransition());
  EXPECT_EQ(v->log, (std::vector<std::string>{"init", "opening"}));
  EXPECT_EQ(called, 0);
  driver.step(1);
  EXPECT_EQ(v->log, (std::vector<std::string>{"init", "opening", "opened"}));
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(v->isInTransition());
  EXPECT_EQ(v->asked, (std::vector<int>{UiView::ANIMATION_OPEN}));
}

TEST_F(PlindorUiView, ClosingDuringTheOpeningDropsTheOpenedStep) {
  CCPtr<View> v = view();
  v->animationTime = 1.0f;
  int opened = 0;
  int closed = 0;
  v->switchState(UiView::STATE_OPEN, [&] { ++opened; });
  // Ten frames are well short of the one-second opening, so the close arrives in the middle of it.
  driver.step(10);
  v->switchState(UiView::STATE_CLOSED, [&] { ++closed; });
  driver.step(90);
  // The interrupted opening loses its callback as well as its last hook; neither is made up for
  // later.
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(v->log, (std::vector<std::string>{"init", "opening", "closing", "closed"}));
}

TEST_F(PlindorUiView, HidingFromInitialIsSilentAndRevealAsksForItsAnimation) {
  CCPtr<View> v = view();
  v->switchState(UiView::STATE_HIDDEN, nullptr);
  EXPECT_TRUE(v->log.empty());
  EXPECT_TRUE(v->asked.empty());
  // Each of these states counts as hidden, the initial one included, where the switch itself does
  // nothing.
  for (UiView::State s : {UiView::STATE_INITIAL, UiView::STATE_CLOSED, UiView::STATE_RESERVED, UiView::STATE_HIDDEN}) {
    CCPtr<View> other = Create<View>();
    other->switchState(s, nullptr);
    EXPECT_TRUE(other->isHiddenView()) << s;
  }
  // Coming from hidden, the view is revealed rather than opened, so neither the init nor the
  // opening hook runs, although this view was never open before.
  v->switchState(UiView::STATE_OPEN, nullptr);
  EXPECT_EQ(v->log, (std::vector<std::string>{"reveal"}));
  EXPECT_EQ(v->asked, (std::vector<int>{UiView::ANIMATION_REVEAL}));
}

TEST_F(PlindorUiView, AnotherAnimatedNodeCarriesAndCancelsTheTransition) {
  CCPtr<View> v = view();
  cocos2d::Node* carrier = cocos2d::Node::create();
  scene->addChild(carrier);
  // The transition's action runs on this node, so this node too has to be in the running scene.
  v->setStateChangeAnimatedNode(carrier);
  v->animationTime = 1.0f;
  v->switchState(UiView::STATE_OPEN, nullptr);
  EXPECT_EQ(carrier->getNumberOfRunningActions(), 1);
  EXPECT_EQ(v->getNumberOfRunningActions(), 0);
  v->cancelCurrentTransition();
  EXPECT_EQ(carrier->getNumberOfRunningActions(), 0);
  // Long enough for the one-second animation to have ended, had it not been cancelled; the last
  // hook must still be missing.
  driver.step(90);
  EXPECT_EQ(v->log, (std::vector<std::string>{"init", "opening"}));
}

// A stack filling the window with a content view, hosted in a root layer.
class PlindorUiStack : public UiTest {
 protected:
  PlindorUiStack() {
    stack = Create<UiStack>();
    content = Create<View>();
    // The content gets something to focus, so that the stack has a focus target even without a
    // state on it.
    content->setContent(box(10, 10, true).get());
    stack->setContentWidget(content.get());
    host(stack.get());
  }

  // Each bit of the mask switches one type: 1 is modal, 2 separated, 4 volatile and 8 sticky. The
  // default 3 is modal and separated.
  CCPtr<State> state(int types = 3) {
    CCPtr<State> s = Create<State>();
    s->setContent(box(10, 10, true).get());
    // Sets each of the four types on or off explicitly, so a test does not depend on what a new
    // state has switched on.
    for (int bit = 0; bit < 4; ++bit) s->setType(static_cast<UiState::Type>(bit), (types >> bit) & 1);
    return s;
  }

  CCPtr<UiStack> stack;
  CCPtr<View> content;
};

TEST_F(PlindorUiStack, ASecondDefaultStateHidesTheFirstAndSetsTheLayers) {
  CCPtr<State> first = state();
  stack->pushUiStateOver(first.get());
  // The first state already hides the content view; the second then hides the first.
  EXPECT_EQ(content->getState(), UiView::STATE_HIDDEN);
  CCPtr<State> second = state();
  stack->pushUiStateOver(second.get());
  EXPECT_EQ(first->getState(), UiView::STATE_HIDDEN);
  EXPECT_EQ(second->getState(), UiView::STATE_OPEN);
  // The layers leave ten steps per state, 9 for the first and 19 for the second. The touch block
  // at 11 and the separation at 12 fit between them, above what is covered and below the top
  // state.
  EXPECT_EQ(first->getLocalZOrder(), 9);
  EXPECT_EQ(second->getLocalZOrder(), 19);
  EXPECT_EQ(stack->getTouchBlockNode()->getLocalZOrder(), 11);
  EXPECT_EQ(stack->getSeparationNode()->getLocalZOrder(), 12);
  EXPECT_EQ(stack->getTouchBlockNode()->getParent(), stack.get());
}

TEST_F(PlindorUiStack, VolatileStatesGiveWayToANonVolatilePush) {
  const int modalVolatile = 1 | 4;
  CCPtr<State> v1 = state(modalVolatile);
  CCPtr<State> v2 = state(modalVolatile);
  stack->pushUiStateOver(v1.get());
  stack->pushUiStateOver(v2.get());
  // Volatile states can stack on each other; it takes a non-volatile push to clear them.
  EXPECT_EQ(stack->getStates().size(), 2u);
  CCPtr<State> plain = state(1);
  stack->pushUiStateOver(plain.get());
  ASSERT_EQ(stack->getStates().size(), 1u);
  EXPECT_EQ(stack->getTop(), plain.get());
  EXPECT_EQ(v1->getState(), UiView::STATE_CLOSED);
}

TEST_F(PlindorUiStack, RemovingAMiddleStateTakesWhatIsAboveUnlessItIsVolatile) {
  CCPtr<State> a = state(1);
  CCPtr<State> b = state(1);
  CCPtr<State> c = state(1);
  for (State* s : {a.get(), b.get(), c.get()}) stack->pushUiStateOver(s);
  stack->removeUiState(b.get());
  ASSERT_EQ(stack->getStates().size(), 1u);
  // The state above the removed one was closed along with it; the one below stays.
  EXPECT_EQ(c->getState(), UiView::STATE_CLOSED);

  CCPtr<State> v = state(1 | 4);
  CCPtr<State> top = state(1 | 4);
  stack->pushUiStateOver(v.get());
  // The stack now holds the plain state and two volatile ones, and the lower volatile one is about
  // to go.
  stack->pushUiStateOver(top.get());
  top->log.clear();
  stack->removeUiState(v.get());
  ASSERT_EQ(stack->getStates().size(), 2u);
  EXPECT_EQ(stack->getTop(), top.get());
  // The survivor is not closed and reopened on the way: none of its hooks ran.
  EXPECT_TRUE(top->log.empty());
}

TEST_F(PlindorUiStack, QueuedPushes) {
  struct Case {
    const char* name;
    std::vector<int> stackTypes;
    bool pushedAtOnce;
    // Includes the queued state itself if it was pushed, so a lone sticky state gives 1 + 1 = 2.
    size_t statesAfter;
  };
  const int sticky = 8;
  const int volatileSticky = 4 | 8;
  const Case cases[] = {
      {"only sticky", {sticky}, true, 2},
      {"a plain state", {1}, false, 1},
      // The volatile ones go twice: before the queue is asked, and again under a non-volatile push.
      {"volatile and sticky", {1 | 4, volatileSticky}, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stack->clearUiStack();
    // Keeps a reference to each state, so that those the stack drops stay alive until the row is
    // done.
    std::vector<CCPtr<State>> held;
    for (int t : c.stackTypes) {
      held.push_back(state(t));
      stack->pushUiStateOver(held.back().get());
    }
    CCPtr<State> queued = state(1);
    stack->pushUiStateQueued(queued.get(), UiStack::INDEX_BACK);
    EXPECT_EQ(stack->getTop() == queued.get(), c.pushedAtOnce);
    EXPECT_EQ(stack->getStates().size(), c.statesAfter);
    EXPECT_EQ(stack->getQueue().size(), c.pushedAtOnce ? 0u : 1u);
    stack->clearUiStack();
    // Clearing the stack leaves the queue as it is, so a state still waiting there must be taken
    // out before the next row starts.
    stack->removeUiState(queued.get());
  }
}

TEST_F(PlindorUiStack, TheQueueWaitsForAnEmptyStack) {
  CCPtr<State> s = state(8);
  CCPtr<State> plain = state(1);
  stack->pushUiStateOver(plain.get());
  stack->pushUiStateOver(s.get());
  CCPtr<State> queued = state(1);
  // The plain state at the bottom keeps the queue waiting, although the top one is sticky.
  stack->pushUiStateQueued(queued.get(), UiStack::INDEX_FRONT);
  ASSERT_EQ(stack->getQueue().size(), 1u);
  stack->removeUiState(plain.get());
  // The sticky state above went with the plain one: the stack is empty and the queue moves.
  EXPECT_EQ(stack->getTop(), queued.get());

  CCPtr<State> sticky = state(8);
  CCPtr<State> plain2 = state(1);
  stack->clearUiStack();
  // The same two kinds in the other order: this time the sticky state is below and outlives the
  // plain one.
  stack->pushUiStateOver(sticky.get());
  stack->pushUiStateOver(plain2.get());
  CCPtr<State> waiting = state(1);
  stack->pushUiStateQueued(waiting.get(), UiStack::INDEX_BACK);
  stack->removeUiState(plain2.get());
  // A sticky state left on its own does not let a waiting state through when another is removed,
  // whereas queuing onto it would have pushed at once.
  EXPECT_EQ(stack->getTop(), sticky.get());
  EXPECT_EQ(stack->getQueue().size(), 1u);
  stack->clearUiStack();
  EXPECT_TRUE(stack->isEmpty());
  // Clearing empties the stack but does not start the queue.
  EXPECT_EQ(stack->getQueue().size(), 1u);
}

TEST_F(PlindorUiStack, BackRemovesTheTopAndTheOneBelowTakesTheFocus) {
  CCPtr<State> below = state(1);
  CCPtr<State> top = state(1);
  stack->pushUiStateOver(below.get());
  stack->pushUiStateOver(top.get());
  EXPECT_TRUE(top->isTopOnMenuStack());
  // The key travels through the driver, so this covers the way from the keyboard to the stack as
  // well.
  press(cocos2d::EventKeyboard::KeyCode::KEY_ESCAPE);
  EXPECT_EQ(stack->getTop(), below.get());
  EXPECT_EQ(below->getState(), UiView::STATE_OPEN);
  EXPECT_EQ(stack->getFocusChild(), below.get());
}

TEST_F(PlindorUiStack, AModalStateThatCannotTakeTheFocusEndsTheSearch) {
  CCPtr<State> below = state(1);
  stack->pushUiStateOver(below.get());
  ASSERT_EQ(stack->getFocusChild(), below.get());
  // Built without the helper and without content, so neither the state nor anything inside it can
  // take the focus.
  CCPtr<State> blind = Create<State>();
  blind->setType(UiState::TYPE_SEPARATED, false);
  blind->setFocusable(false);
  stack->pushUiStateOver(blind.get());
  // The state below could take the focus, as asserted above, but the search must stop at the modal
  // one and not fall through.
  EXPECT_EQ(stack->findNextFocus(nullptr, plindor::ui::FocusDirection::None), nullptr);
}

TEST_F(PlindorUiStack, TheLastSeparatedStateLeavesWithAFade) {
  CCPtr<State> s = state();
  stack->pushUiStateOver(s.get());
  // Lets the fade-in finish, so that the later drop in opacity can only come from the fade-out.
  driver.step(40);
  EXPECT_EQ(stack->getSeparationNode()->getOpacity(), 255);
  stack->removeUiState(s.get());
  // The state has gone, but the separation counts as active until its fade ends: it is still there
  // after 15 frames and gone after 35.
  EXPECT_TRUE(stack->isSeparationActive());
  driver.step(15);
  EXPECT_EQ(stack->getSeparationNode()->getParent(), stack.get());
  EXPECT_LT(stack->getSeparationNode()->getOpacity(), 255);
  driver.step(20);
  EXPECT_EQ(stack->getSeparationNode()->getParent(), nullptr);
  EXPECT_FALSE(stack->isSeparationActive());
}

// A listener below the stack that counts the touches reaching it.
TEST_F(PlindorUiStack, ATapBelowAModalStateGoesNowhere) {
  int reached = 0;
  auto* listener = cocos2d::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](cocos2d::Touch*, cocos2d::Event*) {
    ++reached;
    // Claims the touch.
    return true;
  };
  cocos2d::Node* under = cocos2d::Node::create();
  // Placed below the stack in drawing order, so with scene graph priority the stack's listeners
  // are asked first.
  scene->addChild(under, -1);
  cocos2d::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, under);
  driver.tap(240, 160);
  driver.step(1);
  // This first tap shows that the listener works and that the stack alone lets touches through.
  // Without it, the unchanged count below would prove nothing.
  ASSERT_EQ(reached, 1);
  CCPtr<State> modal = state(1);
  stack->pushUiStateOver(modal.get());
  driver.step(1);
  driver.tap(240, 160);
  driver.step(1);
  EXPECT_EQ(reached, 1);
}

TEST_F(PlindorUiStack, ReplacingTheContentClosesTheOldViewWhichStaysDrawnUntilItsCloseEnds) {
  CCPtr<View> old = content;
  // Set after the opening, so it affects the close alone.
  old->animationTime = 0.5f;
  CCPtr<View> next = Create<View>();
  stack->setContentWidget(next.get());
  EXPECT_EQ(next->getState(), UiView::STATE_OPEN);
  EXPECT_EQ(old->getState(), UiView::STATE_CLOSED);
  // The old view leaves the widget tree at once but stays in the scene as a plain node, so that
  // its closing animation can still be seen.
  EXPECT_EQ(old->getParentWidget(), nullptr);
  EXPECT_EQ(old->getParent(), stack.get());
  // Ten frames fall inside the half-second close, forty are past it.
  driver.step(10);
  EXPECT_EQ(old->getParent(), stack.get());
  driver.step(30);
  EXPECT_EQ(old->getParent(), nullptr);
  EXPECT_EQ(old->log.back(), "closed");
}

TEST_F(PlindorUiStack, RemovingAQueuedStateOnlyTakesItOutOfTheQueue) {
  CCPtr<State> plain = state(1);
  stack->pushUiStateOver(plain.get());
  CCPtr<State> queued = state(1);
  stack->pushUiStateQueued(queued.get(), UiStack::INDEX_BACK);
  // Forgets the hooks of the push, so that the check below sees just what the removal caused.
  plain->log.clear();
  stack->removeUiState(queued.get());
  EXPECT_TRUE(stack->getQueue().empty());
  EXPECT_EQ(stack->getTop(), plain.get());
  EXPECT_TRUE(plain->log.empty());
}

// Counts the captures the stack brackets around what lies below its separation layer.
class CountingTarget : public plindor::ui::IRenderTarget {
 public:
  int begins = 0;
  int ends = 0;
  void onBeginRendering() override { ++begins; }
  void onEndRendering() override { ++ends; }
};

TEST_F(PlindorUiStack, TheBackgroundIsCapturedOnlyWhileTheSeparationIsActive) {
  CountingTarget target;
  stack->setBackgroundRenderTarget(&target);
  driver.step(3);
  EXPECT_EQ(target.begins, 0);
  CCPtr<State> s = state();
  stack->pushUiStateOver(s.get());
  driver.step(3);
  // One capture a frame, with each begin matched by an end.
  EXPECT_EQ(target.begins, 3);
  EXPECT_EQ(target.ends, 3);
  stack->removeUiState(s.get());
  // Captures go on while the separation fades out, so the count is taken after the fade has ended
  // and must then stand still.
  driver.step(40);
  const int captured = target.begins;
  EXPECT_EQ(target.ends, captured);
  driver.step(3);
  EXPECT_EQ(target.begins, captured);
}

}  // namespace
}  // namespace plindortest
