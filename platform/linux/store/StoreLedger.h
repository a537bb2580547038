#pragma once

#include <string>
#include <vector>

#include "store/StoreTransaction.h"

namespace dfplatform {

// What the store must remember across starts: transactions not yet finished (delivered again
// to the next observer) and the non-consumable products bought (what a restore brings back).
// Every change is written at once, through a temporary file; a damaged file is set aside as
// ".bak" and the store starts empty.
class StoreLedger {
 public:
  explicit StoreLedger(std::string path);

  const std::vector<StoreTransaction>& open() const { return open_; }
  const std::vector<std::string>& owned() const { return owned_; }

  // False (with a log line) when the ledger could not be written; nothing changes then.
  bool addOpen(const StoreTransaction& transaction);
  // The transaction finished; false when it was not open.
  bool finish(const std::string& transactionId, bool keepAsOwned);

 private:
  void load();
  bool save(const std::vector<StoreTransaction>& open, const std::vector<std::string>& owned) const;

  std::string path_;
  std::vector<StoreTransaction> open_;
  std::vector<std::string> owned_;
};

}  // namespace dfplatform
