#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace plindor {

// Character walks over UTF-8 held in byte strings. Malformed bytes never stop a walk: a
// stray continuation byte or 0xFF is a character of one byte, and a character cut short by
// the end of the text ends there.
class UtfUtil {
 public:
  using CharacterCallback = std::function<void(const char* begin, const char* end)>;

  // U+0020, U+00A0, U+2000..U+200B, U+202F, U+205F, U+3000 and U+FEFF; not tab or line feed.
  static bool isWhitespace(int codePoint);
  // The count of leading one-bits of a lead byte (1 below 0x80, for a continuation byte and
  // for 0xFF).
  static int getMultibyteCharacterLength(uint8_t byte);
  // Visits up to maxCount characters from begin, never reading at or past end; returns the
  // position after the last one visited.
  static const char* iterateCharacters(const char* begin, const char* end, size_t maxCount,
                                       const CharacterCallback& callback);
  static size_t length(const std::string& text);
  // Up to count characters from the start-th one.
  static std::string substr(const std::string& text, size_t start, size_t count);
};

}  // namespace plindor
