#include <algorithm>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "base/Director.h"
#include "cocos2dextensions/CustomLabel.h"
#include "platforms/mobile/scenes/EndScene.h"
#include "qzutil/Language.h"
#include "util/LanguageConfig.h"

namespace {

// Light ink over a dark drop, readable on the dark upper panel and on its lighter streaks alike.
const cocos2d::Color3B kTitleInk(240, 228, 196);
const cocos2d::Color3B kTitleDrop(20, 16, 10);

cocos2d::Label* titleLabel(const std::string& text, const cocos2d::Color3B& colour) {
  cocos2d::Label* label = CustomLabel::createCustomLabel(
      text, LanguageConfig::getFontName(FONT_TYPE_BOLD), static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_15)),
      cocos2d::Size::ZERO, cocos2d::TextHAlignment::CENTER, cocos2d::TextVAlignment::CENTER);
  if (label == nullptr) return nullptr;
  label->setColor(colour);
  label->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  return label;
}

}  // namespace

// The outcome in words, in the free band between the insignia and the XP bar, so that the
// screen says at once whether the mission was won.
void EndScene::addTitle() {
  if (insignia_ == nullptr || emptyBullets_.empty()) return;
  const std::string text =
      qzutil::Language::getString(results_.defeat ? "T_MULTIPLAYER_ENDSCREEN_LOST" : "T_MULTIPLAYER_ENDSCREEN_WON");
  cocos2d::Label* drop = titleLabel(text, kTitleDrop);
  title_ = titleLabel(text, kTitleInk);
  if (drop == nullptr || title_ == nullptr) {
    title_ = nullptr;
    return;
  }
  const float insigniaBottom = insignia_->getBoundingBox().getMinY();
  const float barTop = emptyBullets_.front()->getBoundingBox().getMaxY();
  const cocos2d::Vec2 at(0, 0.5f * (insigniaBottom + barTop));
  // A long word in another language is narrowed to the upper panel rather than cut off.
  const float room = upperPanel_ != nullptr ? 0.8f * upperPanel_->getContentSize().width : cocos2d::Director::getInstance()->getWinSize().width;
  const float width = title_->getContentSize().width;
  const float scale = width > room && width > 0 ? room / width : 1.0f;
  for (cocos2d::Label* label : {drop, title_}) label->setScale(scale);
  drop->setPosition(at + cocos2d::Vec2(1.5f, -1.5f));
  title_->setPosition(at);
  top_->addChild(drop, 2);
  top_->addChild(title_, 2);
}
