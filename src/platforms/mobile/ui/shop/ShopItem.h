#pragma once

#include <string>

#include "gameevents/IGameEventReceiver.h"
#include "platforms/mobile/gamedata/ShopData.h"
#include "ui/buttons/MenuButton.h"

class MenuButtonSprite;
class ShopScene;
namespace cocos2d {
class Label;
}

// One offer on its plate: title, picture and a green button with the price. A tap anywhere on
// the item buys (the button itself never takes a touch); while the button is hidden, because a
// purchase is under way or nothing is left to buy, the item ignores taps. Its opacity is its
// own, set by the pager's fades, and decides whether the waiting dots run.
class ShopItem : public MenuButton, public IGameEventReceiver {
 public:
  static constexpr int kProgressDotTag = 100;

  // Autoreleased. The scene may be null (the battle's shop popup): the offer is then bought
  // from a match.
  static ShopItem* create(const ShopItemData& item, ShopScene* scene);
  ~ShopItem() override;

  bool initItem(ShopScene* scene);

  void onBuyButtonClicked(MenuButton* button);
  void enableProgessDots();
  void startProgressAnimation(cocos2d::Node* dot);
  void disableProgressDots();
  bool hasProgressDots() const { return progressDots_; }

  const std::string& getItemIdentifier() const { return item_.identifier; }
  bool isRemoveAdsItem() const { return item_.isRemoveAdsItem(); }
  const ShopItemData& getItem() const { return item_; }
  ShopScene* getShopScene() const { return scene_; }
  MenuButtonSprite* getBuyButton() const { return buyButton_; }
  cocos2d::Label* getPriceLabel() const { return priceLabel_; }
  cocos2d::Label* getTitleLabel() const { return titleLabel_; }

  // Gives the price and the title global orders of their own, above the offer's sprites, so that
  // a row of offers draws all its sprites, then all its prices, then all its titles, one draw
  // each, where tree order would take three draws per offer. Only for a container that draws
  // the offers inside a render group of its own: in the scene's queue the labels would draw over
  // whatever the scene draws after the offers.
  void setLabelGlobalOrders(float priceOrder, float titleOrder);

  void handleEvent(const Message& message) override;

  void onClicked() override;
  void onFocusGained() override;
  void onFocusLost(bool clicked) override;
  void highlightStart() override;
  void highlightEnd() override;

  GLubyte getOpacity() const override { return opacity_; }
  GLubyte getDisplayedOpacity() const override { return opacity_; }
  void setOpacity(GLubyte opacity) override;
  void updateDisplayedOpacity(GLubyte) override {}
  bool isCascadeOpacityEnabled() const override { return false; }
  void setCascadeOpacityEnabled(bool) override {}
  const cocos2d::Color3B& getColor() const override { return cocos2d::Color3B::WHITE; }
  const cocos2d::Color3B& getDisplayedColor() const override { return cocos2d::Color3B::WHITE; }
  void setColor(const cocos2d::Color3B&) override {}
  void updateDisplayedColor(const cocos2d::Color3B&) override {}
  bool isCascadeColorEnabled() const override { return false; }
  void setCascadeColorEnabled(bool) override {}
  void setOpacityModifyRGB(bool) override {}
  bool isOpacityModifyRGB() const override { return false; }

 protected:
  explicit ShopItem(const ShopItemData& item) : item_(item) {}

 private:
  bool buyButtonShown() const;
  bool boughtFromMatch() const;
  std::string priceText() const;
  void payLikeReward();

  ShopScene* scene_ = nullptr;
  cocos2d::Label* priceLabel_ = nullptr;
  cocos2d::Label* titleLabel_ = nullptr;
  MenuButtonSprite* buyButton_ = nullptr;
  GLubyte opacity_ = 255;
  bool progressDots_ = false;
  ShopItemData item_;
};
