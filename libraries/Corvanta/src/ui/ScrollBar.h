#pragma once

#include <functional>
#include <string>

#include "2d/Node.h"
#include "math/Rect.h"

namespace cocos2d {
class Event;
class EventListenerMouse;
class EventListenerTouchOneByOne;
class EventMouse;
class Sprite;
class Touch;
}  // namespace cocos2d

// A vertical scroll bar drawn from five frames: a track (top cap, stretched body, bottom cap) and
// a handle (stretched body over a bottom piece). The handle is dragged, travels to a tap on the
// track at 100 points per second, or steps with the wheel over the bar; every change reports the
// handle position, 0 at the bottom and 1 at the top, through moveCallback.
//
//   auto* bar = ScrollBar::create(150, 600, 14, 13, "PopupScrollBarTop", "PopupScrollBarBottom",
//                                 "PopupScrollBar", "PopupScrollHandle", "PopupScrollHandleBottom");
//   bar->moveCallback = [list](float p) { list->setContentNodePositionYPerc(p); };
class ScrollBar : public cocos2d::Node {
 public:
  // Action tags on the handle node.
  static constexpr int kTravelTag = 234;
  static constexpr int kReportTag = 345;

  // Offsets are travel margins in pixels of the art (divided by the content scale factor).
  // Null, with a log line, when a frame is missing.
  static ScrollBar* create(float trackHeight, float contentHeight, float topOffset, float bottomOffset,
                           std::string topCapFrame, std::string bottomCapFrame, std::string trackFrame,
                           std::string handleFrame, std::string handleBottomFrame);
  ~ScrollBar() override;

  void onEnter() override;
  void onExit() override;

  // New heights; the handle keeps its relative position.
  void resize(float trackHeight, float contentHeight);
  // New travel margins; the handle keeps its relative position.
  void setOffset(float topOffset, float bottomOffset);

  float getHandlePosition() const;
  // Clamped to 0..1.
  void setHandlePositon(float position);

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  int getTouchPriority() const { return touchPriority_; }
  // Takes effect at the next onEnter.
  void setTouchPriority(int priority) { touchPriority_ = priority; }

  void stopMoveActions();
  void callMoveCallback();
  // One wheel step: the position moves by (x - y) / 10.
  void handleMouseScroll(cocos2d::EventMouse* event);
  // The active area, in the bar's own space.
  cocos2d::Rect getScrollBarRect() const { return scrollBarRect_; }

  cocos2d::Node* getHandleNode() const { return handleNode_; }
  float getHandleLength() const;
  bool isDragging() const { return dragging_; }
  bool isPaging() const { return paging_; }

  std::function<void(float)> moveCallback;

 protected:
  ScrollBar() = default;
  bool initWithFrames(float trackHeight, float contentHeight, float topOffset, float bottomOffset,
                      const std::string& topCapFrame, const std::string& bottomCapFrame, const std::string& trackFrame,
                      const std::string& handleFrame, const std::string& handleBottomFrame);

 private:
  bool onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event);
  void onTouchMoved(cocos2d::Touch* touch, cocos2d::Event* event);
  void onTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event);
  void onMouseScroll(cocos2d::EventMouse* event);

  float travel() const { return trackHeight_ - topOffset_ - bottomOffset_; }
  void layOutTrack();
  void layOutHandle();
  void updateScrollBarRect();
  void startTravel(float targetY, float seconds);

  cocos2d::Sprite* topCap_ = nullptr;
  cocos2d::Sprite* bottomCap_ = nullptr;
  cocos2d::Sprite* trackBody_ = nullptr;
  cocos2d::Sprite* handleBottom_ = nullptr;
  cocos2d::Sprite* handleBody_ = nullptr;
  cocos2d::Node* trackNode_ = nullptr;
  cocos2d::Node* handleNode_ = nullptr;
  cocos2d::EventListenerTouchOneByOne* touchListener_ = nullptr;
  cocos2d::EventListenerMouse* mouseListener_ = nullptr;
  cocos2d::Rect scrollBarRect_;
  int touchPriority_ = -1;
  float trackHeight_ = 0.0f;
  float contentHeight_ = 0.0f;
  float topOffset_ = 0.0f;
  float bottomOffset_ = 0.0f;
  float dragStartY_ = 0.0f;
  bool enabled_ = true;
  bool dragging_ = false;
  bool paging_ = false;
};
