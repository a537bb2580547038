/*
 * Builds and fades the star line in one pass. showStars clears the node, reads the current
 * tooltip's size and place, derives one height and one baseline from them, and hands these to
 * addBubbles and then addGroups before fading in. Bubbles and icons share z order 0, so the
 * bubbles must be added first to lie behind. The two halves are retained in fields and outlive
 * removeAllChildren; releaseBubbles gives them back before new ones are made and on destruction.
 * Sizes are taken from the window when showStars runs, and a later resize only moves the node.
 */
#include "ui/unitShop/StarsLabel.h"

#include <algorithm>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "actions/ColorActions.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "qzutil/Framework.h"
#include "qzutil/FrameworkConstants.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"
#include "ui/Subtitle.h"
#include "ui/SubtitleManager.h"

namespace {

constexpr const char* kBubbleFrame = "PopupComment";
constexpr const char* kStar = "statStar";
constexpr const char* kNoStar = "deathStar";

cocos2d::Size window() { return cocos2d::Director::getInstance()->getWinSize(); }

}  // namespace

StarsLabel* StarsLabel::create() {
  auto* label = new StarsLabel();
  if (!label->init()) {
    delete label;
    return nullptr;
  }
  label->autorelease();
  return label;
}

bool StarsLabel::init() {
  if (!cocos2d::Node::init()) return false;
  // The fades run on this node alone, so its opacity has to reach the child sprites.
  setCascadeOpacityEnabled(true);
  resizeListener_ = _eventDispatcher->addCustomEventListener(qzutil::FrameworkConstants::WINDOW_RESIZE_EVENT,
                                                             [this](cocos2d::EventCustom*) { resizeScreen(); });
  // The extra reference keeps the pointer valid for the destructor, which must unregister the
  // listener because its lambda captures this.
  if (resizeListener_ != nullptr) resizeListener_->retain();
  return true;
}

StarsLabel::~StarsLabel() {
  releaseBubbles();
  if (resizeListener_ != nullptr) {
    _eventDispatcher->removeEventListener(resizeListener_);
    resizeListener_->release();
  }
}

void StarsLabel::releaseBubbles() {
  // Walks the addresses of the fields, so each one is nulled as well as released and a second call
  // does nothing. After removeAllChildren a half has no parent left, but the reference taken in
  // addBubbles is still owed.
  for (cocos2d::Sprite** half : {&bubbleLeft_, &bubbleRight_}) {
    if (*half == nullptr) continue;
    (*half)->removeFromParent();
    (*half)->release();
    *half = nullptr;
  }
}

// Null at any step, without a HUD, a subtitle manager or a tooltip, simply means that the stars
// are laid out alone.
Subtitle* StarsLabel::currentSubtitle() {
  GlobalHud* hud = GameScene::getGlobalHud();
  SubtitleManager* subtitles = hud != nullptr ? hud->getSubtitleManager() : nullptr;
  return subtitles != nullptr ? subtitles->getCurrentSubtitle() : nullptr;
}

void StarsLabel::resizeScreen() { setPositionX(window().width * 0.5f); }

void StarsLabel::showStars(int armour, int damage, int mobility) {
  const cocos2d::Size w = window();
  // A fade from hideStars may still be running and would pull the opacity down against the new
  // fade.
  stopAllActions();
  removeAllChildren();
  setOpacity(0);
  setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
  setPosition(0.5f * w.width, 0.05f * w.height);

  // Without a tooltip the line stands where the tooltip would, as for an empty text.
  const float subtitleY = 0.3f * w.height + qzutil::Framework::getSafeAreaInsetBottom();
  float textHeight = 0.0f;
  float textY = 0.0f;
  if (Subtitle* subtitle = currentSubtitle()) {
    subtitle->showBackground(false);
    subtitle->setPositionY(subtitleY);
    subtitle->setLocalZOrder(getLocalZOrder() + 1);
    if (cocos2d::Label* text = subtitle->getTextLabel()) {
      textHeight = text->getContentSize().height;
      textY = text->getPositionY();
    }
  }
  const float height = 0.1f * w.height + textHeight;
  setContentSize(cocos2d::Size(100.0f, height));
  // The top edge of the bubble, cut to a whole number: with a window height of 768, no inset and
  // textY 20, subtitleY is 230.4 and j is int(195.84 + 20) = 215.
  const float j = static_cast<float>(static_cast<int>(0.85f * subtitleY + textY));
  addBubbles(height, j);
  // The display order differs from the parameter order: damage comes first, and this must match
  // the icon names in addGroups.
  const int counts[3] = {damage, armour, mobility};
  addGroups(counts, textHeight, j);
  runAction(cocos2d::FadeTo::create(kFadeSeconds, 255));
}

