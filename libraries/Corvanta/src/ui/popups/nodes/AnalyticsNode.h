#pragma once

#include <vector>

#include "2d/Node.h"
#include "base/Types.h"

class MenuButton;

// The content of the popup that asks for consent to usage analytics: each of its two buttons
// tells the opener its answer and closes the popup. What an answer means is the opener's.
class AnalyticsNode : public cocos2d::Node {
 public:
  // Autoreleased.
  static AnalyticsNode* create(cocos2d::Ref* target, cocos2d::SEL_CallFunc accept, cocos2d::SEL_CallFunc decline);
  bool init(cocos2d::Ref* target, cocos2d::SEL_CallFunc accept, cocos2d::SEL_CallFunc decline);

  void onAnalyticsAccept(MenuButton* button);
  void onAnalyticsCancel(MenuButton* button);
  void onPrivacyPolicyClicked(MenuButton* button);
  void closePopup();
  // Left to right: the accept button (green, confirm mark), then the decline button (cross).
  std::vector<MenuButton*> getButtons() const;

 protected:
  AnalyticsNode() = default;

 private:
  using Node::init;

  MenuButton* declineButton_ = nullptr;
  MenuButton* acceptButton_ = nullptr;
  cocos2d::Ref* target_ = nullptr;
  cocos2d::SEL_CallFunc accept_ = nullptr;
  cocos2d::SEL_CallFunc decline_ = nullptr;
};
