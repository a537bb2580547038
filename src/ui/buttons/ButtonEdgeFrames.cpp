/*
 * Draws a button from a stretched body between two edge sprites and swaps their frames for the
 * normal, select and pressed looks. load has to run first: it looks the frames up and creates the
 * three sprites, which the stretching, swapping and tinting methods use without a null check. The
 * object keeps its own reference to each frame and sprite until it is destroyed.
 */
#include "ui/buttons/ButtonEdgeFrames.h"

#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "CC_Helper.h"

namespace {

void releaseHeld(cocos2d::Ref* held) {
  if (held != nullptr) held->release();
}

}  // namespace

ButtonEdgeFrames::~ButtonEdgeFrames() {
  for (cocos2d::Ref* held :
       {static_cast<cocos2d::Ref*>(leftEdge_), static_cast<cocos2d::Ref*>(rightEdge_),
        static_cast<cocos2d::Ref*>(body_), static_cast<cocos2d::Ref*>(edge_), static_cast<cocos2d::Ref*>(bodyFrame_),
        static_cast<cocos2d::Ref*>(edgeSelect_), static_cast<cocos2d::Ref*>(bodySelect_),
        static_cast<cocos2d::Ref*>(edgePressed_), static_cast<cocos2d::Ref*>(bodyPressed_)}) {
    releaseHeld(held);
  }
}

// Returns a frame the caller must release, or null for an empty or unknown name. The retain keeps
// the frame alive even if the cache drops it.
cocos2d::SpriteFrame* ButtonEdgeFrames::holdFrame(const std::string& name, const std::string& buttonDescription) {
  cocos2d::SpriteFrame* frame =
      name.empty() ? nullptr : cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  if (frame == nullptr) {
    cocos2d::log("Button frame '%s' is not in the sprite-frame cache: %s shows an empty sprite for it", name.c_str(),
                 buttonDescription.c_str());
    return nullptr;
  }
  frame->retain();
  return frame;
}

// The result is never null and carries one reference for the caller to release.
cocos2d::Sprite* ButtonEdgeFrames::heldSpriteOf(cocos2d::SpriteFrame* frame) {
  cocos2d::Sprite* sprite = frame != nullptr ? cocos2d::Sprite::createWithSpriteFrame(frame) : nullptr;
  if (sprite == nullptr) sprite = cocos2d::Sprite::create();
  sprite->retain();
  return sprite;
}

float ButtonEdgeFrames::widthOf(const cocos2d::SpriteFrame* frame) {
  return frame != nullptr ? frame->getRect().size.width : 0.0f;
}

// Meant for one call per object, as the held pointers are overwritten without being released.
void ButtonEdgeFrames::load(const Names& names, const std::string& buttonDescription) {
  edge_ = holdFrame(names.edge, buttonDescription);
  bodyFrame_ = holdFrame(names.body, buttonDescription);
  edgeSelect_ = holdFrame(names.edgeSelect, buttonDescription);
  bodySelect_ = holdFrame(names.bodySelect, buttonDescription);
  // A sheet may leave out the pressed look: the select frames take its place.
  cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
  // Looked up directly rather than through holdFrame, so a missing optional frame is not logged.
  edgePressed_ = names.edgePressed.empty() ? nullptr : cache->getSpriteFrameByName(names.edgePressed);
  bodyPressed_ = names.bodyPressed.empty() ? nullptr : cache->getSpriteFrameByName(names.bodyPressed);
  if (edgePressed_ != nullptr) edgePressed_->retain();
  if (bodyPressed_ != nullptr) bodyPressed_->retain();
  body_ = heldSpriteOf(bodyFrame_);
  // Both edges share one frame but need a sprite each, since a node can have only one parent.
  rightEdge_ = heldSpriteOf(edge_);
  leftEdge_ = heldSpriteOf(edge_);
}

float ButtonEdgeFrames::edgeWidth() const { return widthOf(edge_); }

float ButtonEdgeFrames::edgeSelectWidth() const { return widthOf(edgeSelect_); }

float ButtonEdgeFrames::bodyHeight() const { return bodyFrame_ != nullptr ? bodyFrame_->getRect().size.height : 0.0f; }

void ButtonEdgeFrames::stretchBodyTo(float width) {
  const float own = body_->getContentSize().width;
  // The content size does not include the scale, so repeated calls do not add up: a body 20 wide
  // gets 7.5 for a width of 150, then 5 for 100. An empty body has no width and keeps its scale.
  if (own > 0.0f) body_->setScaleX(width / own);
}

void ButtonEdgeFrames::show(cocos2d::SpriteFrame* edge, cocos2d::SpriteFrame* body) {
  CC_Helper::setSpriteFrame(leftEdge_, edge);
  CC_Helper::setSpriteFrame(rightEdge_, edge);
  CC_Helper::setSpriteFrame(body_, body);
}

void ButtonEdgeFrames::showNormal() { show(edge_, bodyFrame_); }

void ButtonEdgeFrames::showSelect() { show(edgeSelect_, bodySelect_); }

void ButtonEdgeFrames::showPressed(bool requireBoth) {
  // With requireBoth unset, the pressed frames are passed on as they are, null included.
  if (requireBoth && !hasPressedFrames()) {
    showSelect();
    return;
  }
  show(edgePressed_, bodyPressed_);
}

void ButtonEdgeFrames::setOpacity(unsigned char opacity) {
  leftEdge_->setOpacity(opacity);
  body_->setOpacity(opacity);
  rightEdge_->setOpacity(opacity);
}

void ButtonEdgeFrames::setColor(const cocos2d::Color3B& color) {
  leftEdge_->setColor(color);
  body_->setColor(color);
  rightEdge_->setColor(color);
}
