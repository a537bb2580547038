#pragma once

#include "2d/Node.h"

namespace cocos2d {
class Label;
class LayerColor;
class ProgressTimer;
class Sprite;
}  // namespace cocos2d

namespace dunefront {
class BaseAchievementData;
}

// One entry of the achievements list: a light backing, the icon (grey while locked), for a
// locked counting achievement a ring that fills with its count, and the name over the
// description.
class AchievementItem : public cocos2d::Node {
 public:
  static constexpr int kBackingTag = 24;

  // Autoreleased, or null without an achievement.
  static AchievementItem* create(dunefront::BaseAchievementData* achievement);

  // Every part fades there over 0.3 s; the backing, which stays faint, to 100 unless o is 0.
  void setOpacity(GLubyte opacity) override;

  cocos2d::Sprite* getIcon() const { return icon_; }
  // Null unless the achievement is a locked counting one.
  cocos2d::Sprite* getEmptyCircle() const { return emptyCircle_; }
  cocos2d::ProgressTimer* getProgress() const { return progress_; }
  cocos2d::Label* getNameLabel() const { return name_; }
  cocos2d::Label* getDescriptionLabel() const { return description_; }
  bool isIconGrey() const { return grey_; }

 protected:
  AchievementItem() = default;
  bool initAchievementItem(dunefront::BaseAchievementData* achievement);

 private:
  void greyOut();

  cocos2d::LayerColor* backing_ = nullptr;
  cocos2d::Sprite* icon_ = nullptr;
  cocos2d::Sprite* emptyCircle_ = nullptr;
  cocos2d::ProgressTimer* progress_ = nullptr;
  cocos2d::Label* name_ = nullptr;
  cocos2d::Label* description_ = nullptr;
  bool grey_ = false;
};
