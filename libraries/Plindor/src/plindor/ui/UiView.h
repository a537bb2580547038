#pragma once

#include <functional>

#include "actions/Action.h"
#include "plindor/ui/CCPtr.h"
#include "plindor/ui/widgets/ContentWidget.h"

namespace plindor {
namespace ui {

class UiStack;

// What the view stack opens, hides, reveals and closes: a content widget with a small state
// machine, one overridable transition animation per kind of change and empty hooks for every
// step. The stack drives every change through switchState; the state already reads the target
// while its transition plays, and the end hook and callback run when it has finished (at the
// next action update at the earliest, never inside switchState).
class UiView : public ContentWidget {
 public:
  enum State : int {
    STATE_INITIAL = 0,
    STATE_CLOSED = 1,
    STATE_OPEN = 2,
    STATE_RESERVED = 3,
    STATE_HIDDEN = 4,
  };
  enum StateChangeAnimation : int {
    ANIMATION_OPEN = 0,
    ANIMATION_CLOSE = 1,
    ANIMATION_HIDE = 2,
    ANIMATION_REVEAL = 3,
  };
  using Callback = std::function<void()>;

  UiView();
  ~UiView() override;

  UiStack* getUiStack() const { return _stack; }
  void assignToUiStack(UiStack* stack) { _stack = stack; }
  State getState() const { return _state; }
  bool isHiddenView() const { return _state != STATE_OPEN; }
  bool isInTransition() const { return _transition != nullptr; }
  // Not retained.
  void setStateChangeAnimatedNode(cocos2d::Node* node) { _animatedNode = node; }
  cocos2d::Node* getStateChangeAnimatedNode() const { return _animatedNode; }

  void switchState(State target, const Callback& callback);
  // Stops a running transition; neither its end hook nor its callback runs.
  void cancelCurrentTransition();
  void onStateChangeCompleted(State state);

  virtual void onUiViewHide() {}
  virtual void onUiViewReveal() {}
  virtual void onUiViewOpening() {}
  virtual void onUiViewOpened() {}
  virtual void onUiViewClosing() {}
  virtual void onUiViewClosed() {}
  virtual void onUiStackChanged() {}
  virtual void onInitUiViewBeforeOpening() {}
  virtual cocos2d::FiniteTimeAction* createStateChangeAnimation(State target);
  // None by default; a subclass returns a finite-time action for the kinds it animates.
  virtual cocos2d::FiniteTimeAction* createStateChangeAnimation(StateChangeAnimation kind);

 private:
  void completeStateChange(State target, const Callback& callback);

  UiStack* _stack = nullptr;
  State _state = STATE_INITIAL;
  CCPtr<cocos2d::Action> _transition;
  cocos2d::Node* _animatedNode = nullptr;
};

}  // namespace ui
}  // namespace plindor
