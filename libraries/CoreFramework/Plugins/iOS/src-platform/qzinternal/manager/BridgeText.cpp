#include "qzinternal/manager/BridgeText.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace qzbridge {

// Decoding to UTF-32 refuses everything UTF-8 forbids: stray continuation bytes, truncated and
// overlong sequences, surrogates and code points past U+10FFFF.
bool isValidUtf8(const std::string& text) {
  // Module ids and most texts are plain ASCII, which needs no decoder.
  bool ascii = true;
  for (const char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii) return true;
  iconv_t decoder = iconv_open("UTF-32LE", "UTF-8");
  if (decoder == reinterpret_cast<iconv_t>(-1)) return false;
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  bool valid = true;
  while (inLeft > 0) {
    char buffer[256];
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    if (iconv(decoder, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1) && errno != E2BIG) {
      valid = false;
      break;
    }
  }
  iconv_close(decoder);
  return valid;
}

std::optional<std::string> textFromCString(const char* text) {
  if (!text) return std::string();
  std::string read(text);
  if (!isValidUtf8(read)) return std::nullopt;
  return read;
}

}  // namespace qzbridge
