// Feeds arbitrary bytes to the property-list reader; every outcome must be a clean refusal
// or a value that writes and reads back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Plist.h"
#include "support/SilentLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::silenceLogOnce();

  cocos2d::Value root;
  if (!cocos2d::Plist::read(reinterpret_cast<const char*>(data), size, &root, "fuzz")) return 0;
  const std::string written = cocos2d::Plist::write(root);
  cocos2d::Value again;
  if (!cocos2d::Plist::read(written.data(), written.size(), &again, "rewritten")) std::abort();
  if (cocos2d::Plist::write(again) != written) std::abort();
  return 0;
}
