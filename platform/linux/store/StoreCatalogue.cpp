#include "store/StoreCatalogue.h"

namespace dfplatform {

namespace {

std::vector<StoreCatalogue::Product> builtIn() {
  return {
      {".gold_pack_01", "Pouch of Gold", "A small pouch of gold", 1.99, true},
      {".gold_pack_02", "Bag of Gold", "A bag of gold", 4.99, true},
      {".gold_pack_03", "Chest of Gold", "A chest of gold", 9.99, true},
      {".gold_pack_04", "Crate of Gold", "A crate of gold", 19.99, true},
      {".gold_pack_05", "Vault of Gold", "A vault of gold", 49.99, true},
      {".gold_pack_06", "Treasury of Gold", "A treasury of gold", 99.99, true},
  };
}

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() > tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::vector<StoreCatalogue::Product>& StoreCatalogue::products() {
  static std::vector<Product> table = builtIn();
  return table;
}

const StoreCatalogue::Product* StoreCatalogue::find(const std::string& productId) {
  for (const Product& product : products()) {
    if (product.id == productId) return &product;
  }
  for (const Product& product : products()) {
    if (!product.id.empty() && product.id.front() == '.' && endsWith(productId, product.id)) return &product;
  }
  return nullptr;
}

void StoreCatalogue::setProducts(std::vector<Product> products) { StoreCatalogue::products() = std::move(products); }

void StoreCatalogue::reset() { products() = builtIn(); }

}  // namespace dfplatform
