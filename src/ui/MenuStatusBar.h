#pragma once

#include <string>

#include "2d/Node.h"

namespace cocos2d {
class Label;
class LabelAtlas;
class Sprite;
}  // namespace cocos2d
class RankSprite;

// The wide bottom plate: name, gold and rank insignia. Unlike the top plate it grows with what
// it shows, so a long name never runs over the gold.
class MenuStatusBar : public cocos2d::Node {
 public:
  static constexpr float kGoldIconScale = 0.5f;
  static constexpr float kSpareWidth = 150.0f;

  // Autoreleased, or null when the plate's frames are missing.
  static MenuStatusBar* create();

  bool init() override;
  void updateFromProfile();
  void updateWithData(const std::string& name, int gold);

  cocos2d::Label* getNameLabel() const { return nameLabel_; }
  cocos2d::LabelAtlas* getGoldLabel() const { return goldLabel_; }
  cocos2d::Sprite* getGoldIcon() const { return goldIcon_; }
  cocos2d::Sprite* getLeftEdge() const { return leftEdge_; }
  cocos2d::Sprite* getRightEdge() const { return rightEdge_; }
  cocos2d::Sprite* getMiddle() const { return middle_; }
  RankSprite* getRankSprite() const { return rankSprite_; }

 protected:
  MenuStatusBar() = default;

 private:
  cocos2d::Sprite* leftEdge_ = nullptr;
  cocos2d::Sprite* rightEdge_ = nullptr;
  cocos2d::Sprite* middle_ = nullptr;
  cocos2d::Sprite* goldIcon_ = nullptr;
  RankSprite* rankSprite_ = nullptr;
  cocos2d::Label* nameLabel_ = nullptr;
  cocos2d::LabelAtlas* goldLabel_ = nullptr;
};
