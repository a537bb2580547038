/*
 * Holds the shop's offers in one function-local table that indexing, size and lookup by identifier
 * all read, so they agree on order and content.
 */
#include "platforms/mobile/gamedata/ShopData.h"

#include <vector>

#include "qzutil/FrameworkConstants.h"

namespace {

const std::vector<ShopItemData>& table() {
  namespace fc = qzutil::FrameworkConstants;
  // Built once, on the first call, and never changed afterwards, so references and pointers to its
  // entries stay valid. The popup indices in ShopData count positions here: 1 is the first gold
  // pack and 3 the third.
  static const std::vector<ShopItemData> items = {
      {ShopData::kLikeItem, "T_SHOP_FACEBOOK_PACKAGE", "IconBuyLike", true},
      {fc::PURCHASE_ID_GOLD_PACK_01, "T_SHOP_SMALL_PACKAGE", "IconBuyGoldSmall", false},
      {fc::PURCHASE_ID_GOLD_PACK_02, "T_SHOP_MEDIUM_PACKAGE", "IconBuyGoldMedium", false},
      {fc::PURCHASE_ID_GOLD_PACK_03, "T_SHOP_LARGE_PACKAGE", "IconBuyGoldLarge", false},
      {fc::PURCHASE_ID_GOLD_PACK_04, "T_SHOP_EXTRALARGE_PACKAGE", "IconBuyGoldLarger", false},
      {fc::PURCHASE_ID_GOLD_PACK_05, "T_SHOP_HUGE_PACKAGE", "IconBuyGoldLargest", false},
  };
  return items;
}

}  // namespace

bool ShopItemData::isRemoveAdsItem() const {
  return identifier == ShopData::kRestoreItem || identifier == qzutil::FrameworkConstants::PURCHASE_ID_REMOVE_ADS;
}

bool ShopItemData::isFacebookLikeItem() const { return identifier == ShopData::kLikeItem; }

const ShopData::Table ShopData::ITEMS{};

const ShopItemData& ShopData::Table::operator[](size_t index) const {
  const std::vector<ShopItemData>& items = table();
  // An index past the end gives the last offer: with six entries, index 9 returns entry 5.
  return items[index < items.size() ? index : items.size() - 1];
}

size_t ShopData::Table::size() const { return table().size(); }

const ShopItemData* ShopData::getData(const std::string& identifier) {
  for (const ShopItemData& item : table()) {
    if (item.identifier == identifier) return &item;
  }
  return nullptr;
}
