// Feeds arbitrary bytes to the picture decoders; a damaged picture must be refused cleanly,
// and an accepted one must hold exactly the pixels its size promises.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/Image.h"
#include "support/SilentLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::silenceLogOnce();

  cocos2d::Image image;
  if (!image.initWithImageData(data, static_cast<ssize_t>(size))) return 0;
  const ssize_t expected = static_cast<ssize_t>(image.getWidth()) * image.getHeight() * (image.hasAlpha() ? 4 : 3);
  if (image.getData() == nullptr || image.getDataLen() != expected) std::abort();
  return 0;
}
