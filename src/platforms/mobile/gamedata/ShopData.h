#pragma once

#include <cstddef>
#include <string>

// One offer of the shop.
struct ShopItemData {
  std::string identifier;
  std::string titleKey;
  std::string iconFrame;
  bool free = false;
};

// The shop's fixed table of offers. The table is built on first use: its identifiers come from
// constants that exist only after static initialisation.
class ShopData {
 public:
  struct Table {
    const ShopItemData& operator[](size_t index) const;
    size_t size() const;
  };
  static const Table ITEMS;
  // The two offers the battle's shop popup shows.
  static constexpr size_t POPUP_ITEM_INDEX_1 = 1;
  static constexpr size_t POPUP_ITEM_INDEX_2 = 3;
};
