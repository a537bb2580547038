/*
 * Works out where the in-game HUD's widgets stand when shown and when slid off the screen. Nothing
 * is stored: window size and banner height are read at each call, so a result is good only until
 * one of them changes. The right-hand buttons share one way of hiding, and those of the top row
 * share their shown place too.
 */
#include "platforms/mobile/util/GlobalHudPositions.h"

#include "2d/Node.h"
#include "base/Director.h"
#include "qzutil/Framework.h"
#include "util/AdBannerManager.h"

namespace {

// The top row's room when no banner reports a height.
constexpr float kNoBannerInset = 31.0f;

cocos2d::Size window() { return cocos2d::Director::getInstance()->getWinSize(); }

// The top-right row: end turn and the three skip buttons share one place.
cocos2d::Vec2 rightShown() { return cocos2d::Vec2(window().width, window().height - GlobalHudPositions::getTopInset()); }

// One button width past the right edge, at the height the button has when asked; a null button
// gets the lower right corner.
cocos2d::Vec2 rightHidden(const cocos2d::Node* button) {
  if (button == nullptr) return cocos2d::Vec2(window().width, 0.0f);
  return cocos2d::Vec2(window().width + button->getContentSize().width, button->getPositionY());
}

// Zero for null, which puts a zoom button at the lower right corner.
cocos2d::Size sizeOf(const cocos2d::Node* node) { return node != nullptr ? node->getContentSize() : cocos2d::Size(); }

}  // namespace

namespace GlobalHudPositions {

float getTopInset() {
  const float banner = AdBannerManager::getBannerSize().height;
  return banner > 0.0f ? banner : kNoBannerInset;
}

cocos2d::Vec2 getShowPositionMenuButton(const cocos2d::Node*) { return cocos2d::Vec2(0.0f, window().height - getTopInset()); }

cocos2d::Vec2 getHidePositionMenuButton(const cocos2d::Node* button) {
  if (button == nullptr) return cocos2d::Vec2::ZERO;
  return cocos2d::Vec2(-button->getContentSize().width, button->getPositionY());
}

cocos2d::Vec2 getShowPositionEndTurnButton(const cocos2d::Node*) { return rightShown(); }
cocos2d::Vec2 getHidePositionEndTurnButton(const cocos2d::Node* button) { return rightHidden(button); }

// In a window 480 wide a button 40 by 40 gets (435, 120) and the zoom-out button (435, 80), one
// button height below.
cocos2d::Vec2 getShowPositionZoomInButton(const cocos2d::Node* button) {
  const cocos2d::Size size = sizeOf(button);
  return cocos2d::Vec2(window().width - 1.125f * size.width, 3.0f * size.height);
}
cocos2d::Vec2 getHidePositionZoomInButton(const cocos2d::Node* button) { return rightHidden(button); }

cocos2d::Vec2 getShowPositionZoomOutButton(const cocos2d::Node* button) {
  const cocos2d::Size size = sizeOf(button);
  return cocos2d::Vec2(window().width - 1.125f * size.width, 2.0f * size.height);
}
cocos2d::Vec2 getHidePositionZoomOutButton(const cocos2d::Node* button) { return rightHidden(button); }

cocos2d::Vec2 getShowPositionSkipReplayButton(const cocos2d::Node*) { return rightShown(); }
cocos2d::Vec2 getHidePositionSkipReplayButton(const cocos2d::Node* button) { return rightHidden(button); }
cocos2d::Vec2 getShowPositionSkipCutsceneButton(const cocos2d::Node*) { return rightShown(); }
cocos2d::Vec2 getHidePositionSkipCutsceneButton(const cocos2d::Node* button) { return rightHidden(button); }
cocos2d::Vec2 getShowPositionSkipAiTurnButton(const cocos2d::Node*) { return rightShown(); }
cocos2d::Vec2 getHidePositionSkipAiTurnButton(const cocos2d::Node* button) { return rightHidden(button); }

// With a centred anchor the menu's right edge stands 28 points into the screen whatever its width:
// 100 wide gives x -22, reaching from -72 to 28.
cocos2d::Vec2 getPositionGAMenu(const cocos2d::Node* menu) {
  return cocos2d::Vec2(28.0f - 0.5f * sizeOf(menu).width, 0.5f * window().height);
}

cocos2d::Vec2 getInfoBarAnchor() { return cocos2d::Vec2(0.5f, 0.0f); }

// The anchor is at the bar's lower middle, so the bar rests on top of the bottom inset.
cocos2d::Vec2 getInfoBarPosition() {
  return cocos2d::Vec2(0.5f * window().width, qzutil::Framework::getSafeAreaInsetBottom());
}

}  // namespace GlobalHudPositions
