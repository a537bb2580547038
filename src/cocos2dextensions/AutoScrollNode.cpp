/*
 * Turns the scroll layer into a marquee for one item. initWithItem lays the item out through
 * CCScrollLayer, stands the content node by its centre and, when the content is wider than the
 * layer, has it rendered into a copy. From then on update counts marqueeTimer_ up and moves node
 * and copy together, one content width and kCopyGap apart. updateContent measures the children
 * again and puts the node back at its starting place.
 */
#include "cocos2dextensions/AutoScrollNode.h"

#include <algorithm>
#include <cmath>

#include "2d/RenderTexture.h"
#include "2d/Sprite.h"
#include "base/Director.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"

namespace {

// Cancels out in the first layout, which has one item, but updateContent adds it after each child:
// with no offset or margin a 100 point item measures 100 at first and 108 when laid out again.
constexpr int kItemSpacing = 8;
constexpr float kStandSeconds = 2.5f;
constexpr float kStepPerFrame = 0.5f;
constexpr float kCopyGap = 5.0f;

}  // namespace

AutoScrollNode* AutoScrollNode::createWithItem(cocos2d::Size visibleSize, bool clipping, cocos2d::Node* item,
                                               cocos2d::Vec2 offset, cocos2d::Size endMargin, bool keepOuterScissor) {
  auto* node = new AutoScrollNode();
  if (!node->initWithItem(visibleSize, clipping, item, offset, endMargin, keepOuterScissor)) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  node->scheduleUpdate();
  return node;
}

AutoScrollNode::~AutoScrollNode() {
  if (copySprite_) copySprite_->release();
}

bool AutoScrollNode::initWithItem(cocos2d::Size visibleSize, bool clipping, cocos2d::Node* item, cocos2d::Vec2 offset,
                                  cocos2d::Size endMargin, bool keepOuterScissor) {
  if (!item) return false;
  cocos2d::Node* items[] = {item};
  if (!initWithItems(visibleSize, kCCScrollDirectionHorizontal, clipping, kItemSpacing, 1, items, offset, endMargin,
                     keepOuterScissor)) {
    return false;
  }
  contentNode_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  contentNode_->setPositionY(contentNode_->getContentSize().height * 0.5f);
  placeContentAlongX();
  marqueeTimer_ = 0.0f;
  updateSecondContentSprite();
  return true;
}

void AutoScrollNode::placeContentAlongX() {
  const float contentWidth = contentNode_->getContentSize().width;
  const float layerWidth = getContentSize().width;
  contentNode_->setPositionX(contentWidth < layerWidth ? layerWidth * 0.5f : contentWidth * 0.5f);
}

void AutoScrollNode::updateSecondContentSprite() {
  const cocos2d::Size content = contentNode_->getContentSize();
  if (content.width <= getContentSize().width) return;
  if (copySprite_) {
    copySprite_->removeFromParentAndCleanup(true);
    copySprite_->release();
    copySprite_ = nullptr;
  }
  if (!cocos2d::GLContext::isAvailable()) return;
  auto* texture = cocos2d::RenderTexture::create(static_cast<int>(content.width), static_cast<int>(content.height));
  if (!texture) return;
  texture->begin();
  // The node draws with its own position, so wide content has to stand with its lower left corner
  // at the origin, as initWithItem places it, to fill the texture.
  contentNode_->visit(cocos2d::Director::getInstance()->getRenderer(), cocos2d::Mat4::IDENTITY, 3);
  texture->end();
  // Drawing is only queued until now; this flush fills the texture before its sprite is taken
  // over.
  cocos2d::Director::getInstance()->getRenderer()->render();
  copySprite_ = texture->getSprite();
  if (!copySprite_) return;
  copySprite_->retain();
  texture->setSprite(nullptr);
  copySprite_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  copySprite_->setPosition(contentNode_->getPositionX() + content.width + kCopyGap, contentNode_->getPositionY());
  addChild(copySprite_);
}

void AutoScrollNode::update(float dt) {
  if (!isVisible()) return;
  marqueeTimer_ += dt;
  if (marqueeTimer_ < kStandSeconds || direction_ != kCCScrollDirectionHorizontal) return;
  const float contentWidth = contentNode_->getContentSize().width;
  if (contentWidth <= getContentSize().width) return;
  float x = contentNode_->getPositionX() - kStepPerFrame;
  // Once the content is past the left edge by more than the gap, it takes the copy's place. At
  // width 200 it rests at x 100; the step to -105.5 becomes 99.5, where the copy would have stood.
  if (x < -(contentWidth * 0.5f + kCopyGap)) x += contentWidth + kCopyGap;
  contentNode_->setPositionX(x);
  if (copySprite_) copySprite_->setPosition(x + contentWidth + kCopyGap, contentNode_->getPositionY());
}

// The copy is not redrawn here. updateSecondContentSprite reads the size and position set below,
// so it belongs after this call when the content has changed.
void AutoScrollNode::updateContent() {
  if (direction_ != kCCScrollDirectionHorizontal) return;
  contentWidth_ = itemOffset_.x;
  contentHeight_ = itemOffset_.y;
  float x = std::trunc(itemOffset_.x);
  const float y = std::trunc(itemOffset_.y);
  const auto gap = static_cast<float>(spacing_);
  for (cocos2d::Node* child : contentNode_->getChildren()) {
    const cocos2d::Size& size = child->getContentSize();
    const cocos2d::Vec2& anchor = child->getAnchorPoint();
    child->setPosition(x + size.width * anchor.x, y + size.height * anchor.y);
    contentWidth_ += size.width + gap;
    // The next start is cut to whole points while the width keeps its fractions: items 30.5 and 20
    // wide from 0 start at 0 and 38 but measure 66.5.
    x = std::trunc(x + size.width + gap);
    contentHeight_ = std::max(contentHeight_, size.height);
  }
  contentNode_->setContentSize(cocos2d::Size(contentWidth_, contentHeight_));
  placeContentAlongX();
  marqueeTimer_ = 0.0f;
}
