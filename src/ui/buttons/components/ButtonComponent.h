#pragma once

#include "2d/Node.h"

// A behaviour attached to a MenuButton: a sound, a scale, a sprite whose frame follows the
// button's states, a block. The button tells each of them its press, highlight, release and
// click; the priority orders them and decides whether a component hears a click before the
// button's click callback (0 or less) or after it (1 or more). The node tag is the tag the
// button's lookups use. A component never enters the scene graph; one that shows something adds
// its own sprite to the button.
class ButtonComponent : public cocos2d::Node {
 public:
  explicit ButtonComponent(int priority) : priority_(priority) {}

  // The button accepted a press.
  virtual void onFocusGained() = 0;
  // The button started to be highlighted (hover or selection).
  virtual void onHoover() = 0;
  // A press or a highlight ended; clicked only when the press ended with a click inside.
  virtual void onFocusLost(bool clicked) = 0;
  virtual void onClicked() = 0;

  // The button let go of the component; one that outlives it (held elsewhere) must forget it.
  virtual void onRemovedFromButton() {}

  int getPriority() const { return priority_; }
  void setPriority(int priority) { priority_ = priority; }

 private:
  int priority_;
};

inline bool operator<(const ButtonComponent& a, const ButtonComponent& b) { return a.getPriority() < b.getPriority(); }
inline bool operator<=(const ButtonComponent& a, const ButtonComponent& b) {
  return a.getPriority() <= b.getPriority();
}
inline bool operator>(const ButtonComponent& a, const ButtonComponent& b) { return a.getPriority() > b.getPriority(); }
inline bool operator>=(const ButtonComponent& a, const ButtonComponent& b) {
  return a.getPriority() >= b.getPriority();
}
