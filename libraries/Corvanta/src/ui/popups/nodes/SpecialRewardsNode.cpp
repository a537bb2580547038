/*
 * Fills the gift popup with a header, a text and one button that names the amount of gold, all
 * taken from SpecialRewards, and leaves their placing to the shared popup helpers. A press first
 * calls the opener's selector and then closes the enclosing popup; the node itself pays nothing.
 */
#include "ui/popups/nodes/SpecialRewardsNode.h"

#include <string>

#include "2d/Label.h"
#include "qzutil/Language.h"
#include "ui/buttons/MenuButtonSpriteWithLabelAndIcon.h"
#include "ui/popups/nodes/PopupContentParts.h"
#include "util/SpecialRewards.h"

SpecialRewardsNode* SpecialRewardsNode::create(cocos2d::Ref* target, cocos2d::SEL_CallFunc selector) {
  auto* node = new SpecialRewardsNode();
  if (!node->initNode(target, selector)) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

bool SpecialRewardsNode::initNode(cocos2d::Ref* target, cocos2d::SEL_CallFunc selector) {
  if (!Node::init()) return false;
  // The target is stored without a retain, so it has to outlive this node.
  target_ = target;
  selector_ = selector;
  // The key and the amount are filled by SpecialRewards::isRewardableDevice. Until it has found a
  // qualifying device the key is empty and the gold is 0, so it must run before this node is
  // built.
  const std::string key = SpecialRewards::getRewardTextKey();
  cocos2d::Label* header =
      popupcontent::makeText(qzutil::Language::getString(key + "_01"), FONT_SIZE_11, cocos2d::Size(240.0f, 0.0f));
  cocos2d::Label* text =
      popupcontent::makeText(qzutil::Language::getString(key + "_02"), FONT_SIZE_30, cocos2d::Size(230.0f, 0.0f));
  const std::string gold = std::to_string(SpecialRewards::getPlayerGoldReward());
  cocos2d::Label* caption = popupcontent::makeText(
      qzutil::Language::getStringWithParams("T_XPERIA_REWARDS_POPUP_BUTTON", "GOLD", gold.c_str(), nullptr),
      FONT_SIZE_28, cocos2d::Size(115.0f, 0.0f), cocos2d::TextHAlignment::CENTER, cocos2d::TextVAlignment::CENTER);
  button_ = MenuButtonSpriteWithLabelAndIcon::createWithFrameAndLabelAndIcon<MenuButtonSpriteWithLabelAndIcon>(
      "ButtonLongEdgeLeft", "ButtonLongBody", "ButtonLongEdgeLeftSelect", "ButtonLongBodySelect",
      "ButtonLongEdgeLeftPressed", "ButtonLongBodyPressed", caption, "GoldIcon",
      MenuButtonSpriteWithLabelAndIcon::ICON_LEFT, [this](MenuButton* button) { onRewardClicked(button); });

  popupcontent::layOutHeaderTextAndButton(this, header, text, button_);
  return true;
}

void SpecialRewardsNode::onRewardClicked(MenuButton*) {
  // The opener is called before the popup closes, while this node is still in place. Without a
  // target or selector the press only closes the popup.
  if (target_ && selector_) (target_->*selector_)();
  closePopup();
}

void SpecialRewardsNode::closePopup() { popupcontent::closeEnclosingPopup(this); }

std::vector<MenuButton*> SpecialRewardsNode::getButtons() const {
  std::vector<MenuButton*> buttons;
  if (button_) buttons.push_back(button_);
  return buttons;
}
