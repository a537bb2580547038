/*
 * Flips the target's visibility once per update step, whatever the progress value is.
 */
#include "qzutil/CCActionFlicker.h"

#include "2d/Node.h"

namespace qzutil {

CCActionFlicker* CCActionFlicker::createWithDuration(float seconds) {
  auto* action = new CCActionFlicker();
  if (!action->initWithDuration(seconds)) {
    delete action;
    return nullptr;
  }
  action->autorelease();
  return action;
}

void CCActionFlicker::update(float t) {
  cocos2d::ActionInterval::update(t);
  visible_ = !visible_;
  // The flag flips even without a target, so the alternation continues unbroken.
  if (_target) _target->setVisible(visible_);
}

}  // namespace qzutil
