#pragma once

#include <vector>

#include "2d/Layer.h"
#include "base/Ref.h"
#include "math/Size.h"
#include "math/Vec2.h"
#include "cocos2dextensions/ScissorData.h"
#include "renderer/CustomCommand.h"

namespace cocos2d {
class Action;
class Event;
class EventListenerMouse;
class EventListenerTouchOneByOne;
class EventMouse;
class FiniteTimeAction;
class Touch;
}  // namespace cocos2d

class ScrollBar;

enum CCScrollDirection { kCCScrollDirectionHorizontal = 0, kCCScrollDirectionVertical = 1 };

// A scrollable row or column of items on an inner content node. A finger drags the content (the
// movement goes into a per-frame velocity, so it glides on after release), the wheel gives a
// short vertical impulse, and the content is held between the list's ends. With clipping on,
// only what lies inside the layer's own rectangle is drawn.
//
//   cocos2d::Node* items[] = {first, second, third};
//   auto* list = CCScrollLayer::createWithItems(cocos2d::Size(200, 150), kCCScrollDirectionVertical,
//       true, 4, 3, items, cocos2d::Vec2::ZERO, cocos2d::Size::ZERO);
//
// Touches are seen at priority -1000 (before the scene's buttons) and are not swallowed, so a
// button among the items still gets its press; once a drag starts, the press of every button
// under the content ends as if the finger had slid off it. An attached scroll bar takes over:
// the layer then refuses touches, stands still and hands the wheel to the bar.
class CCScrollLayer : public cocos2d::Layer {
 public:
  using MovedSelector = cocos2d::SEL_CallFuncO;

  static CCScrollLayer* createWithItems(cocos2d::Size visibleSize, CCScrollDirection direction, bool clipping,
                                        int spacing, int count, cocos2d::Node** items, cocos2d::Vec2 offset,
                                        cocos2d::Size endMargin);
  // A zero visible width or height means as long as the content.
  bool initWithItems(cocos2d::Size visibleSize, CCScrollDirection direction, bool clipping, int spacing, int count,
                     cocos2d::Node** items, cocos2d::Vec2 offset, cocos2d::Size endMargin, bool keepOuterScissor);

  CCScrollLayer();
  ~CCScrollLayer() override;

  void onEnter() override;
  void onExit() override;
  void visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& parentTransform, uint32_t parentFlags) override;
  void update(float dt) override;
  bool onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event) override;
  void onTouchMoved(cocos2d::Touch* touch, cocos2d::Event* event) override;
  void onTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event) override;

  virtual void onMouseWheelMoved(cocos2d::EventMouse* event);
  // Takes effect at the next onEnter.
  virtual void setTouchPriority(int priority) { touchPriority_ = priority; }
  // Every item runs its own clone; the action given is not run itself.
  virtual void makeItemsPerformAction(cocos2d::Action* action);
  // Item k waits k delays (with reverse, the last item starts first).
  virtual void makeItemsPerformActionWithDelay(float delay, bool reverse, cocos2d::FiniteTimeAction* action);
  virtual void makeItemsStopAllActions();
  virtual int getNumberOfItems() const;
  virtual std::vector<cocos2d::Node*> getItems() const;
  virtual void updateTouchEvents();

  // Called with the layer after every frame in which it moved.
  void registerOnMovedCallback(cocos2d::Ref* target, MovedSelector selector);
  void move(float dx, float dy);
  void setContentNodePosition(float x, float y);
  void setContentNodePositionXPerc(float fraction);
  // 1 shows the top of a vertical list, 0 its bottom.
  void setContentNodePositionYPerc(float fraction);
  // Content offset / (view length - content length): 0 at the start of a horizontal list and 1 at
  // its end; 1 at the top of a vertical one. 0 when the content is exactly as long as the view.
  float getRelativeContentPosition() const;
  // A timed vertical impulse: the speed (points per second) holds for the duration.
  void scroll(float speed, float duration);
  // The neighbours slide into the gap (about one second).
  void removeItem(int index);
  void removeAllItems();
  void resetPosition();
  void setAdditionalClickArea(int left, int right, int top, int bottom);
  void allowTouch(bool allow);
  bool isTouchAllowed() const;
  void setScrollBar(ScrollBar* bar);
  ScrollBar* getScrollBar() const { return scrollBar_; }
  void removeScrollBar();
  void removeTouchListener();
  void removeMouseListener();
  void initTouchListener();
  void initMouseListener();
  virtual void claimTouch(cocos2d::Touch*) {}
  virtual void cancelAndStoleTouch(cocos2d::Touch*, cocos2d::Event*) {}

  cocos2d::Node* getContentNode() const { return contentNode_; }
  const cocos2d::Vec2& getVelocity() const { return velocity_; }
  void setVelocity(const cocos2d::Vec2& velocity) { velocity_ = velocity; }
  bool isTouched() const { return touched_; }
  bool isDragging() const { return dragState_ == 1; }
  CCScrollDirection getDirection() const { return direction_; }
  float getContentWidth() const { return contentWidth_; }
  float getContentHeight() const { return contentHeight_; }
  int getSpacing() const { return spacing_; }
  float getWheelSpeed() const { return wheelSpeed_; }
  // Where the scissor stays when a clipped layer keeps its parent's clipping: a band 852.5
  // points wide, centred, the window's height.
  static ScissorData outerScissorBand();

 protected:
  // The window rectangle a clipped layer draws into; false when none of it is on screen.
  virtual bool clipRectangle(ScissorData* rect) const;
  bool isTouchForMe(const cocos2d::Vec2& worldPoint) const;
  // Both scroll limits along the direction, applied to one coordinate.
  float clampAlongDirection(float coordinate) const;
  void layOutSize();
  void advanceSlides(float dt);
  // A drag has begun: buttons among the items must not click at its release.
  void endPressesUnderContent();

  ScrollBar* scrollBar_ = nullptr;
  std::vector<cocos2d::Node*> items_;
  cocos2d::Node* contentNode_ = nullptr;
  cocos2d::Size visibleSize_;
  CCScrollDirection direction_ = kCCScrollDirectionHorizontal;
  bool clipping_ = false;
  int touchPriority_ = -1000;
  cocos2d::Vec2 lastTouchPosition_;
  cocos2d::Vec2 velocity_;
  bool touched_ = false;
  bool keepOuterScissor_ = false;
  float contentWidth_ = 0.0f;
  float contentHeight_ = 0.0f;
  cocos2d::Vec2 itemOffset_;
  cocos2d::Size lastRemovedItemSize_;
  std::vector<float> pendingSlides_;
  int spacing_ = 0;
  cocos2d::Size endMargin_;
  int extraTop_ = 0;
  int extraBottom_ = 0;
  int extraLeft_ = 0;
  int extraRight_ = 0;
  int dragState_ = 0;
  float dragStart_ = 0.0f;
  std::vector<int> removedIndices_;
  cocos2d::Ref* movedTarget_ = nullptr;
  MovedSelector movedSelector_ = nullptr;
  cocos2d::CustomCommand startClipping_;
  cocos2d::CustomCommand endClipping_;
  cocos2d::EventListenerTouchOneByOne* touchListener_ = nullptr;
  cocos2d::EventListenerMouse* mouseListener_ = nullptr;
  float wheelTimer_ = 0.0f;
  float wheelSpeed_ = 0.0f;
  float wheelStep_ = 200.0f;
};
