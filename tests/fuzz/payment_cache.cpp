// Loads arbitrary bytes as the pending-purchases cache: every id kept must be one printable
// word, and handing them over must leave the cache and its file empty.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/Log.h"
#include "controller/PaymentCache.h"
#include "platform/AtomicFile.h"

namespace {

bool printableWord(const std::string& id) {
  if (id.empty()) return false;
  for (const char c : id)
    if (c <= ' ' || c > '~') return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string dir = [] {
    cocos2d::setLogSink([](const std::string&) {});
    std::string made = (std::filesystem::temp_directory_path() / "fuzz-payments-XXXXXX").string();
    if (!::mkdtemp(made.data())) std::abort();
    return made;
  }();
  const std::string path = dir + "/pending_purchases.txt";
  if (!cocos2d::AtomicFile::write(path, data, size)) std::abort();

  dfplatform::PaymentCache cache(path);
  for (const std::string& id : cache.ids())
    if (!printableWord(id)) std::abort();
  const size_t held = cache.ids().size();
  if (cache.take().size() != held) std::abort();
  if (!cache.ids().empty()) std::abort();
  dfplatform::PaymentCache reloaded(path);
  if (!reloaded.ids().empty()) std::abort();
  return 0;
}
