#pragma once

#include <string>
#include <vector>

namespace qzutil {

// Byte-string helpers with the classic locale's character classes: only ASCII letters change
// case and only the six ASCII blanks count as whitespace, so UTF-8 text passes through intact.
class StrUtil {
 public:
  static std::string trimLeft(const std::string& s);
  static std::string trimRight(const std::string& s);
  static std::string trim(const std::string& s);
  static std::string toLower(const std::string& s);
  static std::string toUpper(const std::string& s);
  static std::string repeat(const std::string& s, int count);
  static bool startsWith(const std::string& s, const std::string& prefix);
  static bool endsWith(const std::string& s, const std::string& suffix);
  // Appends the pieces between non-overlapping occurrences of delimiter to out (which is not
  // cleared) and returns how many it appended; a text without the delimiter yields nothing.
  static int split(const std::string& s, const std::string& delimiter, std::vector<std::string>& out, bool keepEmpty);
  // Replaces every occurrence of from; inserted text is never searched again.
  static void replace(std::string& s, const std::string& from, const std::string& to);
};

}  // namespace qzutil
