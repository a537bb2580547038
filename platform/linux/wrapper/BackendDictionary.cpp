/*
 * Keeps one process-wide map of text settings that exists from init until clear, and turns setting
 * texts into typed values. Writers go through the shared map, while the typed readers work on the
 * Entries passed to them, normally a copy taken with current. A backend that took its copy before
 * clear can therefore go on reading its settings afterwards.
 */
#include "wrapper/BackendDictionary.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <memory>

namespace dfplatform {

namespace {

// The pointer itself carries state: null means no dictionary is open, which insert treats
// differently from an open but empty one.
std::unique_ptr<BackendDictionary::Entries>& dictionary() {
  static std::unique_ptr<BackendDictionary::Entries> entries;
  return entries;
}

// The result points into entries, so it is valid only while that map lives and the element stays
// in it. Null marks an absent key, which keeps it apart from a key stored with empty text.
const std::string* lookUp(const std::string& key, const BackendDictionary::Entries& entries) {
  auto found = entries.find(key);
  return found == entries.end() ? nullptr : &found->second;
}

// Out-of-range numbers saturate instead of wrapping, as the phone's conversions do.
long long readLong(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

}  // namespace

// A second init without a clear in between drops the earlier entries and starts empty.
void BackendDictionary::init() { dictionary() = std::make_unique<Entries>(); }

// Ignored unless init has run and both texts are present. A repeated key overwrites its earlier
// value.
void BackendDictionary::insert(const char* key, const char* value) {
  if (!dictionary() || !key || !value) return;
  (*dictionary())[key] = value;
}

void BackendDictionary::clear() { dictionary().reset(); }

BackendDictionary::Entries BackendDictionary::current() { return dictionary() ? *dictionary() : Entries(); }

std::string BackendDictionary::getString(const std::string& key, const Entries& entries,
                                         const std::string& defaultValue) {
  const std::string* text = lookUp(key, entries);
  return text ? *text : defaultValue;
}

// The text is read as 64 bits and then clamped, so "3000000000" gives 2147483647. "12abc" gives
// 12, and "abc" gives 0 rather than defaultValue, because the key is there.
int BackendDictionary::getInteger(const std::string& key, const Entries& entries, int defaultValue) {
  const std::string* text = lookUp(key, entries);
  if (!text) return defaultValue;
  const long long value = readLong(*text);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

long long BackendDictionary::getLong(const std::string& key, const Entries& entries, long long defaultValue) {
  const std::string* text = lookUp(key, entries);
  return text ? readLong(*text) : defaultValue;
}

float BackendDictionary::getFloat(const std::string& key, const Entries& entries, float defaultValue) {
  const std::string* text = lookUp(key, entries);
  return text ? std::strtof(text->c_str(), nullptr) : defaultValue;
}

// Skips blanks, one sign and leading zeros, then lets the next character decide. " -007" stops at
// '7' and is true; "no" stops at 'n' and "0.5" at '.', so both are false.
bool BackendDictionary::getBoolean(const std::string& key, const Entries& entries, bool defaultValue) {
  const std::string* text = lookUp(key, entries);
  if (!text) return defaultValue;
  size_t i = 0;
  while (i < text->size() && std::isspace(static_cast<unsigned char>((*text)[i]))) ++i;
  if (i < text->size() && ((*text)[i] == '+' || (*text)[i] == '-')) ++i;
  while (i < text->size() && (*text)[i] == '0') ++i;
  // Nothing is left after the skipping: the text was empty, blank, a lone sign or just zeros such
  // as "000".
  if (i >= text->size()) return false;
  const char c = (*text)[i];
  return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

}  // namespace dfplatform
