/*
 * Builds a text button whose right-hand icon shows one of two graphics, each with an optional
 * pressed form. Initialisation loads the background and up to four icon frames, keeps a reference
 * to each, and lays out the parts once. From then on a single icon sprite is given different
 * frames, chosen by iconFrame from the active state and whether the button is held. Clicks and
 * focus changes pick a frame for the current state, while setActive changes the state itself.
 */
#include "ui/buttons/MenuButtonSpriteWithLabelAndToggleIcon.h"

#include <utility>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "CC_Helper.h"

namespace {

// Returns a retained frame that the caller must release, or null when the cache has none of that
// name.
cocos2d::SpriteFrame* holdOptional(const std::string& name) {
  cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  if (frame != nullptr) frame->retain();
  return frame;
}

}  // namespace

MenuButtonSpriteWithLabelAndToggleIcon::~MenuButtonSpriteWithLabelAndToggleIcon() {
  // The members have different types, so they are cast to their common base to be released in one
  // loop. Null entries are parts never made or pressed frames not found.
  for (cocos2d::Ref* held :
       {static_cast<cocos2d::Ref*>(label_), static_cast<cocos2d::Ref*>(icon_),
        static_cast<cocos2d::Ref*>(activeIconFrame_), static_cast<cocos2d::Ref*>(inactiveIconFrame_),
        static_cast<cocos2d::Ref*>(activeIconPressedFrame_), static_cast<cocos2d::Ref*>(inactiveIconPressedFrame_)}) {
    if (held != nullptr) held->release();
  }
}

bool MenuButtonSpriteWithLabelAndToggleIcon::initWithFrameAndLabelAndToggleIcon(
    const std::string& edge, const std::string& body, const std::string& edgeSelect, const std::string& bodySelect,
    const std::string& edgePressed, const std::string& bodyPressed, cocos2d::Label* label,
    const std::string& activeIcon, const std::string& inactiveIcon, Callback onClick) {
  init();
  setOnClickedCallback(std::move(onClick));
  const std::string text = label != nullptr ? label->getString() : std::string();
  const std::string description = "MenuButtonSpriteWithLabelAndToggleIcon '" + text + "'";
  frames_.load({edge, body, edgeSelect, bodySelect, edgePressed, bodyPressed}, description);
  activeIconFrame_ = ButtonEdgeFrames::holdFrame(activeIcon, description);
  inactiveIconFrame_ = ButtonEdgeFrames::holdFrame(inactiveIcon, description);
  activeIconPressedFrame_ = holdOptional(activeIcon + "Pressed");
  inactiveIconPressedFrame_ = holdOptional(inactiveIcon + "Pressed");

  const float E = frames_.edgeSelectWidth();
  const float e = frames_.edgeWidth();
  // Only the active icon is measured, so an inactive icon of another width does not change the
  // layout.
  const float I = ButtonEdgeFrames::widthOf(activeIconFrame_);
  const float labelWidth = label != nullptr ? label->getContentSize().width : 0.0f;
  // With an icon 30 wide, a select edge of 20, a normal edge of 16 and a label of 80, W is 170 and
  // the body is stretched to 128. The label is centred at x = 70 and the icon covers 126 to 156.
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
  right->setPosition(cocos2d::Vec2(W, H / 2.0f));
  cocos2d::Sprite* left = frames_.leftEdge();
  left->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
  left->setPosition(cocos2d::Vec2(0.0f, H / 2.0f));

  label_ = label;
  if (label_ != nullptr) {
    label_->retain();
    label_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    label_->setPosition(cocos2d::Vec2((W - I) / 2.0f, H * 0.53f));
  }
  // Starts with the active graphic to match the initial value of active_.
  icon_ = ButtonEdgeFrames::heldSpriteOf(activeIconFrame_);
  icon_->setAnchorPoint(cocos2d::Vec2(1.0f, 0.5f));
  icon_->setPosition(cocos2d::Vec2(W - (E / 2.0f + (E - e)), H / 2.0f));

  addChild(bodySprite);
  addChild(right);
  addChild(left);
  if (label_ != nullptr) addChild(label_);
  addChild(icon_);
  setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  return true;
}

// The result is null when the pressed form is asked for and the sheet had none.
cocos2d::SpriteFrame* MenuButtonSpriteWithLabelAndToggleIcon::iconFrame(bool pressed) const {
  if (active_) return pressed ? activeIconPressedFrame_ : activeIconFrame_;
  return pressed ? inactiveIconPressedFrame_ : inactiveIconFrame_;
}

void MenuButtonSpriteWithLabelAndToggleIcon::reset() {
  frames_.showNormal();
  CC_Helper::setSpriteFrame(icon_, iconFrame(false));
}

void MenuButtonSpriteWithLabelAndToggleIcon::onClicked() {
  MenuButton::onClicked();
  // Runs after the inherited click handling, so a setActive call made during it decides which icon
  // is shown.
  reset();
}

void MenuButtonSpriteWithLabelAndToggleIcon::onFocusGained() {
  MenuButton::onFocusGained();
  frames_.showPressed(false);
  CC_Helper::setSpriteFrame(icon_, iconFrame(true));
}

void MenuButtonSpriteWithLabelAndToggleIcon::onFocusLost(bool clicked) {
  MenuButton::onFocusLost(clicked);
  if (!clicked) reset();
}

void MenuButtonSpriteWithLabelAndToggleIcon::setActive(bool active) {
  active_ = active;
  // Asking for the focus keeps the pressed form when the state changes while the button is held.
  CC_Helper::setSpriteFrame(icon_, iconFrame(getHasFocus()));
}
