#pragma once

#include "scenes/ShopScene.h"

// The touch-device shop: the page arrows beside the strip, which fade out while it moves, and
// the back button sliding in from the left edge.
class ShopSceneMobile : public ShopScene {
 public:
  static constexpr float kArrowInset = 17.0f;

  // Autoreleased, or null when the shop cannot be built.
  static ShopSceneMobile* createShopSceneMobile(int gameMode, bool fromMatch);
  ~ShopSceneMobile() override;

  bool initShopSceneMobile(int gameMode, bool fromMatch);

  void onEnter() override;
  void onExit() override;
  void onEnterTransitionDidFinish() override;
  // Re-parented without cleanup, so its running actions go on here.
  void setBackground(MenuBackground* background) override;
  void keyBackClicked() override;
  void exitAnimated() override;

  void updateArrows(bool moving);
  void fadeInLeftArrow();
  void fadeInRightArrow();
  void fadeOutLeftArrow();
  void fadeOutRightArrow();
  void onLeftArrowFadingFinished() { leftArrowFading_ = 0; }
  void onRightArrowFadingFinished() { rightArrowFading_ = 0; }

  cocos2d::Sprite* getLeftArrow() const { return leftArrow_; }
  cocos2d::Sprite* getRightArrow() const { return rightArrow_; }

 protected:
  ShopSceneMobile() = default;

 private:
  // state: 1 fading in, -1 fading out.
  void fadeArrow(cocos2d::Sprite* arrow, int& state, int to, bool left);

  cocos2d::Sprite* leftArrow_ = nullptr;
  cocos2d::Sprite* rightArrow_ = nullptr;
  int leftArrowFading_ = 0;
  int rightArrowFading_ = 0;
};
