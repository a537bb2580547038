#pragma once

#include <cstddef>
#include <string>

// One offer of the shop.
struct ShopItemData {
  std::string identifier;
  std::string titleKey;
  std::string iconFrame;
  // Chooses the button's text while the store has not named a price.
  bool free = false;

  // The restore entry and the removal of ads only make sense while ads are shown.
  bool isRemoveAdsItem() const;
  bool isFacebookLikeItem() const;
};

// The shop's fixed table of offers. The table is built on first use: its identifiers come from
// constants that exist only after static initialisation.
class ShopData {
 public:
  static constexpr const char* kLikeItem = "item.gold.like";
  static constexpr const char* kFreeGoldItem = "item.gold.free";
  static constexpr const char* kRestoreItem = "item.restore.transactions";

  struct Table {
    const ShopItemData& operator[](size_t index) const;
    size_t size() const;
  };
  static const Table ITEMS;
  // The two offers the battle's shop popup shows.
  static constexpr size_t POPUP_ITEM_INDEX_1 = 1;
  static constexpr size_t POPUP_ITEM_INDEX_2 = 3;

  // The first entry of that identifier, or null.
  static const ShopItemData* getData(const std::string& identifier);
};
