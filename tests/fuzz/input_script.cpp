// Parses arbitrary bytes as a --replay input script; a script that is accepted must stay
// accepted when read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "headless/InputReplayer.h"
#include "support/SilentLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::silenceLogOnce();

  const std::string text(reinterpret_cast<const char*>(data), size);
  cocos2d::InputReplayer replayer;
  if (!replayer.parse(text)) return 0;
  cocos2d::InputReplayer again;
  if (!again.parse(text)) std::abort();
  return 0;
}
