#pragma once

#include "cocos2dextensions/CCScrollLayer.h"

class IconSelectionBar;

// The scroll window of one row of the interaction bar: always horizontal, a fling glides and then
// snaps by exactly one icon, and the arrows of the owning row follow the scroll position.
class IconScrollLayer : public CCScrollLayer {
 public:
  // Autoreleased, with its per-frame update scheduled; null when initialisation fails.
  static IconScrollLayer* createWithItems(cocos2d::Size viewSize, CCScrollDirection direction, bool clip, int spacing,
                                          int count, cocos2d::Node** items, cocos2d::Vec2 offset,
                                          cocos2d::Size extraSize);
  bool initWithItems(cocos2d::Size viewSize, bool clip, int spacing, int count, cocos2d::Node** items,
                     cocos2d::Vec2 offset, cocos2d::Size extraSize);

  void update(float dt) override;

  // One icon towards the start or the end; a negative duration takes |step| / 300 seconds.
  void moveLeft(float duration);
  void moveRight(float duration);
  // As many icons as the view shows whole (at least one), for the arrows: with the view holding
  // half the icons or more, one tap brings every hidden one into view.
  void pageLeft();
  void pageRight();
  // The least scroll that brings the node fully into view.
  void moveToItem(cocos2d::Node* node);
  void show(float duration) { fadeTo(255, duration); }
  void hide(float duration);
  // Every icon and its children; at once for 0, nothing for a negative duration.
  void fadeTo(uint8_t opacity, float duration);

  // True when fewer icons fit the view than there are; a clipped layer then shows its arrows.
  bool getShowArrows() const { return showArrows_; }
  bool isClipping() const { return clipping_; }
  int getItemCount() const { return itemCount_; }
  void setOwner(IconSelectionBar* owner) { owner_ = owner; }
  void updateArrows();
  void setArrowLeftIsVisible(bool visible);
  void setArrowRightIsVisible(bool visible);

  static constexpr float kSnapSeconds = 0.3f;
  static constexpr float kFlingSpeed = 4.0f;

 protected:
  bool clipRectangle(ScissorData* rect) const override;

 private:
  void moveBy(float step, float duration);
  float pageStep() const;

  int itemCount_ = 0;
  bool showArrows_ = false;
  IconSelectionBar* owner_ = nullptr;  // not held: the row owns this layer
};
