#include "plindor/io/Properties.h"

#include <cstring>
#include <iostream>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/AtomicFile.h"
#include "plindor/io/FileUtils.h"

namespace plindor {

namespace {

// A value substituted into the text, from its start up to `end`: it came from `key`, and
// references to that key inside it are not expanded again.
struct Substitution {
  size_t end;
  std::string key;
};

// The blanks of the C locale, as qzutil::StrUtil::trim drops them; trimming the range in place
// spares the reader two copies of every line, key and value.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

void trimRange(const char*& begin, const char*& end) {
  while (begin < end && isBlank(*begin)) ++begin;
  while (end > begin && isBlank(end[-1])) --end;
}

}  // namespace

Properties& Properties::operator=(Properties&& other) noexcept {
  if (this != &other) {
    map_ = std::move(other.map_);
    other.map_.clear();
  }
  return *this;
}

std::set<std::string> Properties::getKeys() const {
  std::set<std::string> keys;
  for (const auto& entry : map_) keys.insert(keys.end(), entry.first);
  return keys;
}

const std::string* Properties::find(const std::string& key) const {
  const auto it = map_.find(key);
  return it == map_.end() ? nullptr : &it->second;
}

std::string Properties::resolveKeysInString(const std::string& text) const {
  std::string result = text;
  // Substitutions that still cover text after the scan position, innermost last.
  std::vector<Substitution> open;
  size_t pos = 0;
  while (true) {
    const size_t start = result.find('{', pos);
    if (start == std::string::npos) break;
    const size_t close = result.find('}', start + 1);
    if (close == std::string::npos) break;
    while (!open.empty() && open.back().end <= start) open.pop_back();
    const std::string key = result.substr(start + 1, close - start - 1);
    bool cycle = false;
    for (const Substitution& s : open) cycle = cycle || s.key == key;
    if (cycle) {
      pos = close + 1;
      continue;
    }
    const size_t referenceEnd = close + 1;
    const std::string* value = find(key);
    const std::string replacement = value ? *value : std::string();
    result.replace(start, referenceEnd - start, replacement);
    // A reference reaching past a substitution's end consumes it; the rest shift with the edit.
    while (!open.empty() && open.back().end < referenceEnd) open.pop_back();
    for (Substitution& s : open) s.end = s.end + replacement.size() - (referenceEnd - start);
    if (!replacement.empty()) open.push_back({start + replacement.size(), key});
    pos = start;
  }
  return result;
}

bool Properties::readFromFile(const std::string& path, char delimiter) {
  const DataBuffer buffer = FileUtils::loadFile(path);
  if (buffer == nullptr) return false;
  return readFromBuffer(buffer, delimiter);
}

bool Properties::readFromBuffer(const void* bytes, size_t size, char delimiter) {
  parse(static_cast<const char*>(bytes), size, delimiter);
  return true;
}

bool Properties::readFromBuffer(const DataBuffer& buffer, char delimiter) {
  return readFromBuffer(buffer.data(), static_cast<size_t>(buffer.size()), delimiter);
}

bool Properties::readFromBuffer(const std::string& text, char delimiter) {
  return readFromBuffer(text.data(), text.size(), delimiter);
}

bool Properties::readFromStream(std::istream& in, char delimiter) {
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return readFromBuffer(text, delimiter);
}

bool Properties::writeToStream(std::ostream& out, char delimiter) const {
  for (const auto& entry : map_) {
    out << entry.first << ' ' << delimiter << ' ' << entry.second << std::endl;
  }
  return true;
}

bool Properties::writeToFile(const std::string& path, char delimiter) const {
  std::ostringstream text;
  writeToStream(text, delimiter);
  return cocos2d::AtomicFile::write(path, text.str());
}

void Properties::debug(const std::string& label) const {
  std::cout << label << " : Properties::debug() [START]" << std::endl;
  for (const auto& entry : map_) {
    std::cout << label << " : Properties::debug() : " << entry.first << "=" << entry.second << std::endl;
  }
}

void Properties::parse(const char* bytes, size_t size, char delimiter) {
  // Line ends are searched with memchr, which scans many bytes at a time: LF first, then the
  // rarer CR inside each LF line.
  const char* end = bytes + size;
  const char* pos = bytes;
  while (pos < end) {
    const char* lf = static_cast<const char*>(std::memchr(pos, '\n', static_cast<size_t>(end - pos)));
    const char* lineEnd = lf ? lf : end;
    const char* piece = pos;
    while (const char* cr = static_cast<const char*>(std::memchr(piece, '\r', static_cast<size_t>(lineEnd - piece)))) {
      parseLine(piece, cr, delimiter);
      piece = cr + 1;
    }
    parseLine(piece, lineEnd, delimiter);
    if (!lf) break;
    pos = lf + 1;
  }
}

void Properties::parseLine(const char* begin, const char* end, char delimiter) {
  trimRange(begin, end);
  const size_t length = static_cast<size_t>(end - begin);
  if (length == 0 || begin[0] == '#') return;
  // A lone "//" is an ordinary line (it has no delimiter, unless the delimiter is '/').
  if (length >= 3 && begin[0] == '/' && begin[1] == '/') return;
  const char* split = static_cast<const char*>(std::memchr(begin, delimiter, length));
  if (!split) return;
  const char* keyEnd = split;
  const char* valueBegin = split + 1;
  trimRange(begin, keyEnd);
  trimRange(valueBegin, end);
  map_.insert_or_assign(std::string(begin, keyEnd), std::string(valueBegin, end));
}

}  // namespace plindor
