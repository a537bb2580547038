/*
 * Steps through UTF-8 by the length each lead byte announces, without decoding characters or
 * checking continuation bytes. length() and substr() both build on iterateCharacters(), so they
 * agree on where a character ends.
 */
#include "plindor/util/UtfUtil.h"

#include <limits>

namespace plindor {

bool UtfUtil::isWhitespace(int codePoint) {
  switch (codePoint) {
    case 0x0020:
    case 0x00A0:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0xFEFF:
      return true;
    default:
      return codePoint >= 0x2000 && codePoint <= 0x200B;
  }
}

int UtfUtil::getMultibyteCharacterLength(uint8_t byte) {
  if (byte < 0x80 || byte == 0xFF) return 1;
  int ones = 0;
  // 0xC3 is 11000011 in binary and gives 2, 0xE2 gives 3, and a stray 0x80 gives 1.
  for (uint8_t mask = 0x80; (byte & mask) != 0; mask >>= 1) ++ones;
  return ones;
}

const char* UtfUtil::iterateCharacters(const char* begin, const char* end, size_t maxCount,
                                       const CharacterCallback& callback) {
  const char* pos = begin;
  for (size_t visited = 0; visited < maxCount && pos < end; ++visited) {
    const size_t announced = static_cast<size_t>(getMultibyteCharacterLength(static_cast<uint8_t>(*pos)));
    const size_t remaining = static_cast<size_t>(end - pos);
    // A final 0xE2 announces three bytes but becomes a character of one, since only one remains.
    const char* next = pos + (announced < remaining ? announced : remaining);
    if (callback) callback(pos, next);
    pos = next;
  }
  return pos;
}

size_t UtfUtil::length(const std::string& text) {
  size_t count = 0;
  const char* begin = text.data();
  iterateCharacters(begin, begin + text.size(), std::numeric_limits<size_t>::max(),
                    [&count](const char*, const char*) { ++count; });
  return count;
}

std::string UtfUtil::substr(const std::string& text, size_t start, size_t count) {
  const char* end = text.data() + text.size();
  // Skipping needs no callback; a start past the last character leaves from at end, and the result
  // is empty.
  const char* from = iterateCharacters(text.data(), end, start, nullptr);
  std::string result;
  iterateCharacters(from, end, count, [&result](const char* b, const char* e) { result.append(b, e); });
  return result;
}

}  // namespace plindor
