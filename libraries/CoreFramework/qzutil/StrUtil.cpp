/*
 * Byte-wise string helpers that keep no state and ignore the locale. The trimming, case and repeat
 * functions return new strings, while split appends to the caller's vector and replace edits its
 * argument.
 */
#include "qzutil/StrUtil.h"

namespace qzutil {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

std::string StrUtil::trimLeft(const std::string& s) {
  size_t start = 0;
  while (start < s.size() && isBlank(s[start])) ++start;
  return s.substr(start);
}

std::string StrUtil::trimRight(const std::string& s) {
  size_t end = s.size();
  while (end > 0 && isBlank(s[end - 1])) --end;
  return s.substr(0, end);
}

std::string StrUtil::trim(const std::string& s) { return trimLeft(trimRight(s)); }

std::string StrUtil::toLower(const std::string& s) {
  std::string result = s;
  for (char& c : result) {
    // Bytes outside A to Z stay as they are, which keeps multi-byte UTF-8 characters whole.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

std::string StrUtil::toUpper(const std::string& s) {
  std::string result = s;
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

std::string StrUtil::repeat(const std::string& s, int count) {
  std::string result;
  if (count <= 0) return result;
  result.reserve(s.size() * static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) result += s;
  return result;
}

bool StrUtil::startsWith(const std::string& s, const std::string& prefix) {
  return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

bool StrUtil::endsWith(const std::string& s, const std::string& suffix) {
  // The size test has to come first: the subtraction is unsigned and would wrap for a suffix
  // longer than s.
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

int StrUtil::split(const std::string& s, const std::string& delimiter, std::vector<std::string>& out, bool keepEmpty) {
  // Text without the delimiter does not count as split: nothing is appended, not even the whole
  // text, and the result is 0.
  if (s.empty() || delimiter.empty() || s.find(delimiter) == std::string::npos) return 0;
  int appended = 0;
  size_t start = 0;
  while (true) {
    const size_t hit = s.find(delimiter, start);
    const size_t end = hit == std::string::npos ? s.size() : hit;
    // "a,,b" split at "," appends "a" and "b" and returns 2; with keepEmpty it appends "a", "" and
    // "b" and returns 3.
    if (end > start || keepEmpty) {
      out.push_back(s.substr(start, end - start));
      ++appended;
    }
    if (hit == std::string::npos) break;
    start = hit + delimiter.size();
  }
  return appended;
}

void StrUtil::replace(std::string& s, const std::string& from, const std::string& to) {
  // An empty string is found at every position, so the loop below would not end.
  if (from.empty()) return;
  size_t pos = 0;
  while ((pos = s.find(from, pos)) != std::string::npos) {
    s.replace(pos, from.size(), to);
    // The search resumes behind the inserted text, so replacing "a" with "aa" in "aba" ends with
    // "aabaa" instead of matching its own output.
    pos += to.size();
  }
}

}  // namespace qzutil
