#pragma once

#include <string>

#include "2d/Node.h"

namespace cocos2d {
class Label;
class Sprite;
}  // namespace cocos2d
class NumberLabel;

// The plate at the top of the menus: the player's name on the left, the gold with its icon on
// the right. It keeps its width whatever the name, so the scenes can hang it from their header.
class MenuStatusBarTop : public cocos2d::Node {
 public:
  static constexpr float kWidth = 380.0f;

  // Autoreleased, or null.
  static MenuStatusBarTop* create();

  bool init() override;
  void updateFromProfile();
  void updateWithData(const std::string& name, int gold);

  cocos2d::Label* getNameLabel() const { return nameLabel_; }
  NumberLabel* getGoldLabel() const { return goldLabel_; }

 protected:
  MenuStatusBarTop() = default;

 private:
  cocos2d::Sprite* leftEdge_ = nullptr;
  cocos2d::Sprite* rightEdge_ = nullptr;
  cocos2d::Sprite* middle_ = nullptr;
  cocos2d::Sprite* goldIcon_ = nullptr;
  cocos2d::Label* nameLabel_ = nullptr;
  NumberLabel* goldLabel_ = nullptr;
};
