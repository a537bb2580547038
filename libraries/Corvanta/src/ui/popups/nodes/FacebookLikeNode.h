#pragma once

#include <vector>

#include "2d/Node.h"
#include "base/Types.h"

class MenuButton;
class MenuButtonSpriteWithLabelAndIcon;

// The content of the popup that invites the player to the maker's social page: one press opens
// the page, pays the one-time gift the first time, tells the opener and closes the popup.
class FacebookLikeNode : public cocos2d::Node {
 public:
  static constexpr int GIFT = 1000;

  // Autoreleased; null when the node cannot be built.
  static FacebookLikeNode* create(cocos2d::Ref* target, cocos2d::SEL_CallFunc selector);
  bool initNode(cocos2d::Ref* target, cocos2d::SEL_CallFunc selector);

  void onRewardClicked(MenuButton* button);
  void closePopup();
  std::vector<MenuButton*> getButtons() const;

 protected:
  FacebookLikeNode() = default;

 private:
  MenuButtonSpriteWithLabelAndIcon* button_ = nullptr;
  cocos2d::Ref* target_ = nullptr;
  cocos2d::SEL_CallFunc selector_ = nullptr;
};
