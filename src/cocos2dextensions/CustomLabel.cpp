/*
 * Hands all its arguments to the engine's label factory, so callers receive a plain cocos2d label
 * rather than a CustomLabel instance.
 */
#include "cocos2dextensions/CustomLabel.h"

cocos2d::Label* CustomLabel::createCustomLabel(const std::string& text, const std::string& font, float size,
                                               const cocos2d::Size& dimensions, cocos2d::TextHAlignment hAlignment,
                                               cocos2d::TextVAlignment vAlignment) {
  return cocos2d::Label::create(text, font, size, dimensions, hAlignment, vAlignment);
}
