// Feeds arbitrary bytes to the property-list reader, refusing and dropping alike; every outcome
// must be a clean refusal or a value that writes and reads back to itself. Dropping bad values
// never refuses a document that refusing takes, and takes it to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Plist.h"
#include "support/SilentLog.h"

namespace {

// The value the bytes read to in that mode, checked to write and read back to itself.
bool readsBack(const uint8_t* data, size_t size, cocos2d::Plist::BadValue mode, std::string* written) {
  cocos2d::Value root;
  if (!cocos2d::Plist::read(reinterpret_cast<const char*>(data), size, &root, "fuzz", mode)) return false;
  *written = cocos2d::Plist::write(root);
  cocos2d::Value again;
  if (!cocos2d::Plist::read(written->data(), written->size(), &again, "rewritten")) std::abort();
  if (cocos2d::Plist::write(again) != *written) std::abort();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::silenceLogOnce();

  std::string strict;
  std::string dropping;
  const bool taken = readsBack(data, size, cocos2d::Plist::BadValue::RefuseDocument, &strict);
  const bool kept = readsBack(data, size, cocos2d::Plist::BadValue::Drop, &dropping);
  if (taken && (!kept || dropping != strict)) std::abort();
  return 0;
}
