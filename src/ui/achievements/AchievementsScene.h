#pragma once

#include "scenes/BaseMenuScene.h"

class AchievementScrollLayer;
class ScrollBar;

namespace cocos2d {
class Label;
class LayerColor;
}  // namespace cocos2d

// The player's visible achievements under a title panel with the count of unlocked ones, in a
// two-column list on a dark backing, with a scroll bar beside it for long lists. Leaving it
// returns to the main menu.
class AchievementsScene : public BaseMenuScene {
 public:
  // Autoreleased, or null.
  static AchievementsScene* create();
  ~AchievementsScene() override;

  void introAnimation() override;
  void exitAnimation() override;
  void resizeScreen() override;

  cocos2d::Node* getTitlePanel() const { return titlePanel_; }
  cocos2d::Label* getCounter() const { return counter_; }
  cocos2d::LayerColor* getBacking() const { return backing_; }
  AchievementScrollLayer* getList() const { return list_; }
  ScrollBar* getScrollBar() const { return scrollBar_; }

 protected:
  AchievementsScene() = default;
  bool initAchievementsScene();

 private:
  void buildTitlePanel();
  void buildScrollBar();

  cocos2d::Node* titlePanel_ = nullptr;
  cocos2d::Label* counter_ = nullptr;
  cocos2d::LayerColor* backing_ = nullptr;
  AchievementScrollLayer* list_ = nullptr;
  ScrollBar* scrollBar_ = nullptr;
};
