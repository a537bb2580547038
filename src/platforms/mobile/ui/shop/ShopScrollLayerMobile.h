#pragma once

#include "math/Rect.h"
#include "renderer/GroupCommand.h"
#include "ui/shop/ShopScrollLayer.h"

class ShopSceneMobile;

// The touch-device pager: builds the columns and the plate, snaps to whole columns, pages two
// columns on a fling or a tap beside the plate, and tells the scene when its arrows should show.
// It draws inside a render group of its own, where the offers' prices and titles stand at
// global orders above the sprites: the whole strip takes three draws however many offers show,
// and still draws exactly where it stands among the scene's nodes.
class ShopScrollLayerMobile : public ShopScrollLayer {
 public:
  // Within the strip's own group.
  static constexpr float kPriceOrder = 1.0f;
  static constexpr float kTitleOrder = 2.0f;
  static constexpr float kColumnGap = 4.0f;
  static constexpr float kFlingSpeed = 4.0f;
  static constexpr float kDefaultPageSeconds = 0.5f;
  static constexpr float kFlingPageSeconds = 0.3f;

  // Autoreleased and updated every frame; null when it cannot be built. The scene may be null.
  static ShopScrollLayerMobile* createShopMobileWithHeight(float height, ShopSceneMobile* scene);

  bool initWithHeight(float height) override;
  bool initWithHeight(float height, ShopSceneMobile* scene);

  void onEnter() override;
  void onExit() override;
  void visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& parentTransform, uint32_t parentFlags) override;
  void update(float dt) override;
  bool onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event) override;
  void onTouchMoved(cocos2d::Touch* touch, cocos2d::Event* event) override;
  void onTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event) override;
  void updateTouchEvents() override;
  void show(float duration) override;
  void hide(float duration) override;
  bool getShowArrows() const override { return showArrows_; }

  void moveLeft();
  void moveRight();
  // A negative duration takes one from the distance (300 points a second) and stays silent.
  void moveToColumn(int column, float duration);
  void setMoveLeftParameter(float seconds) { moveLeftSeconds_ = seconds; }
  void setMoveRightParameter(float seconds) { moveRightSeconds_ = seconds; }
  void updateColumnIndex();
  void onShown();
  void onHidden() {}

  bool isShown() const { return shown_; }
  const cocos2d::Rect& getLeftZone() const { return leftZone_; }
  const cocos2d::Rect& getRightZone() const { return rightZone_; }
  // The plate's middle pieces, in order.
  int getPlatePieceCount() const { return platePieces_; }

 protected:
  ShopScrollLayerMobile() = default;

 private:
  static constexpr int kShowTag = 0x5409;
  // The edge piece's width.
  float buildPlate(float margin, float height, float columnWidth, int columns);

  ShopSceneMobile* scene_ = nullptr;
  cocos2d::GroupCommand group_;
  cocos2d::Rect leftZone_;
  cocos2d::Rect rightZone_;
  float moveRightSeconds_ = kDefaultPageSeconds;
  float moveLeftSeconds_ = kDefaultPageSeconds;
  bool showArrows_ = false;
  bool shown_ = false;
  bool moved_ = false;
  int platePieces_ = 0;
};
