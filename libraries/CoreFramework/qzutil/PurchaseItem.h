#pragma once

#include <string>

namespace qzutil {

// One item a billing module sells. Title and price come from the store, already localised and
// formatted for display; both stay empty until the store has described the item.
struct PurchaseItem {
  PurchaseItem() = default;
  PurchaseItem(const std::string& id, bool isConsumable) : identifier(id), consumable(isConsumable) {}

  std::string identifier;
  std::string title;
  std::string price;
  // Can be bought again and again.
  bool consumable = false;
};

}  // namespace qzutil
