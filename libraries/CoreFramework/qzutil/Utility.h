#pragma once

#include <map>
#include <string>

namespace qzutil {

// Typed reads of module settings stored as text.
class Utility {
 public:
  template <class T>
  static T getProperty(const std::string& key, const std::map<std::string, std::string>& map, T defaultValue);
};

template <>
inline std::string Utility::getProperty<std::string>(const std::string& key,
                                                     const std::map<std::string, std::string>& map,
                                                     std::string defaultValue) {
  auto it = map.find(key);
  return it == map.end() ? defaultValue : it->second;
}

// Only the exact texts "true" and "false" count; anything else keeps the default.
template <>
inline bool Utility::getProperty<bool>(const std::string& key, const std::map<std::string, std::string>& map,
                                       bool defaultValue) {
  auto it = map.find(key);
  if (it == map.end()) return defaultValue;
  if (it->second == "true") return true;
  if (it->second == "false") return false;
  return defaultValue;
}

}  // namespace qzutil
