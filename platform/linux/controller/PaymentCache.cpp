#include "controller/PaymentCache.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "base/Log.h"
#include "platform/AtomicFile.h"

namespace dfplatform {

namespace {

// A product id is one line of printable text; anything else in the file is damage.
bool isValidId(const std::string& id) {
  if (id.empty() || id.size() > 256) return false;
  for (unsigned char c : id) {
    if (c < 0x21 || c > 0x7e) return false;
  }
  return true;
}

}  // namespace

PaymentCache::PaymentCache(std::string path) : path_(std::move(path)) {
  std::ifstream in(path_);
  std::string line;
  while (std::getline(in, line)) {
    if (isValidId(line)) {
      ids_.push_back(line);
    } else if (!line.empty()) {
      cocos2d::log("PaymentCache: skipped an unreadable line in %s", path_.c_str());
    }
  }
}

bool PaymentCache::add(const std::string& productId) {
  if (!isValidId(productId)) {
    cocos2d::log("PaymentCache: refused a product id that is not one printable word");
    return false;
  }
  ids_.push_back(productId);
  if (save()) return true;
  // Left unfinished at the store, the purchase is delivered again; keeping it here too would
  // count it twice.
  ids_.pop_back();
  cocos2d::log("PaymentCache: could not store purchase %s in %s", productId.c_str(), path_.c_str());
  return false;
}

std::vector<std::string> PaymentCache::take() {
  std::vector<std::string> taken;
  taken.swap(ids_);
  if (save()) return taken;
  // Handing the ids over while the file still holds them would credit them again next start.
  cocos2d::log("PaymentCache: could not empty %s; the purchases stay pending", path_.c_str());
  ids_.swap(taken);
  return {};
}

bool PaymentCache::remove(const std::string& productId) {
  auto found = std::find(ids_.begin(), ids_.end(), productId);
  if (found == ids_.end()) {
    cocos2d::log("PaymentCache: no pending purchase %s to remove", productId.c_str());
    return false;
  }
  const auto at = found - ids_.begin();
  ids_.erase(found);
  if (save()) return true;
  ids_.insert(ids_.begin() + at, productId);
  cocos2d::log("PaymentCache: could not rewrite %s; purchase %s stays pending", path_.c_str(), productId.c_str());
  return false;
}

bool PaymentCache::save() const {
  if (ids_.empty()) {
    std::remove(path_.c_str());
    std::ifstream still(path_);
    return !still.good();
  }
  std::string text;
  for (const std::string& id : ids_) text += id + "\n";
  return cocos2d::AtomicFile::write(path_, text);
}

}  // namespace dfplatform
