/*
 * Lays out a text button from a stretched body, two edges and an optional label, and passes state
 * changes and opacity on to them. Initialisation loads the frames, fixes the size and hands the
 * label to setLabel, which can also replace it later. The button keeps its own reference to the
 * label besides the one its child list holds.
 */
#include "ui/buttons/MenuButtonSpriteWithLabel.h"

#include "2d/Label.h"
#include "2d/Sprite.h"

MenuButtonSpriteWithLabel::~MenuButtonSpriteWithLabel() {
  if (label_ != nullptr) label_->release();
}

bool MenuButtonSpriteWithLabel::initWithFrameAndLabel(const std::string& edge, const std::string& body,
                                                      const std::string& edgeSelect, const std::string& bodySelect,
                                                      const std::string& edgePressed, const std::string& bodyPressed,
                                                      cocos2d::Label* label, Callback onClick, cocos2d::Size size) {
  init();
  setOnClickedCallback(std::move(onClick));
  const std::string text = label != nullptr ? label->getString() : std::string();
  frames_.load({edge, body, edgeSelect, bodySelect, edgePressed, bodyPressed},
               "MenuButtonSpriteWithLabel '" + text + "'");
  const float E = frames_.edgeSelectWidth();
  const float labelWidth = label != nullptr ? label->getContentSize().width : 0.0f;
  // Width and height fall back separately when zero or less. With a select edge 20 wide and a
  // label 100 wide, no given width makes a button of 140 and a body of 100; a given 200 makes a
  // body of 160.
  const float W = size.width > 0.0f ? size.width : 2.0f * E + labelWidth;
  const float H = size.height > 0.0f ? size.height : frames_.bodyHeight();
  setContentSize(cocos2d::Size(W, H));

  cocos2d::Sprite* bodySprite = frames_.body();
  bodySprite->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  bodySprite->setPosition(cocos2d::Vec2(W / 2.0f, H / 2.0f));
  frames_.stretchBodyTo(W - 2.0f * E);
  cocos2d::Sprite* right = frames_.rightEdge();
  // A negative scale mirrors the sprite about its anchor, so a left anchor placed at W makes the
  // edge reach inwards.
  right->setScaleX(-1.0f);
  right->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
  right->setPosition(cocos2d::Vec2(W, H / 2.0f));
  cocos2d::Sprite* left = frames_.leftEdge();
  left->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
  left->setPosition(cocos2d::Vec2(0.0f, H / 2.0f));
  addChild(bodySprite);
  addChild(right);
  addChild(left);
  // Needs the content size set above to place the label, and follows the background so that the
  // text is drawn over it.
  setLabel(label);
  setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  return true;
}

void MenuButtonSpriteWithLabel::setLabel(cocos2d::Label* label) {
  // Without this, setting the same label again could free it: both of the button's references
  // would go before a new one is taken.
  if (label == label_) return;
  if (label_ != nullptr) {
    label_->removeFromParentAndCleanup(true);
    label_->release();
  }
  label_ = label;
  if (label_ == nullptr) return;
  label_->retain();
  label_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  const cocos2d::Size& size = getContentSize();
  label_->setPosition(cocos2d::Vec2(size.width * 0.5f, size.height * 0.53f));
  addChild(label_);
}

void MenuButtonSpriteWithLabel::onClicked() {
  MenuButton::onClicked();
  frames_.showNormal();
}

void MenuButtonSpriteWithLabel::onFocusGained() {
  MenuButton::onFocusGained();
  frames_.showPressed(false);
}

void MenuButtonSpriteWithLabel::onFocusLost(bool clicked) {
  MenuButton::onFocusLost(clicked);
  if (!clicked) frames_.showNormal();
}

void MenuButtonSpriteWithLabel::highlightStart() {
  MenuButton::highlightStart();
  frames_.showSelect();
}

void MenuButtonSpriteWithLabel::setOpacity(GLubyte opacity) {
  if (label_ != nullptr) label_->setOpacity(opacity);
  frames_.setOpacity(opacity);
  MenuButton::setOpacity(opacity);
}
