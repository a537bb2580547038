#pragma once

#include <string>
#include <vector>

namespace dfplatform {

// The products the store stand-in sells. A product is found by its full store id or, for the
// built-in packs, by the last part of it (".gold_pack_03"), so every edition's ids are known.
// Prices are amounts in the buyer's currency, like a store's price tiers. Main thread only.
class StoreCatalogue {
 public:
  struct Product {
    std::string id;  // a full id, or a suffix beginning with "."
    std::string title;
    std::string description;
    double price = 0.0;
    bool consumable = true;
  };

  // Null when the store does not sell the id.
  static const Product* find(const std::string& productId);
  // Tests sell their own products; reset() brings the built-in packs back.
  static void setProducts(std::vector<Product> products);
  static void reset();

 private:
  static std::vector<Product>& products();
};

}  // namespace dfplatform
