/*
 * Moves a view between its states: a start hook runs first, then an optional animation followed by
 * a final step that fires the end hook and the callback. Both parts form one sequence on the
 * animated node, and one member holds it, so a view has at most one transition. Starting a new
 * change drops the running one together with its callback.
 */
#include "plindor/ui/UiView.h"

#include "actions/CallFunc.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "base/Vector.h"
#include "actions/ActionManager.h"

namespace plindor {
namespace ui {

UiView::UiView() : _animatedNode(this) { setFocusable(true); }

// The transition may run on a different node, whose actions would not stop just because this view
// goes away.
UiView::~UiView() {
  _stack = nullptr;
  cancelCurrentTransition();
}

void UiView::switchState(State target, const Callback& callback) {
  // Asking for the current state does nothing at all, so the callback is not called either.
  if (target == _state) return;
  switch (target) {
    case STATE_CLOSED:
      onUiViewClosing();
      break;
    case STATE_HIDDEN:
      if (_state == STATE_OPEN) onUiViewHide();
      break;
    case STATE_OPEN:
      if (_state == STATE_HIDDEN) {
        onUiViewReveal();
      } else if (_state == STATE_CLOSED) {
        onUiViewOpening();
      } else if (_state == STATE_INITIAL) {
        onInitUiViewBeforeOpening();
        onUiViewOpening();
      }
      break;
    default:
      break;
  }

  cocos2d::Vector<cocos2d::FiniteTimeAction*> steps;
  if (cocos2d::FiniteTimeAction* animation = createStateChangeAnimation(target)) steps.pushBack(animation);
  // The view is alive while its transition runs: destroying it cancels the transition first.
  steps.pushBack(cocos2d::CallFunc::create([this, target, callback] { completeStateChange(target, callback); }));
  cancelCurrentTransition();
  _transition = cocos2d::Sequence::create(steps);
  if (_transition && _animatedNode) _animatedNode->runAction(_transition.get());
  // Stored last because the choice of hook and of animation above depends on the state being left.
  _state = target;
}

void UiView::cancelCurrentTransition() {
  if (!_transition) return;
  const CCPtr<cocos2d::Action> stopped = _transition;
  _transition = nullptr;
  cocos2d::Director::getInstance()->getActionManager()->removeAction(stopped.get());
}

void UiView::completeStateChange(State target, const Callback& callback) {
  // The callback may outlive this step's action: keep a copy while it runs.
  const Callback keep = callback;
  // Cleared before the hooks, so a switchState made from a hook or the callback can store its own
  // transition without having it wiped here.
  _transition = nullptr;
  if (target == STATE_CLOSED) {
    onUiViewClosed();
  } else if (target == STATE_OPEN) {
    onUiViewOpened();
  }
  if (keep) keep();
}

void UiView::onStateChangeCompleted(State state) {
  if (state == STATE_CLOSED) {
    onUiViewClosed();
  } else if (state == STATE_OPEN) {
    onUiViewOpened();
  }
}

cocos2d::FiniteTimeAction* UiView::createStateChangeAnimation(State target) {
  switch (target) {
    case STATE_CLOSED:
      return createStateChangeAnimation(ANIMATION_CLOSE);
    case STATE_HIDDEN:
      // Hiding a view that is not open gets no animation; the sequence then holds the final step
      // alone.
      return _state == STATE_OPEN ? createStateChangeAnimation(ANIMATION_HIDE) : nullptr;
    case STATE_OPEN:
      if (_state == STATE_HIDDEN) return createStateChangeAnimation(ANIMATION_REVEAL);
      if (_state == STATE_INITIAL || _state == STATE_CLOSED) return createStateChangeAnimation(ANIMATION_OPEN);
      return nullptr;
    default:
      return nullptr;
  }
}

cocos2d::FiniteTimeAction* UiView::createStateChangeAnimation(StateChangeAnimation) { return nullptr; }

}  // namespace ui
}  // namespace plindor
