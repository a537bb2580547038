#pragma once

#include <string>

#include "2d/Label.h"

// The game's text label: a TrueType label when the font is a file, otherwise the closest system
// font.
class CustomLabel : public cocos2d::Label {
 public:
  // Autoreleased.
  static cocos2d::Label* createCustomLabel(const std::string& text, const std::string& font, float size,
                                           const cocos2d::Size& dimensions, cocos2d::TextHAlignment hAlignment,
                                           cocos2d::TextVAlignment vAlignment);
};
