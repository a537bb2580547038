/*
 * Puts two page arrows and a sliding back button on top of ShopScene. The arrows exist only if the
 * pager asks for them, start out transparent, and fade in or out as updateArrows is told whether
 * the strip moves. Each arrow has a state, 1, -1 or 0 for no fade running, which stops a fade from
 * being restarted in the direction it already runs. The back button slides in once the entry
 * transition is over and leaves in exitAnimated along with the arrows.
 */
#include "platforms/mobile/scenes/ShopSceneMobile.h"

#include "2d/Sprite.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/ColorActions.h"
#include "actions/MoveActions.h"
#include "actions/Sequence.h"
#include "ui/MenuBackground.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/shop/ShopScrollLayer.h"

namespace {

constexpr int kBackgroundZ = -100;
constexpr float kArrowFadeSeconds = 0.3f;

// The returned sprite carries a reference owned by the caller, which the scene's destructor gives
// back. Leaving out the header centres the arrow in the area below it; in a window 480 wide the
// arrows stand at x 17 and 463.
cocos2d::Sprite* makeArrow(bool left, const cocos2d::Size& win) {
  cocos2d::Sprite* arrow = cocos2d::Sprite::createWithSpriteFrameName("LSmenuArrow");
  if (arrow == nullptr) return nullptr;
  arrow->retain();
  // One frame serves both sides, mirrored for the left.
  arrow->setFlippedX(left);
  const float y = 0.5f * (win.height - ShopScene::kHeaderHeight);
  arrow->setPosition(left ? ShopSceneMobile::kArrowInset : win.width - ShopSceneMobile::kArrowInset, y);
  arrow->setOpacity(0);
  return arrow;
}

}  // namespace

ShopSceneMobile* ShopSceneMobile::createShopSceneMobile(int gameMode, bool fromMatch) {
  auto* scene = new ShopSceneMobile();
  if (!scene->initShopSceneMobile(gameMode, fromMatch)) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

ShopSceneMobile::~ShopSceneMobile() {
  if (leftArrow_ != nullptr) leftArrow_->release();
  if (rightArrow_ != nullptr) rightArrow_->release();
}

bool ShopSceneMobile::initShopSceneMobile(int gameMode, bool fromMatch) {
  if (!initScene(gameMode, fromMatch)) return false;
  // Without arrows both pointers stay null, and the fade methods return at once.
  if (getPager()->getShowArrows()) {
    const cocos2d::Size win = window();
    leftArrow_ = makeArrow(true, win);
    rightArrow_ = makeArrow(false, win);
    if (leftArrow_ != nullptr) addChild(leftArrow_);
    if (rightArrow_ != nullptr) addChild(rightArrow_);
  }
  return true;
}

void ShopSceneMobile::onEnter() { ShopScene::onEnter(); }

void ShopSceneMobile::onExit() { ShopScene::onExit(); }

void ShopSceneMobile::onEnterTransitionDidFinish() {
  ShopScene::onEnterTransitionDidFinish();
  MenuButtonSprite* back = getBackButton();
  back->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(0.3f),
                                            cocos2d::MoveTo::create(0.4f, cocos2d::Vec2(0.0f, back->getPositionY())),
                                            nullptr));
}

void ShopSceneMobile::setBackground(MenuBackground* background) {
  if (background == nullptr) return;
  // Leaving the old parent may drop the last reference, so this one keeps the background alive
  // until addChild has taken its own.
  background->retain();
  background->removeFromParentAndCleanup(false);
  addChild(background, kBackgroundZ);
  background->release();
  background_ = background;
}

void ShopSceneMobile::keyBackClicked() { ShopScene::keyBackClicked(); }

void ShopSceneMobile::exitAnimated() {
  fadeOutLeftArrow();
  fadeOutRightArrow();
  MenuButtonSprite* back = getBackButton();
  // The target x is minus the button's width, the reverse of the entry that ends at x 0.
  back->runAction(cocos2d::Sequence::create(
      cocos2d::DelayTime::create(0.1f),
      cocos2d::MoveTo::create(0.4f, cocos2d::Vec2(-back->getContentSize().width, back->getPositionY())), nullptr));
  ShopScene::exitAnimated();
}

void ShopSceneMobile::updateArrows(bool moving) {
  if (moving) {
    fadeOutLeftArrow();
    fadeOutRightArrow();
  } else {
    fadeInLeftArrow();
    fadeInRightArrow();
  }
}

void ShopSceneMobile::fadeInLeftArrow() {
  // A relative position of 0 is the left end of the strip and 1 the right end: at 0 only the right
  // arrow fades in, at 0.5 both do.
  if (leftArrow_ == nullptr || getPager()->getRelativeContentPosition() <= 0.0f || leftArrowFading_ == 1) return;
  fadeArrow(leftArrow_, leftArrowFading_, 1, true);
}

void ShopSceneMobile::fadeInRightArrow() {
  if (rightArrow_ == nullptr || getPager()->getRelativeContentPosition() >= 1.0f || rightArrowFading_ == 1) return;
  fadeArrow(rightArrow_, rightArrowFading_, 1, false);
}

void ShopSceneMobile::fadeOutLeftArrow() {
  if (leftArrow_ == nullptr || leftArrowFading_ == -1) return;
  fadeArrow(leftArrow_, leftArrowFading_, -1, true);
}

void ShopSceneMobile::fadeOutRightArrow() {
  if (rightArrow_ == nullptr || rightArrowFading_ == -1) return;
  fadeArrow(rightArrow_, rightArrowFading_, -1, false);
}

void ShopSceneMobile::fadeArrow(cocos2d::Sprite* arrow, int& state, int to, bool left) {
  // Stopping the old sequence also drops its closing callback, which would otherwise reset the
  // state to 0 in the middle of the new fade.
  arrow->stopAllActions();
  state = to;
  cocos2d::CallFunc* finished = cocos2d::CallFunc::create([this, left] {
    if (left) {
      onLeftArrowFadingFinished();
    } else {
      onRightArrowFadingFinished();
    }
  });
  arrow->runAction(cocos2d::Sequence::create(cocos2d::FadeTo::create(kArrowFadeSeconds, to > 0 ? 255 : 0), finished,
                                             nullptr));
}
