// Parses arbitrary bytes as a --replay input script; a script that is accepted must stay
// accepted when read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/Log.h"
#include "headless/InputReplayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    cocos2d::setLogSink([](const std::string&) {});
    return true;
  }();
  (void)quiet;

  const std::string text(reinterpret_cast<const char*>(data), size);
  cocos2d::InputReplayer replayer;
  if (!replayer.parse(text)) return 0;
  cocos2d::InputReplayer again;
  if (!again.parse(text)) std::abort();
  return 0;
}
