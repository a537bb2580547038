#pragma once

#include <functional>

#include "2d/Node.h"

namespace cocos2d {
class Event;
class EventListenerMouse;
class EventListenerTouchOneByOne;
class EventMouse;
class LayerColor;
class Touch;
}  // namespace cocos2d

// An invisible tappable area. A touch inside is claimed and swallowed and calls the tap callback
// (or, without one, the touch callback with the touch), at once or, with call at touch end, at a
// release inside. With mouse over enabled a light layer shows while the pointer is over it,
// unless a popup has pushed an input layer since the node entered.
class TouchNode : public cocos2d::Node {
 public:
  using TapCallback = std::function<void(TouchNode*)>;
  using TouchCallback = std::function<void(TouchNode*, cocos2d::Touch*)>;

  static TouchNode* create(float width, float height, TapCallback callback);
  bool initTouchNode(float width, float height, TapCallback callback);
  ~TouchNode() override;

  virtual bool onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event);
  virtual void onTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event);
  virtual void onMouseMove(cocos2d::EventMouse* event);
  // Only the node's size: the highlight keeps the size it was made with.
  void setContentSize(const cocos2d::Size& size) override;
  void onEnter() override;
  void onExit() override;

  bool isTouchForMe(cocos2d::Touch* touch);
  void setTouchCallback(TouchCallback callback) { touchCallback_ = std::move(callback); }
  // Takes effect at the next onEnter.
  void setTouchPriority(int priority) { touchPriority_ = priority; }
  int getTouchPriority() const { return touchPriority_; }
  void setCallAtTouchEnd(bool atEnd) { callAtTouchEnd_ = atEnd; }
  bool getCallAtTouchEnd() const { return callAtTouchEnd_; }
  void setMouseOverEnabled(bool enabled) { mouseOverEnabled_ = enabled; }
  bool IsMouseOverEnabled() const { return mouseOverEnabled_; }
  cocos2d::LayerColor* getHighlightLayer() const { return highlight_; }

 protected:
  TouchNode();

 private:
  void call(cocos2d::Touch* touch);
  bool containsInNode(const cocos2d::Vec2& worldPoint) const;

  TouchCallback touchCallback_;
  TapCallback tapCallback_;
  cocos2d::EventListenerTouchOneByOne* touchListener_ = nullptr;
  cocos2d::EventListenerMouse* mouseListener_ = nullptr;
  cocos2d::LayerColor* highlight_ = nullptr;
  int touchPriority_ = 1;
  int layer_ = -1;
  bool callAtTouchEnd_ = false;
  bool mouseInside_ = false;
  bool mouseOverEnabled_ = false;
};
