#pragma once

#include <string>
#include <vector>

namespace dfplatform {

// Product ids bought before the billing backend is ready to credit them. Every id is written to
// disk before the purchase is finished at the store, so a paid product survives a crash or a
// quit; take() empties the file as it hands the ids over, so none is credited twice.
class PaymentCache {
 public:
  // path: the file in the writable directory; ids already there are loaded.
  explicit PaymentCache(std::string path);

  // False (with a log line) when the id is not one printable word or could not be stored; it
  // is not kept then.
  bool add(const std::string& productId);
  const std::vector<std::string>& ids() const { return ids_; }
  // The ids in arrival order, duplicates kept; the cache and its file are empty afterwards.
  // Nothing is handed over when the file cannot be emptied.
  std::vector<std::string> take();

 private:
  bool save() const;

  std::string path_;
  std::vector<std::string> ids_;
};

}  // namespace dfplatform
