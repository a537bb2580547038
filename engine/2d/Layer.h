#pragma once

#include <vector>

#include "2d/Node.h"
#include "base/EventKeyboard.h"

namespace cocos2d {

class Event;
class Touch;

// A window-sized node positioned by its corner, whose touch and key handlers subclasses
// override and hand to listeners.
class Layer : public Node {
 public:
  static Layer* create();
  bool init() override;

  // The base claims every touch it is offered.
  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);
  virtual void onTouchesBegan(const std::vector<Touch*>& touches, Event* event);
  virtual void onTouchesMoved(const std::vector<Touch*>& touches, Event* event);
  virtual void onTouchesEnded(const std::vector<Touch*>& touches, Event* event);
  virtual void onTouchesCancelled(const std::vector<Touch*>& touches, Event* event);
  virtual void onKeyPressed(EventKeyboard::KeyCode keyCode, Event* event);
  virtual void onKeyReleased(EventKeyboard::KeyCode keyCode, Event* event);

 protected:
  Layer();
};

}  // namespace cocos2d
