/*
 * Builds one list entry from an achievement and fades it. create hands the data to
 * initAchievementItem, which places the parts from left to right, so the icon has to exist before
 * the ring that lies on it and the text that starts beside it. Text and progress are read once
 * while building, so a later change in the data does not reach an existing entry. The parts belong
 * to the node as its children, the members being plain pointers to them, and setOpacity works on
 * those children.
 */
#include "ui/achievements/AchievementItem.h"

#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/ProgressTimer.h"
#include "2d/Sprite.h"
#include "actions/ColorActions.h"
#include "base/Log.h"
#include "cocos2dextensions/CustomLabel.h"
#include "gamedata/BaseAchievementData.h"
#include "gamedata/IncrementalAchievementData.h"
#include "qzutil/Language.h"
#include "renderer/GLProgramState.h"
#include "util/LanguageConfig.h"

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr GLubyte kBackingOpacity = 100;
constexpr float kInset = 10.0f;
// Two entries side by side fill the title plate's width and three rows fit the smallest window.
// The size is the list's own: the comment frame it once came from is a popup's, drawn far larger.
const cocos2d::Size kEntrySize(172.0f, 57.0f);

// Falls back to an empty sprite, so callers can use the result without a null check and a missing
// frame costs one picture, not the whole entry.
cocos2d::Sprite* frameSprite(const std::string& frame) {
  if (cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrameName(frame)) return sprite;
  cocos2d::log("AchievementItem: frame '%s' is missing; the entry draws an empty sprite", frame.c_str());
  return cocos2d::Sprite::create();
}

// A count that cannot be reached (no target) shows an empty ring rather than dividing by zero.
float percentOf(const dunefront::IncrementalAchievementData& counting) {
  if (counting.getMaxValue() <= 0) return 0.0f;
  // A count of 3 with a target of 12 gives 3 * 100 / 12 = 25. The cast comes before the product,
  // which rules out integer division and integer overflow.
  return static_cast<float>(counting.getCurrentValue()) * 100.0f / static_cast<float>(counting.getMaxValue());
}

}  // namespace

AchievementItem* AchievementItem::create(dunefront::BaseAchievementData* achievement) {
  auto* item = new AchievementItem();
  if (!item->initAchievementItem(achievement)) {
    delete item;
    return nullptr;
  }
  item->autorelease();
  return item;
}

bool AchievementItem::initAchievementItem(dunefront::BaseAchievementData* achievement) {
  if (achievement == nullptr || !cocos2d::Node::init()) return false;
  const float w = kEntrySize.width;
  const float h = kEntrySize.height;
  setContentSize(cocos2d::Size(w, h));

  backing_ = cocos2d::LayerColor::create(cocos2d::Color4B(220, 220, 220, 60), w, h);
  addChild(backing_, 0, kBackingTag);

  icon_ = frameSprite(achievement->getSpriteFrameName());
  const cocos2d::Size iconSize = icon_->getContentSize();
  // An empty sprite has no height; the scale then stays at 1. The ring parts below reuse the
  // factor to match the icon.
  const float scaleY = h > 0.0f && iconSize.height > 0.0f ? iconSize.height / h : 1.0f;
  icon_->setScaleY(scaleY);
  icon_->setPosition(iconSize.width / 2.0f + kInset, h / 2.0f);
  addChild(icon_, 1);
  if (!achievement->isUnlocked()) greyOut();

  auto* counting = dynamic_cast<dunefront::IncrementalAchievementData*>(achievement);
  // The ring needs all three: a counting object, type 1 and a lock still in place. Otherwise both
  // ring pointers stay null.
  if (counting != nullptr && achievement->getTyp() == 1 && !achievement->isUnlocked()) {
    emptyCircle_ = frameSprite("circleEmpty");
    emptyCircle_->setScaleY(scaleY);
    emptyCircle_->setPosition(icon_->getPosition());
    addChild(emptyCircle_, 2);
    progress_ = cocos2d::ProgressTimer::create(frameSprite("circleFull"));
    progress_->setType(cocos2d::ProgressTimer::Type::RADIAL);
    progress_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    progress_->setScaleY(scaleY);
    progress_->setPosition(icon_->getPosition());
    progress_->setPercentage(percentOf(*counting));
    addChild(progress_, 5);
  }

  const float textX = icon_->getPositionX() + iconSize.width / 2.0f + kInset;
  name_ = CustomLabel::createCustomLabel(qzutil::Language::getString(achievement->getNameMacro()),
                                         LanguageConfig::getFontName(FONT_TYPE_BLACK),
                                         static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_1)),
                                         cocos2d::Size(170, 0), cocos2d::TextHAlignment::LEFT,
                                         cocos2d::TextVAlignment::TOP);
  name_->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
  name_->setPosition(textX, h - 20.0f);
  addChild(name_, 1);
  description_ = CustomLabel::createCustomLabel(qzutil::Language::getString(achievement->getDescriptionMacro()),
                                                LanguageConfig::getFontName(FONT_TYPE_BOLD),
                                                static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_4)),
                                                cocos2d::Size(165, 0), cocos2d::TextHAlignment::LEFT,
                                                cocos2d::TextVAlignment::TOP);
  description_->setAnchorPoint(cocos2d::Vec2(0.0f, 1.0f));
  // Measured from the finished name label, so a name that wraps pushes the description down. With
  // a name 20 high centred at 57 - 20 = 37, the description's top is at 37 - 0.8 * 20 = 21, which
  // is 6 under the name's lower edge.
  description_->setPosition(textX, name_->getPositionY() - 0.8f * name_->getContentSize().height);
  addChild(description_, 1);
  return true;
}

void AchievementItem::greyOut() {
  cocos2d::GLProgramState* grey =
      cocos2d::GLProgramState::getOrCreateWithShaders("shaders/grayScale.vert", "shaders/grayScale.frag", "");
  if (grey == nullptr) {
    cocos2d::log("AchievementItem: the grey shader cannot be made; the locked icon stays in colour");
    return;
  }
  icon_->setGLProgramState(grey);
  // Set after the shader check, so the flag tells whether the icon was really greyed, not merely
  // whether the achievement is locked.
  grey_ = true;
}

void AchievementItem::setOpacity(GLubyte opacity) {
  for (cocos2d::Node* part : getChildren()) {
    // A call with 255 sends the backing to 100 and the other parts to 255; 0 sends them all to 0.
    // Node::setOpacity is not called, so the node's own opacity value does not follow.
    const GLubyte target = part == backing_ && opacity != 0 ? kBackingOpacity : opacity;
    part->runAction(cocos2d::FadeTo::create(kFadeSeconds, target));
  }
}
