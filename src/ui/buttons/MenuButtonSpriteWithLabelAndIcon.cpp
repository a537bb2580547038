/*
 * Builds a text button with an icon at its left or right end and keeps background and icon in step
 * through presses and highlights. Initialisation takes references to the label, the icon sprite
 * and the icon's frames, computes the layout from the frame widths and adds the parts from back to
 * front. Later events only swap frames; the layout is not computed again. The icon also stores the
 * button's colour and opacity.
 */
#include "ui/buttons/MenuButtonSpriteWithLabelAndIcon.h"

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "CC_Helper.h"

// Gives back the references taken during initialisation; the checks cover a button that was never
// initialised and an icon without a pressed frame.
MenuButtonSpriteWithLabelAndIcon::~MenuButtonSpriteWithLabelAndIcon() {
  if (label_ != nullptr) label_->release();
  if (icon_ != nullptr) icon_->release();
  if (iconFrame_ != nullptr) iconFrame_->release();
  if (iconPressedFrame_ != nullptr) iconPressedFrame_->release();
}

bool MenuButtonSpriteWithLabelAndIcon::initWithFrameAndLabelAndIcon(
    const std::string& edge, const std::string& body, const std::string& edgeSelect, const std::string& bodySelect,
    const std::string& edgePressed, const std::string& bodyPressed, cocos2d::Label* label, const std::string& icon,
    IconAlignment alignment, Callback onClick) {
  init();
  setOnClickedCallback(std::move(onClick));
  const std::string text = label != nullptr ? label->getString() : std::string();
  const std::string description = "MenuButtonSpriteWithLabelAndIcon '" + text + "'";
  frames_.load({edge, body, edgeSelect, bodySelect, edgePressed, bodyPressed}, description);
  iconFrame_ = ButtonEdgeFrames::holdFrame(icon, description);
  // This frame is optional: an unknown name leaves the pointer null. The cache hands out a frame
  // the caller does not own, hence the retain.
  iconPressedFrame_ = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(icon + "Pressed");
  if (iconPressedFrame_ != nullptr) iconPressedFrame_->retain();

  const float E = frames_.edgeSelectWidth();
  const float e = frames_.edgeWidth();
  const float I = ButtonEdgeFrames::widthOf(iconFrame_);
  const float labelWidth = label != nullptr ? label->getContentSize().width : 0.0f;
  // With an icon 30 wide, a select edge of 20, a normal edge of 16 and a label of 100, W is 190
  // and the body is stretched to 148.
  const float W = I + 3.0f * E + labelWidth;
  const float H = frames_.bodyHeight();
  setContentSize(cocos2d::Size(W, H));

  cocos2d::Sprite* bodySprite = frames_.body();
  bodySprite->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  bodySprite->setPosition(cocos2d::Vec2(W / 2.0f, H / 2.0f));
  frames_.stretchBodyTo(W - 2.0f * E - (E - e) / 2.0f);
  cocos2d::Sprite* right = frames_.rightEdge();
  right->setFlippedX(true);
  right->setAnchorPoint(cocos2d::Vec2(1.0f, 0.5f));
  right->setPosition(cocos2d::Vec2(W - 1.0f, H / 2.0f));
  cocos2d::Sprite* left = frames_.leftEdge();
  left->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
  left->setPosition(cocos2d::Vec2(1.0f, H / 2.0f));

  label_ = label;
  if (label_ != nullptr) {
    label_->retain();
    label_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    // The label is centred in the space beside the icon's width. In the example above that is x =
    // 110 with the icon on the left and x = 80 with it on the right.
    const float x = alignment == ICON_LEFT ? I + (W - I) / 2.0f : (W - I) / 2.0f;
    label_->setPosition(cocos2d::Vec2(x, H * 0.53f));
  }

  icon_ = ButtonEdgeFrames::heldSpriteOf(iconFrame_);
  // In the same example the inset is 10 + 4 = 14, so a left icon covers 14 to 44 and a right one
  // 146 to 176.
  const float inset = E / 2.0f + (E - e);
  if (alignment == ICON_LEFT) {
    icon_->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
    icon_->setPosition(cocos2d::Vec2(inset, H * 0.55f));
  } else {
    icon_->setAnchorPoint(cocos2d::Vec2(1.0f, 0.5f));
    icon_->setPosition(cocos2d::Vec2(W - inset, H * 0.55f));
  }

  addChild(bodySprite);
  addChild(right);
  addChild(left);
  if (label_ != nullptr) addChild(label_);
  addChild(icon_);
  setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  return true;
}

void MenuButtonSpriteWithLabelAndIcon::reset() {
  frames_.showNormal();
  CC_Helper::setSpriteFrame(icon_, iconFrame_);
}

void MenuButtonSpriteWithLabelAndIcon::onClicked() {
  MenuButton::onClicked();
  reset();
}

void MenuButtonSpriteWithLabelAndIcon::onFocusGained() {
  MenuButton::onFocusGained();
  frames_.showPressed(true);
  CC_Helper::setSpriteFrame(icon_, iconPressedFrame_);
}

void MenuButtonSpriteWithLabelAndIcon::onFocusLost(bool clicked) {
  MenuButton::onFocusLost(clicked);
  // A click resets the look in onClicked, after the inherited click handling.
  if (!clicked) reset();
}

void MenuButtonSpriteWithLabelAndIcon::highlightStart() {
  MenuButton::highlightStart();
  frames_.showSelect();
  CC_Helper::setSpriteFrame(icon_, iconPressedFrame_);
}

void MenuButtonSpriteWithLabelAndIcon::highlightEnd() {
  MenuButton::highlightEnd();
  // Passing false makes onFocusLost call reset(), which takes down the select background and the
  // pressed icon.
  onFocusLost(false);
}

GLubyte MenuButtonSpriteWithLabelAndIcon::getOpacity() const { return icon_ != nullptr ? icon_->getOpacity() : 255; }

void MenuButtonSpriteWithLabelAndIcon::setOpacity(GLubyte opacity) {
  // Until initialisation has made the icon there is nowhere to store the value, so an earlier call
  // is dropped and getOpacity answers 255.
  if (icon_ == nullptr) return;
  if (label_ != nullptr) label_->setOpacity(opacity);
  icon_->setOpacity(opacity);
  frames_.setOpacity(opacity);
}

const cocos2d::Color3B& MenuButtonSpriteWithLabelAndIcon::getColor() const {
  // Both choices outlive the call, as the returned reference requires: the icon's own colour or
  // the static white.
  return icon_ != nullptr ? icon_->getColor() : cocos2d::Color3B::WHITE;
}

void MenuButtonSpriteWithLabelAndIcon::setColor(const cocos2d::Color3B& color) {
  if (icon_ == nullptr) return;
  if (label_ != nullptr) label_->setColor(color);
  icon_->setColor(color);
  frames_.setColor(color);
}
