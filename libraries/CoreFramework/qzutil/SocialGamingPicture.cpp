/*
 * Builds the nodes that stand in for a picture and swaps the picture in later. A node starts empty
 * or with a placeholder, may get a tagged indicator, and ends with either its children replaced by
 * the picture or just the indicator removed.
 */
#include "qzutil/SocialGamingPicture.h"

#include <algorithm>

#include "2d/Node.h"
#include "2d/Sprite.h"
#include "renderer/Texture2D.h"

namespace qzutil {
namespace SocialGamingPicture {

namespace {

void centre(cocos2d::Node* child, cocos2d::Node* parent) {
  const cocos2d::Size& size = parent->getContentSize();
  child->setPosition(size.width / 2.0f, size.height / 2.0f);
}

}  // namespace

cocos2d::Node* createNode(cocos2d::Sprite* placeholder) {
  cocos2d::Node* node = cocos2d::Node::create();
  if (node && placeholder) {
    node->setContentSize(placeholder->getContentSize());
    centre(placeholder, node);
    node->addChild(placeholder);
  }
  return node;
}

void show(cocos2d::Node* node, cocos2d::Texture2D* texture) {
  cocos2d::Sprite* sprite = cocos2d::Sprite::createWithTexture(texture);
  if (!sprite) return;
  const cocos2d::Size& target = node->getContentSize();
  const cocos2d::Size& picture = sprite->getContentSize();
  if (target.width > 0.0f && target.height > 0.0f && picture.width > 0.0f && picture.height > 0.0f) {
    // The smaller ratio makes the whole picture fit undistorted: a 200x50 picture in a 100x100
    // node gets min(2, 0.5) = 0.5 and shows as 100x25. A node without a size leaves the scale at
    // 1.
    sprite->setScale(std::min(target.height / picture.height, target.width / picture.width));
  }
  node->removeAllChildrenWithCleanup(true);
  centre(sprite, node);
  node->addChild(sprite);
}

void addIndicator(cocos2d::Node* node, cocos2d::Sprite* indicator) {
  if (!indicator) return;
  centre(indicator, node);
  node->addChild(indicator, 0, kIndicatorTag);
}

void removeIndicator(cocos2d::Node* node) { node->removeChildByTag(kIndicatorTag, true); }

}  // namespace SocialGamingPicture
}  // namespace qzutil
