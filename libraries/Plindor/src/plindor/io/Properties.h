#pragma once

#include <cstddef>
#include <iosfwd>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "plindor/io/DataBuffer.h"

namespace plindor {

// A sorted string table with a line-based "key = value" text form: "#" and "//" comment
// lines, the first delimiter splits, the last occurrence of a key wins. Reading adds to the
// table; bytes are taken as they are, whatever their encoding.
class Properties {
 public:
  using Map = std::map<std::string, std::string>;
  using const_iterator = Map::const_iterator;

  static constexpr char DEFAULT_DELIMITER = '=';

  Properties() = default;
  explicit Properties(Map map) : map_(std::move(map)) {}
  Properties(const Properties&) = default;
  Properties(Properties&& other) noexcept : map_(std::move(other.map_)) { other.map_.clear(); }
  Properties& operator=(const Properties&) = default;
  Properties& operator=(Properties&& other) noexcept;
  virtual ~Properties() = default;

  // Stored as the value's standard stream text.
  template <typename T>
  void put(const std::string& key, const T& value) {
    std::ostringstream text;
    text << value;
    map_[key] = text.str();
  }

  bool hasProperty(const std::string& key) const { return map_.count(key) != 0; }
  void removeProperty(const std::string& key) { map_.erase(key); }
  void clear() { map_.clear(); }
  std::set<std::string> getKeys() const;
  const Map& getAllProperties() const { return map_; }
  // Null when the key is missing.
  const std::string* find(const std::string& key) const;

  const_iterator begin() const { return map_.begin(); }
  const_iterator end() const { return map_.end(); }
  const_iterator cbegin() const { return map_.cbegin(); }
  const_iterator cend() const { return map_.cend(); }

  // Replaces each {key} with its value (and scans the value again), removes references to
  // unknown keys, and leaves a reference to a key that is being substituted already as it
  // stands, so a={b}, b={a} ends.
  std::string resolveKeysInString(const std::string& text) const;

  // False when the file is missing, unreadable or empty; the table is then unchanged.
  bool readFromFile(const std::string& path, char delimiter = DEFAULT_DELIMITER);
  bool readFromBuffer(const void* bytes, size_t size, char delimiter = DEFAULT_DELIMITER);
  bool readFromBuffer(const DataBuffer& buffer, char delimiter = DEFAULT_DELIMITER);
  bool readFromBuffer(const std::string& text, char delimiter = DEFAULT_DELIMITER);
  bool readFromStream(std::istream& in, char delimiter = DEFAULT_DELIMITER);

  // One "key = value" line per entry, in key order.
  bool writeToStream(std::ostream& out, char delimiter = DEFAULT_DELIMITER) const;
  // Replaces the file at the path (not searched for) in one step; false when it cannot be
  // written.
  bool writeToFile(const std::string& path, char delimiter = DEFAULT_DELIMITER) const;

  void debug(const std::string& label) const;

 private:
  void parse(const char* bytes, size_t size, char delimiter);
  void parseLine(const char* begin, const char* end, char delimiter);

  Map map_;
};

}  // namespace plindor
