#pragma once

#include <string>
#include <vector>

#include "2d/Node.h"

class AutoScrollNode;
class MenuButton;

// The offer shown in battle when the player lacks gold: the text, two shop items to buy on the
// spot and a wide button that opens the shop over the battle.
class ShopPopup : public cocos2d::Node {
 public:
  // Only the width of the size counts; the height follows the content. Autoreleased, or null.
  static ShopPopup* create(const std::string& text, const cocos2d::Size& size);
  bool initShopPopup(const std::string& text, const cocos2d::Size& size);

  void onShopClicked(MenuButton* button);
  MenuButton* getButtonRight() const { return buttonRight_; }
  // First item, second item, visit-shop button; a missing item is left out.
  const std::vector<MenuButton*>& getButtons() const { return buttons_; }
  AutoScrollNode* getMarquee() const { return marquee_; }

 protected:
  ShopPopup() = default;

 private:
  MenuButton* buttonRight_ = nullptr;
  std::vector<MenuButton*> buttons_;
  AutoScrollNode* marquee_ = nullptr;
};
