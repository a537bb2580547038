/*
 * Lays out a plate of fixed width once, in init(), and afterwards changes only the two texts. A
 * missing sprite frame makes init() fail and create() return null, whereas a label that cannot be
 * made is left out and its pointer stays null. updateFromProfile() passes name and gold on to
 * updateWithData(), and does nothing without a profile. The gold label is anchored at its right
 * end, so a longer number grows towards the name.
 */
#include "ui/MenuStatusBarTop.h"

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "AppDelegate.h"
#include "base/Log.h"
#include "cocos2dextensions/CustomLabel.h"
#include "gamedata/PlayerProfile.h"
#include "ui/NumberLabel.h"
#include "util/LanguageConfig.h"

namespace {

constexpr float kGoldIconScale = 0.65f;
constexpr float kEdgeInset = 0.4f;

}  // namespace

MenuStatusBarTop* MenuStatusBarTop::create() {
  auto* bar = new MenuStatusBarTop();
  if (!bar->init()) {
    delete bar;
    return nullptr;
  }
  bar->autorelease();
  return bar;
}

bool MenuStatusBarTop::init() {
  if (!cocos2d::Node::init()) return false;
  leftEdge_ = cocos2d::Sprite::createWithSpriteFrameName("PlayerInfoBigEdge");
  rightEdge_ = cocos2d::Sprite::createWithSpriteFrameName("PlayerInfoBigEdge");
  middle_ = cocos2d::Sprite::createWithSpriteFrameName("PlayerInfoBigMiddle");
  goldIcon_ = cocos2d::Sprite::createWithSpriteFrameName("GoldIcon");
  if (leftEdge_ == nullptr || rightEdge_ == nullptr || middle_ == nullptr || goldIcon_ == nullptr) {
    cocos2d::log("MenuStatusBarTop: the plate's frames are missing");
    return false;
  }
  const float left = leftEdge_->getContentSize().width;
  const float height = leftEdge_->getContentSize().height;
  setContentSize(cocos2d::Size(kWidth, height));

  leftEdge_->setAnchorPoint(cocos2d::Vec2(0.0f, 0.0f));
  leftEdge_->setFlippedY(true);
  addChild(leftEdge_, 1);
  rightEdge_->setAnchorPoint(cocos2d::Vec2(1.0f, 0.0f));
  rightEdge_->setPosition(cocos2d::Vec2(kWidth, 0.0f));
  rightEdge_->setFlippedX(true);
  rightEdge_->setFlippedY(true);
  addChild(rightEdge_, 1);
  middle_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
  middle_->setPosition(cocos2d::Vec2(kWidth / 2, 0.0f));
  middle_->setFlippedY(true);
  // The edges keep their size and the middle is stretched over the rest: with edges of 40 points,
  // 380 - 80 = 300 remain, so a 30 point frame is scaled by 10.
  middle_->setScaleX((kWidth - left - rightEdge_->getContentSize().width) / middle_->getContentSize().width);
  addChild(middle_, 0);

  const float factor = static_cast<float>(velmora::FONT_SIZE_FACTOR);
  nameLabel_ = CustomLabel::createCustomLabel("Player", LanguageConfig::getFontName(FONT_TYPE_BOLD),
                                              factor * LanguageConfig::getFontSize(FONT_SIZE_7), cocos2d::Size::ZERO,
                                              cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::CENTER);
  if (nameLabel_ != nullptr) {
    // The font was created larger by the factor, and this brings it back to its nominal size; at a
    // factor of 2 the label is drawn at one half.
    nameLabel_->setScale(1.0f / factor);
    nameLabel_->setAnchorPoint(cocos2d::Vec2(0.0f, 0.55f));
    nameLabel_->setPosition(cocos2d::Vec2(kEdgeInset * left, 0.5f * height));
    addChild(nameLabel_, 2);
  }
  goldIcon_->setAnchorPoint(cocos2d::Vec2(1.0f, 0.5f));
  goldIcon_->setPosition(cocos2d::Vec2(kWidth - kEdgeInset * left, 0.5f * height));
  goldIcon_->setScale(kGoldIconScale);
  addChild(goldIcon_, 2);
  goldLabel_ = NumberLabel::create("gfx/numbers.PNG", "");
  if (goldLabel_ != nullptr) {
    goldLabel_->setAnchorPoint(cocos2d::Vec2(1.0f, 0.55f));
    // Counted from the right end: the inset, the icon's scaled width and a gap of 5. With a 40
    // point edge and a 30 point icon this is 380 - 16 - 19.5 - 5 = 339.5.
    goldLabel_->setPosition(cocos2d::Vec2(
        kWidth - kEdgeInset * left - goldIcon_->getContentSize().width * kGoldIconScale - 5.0f, 0.5f * height));
    goldLabel_->setValue(0);
    addChild(goldLabel_, 2);
  }
  updateFromProfile();
  return true;
}

void MenuStatusBarTop::updateFromProfile() {
  const dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  if (profile == nullptr) return;
  updateWithData(profile->getName(), profile->getGold());
}

void MenuStatusBarTop::updateWithData(const std::string& name, int gold) {
  if (nameLabel_ != nullptr) nameLabel_->setString(name);
  if (goldLabel_ != nullptr) goldLabel_->setValue(gold);
}
