#include "store/StoreLedger.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "base/Log.h"
#include "platform/AtomicFile.h"
#include "wrapper/RecordFile.h"

namespace dfplatform {

namespace {

bool parseOpen(std::istringstream& fields, StoreTransaction* out) {
  int quantity = 0;
  int state = 0;
  std::string rest;
  if (!(fields >> out->transactionId >> out->productId >> quantity >> state) || (fields >> rest)) return false;
  if (!isRecordWord(out->transactionId) || !isRecordWord(out->productId) || quantity < 1) return false;
  if (state != StoreTransaction::kPurchased && state != StoreTransaction::kRestored) return false;
  out->quantity = quantity;
  out->state = state;
  return true;
}

}  // namespace

StoreLedger::StoreLedger(std::string path) : path_(std::move(path)) { load(); }

void StoreLedger::load() {
  std::ifstream in(path_);
  if (!in) return;
  std::vector<StoreTransaction> open;
  std::vector<std::string> owned;
  std::string line;
  bool damaged = false;
  while (!damaged && std::getline(in, line)) {
    if (line.empty()) continue;
    std::istringstream fields(line);
    std::string kind;
    fields >> kind;
    if (kind == "open") {
      StoreTransaction transaction;
      damaged = !parseOpen(fields, &transaction);
      if (!damaged) open.push_back(transaction);
    } else if (kind == "owned") {
      std::string product;
      std::string rest;
      damaged = !(fields >> product) || !isRecordWord(product) || static_cast<bool>(fields >> rest);
      if (!damaged) owned.push_back(product);
    } else {
      damaged = true;
    }
  }
  in.close();
  if (damaged) {
    // Half a ledger would redeliver some purchases and drop others; the file is kept for a
    // person to look at and the store starts over.
    setAsideDamagedFile(path_, "Store");
    return;
  }
  open_ = std::move(open);
  owned_ = std::move(owned);
}

bool StoreLedger::save(const std::vector<StoreTransaction>& open, const std::vector<std::string>& owned) const {
  if (open.empty() && owned.empty()) {
    std::remove(path_.c_str());
    return !std::ifstream(path_).good();
  }
  std::string text;
  for (const StoreTransaction& t : open) {
    text += "open " + t.transactionId + " " + t.productId + " " + std::to_string(t.quantity) + " " +
            std::to_string(t.state) + "\n";
  }
  for (const std::string& product : owned) text += "owned " + product + "\n";
  return cocos2d::AtomicFile::write(path_, text);
}

bool StoreLedger::addOpen(const StoreTransaction& transaction) {
  if (!isRecordWord(transaction.transactionId) || !isRecordWord(transaction.productId)) {
    cocos2d::log("Store: refused a transaction whose ids are not printable words");
    return false;
  }
  std::vector<StoreTransaction> open = open_;
  open.push_back(transaction);
  if (!save(open, owned_)) {
    cocos2d::log("Store: could not write %s", path_.c_str());
    return false;
  }
  open_ = std::move(open);
  return true;
}

bool StoreLedger::finish(const std::string& transactionId, bool keepAsOwned) {
  std::vector<StoreTransaction> open = open_;
  std::vector<std::string> owned = owned_;
  bool found = false;
  for (auto it = open.begin(); it != open.end(); ++it) {
    if (it->transactionId != transactionId) continue;
    if (keepAsOwned) {
      bool known = false;
      for (const std::string& product : owned) known = known || product == it->productId;
      if (!known) owned.push_back(it->productId);
    }
    open.erase(it);
    found = true;
    break;
  }
  if (!found) return false;
  if (!save(open, owned)) {
    cocos2d::log("Store: could not write %s; the transaction stays open", path_.c_str());
    return false;
  }
  open_ = std::move(open);
  owned_ = std::move(owned);
  return true;
}

}  // namespace dfplatform
