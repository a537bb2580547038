/*
 * Shows an animated highlight on a tile: a bright corner frame and a dark copy of it close in
 * while fading in, then turn until the marker is hidden. Both frames hang under one root, which
 * carries placement, scale and the final fade, while closing in and turning run on the frames. A
 * non-null root means a marker exists, and the fading flag marks one on its way out; hiding ends
 * in the same removal that a new request can force early.
 */
#include "2d/Sprite.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "actions/ActionEase.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/ColorActions.h"
#include "actions/MoveActions.h"
#include "actions/Repeat.h"
#include "actions/Sequence.h"
#include "actions/TransformActions.h"

namespace {

constexpr float kHighlightSeconds = 0.3f;
constexpr float kHighlightHideSeconds = 0.2f;
constexpr float kHighlightTurnSeconds = 6.0f;
// A rate below 1 makes the fade fast at both ends and slow in the middle: a quarter of the way
// through it has already covered 0.5 * 0.5^0.2, about 44%.
constexpr float kHighlightEaseRate = 0.2f;
constexpr uint8_t kHighlightShadowOpacity = 125;
constexpr int kLayerBelowUnits = 2;
constexpr int kLayerAboveUnits = 8;

// Four "Marker" corners that close in on the container's centre.
cocos2d::Node* makeCornerFrame(bool shadow) {
  cocos2d::Node* frame = cocos2d::Node::create();
  frame->setCascadeOpacityEnabled(true);
  frame->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  frame->setOpacity(0);
  struct Corner {
    bool flipX;
    bool flipY;
    float startX;
    float startY;
  };
  // Starts are in sprite sizes within a frame two sprites wide and high, so {2, 0} begins at (2w,
  // 0), and all four corners end at the centre (w, h).
  const Corner corners[4] = {{false, false, 0, 2}, {true, false, 2, 2}, {false, true, 0, 0}, {true, true, 2, 0}};
  for (const Corner& corner : corners) {
    cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrameName("Marker");
    if (sprite == nullptr) continue;
    const cocos2d::Size size = sprite->getContentSize();
    frame->setContentSize(cocos2d::Size(size.width * 2, size.height * 2));
    sprite->setFlippedX(corner.flipX);
    sprite->setFlippedY(corner.flipY);
    if (shadow) {
      sprite->setColor(cocos2d::Color3B(0, 0, 0));
      // Multiplies with the container's own opacity through the cascade: 125 * 125 / 255 leaves
      // the shadow at about 61.
      sprite->setOpacity(kHighlightShadowOpacity);
      sprite->setOpacityModifyRGB(true);
    }
    sprite->setPosition(cocos2d::Vec2(corner.startX * size.width, corner.startY * size.height));
    sprite->runAction(cocos2d::MoveTo::create(kHighlightSeconds, cocos2d::Vec2(size.width, size.height)));
    frame->addChild(sprite);
  }
  return frame;
}

}  // namespace

void HexTile::showHighlightMarker(float scale, bool belowUnits, bool onObjectLayer) {
  // A marker still fading out after a hide goes at once, so the new request is not lost.
  if (highlightRoot_ != nullptr && highlightFading_) removeHighlightMarker();
  // A marker already showing stays as it is; the new scale and layer are ignored.
  if (highlightRoot_ != nullptr) return;

  highlightRoot_ = cocos2d::Node::create();
  highlightRoot_->retain();
  highlightRoot_->setCascadeOpacityEnabled(true);
  highlightFrame_ = makeCornerFrame(false);
  highlightFrame_->retain();
  highlightShadow_ = makeCornerFrame(true);
  highlightShadow_->retain();
  highlightShadow_->setPositionY(-2.0f);
  highlightRoot_->addChild(highlightFrame_, 1);
  highlightRoot_->addChild(highlightShadow_, 0);

  highlightFrame_->runAction(
      cocos2d::EaseInOut::create(cocos2d::FadeTo::create(kHighlightSeconds, 255), kHighlightEaseRate));
  highlightShadow_->runAction(cocos2d::EaseInOut::create(
      cocos2d::FadeTo::create(kHighlightSeconds, kHighlightShadowOpacity), kHighlightEaseRate));
  // The wait matches the closing time, so turning starts once the corners have met.
  highlightRoot_->runAction(
      cocos2d::Sequence::createWithTwoActions(cocos2d::DelayTime::create(kHighlightSeconds),
                                              cocos2d::CallFunc::create([this] { startHighlightMarkerLoop(); })));

  highlightRoot_->setScaleX(scale);
  // Flattening the root rather than the frames keeps their turning inside the tilted plane; scale
  // 1.5 gives 1.5 by 1.02.
  highlightRoot_->setScaleY(scale * 0.68f);
  highlightRoot_->setRotation(-10.0f);
  if (map_ == nullptr) return;
  const int layer = belowUnits ? kLayerBelowUnits : kLayerAboveUnits;
  if (onObjectLayer) {
    map_->addObjectOnTile(column_, row_, highlightRoot_, layer);
  } else {
    map_->addOnTile(column_, row_, highlightRoot_, layer);
  }
}

void HexTile::startHighlightMarkerLoop() {
  for (cocos2d::Node* frame : {highlightFrame_, highlightShadow_}) {
    if (frame == nullptr) continue;
    frame->runAction(cocos2d::RepeatForever::create(cocos2d::RotateBy::create(kHighlightTurnSeconds, 360.0f)));
  }
}

void HexTile::hideHighlightMarker() {
  if (highlightRoot_ == nullptr || highlightFading_) return;
  highlightFading_ = true;
  // Cancels a pending start of the turning; the frames' own actions continue during the fade.
  highlightRoot_->stopAllActions();
  highlightRoot_->runAction(
      cocos2d::Sequence::createWithTwoActions(cocos2d::FadeTo::create(kHighlightHideSeconds, 0),
                                              cocos2d::CallFunc::create([this] { removeHighlightMarker(); })));
}

void HexTile::removeHighlightMarker() {
  highlightFading_ = false;
  if (highlightRoot_ == nullptr) return;
  // The root may be running the callback that got here: keep it alive until this returns.
  cocos2d::Node* root = highlightRoot_;
  highlightRoot_ = nullptr;
  root->retain();
  root->stopAllActions();
  if (root->getParent() != nullptr) root->removeFromParentAndCleanup(true);
  for (cocos2d::Node** node : {&highlightFrame_, &highlightShadow_}) {
    if (*node == nullptr) continue;
    (*node)->release();
    *node = nullptr;
  }
  // Gives up the member's reference; the autorelease balances the extra retain later, after the
  // callback has returned.
  root->release();
  root->autorelease();
}
