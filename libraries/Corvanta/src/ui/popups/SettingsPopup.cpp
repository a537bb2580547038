/*
 * Hangs a rename button below a settings node, fits the pair to the height of the plate picture
 * and gives the node to the base class as the dialog's content. The dialog holds its own reference
 * to the node and the button until its destructor runs. Pressing the button first brings the
 * profile up to date and then opens the rename popup on top, while this dialog stays open below.
 */
#include "ui/popups/SettingsPopup.h"

#include <algorithm>

#include "2d/Label.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "cocos2dextensions/CustomLabel.h"
#include "gamedata/PlayerProfile.h"
#include "qzutil/Language.h"
#include "ui/buttons/MenuButtonSpriteWithLabel.h"
#include "ui/popups/RenamePlayerPopup.h"
#include "ui/VolumeSlider.h"
#include "ui/popups/nodes/BasicSettingsNode.h"
#include "util/LanguageConfig.h"

namespace {

// The node's place in the dialog, while the button's y below is measured inside the node; being
// negative, it lies under the node's lower edge.
constexpr float kSettingsY = 25.0f;
constexpr float kNameButtonY = -28.0f;
// Used only when fitOnPlate() has to close the block up.
constexpr float kNameButtonGap = 6.0f;
// What the frame's rim takes of the plate at the top and the bottom.
constexpr float kPlateMargin = 10.0f;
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

// create() also deletes a popup whose init failed early, so either pointer can still be null.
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
  // Measures the node and the button, so both must exist by now.
  fitOnPlate();

  if (!initWithNode(settingsNode_)) return false;
  MenuButton* cancel = addCancelButton(nullptr, nullptr);
  // Without a plate the button starts inside the frame's right half and slides out to its edge.
  if (cancel != nullptr) cancel->setPositionX(getContentAreaSize().width - cancel->getContentSize().width);
  return true;
}

// Worked through with a node 100 high, a button 30 high and a frame 160 high: the block needs 100
// + 28 + 15 = 143 points but has 160 - 20 = 140, so it is closed up. With the lowest slider at 10
// the button's centre goes to 10 - 6 - 15 = -11.
void SettingsPopup::fitOnPlate() {
  const cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("OptionsPlate");
  if (frame == nullptr) return;
  // Starts at the node's top edge, so the lowest slider edge below it wins.
  float lowest = settingsNode_->getContentSize().height;
  for (const VolumeSlider* slider : settingsNode_->getSliders()) {
    lowest = std::min(lowest, slider->getBoundingBox().getMinY());
  }
  const float button = changeNameButton_->getContentSize().height;
  const float top = settingsNode_->getContentSize().height;
  if (top - (kNameButtonY - 0.5f * button) <= frame->getOriginalSize().height - 2.0f * kPlateMargin) return;
  // The plate is lower than the sliders and the button at their own spacing: the button closes
  // up under the last slider and the block is centred on the plate.
  changeNameButton_->setPositionY(lowest - kNameButtonGap - 0.5f * button);
  const float bottom = changeNameButton_->getPositionY() - 0.5f * button;
  // The node is anchored at its middle. In the example the block runs from -26 to 100, its middle
  // 37 lies 13 below the node's middle 50, and the node is raised to y 13.
  settingsNode_->setPositionY(-(0.5f * (top + bottom) - 0.5f * top));
}

void SettingsPopup::onChangeNameButtonClicked(MenuButton*) {
  dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  profile->setRenameShown(true);
  // Comes before the rename popup is built, because that popup reads the name from the profile. On
  // the first app start the profile is saved without asking syncSocialName(); later it is saved
  // only when that call returns true.
  if (profile->isFirstAppStart() || profile->syncSocialName()) profile->save();
  renamePopup_ = RenamePlayerPopup::create(nullptr, nullptr);
  if (renamePopup_ != nullptr) renamePopup_->show(true);
}

void SettingsPopup::fadeOutAndClose() {
  if (settingsNode_ != nullptr) settingsNode_->setWidgetsEnabled(false);
  dismiss();
}
