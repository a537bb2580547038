/*
 * Builds a plate button with an optional icon and its text drawn twice, a black see-through copy
 * under a coloured one. The factories construct, initialise and autorelease; the init loads the
 * plate first, because the icon and both labels are placed from its content size. A press lowers
 * the label by one point onto the shadow and hides the shadow, and losing focus undoes both. Icon
 * and labels are retained, so their pointers stay valid even if they are removed from the button.
 */
#include "ui/buttons/MainMenuButton.h"

#include <algorithm>
#include <utility>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "cocos2dextensions/CustomLabel.h"
#include "ui/buttons/components/SpriteFrameComponent.h"
#include "util/LanguageConfig.h"

namespace {

const cocos2d::Color3B kLabelColour(242, 233, 195);
constexpr float kIconX = 15.0f;
// The text is centred in the space right of this, so a plate 300 wide puts it at (300 + 45) / 2 =
// 172.5. A button without an icon is shifted just the same.
constexpr float kIconShift = 45.0f;
constexpr float kTextHeight = 0.52f;

cocos2d::Label* makeLabel(const std::string& text) {
  return CustomLabel::createCustomLabel(text, LanguageConfig::getFontName(FONT_TYPE_BLACK),
                                        static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_2)),
                                        cocos2d::Size::ZERO, cocos2d::TextHAlignment::LEFT,
                                        cocos2d::TextVAlignment::TOP);
}

}  // namespace

MainMenuButton* MainMenuButton::createMainMenuButton(const std::string& text, const std::string& icon,
                                                     cocos2d::Ref* target, Callback onClick) {
  return createMainMenuButton(text, icon, target, std::move(onClick), false);
}

MainMenuButton* MainMenuButton::createMainMenuButton(const std::string& text, const std::string& icon,
                                                     cocos2d::Ref* target, Callback onClick, bool back) {
  auto* button = new MainMenuButton();
  if (!button->initMainMenuButton(text, icon, target, std::move(onClick), back)) {
    delete button;
    return nullptr;
  }
  button->autorelease();
  return button;
}

MainMenuButton::~MainMenuButton() {
  if (icon_ != nullptr) icon_->release();
  if (label_ != nullptr) label_->release();
  if (shadow_ != nullptr) shadow_->release();
}

bool MainMenuButton::initMainMenuButton(const std::string& text, const std::string& icon, cocos2d::Ref* /*target*/,
                                        Callback onClick, bool back) {
  const std::string base = back ? "ButtonNewBack" : "ButtonNewPlay";
  if (!initWithFrame(base, base + "Pressed", base + "Select", std::move(onClick))) return false;
  const cocos2d::Size size = getContentSize();
  const float w = size.width;
  const float h = size.height;

  if (!icon.empty()) {
    SpriteFrameComponent* iconFrames =
        SpriteFrameComponent::createFromSpriteFrameName(this, 0, icon, icon + "Pressed", icon + "Pressed");
    if (iconFrames != nullptr) {
      // As a component the icon hears of presses and hover along with the plate, so it can change
      // its frame in step.
      addButtonComponent(iconFrames);
      icon_ = iconFrames->getSprite();
      if (icon_ != nullptr) {
        icon_->retain();
        icon_->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
        icon_->setPosition(cocos2d::Vec2(kIconX, kTextHeight * h));
      }
    }
  }

  shadow_ = makeLabel(text);
  label_ = makeLabel(text);
  if (shadow_ == nullptr || label_ == nullptr) return false;
  shadow_->retain();
  label_->retain();
  // On a plate 300 wide the text may cover 0.64 * 300 = 192: a text of 240 is scaled by 192 / 240
  // = 0.8, one of 150 keeps its size.
  const float textWidth = shadow_->getContentSize().width;
  // A long translation must not run over the icon or off the plate.
  const float scale = textWidth > kLabelWidthShare * w ? kLabelWidthShare * w / textWidth : 1.0f;

  shadow_->setColor(cocos2d::Color3B::BLACK);
  shadow_->setOpacity(kShadowOpacity);
  shadow_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  shadow_->setPosition(cocos2d::Vec2((w + kIconShift) * 0.5f, kTextHeight * h));
  shadow_->setScale(scale);
  // Added before the label, so the shadow is drawn beneath it.
  addChild(shadow_);

  label_->setColor(kLabelColour);
  label_->setAnchorPoint(shadow_->getAnchorPoint());
  label_->setPosition(shadow_->getPosition() + cocos2d::Vec2(0.0f, 1.0f));
  label_->setScale(scale);
  addChild(label_);
  return true;
}

void MainMenuButton::pressLabel() {
  label_->setPositionY(shadow_->getPositionY());
  shadow_->setVisible(false);
}

void MainMenuButton::onClicked() {
  MenuButtonSprite::onClicked();
  pressLabel();
}

void MainMenuButton::onFocusGained() {
  MenuButtonSprite::onFocusGained();
  pressLabel();
}

// The height is taken from the shadow rather than added to the label's own, so repeated calls
// cannot make the label creep upwards.
void MainMenuButton::onFocusLost(bool clicked) {
  MenuButtonSprite::onFocusLost(clicked);
  label_->setPositionY(shadow_->getPositionY() + 1.0f);
  shadow_->setVisible(true);
}

void MainMenuButton::setOpacity(GLubyte opacity) {
  // The base hands its opacity to every child, the shadow included, so the cap comes after it.
  MenuButtonSprite::setOpacity(opacity);
  if (label_ != nullptr) label_->setOpacity(opacity);
  // Opacity 255 leaves the shadow at 102, while 60 gives 60 to both.
  if (shadow_ != nullptr) shadow_->setOpacity(std::min(opacity, kShadowOpacity));
}
