#pragma once

#include "platforms/mobile/gamedata/ShopData.h"
#include "ui/buttons/MenuButton.h"

class ShopScene;

// The button of one shop offer: its picture and title. Buying comes with the shop itself; until
// then a tap is only noted in the log.
class ShopItem : public MenuButton {
 public:
  // Autoreleased, or null when the offer's picture is missing. The scene may be null (the
  // battle's shop popup).
  static ShopItem* create(const ShopItemData& item, ShopScene* scene);
  bool initWithItem(const ShopItemData& item, ShopScene* scene);

  const ShopItemData& getItem() const { return item_; }
  ShopScene* getShopScene() const { return scene_; }
  void onClicked() override;

 protected:
  ShopItem() = default;

 private:
  ShopItemData item_;
  ShopScene* scene_ = nullptr;
};
