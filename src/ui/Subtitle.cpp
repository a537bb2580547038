#include "ui/Subtitle.h"

#include "2d/Label.h"

namespace {

const char* const kSubtitleFont = "DejaVu Sans";
const cocos2d::Color3B kWarningColour(255, 96, 64);

}  // namespace

Subtitle* Subtitle::createWithText(const std::string& text, int subtitleType, bool /*withShadow*/, float fontSize,
                                   bool /*fadeIn*/, float width) {
  auto* subtitle = new Subtitle();
  if (!subtitle->initWithText(text, subtitleType, fontSize, width, false)) {
    delete subtitle;
    return nullptr;
  }
  subtitle->autorelease();
  return subtitle;
}

Subtitle* Subtitle::createWithWarning(const std::string& text, float fontSize, float width) {
  auto* subtitle = new Subtitle();
  if (!subtitle->initWithText(text, 0, fontSize, width, true)) {
    delete subtitle;
    return nullptr;
  }
  subtitle->autorelease();
  return subtitle;
}

bool Subtitle::initWithText(const std::string& text, int subtitleType, float fontSize, float width, bool warning) {
  if (!init()) return false;
  label_ = cocos2d::Label::createWithSystemFont(text, kSubtitleFont, fontSize, cocos2d::Size(width, 0.0f),
                                                cocos2d::TextHAlignment::CENTER);
  if (!label_) return false;
  if (warning) label_->setColor(kWarningColour);
  addChild(label_);
  setCascadeOpacityEnabled(true);
  subtitleType_ = subtitleType;
  warning_ = warning;
  return true;
}

void Subtitle::setString(const std::string& text) { label_->setString(text); }

const std::string& Subtitle::getString() const { return label_->getString(); }
