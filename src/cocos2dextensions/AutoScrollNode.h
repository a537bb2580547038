#pragma once

#include "cocos2dextensions/CCScrollLayer.h"

namespace cocos2d {
class Sprite;
}

// A marquee: one item (a label, as a rule) in a box of fixed width. An item that fits stands
// centred; a wider one stands with its left edge at the box's for 2.5 seconds, then runs left at
// half a point per frame for ever, followed 5 points behind by a picture of itself so the text
// wraps round without a jump. Its own update replaces the scroll layer's physics, so a drag on
// it is claimed but moves nothing.
class AutoScrollNode : public CCScrollLayer {
 public:
  static AutoScrollNode* createWithItem(cocos2d::Size visibleSize, bool clipping, cocos2d::Node* item,
                                        cocos2d::Vec2 offset, cocos2d::Size endMargin, bool keepOuterScissor);
  bool initWithItem(cocos2d::Size visibleSize, bool clipping, cocos2d::Node* item, cocos2d::Vec2 offset,
                    cocos2d::Size endMargin, bool keepOuterScissor);
  ~AutoScrollNode() override;

  // Draws the content once more into the picture that follows it. Needs GL: without it there is
  // no picture and the marquee runs alone.
  void updateSecondContentSprite();
  // Lays the content's children out again (the spacing after the last one is kept, no end
  // margin) and starts the 2.5 seconds again.
  void updateContent();
  void update(float dt) override;

  float getMarqueeTimer() const { return marqueeTimer_; }
  cocos2d::Sprite* getCopySprite() const { return copySprite_; }

 private:
  void placeContentAlongX();

  float marqueeTimer_ = 0.0f;
  cocos2d::Sprite* copySprite_ = nullptr;
};
