#pragma once

#include <string>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "cocos2dextensions/CustomLabel.h"
#include "util/LanguageConfig.h"

// The small node makers the result screen and its share card have in common.
namespace mpendscene {

// A missing frame leaves an empty sprite, so the screen still runs.
inline cocos2d::Sprite* frameSprite(const std::string& name) {
  cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrameName(name);
  return sprite ? sprite : cocos2d::Sprite::create();
}

inline cocos2d::Label* textLabel(const std::string& text, FontType font, FontSize size) {
  return CustomLabel::createCustomLabel(text, LanguageConfig::getFontName(font),
                                        static_cast<float>(LanguageConfig::getFontSize(size)), cocos2d::Size::ZERO,
                                        cocos2d::TextHAlignment::CENTER, cocos2d::TextVAlignment::CENTER);
}

}  // namespace mpendscene
