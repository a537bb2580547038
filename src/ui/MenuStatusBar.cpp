/*
 * Draws a plate whose width is the sum of its contents. init() creates the sprites and labels once
 * and fails if one of them is missing; updateWithData() sets the texts, measures them and then
 * places the parts from the new total, so it must run again whenever the name or the gold changes.
 * updateFromProfile() feeds it from the player profile and is called at the end of init(). The
 * parts belong to the child list, and the rank insignia alone is rebuilt on each update.
 */
#include "ui/MenuStatusBar.h"

#include <string>

#include "2d/Label.h"
#include "2d/LabelAtlas.h"
#include "2d/Sprite.h"
#include "AppDelegate.h"
#include "base/Log.h"
#include "cocos2dextensions/CustomLabel.h"
#include "gamedata/PlayerProfile.h"
#include "ui/RankSprite.h"
#include "util/LanguageConfig.h"

namespace {

constexpr float kEdgeInset = 0.4f;
constexpr float kRankScale = 0.4f;

float numberFactor() { return velmora::FONT_SIZE_FACTOR_NUMBER > 0.0f ? velmora::FONT_SIZE_FACTOR_NUMBER : 1.0f; }

}  // namespace

MenuStatusBar* MenuStatusBar::create() {
  auto* bar = new MenuStatusBar();
  if (!bar->init()) {
    delete bar;
    return nullptr;
  }
  bar->autorelease();
  return bar;
}

bool MenuStatusBar::init() {
  if (!cocos2d::Node::init()) return false;
  middle_ = cocos2d::Sprite::createWithSpriteFrameName("PlayerInfoBigMiddleNeutral");
  leftEdge_ = cocos2d::Sprite::createWithSpriteFrameName("PlayerInfoBigEdgeNeutral");
  rightEdge_ = cocos2d::Sprite::createWithSpriteFrameName("PlayerInfoBigEdgeNeutral");
  goldIcon_ = cocos2d::Sprite::createWithSpriteFrameName("GoldIcon");
  if (middle_ == nullptr || leftEdge_ == nullptr || rightEdge_ == nullptr || goldIcon_ == nullptr) {
    cocos2d::log("MenuStatusBar: the plate's frames are missing");
    return false;
  }
  middle_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
  addChild(middle_);
  leftEdge_->setAnchorPoint(cocos2d::Vec2(0.0f, 0.0f));
  addChild(leftEdge_);
  rightEdge_->setAnchorPoint(cocos2d::Vec2(1.0f, 0.0f));
  rightEdge_->setFlippedX(true);
  addChild(rightEdge_);
  goldIcon_->setAnchorPoint(cocos2d::Vec2(1.0f, 0.5f));
  goldIcon_->setScale(kGoldIconScale);
  addChild(goldIcon_);

  nameLabel_ = CustomLabel::createCustomLabel("Player", LanguageConfig::getFontName(FONT_TYPE_BOLD),
                                              static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_7)),
                                              cocos2d::Size::ZERO, cocos2d::TextHAlignment::LEFT,
                                              cocos2d::TextVAlignment::CENTER);
  if (nameLabel_ == nullptr) return false;
  nameLabel_->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
  addChild(nameLabel_);

  // Digits are drawn at the factor's size and scaled back, so they stay sharp on the small set.
  const float f = numberFactor();
  goldLabel_ = cocos2d::LabelAtlas::create("0", "gfx/numbers.PNG", static_cast<int>(6.0f * f),
                                           static_cast<int>(9.0f * f), '0');
  if (goldLabel_ == nullptr) {
    cocos2d::log("MenuStatusBar: the digits gfx/numbers.PNG are missing");
    return false;
  }
  goldLabel_->setScale(1.0f / f);
  // The width sum in updateWithData() reads content sizes, which ignore the scale, so the size is
  // divided as well: at a factor of 2, one digit cell of 12 counts as 6.
  goldLabel_->setContentSize(goldLabel_->getContentSize() / f);
  goldLabel_->setAnchorPoint(cocos2d::Vec2(1.0f, 0.5f));
  addChild(goldLabel_);
  updateFromProfile();
  return true;
}

void MenuStatusBar::updateFromProfile() {
  const dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  // Without a profile the starting texts remain, and nothing is laid out until updateWithData() is
  // called.
  if (profile == nullptr) return;
  updateWithData(profile->getName(), profile->getGold());
}

void MenuStatusBar::updateWithData(const std::string& name, int gold) {
  const float f = numberFactor();
  nameLabel_->setString(name);
  goldLabel_->setString(std::to_string(gold));
  // setString() on the atlas label computes its content size afresh from the cell size, so the
  // division is needed after every change of text.
  goldLabel_->setContentSize(goldLabel_->getContentSize() / f);

  const float left = leftEdge_->getContentSize().width;
  const float height = leftEdge_->getContentSize().height;
  const float right = rightEdge_->getContentSize().width;
  const float icon = goldIcon_->getContentSize().width * goldIcon_->getScale();
  // With edges of 40, an icon of 15, gold of 18 and a name of 60 the total is 15 + 18 + 60 + 40 +
  // 40 + 150 = 323. The icon then ends at 323 - 16 = 307 and the gold is placed 18 points further
  // left, at 289.
  const float total = icon + goldLabel_->getContentSize().width + nameLabel_->getContentSize().width + left + right +
                      kSpareWidth;
  setContentSize(cocos2d::Size(total, height));

  nameLabel_->setPosition(kEdgeInset * left, kEdgeInset * height);
  goldIcon_->setPosition(total - kEdgeInset * left, kEdgeInset * height);
  goldLabel_->setPosition(total - kEdgeInset * left - (icon + 3.0f), kEdgeInset * height);
  leftEdge_->setPosition(0.0f, 0.0f);
  rightEdge_->setPosition(total, 0.0f);
  middle_->setPosition(0.5f * total, 0.0f);
  const float middleWidth = middle_->getContentSize().width;
  // The middle fills the gap between the edges, which the spare width keeps positive; 323 - 80 =
  // 243 over a 27 point frame gives a scale of 9.
  if (middleWidth > 0.0f) middle_->setScaleX((total - left - right) / middleWidth);

  // The old insignia is removed before its pointer is overwritten, or it would stay on the plate
  // as a child. A null replacement leaves the plate without one.
  if (rankSprite_ != nullptr) rankSprite_->removeFromParentAndCleanup(true);
  rankSprite_ = RankSprite::createWithProfileData();
  if (rankSprite_ != nullptr) {
    rankSprite_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
    rankSprite_->setPosition(0.5f * total, 0.0f);
    rankSprite_->setScale(kRankScale);
    addChild(rankSprite_);
  }
}
