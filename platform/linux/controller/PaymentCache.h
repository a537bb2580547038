#pragma once

#include <string>
#include <vector>

namespace dfplatform {

// Product ids bought before the billing backend is ready to credit them. Every id is written to
// disk before the purchase is finished at the store, so a paid product survives a crash or a
// quit; an id leaves the file only once its credit is saved (remove), so a stop in between
// credits it at the next start, and once.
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
  // Drops the oldest entry of the id once its product is credited. False (with a log line) when
  // there is none or the file could not be rewritten; the entry is kept then.
  bool remove(const std::string& productId);

 private:
  bool save() const;

  std::string path_;
  std::vector<std::string> ids_;
};

}  // namespace dfplatform
