#include "ui/popups/SettingsPopup.h"

#include "2d/Label.h"
#include "cocos2dextensions/CustomLabel.h"
#include "gamedata/PlayerProfile.h"
#include "qzutil/Language.h"
#include "ui/buttons/MenuButtonSpriteWithLabel.h"
#include "ui/popups/RenamePlayerPopup.h"
#include "ui/popups/nodes/BasicSettingsNode.h"
#include "util/LanguageConfig.h"

namespace {

constexpr float kSettingsY = 25.0f;
constexpr float kNameButtonY = -28.0f;
// Above the sliders, which share the dialog's input layer.
constexpr int kNameButtonPriority = -2;

}  // namespace

SettingsPopup* SettingsPopup::create() {
  auto* popup = new SettingsPopup();
  if (!popup->initSettingsPopup()) {
    delete popup;
    return nullptr;
  }
  popup->autorelease();
  return popup;
}

SettingsPopup::~SettingsPopup() {
  if (settingsNode_ != nullptr) settingsNode_->release();
  if (changeNameButton_ != nullptr) changeNameButton_->release();
}

bool SettingsPopup::initSettingsPopup() {
  settingsNode_ = BasicSettingsNode::create(false);
  if (settingsNode_ == nullptr) return false;
  settingsNode_->retain();
  settingsNode_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  settingsNode_->setPosition(0.0f, kSettingsY);

  cocos2d::Label* label = CustomLabel::createCustomLabel(
      qzutil::Language::getString("T_OPTIONS_CHANGENAME"), LanguageConfig::getFontName(FONT_TYPE_BOLD),
      static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_1)), cocos2d::Size::ZERO,
      cocos2d::TextHAlignment::CENTER, cocos2d::TextVAlignment::CENTER);
  changeNameButton_ = MenuButtonSpriteWithLabel::createWithFrameAndLabel<MenuButtonSpriteWithLabel>(
      "ButtonLongSmallEdgeLeft", "ButtonLongSmallBody", "ButtonLongSmallEdgeLeftSelect", "ButtonLongSmallBodySelect",
      "ButtonLongSmallEdgeLeftPressed", "ButtonLongSmallBodyPressed", label,
      [this](MenuButton* button) { onChangeNameButtonClicked(button); }, cocos2d::Size::ZERO);
  changeNameButton_->retain();
  changeNameButton_->setTouchPriority(kNameButtonPriority);
  changeNameButton_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  changeNameButton_->setPosition(settingsNode_->getContentSize().width / 2.0f, kNameButtonY);
  changeNameButton_->setIgnoresBlockedUI(true);
  settingsNode_->addChild(changeNameButton_);

  if (!initWithNode(settingsNode_)) return false;
  MenuButton* cancel = addCancelButton(nullptr, nullptr);
  // Without a plate the button starts inside the frame's right half and slides out to its edge.
  if (cancel != nullptr) cancel->setPositionX(getContentAreaSize().width - cancel->getContentSize().width);
  return true;
}

void SettingsPopup::onChangeNameButtonClicked(MenuButton*) {
  dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  profile->setRenameShown(true);
  if (profile->isFirstAppStart() || profile->syncSocialName()) profile->save();
  renamePopup_ = RenamePlayerPopup::create(nullptr, nullptr);
  if (renamePopup_ != nullptr) renamePopup_->show(true);
}

void SettingsPopup::fadeOutAndClose() {
  if (settingsNode_ != nullptr) settingsNode_->setWidgetsEnabled(false);
  dismiss();
}
