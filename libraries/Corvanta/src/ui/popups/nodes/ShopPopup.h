#pragma once

#include <string>
#include <vector>

#include "2d/Node.h"

class MenuButton;

// The offer shown in battle when the player lacks gold: the text and a wide button that opens
// the shop over the battle. The two items to buy on the spot come with the shop.
class ShopPopup : public cocos2d::Node {
 public:
  // Only the width of the size counts; the height follows the content. Autoreleased, or null.
  static ShopPopup* create(const std::string& text, const cocos2d::Size& size);
  bool initShopPopup(const std::string& text, const cocos2d::Size& size);

  void onShopClicked(MenuButton* button);
  MenuButton* getButtonRight() const { return buttonRight_; }
  const std::vector<MenuButton*>& getButtons() const { return buttons_; }

 protected:
  ShopPopup() = default;

 private:
  MenuButton* buttonRight_ = nullptr;
  std::vector<MenuButton*> buttons_;
};