void StarsLabel::addBubbles(float height, float y) {
  releaseBubbles();
  bubbleLeft_ = cocos2d::Sprite::createWithSpriteFrameName(kBubbleFrame);
  bubbleRight_ = cocos2d::Sprite::createWithSpriteFrameName(kBubbleFrame);
  // Neither half is retained yet at this point, so the fields are only cleared; releasing them
  // here would be one release too many.
  if (bubbleLeft_ == nullptr || bubbleRight_ == nullptr) {
    bubbleLeft_ = bubbleRight_ = nullptr;
    return;
  }
  bubbleLeft_->retain();
  bubbleRight_->retain();
  bubbleRight_->setFlippedX(true);
  const float frameHeight = bubbleLeft_->getContentSize().height;
  for (cocos2d::Sprite* half : {bubbleLeft_, bubbleRight_}) {
    // The anchor at the top edge lets the bubble hang down from y by the full height.
    half->setAnchorPoint(cocos2d::Vec2(0.55f, 1.0f));
    half->setScaleX(1.2f);
    half->setScaleY(frameHeight > 0.0f ? height / frameHeight : 1.0f);
  }
  bubbleLeft_->setPosition(-0.055f * window().width, y);
  // The bounding box includes the scale, so this must follow setScaleX: a frame 100 wide puts the
  // right half 120 further on.
  bubbleRight_->setPosition(bubbleLeft_->getPositionX() + bubbleLeft_->getBoundingBox().size.width, y);
  addChild(bubbleLeft_, 0, 0);
  addChild(bubbleRight_, 0, 1);
}

void StarsLabel::addGroups(const int counts[3], float textHeight, float j) {
  const char* icons[3] = {"iconDamage", "iconArmor", "iconMobility"};
  cocos2d::Sprite* probe = cocos2d::Sprite::createWithSpriteFrameName(icons[0]);
  const float iw = probe != nullptr ? probe->getBoundingBox().size.width : 0.0f;
  const int z = static_cast<int>(0.083f * window().width);
  // Sets the icons 0.4 of an icon width further left than the stars, which are shifted by z alone.
  const int iconShift = z + static_cast<int>(0.4f * iw);
  const int groupStep = static_cast<int>(1.2f * iw);
  // With textHeight 40 and j 215 this is -(100 - 215) - 0.95 = 114.05; icons and stars share it.
  const float y = -static_cast<float>(static_cast<int>(2.5f * textHeight - j)) - 0.95f;
  int k = 0;
  // k counts columns: each group takes one for its icon and five for its stars, so the icons stand
  // at 0, 6 and 12, and groupStep widens the gap between groups.
  for (int g = 0; g < 3; ++g, k += kSlots + 1) {
    cocos2d::Sprite* icon = cocos2d::Sprite::createWithSpriteFrameName(icons[g]);
    if (icon != nullptr) {
      icon->setAnchorPoint(cocos2d::Vec2(1.0f, 0.8f));
      icon->setPosition(icon->getContentSize().width * static_cast<float>(k) * 0.95f +
                            static_cast<float>(g * groupStep - iconShift),
                        y);
      addChild(icon);
    }
    for (int s = 0; s < kSlots; ++s) {
      // A rating of 3 gives three gold stars and two dark ones; one above five fills all slots,
      // and zero or less leaves all dark.
      cocos2d::Sprite* star = cocos2d::Sprite::createWithSpriteFrameName(s < counts[g] ? kStar : kNoStar);
      if (star == nullptr) continue;
      star->setAnchorPoint(cocos2d::Vec2(1.0f, 0.8f));
      star->setPosition(static_cast<float>(static_cast<int>(star->getContentSize().width *
                                                                static_cast<float>(k + 1 + s) * 0.95f +
                                                            static_cast<float>(g * groupStep - z))),
                        y);
      addChild(star);
    }
  }
}

void StarsLabel::hideStars() {
  stopAllActions();
  runAction(cocos2d::FadeTo::create(kFadeSeconds, 0));
}
