#pragma once

#include <gtest/gtest.h>

#include "2d/Node.h"

namespace exttest {

// An item of a given size that counts how often it is visited (drawn).
class ProbeItem : public cocos2d::Node {
 public:
  static ProbeItem* create(float width, float height, const cocos2d::Vec2& anchor = cocos2d::Vec2::ZERO) {
    auto* item = new ProbeItem();
    item->init();
    item->setContentSize(cocos2d::Size(width, height));
    item->setAnchorPoint(anchor);
    item->autorelease();
    return item;
  }
  void visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& parentTransform, uint32_t parentFlags) override {
    ++visits;
    Node::visit(renderer, parentTransform, parentFlags);
  }
  int visits = 0;
};

}  // namespace exttest
