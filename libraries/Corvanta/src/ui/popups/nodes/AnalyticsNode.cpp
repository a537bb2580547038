/*
 * Lays out a consent question with a title, a wrapped text and two round buttons, and passes the
 * answer on. Each button calls its own selector on the opener's target and then closes the popup
 * around the node, so the selector runs while the popup is still open. The target is held as a
 * plain pointer and has to outlive the question.
 */
#include "ui/popups/nodes/AnalyticsNode.h"

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "qzutil/Framework.h"
#include "qzutil/FrameworkConstants.h"
#include "qzutil/Language.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/components/SpriteFrameComponent.h"
#include "ui/popups/nodes/PopupContentParts.h"

namespace {

// A round button with its icon set in from the left edge, drawn a quarter larger.
MenuButton* iconButton(const char* frame, const char* icon, float iconX, MenuButton::Callback onClick) {
  // The frame names of the button's states are built by appending to this one, as in
  // ButtonMiddlePressed.
  const std::string base(frame);
  auto* button =
      MenuButtonSprite::createWithFrame<MenuButtonSprite>(base, base + "Pressed", base + "Select", std::move(onClick));
  const std::string iconName(icon);
  // The icon has no selected picture of its own here: the pressed frame serves both states.
  // Without a component the button is still returned, just with no icon.
  if (SpriteFrameComponent* component = SpriteFrameComponent::createFromSpriteFrameName(
          button, 0, iconName, iconName + "Pressed", iconName + "Pressed")) {
    button->addButtonComponent(component);
    if (cocos2d::Sprite* sprite = component->getSprite()) {
      sprite->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
      sprite->setPositionX(iconX);
    }
  }
  // Scaling leaves the content size as it was, so the layout in init() reckons with the unscaled
  // button.
  button->setScale(1.25f);
  button->setIgnoresBlockedUI(true);
  button->setTouchPriority(popupcontent::BUTTON_PRIORITY);
  return button;
}

}  // namespace

AnalyticsNode* AnalyticsNode::create(cocos2d::Ref* target, cocos2d::SEL_CallFunc accept,
                                     cocos2d::SEL_CallFunc decline) {
  auto* node = new AnalyticsNode();
  // The result can be ignored, since init() has no failing path.
  node->init(target, accept, decline);
  node->autorelease();
  return node;
}

bool AnalyticsNode::init(cocos2d::Ref* target, cocos2d::SEL_CallFunc accept, cocos2d::SEL_CallFunc decline) {
  Node::init();
  target_ = target;
  accept_ = accept;
  decline_ = decline;
  cocos2d::Label* title = popupcontent::makeText(qzutil::Language::getString("T_GOOGLE_ANALYTICS_TITLE"), FONT_SIZE_29,
                                                 cocos2d::Size::ZERO);
  cocos2d::Label* text = popupcontent::makeText(qzutil::Language::getString("T_GOOGLE_ANALYTICS_TEXT"), FONT_SIZE_30,
                                                cocos2d::Size(280.0f, 0.0f));
  // The green confirm mark accepts and the cross declines, as on every other question.
  acceptButton_ =
      iconButton("ButtonMiddleGreen", "IconConfirm", 26.0f, [this](MenuButton* button) { onAnalyticsAccept(button); });
  declineButton_ =
      iconButton("ButtonMiddle", "IconCancel", 27.0f, [this](MenuButton* button) { onAnalyticsCancel(button); });

  // The title sets the width; the text, wrapped at 280 points, adds only to the height.
  const float width = title->getContentSize().width + 20.0f;
  // The text's height plus its gap of 10 is cut to whole points: 61.6 gives 71.
  const float height = title->getContentSize().height +
                       static_cast<float>(static_cast<int>(text->getContentSize().height + 10.0f)) +
                       declineButton_->getContentSize().height;
  // Must precede the placing of title and text, which is given this size.
  setContentSize(cocos2d::Size(width, height));
  popupcontent::placeHeaderAndText(title, text, getContentSize());
  // The distance of each button's centre from the middle. A button 60 wide gives 74, so the
  // centres are 148 apart; drawn 75 wide, the buttons leave 73 points between them.
  const float offset = acceptButton_->getContentSize().width + 14.0f;
  acceptButton_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  acceptButton_->setPosition(width / 2.0f - offset, 20.0f);
  declineButton_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  declineButton_->setPosition(width / 2.0f + offset, 20.0f);
  addChild(title);
  addChild(text);
  addChild(declineButton_);
  addChild(acceptButton_);
  return true;
}

void AnalyticsNode::onAnalyticsAccept(MenuButton*) {
  // The opener's selector or the closing popup may drop the last reference, and closePopup() still
  // needs this node after the selector returns.
  retain();
  if (target_ && accept_) (target_->*accept_)();
  closePopup();
  release();
}

// Runs in the same order as accepting: hold the node, tell the opener, close, let go.
void AnalyticsNode::onAnalyticsCancel(MenuButton*) {
  retain();
  if (target_ && decline_) (target_->*decline_)();
  closePopup();
  release();
}

void AnalyticsNode::onPrivacyPolicyClicked(MenuButton*) {
  qzutil::Framework::openURL(qzutil::FrameworkConstants::FRAMEWORK_PRIVACY_POLICY_URL);
}

void AnalyticsNode::closePopup() { popupcontent::closeEnclosingPopup(this); }

// A button that does not exist is left out, so callers get no null entries.
std::vector<MenuButton*> AnalyticsNode::getButtons() const {
  std::vector<MenuButton*> buttons;
  if (acceptButton_) buttons.push_back(acceptButton_);
  if (declineButton_) buttons.push_back(declineButton_);
  return buttons;
}
