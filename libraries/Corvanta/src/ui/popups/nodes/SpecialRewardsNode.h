#pragma once

#include <vector>

#include "2d/Node.h"
#include "base/Types.h"

class MenuButton;
class MenuButtonSpriteWithLabelAndIcon;

// The content of the small popup announcing the device gift; its one button lets the opener pay
// the gift and closes the popup.
class SpecialRewardsNode : public cocos2d::Node {
 public:
  // Autoreleased; null when the node cannot be built.
  static SpecialRewardsNode* create(cocos2d::Ref* target, cocos2d::SEL_CallFunc selector);
  bool initNode(cocos2d::Ref* target, cocos2d::SEL_CallFunc selector);

  void onRewardClicked(MenuButton* button);
  void closePopup();
  std::vector<MenuButton*> getButtons() const;

 protected:
  SpecialRewardsNode() = default;

 private:
  MenuButtonSpriteWithLabelAndIcon* button_ = nullptr;
  cocos2d::Ref* target_ = nullptr;
  cocos2d::SEL_CallFunc selector_ = nullptr;
};
