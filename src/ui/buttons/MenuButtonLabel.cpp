/*
 * Makes a button exactly as large as its text and passes colour and opacity on to the label, from
 * which both are also read back. The label is kept alive by being a child; label_ holds no
 * reference of its own.
 */
#include "ui/buttons/MenuButtonLabel.h"

#include <utility>

#include "2d/Label.h"
#include "cocos2dextensions/CustomLabel.h"
#include "ui/buttons/components/ScaleComponent.h"

bool MenuButtonLabel::initWithString(const std::string& text, const std::string& fontFile, float fontSize,
                                     int outlineSize, const cocos2d::Color3B* outlineColor, Callback onClick) {
  init();
  setOnClickedCallback(std::move(onClick));
  addButtonComponent(new ScaleComponent(this, 0));
  label_ = CustomLabel::createCustomLabel(text, fontFile, fontSize, cocos2d::Size::ZERO, cocos2d::TextHAlignment::LEFT,
                                          cocos2d::TextVAlignment::TOP);
  // Without a label the init still succeeds: the button has no size, the setters do nothing and
  // the getters give black and 0.
  if (label_ == nullptr) return true;
  const cocos2d::Size size = label_->getContentSize();
  // A text of 120 by 30 is placed at (60, 15), the middle of the button.
  label_->setPosition(cocos2d::Vec2(size.width * 0.5f, size.height * 0.5f));
  setContentSize(size);
  if (outlineSize >= 1 && outlineColor != nullptr) {
    label_->enableOutline(cocos2d::Color4B(*outlineColor, 255), outlineSize);
  }
  addChild(label_);
  setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  return true;
}

void MenuButtonLabel::setColor(const cocos2d::Color3B& color) {
  if (label_ != nullptr) label_->setColor(color);
}

const cocos2d::Color3B& MenuButtonLabel::getColor() const {
  return label_ != nullptr ? label_->getColor() : cocos2d::Color3B::BLACK;
}

void MenuButtonLabel::setOpacity(GLubyte opacity) {
  if (label_ != nullptr) label_->setOpacity(opacity);
}

GLubyte MenuButtonLabel::getOpacity() const { return label_ != nullptr ? label_->getOpacity() : 0; }
