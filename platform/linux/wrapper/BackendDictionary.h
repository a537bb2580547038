#pragma once

#include <map>
#include <string>

namespace dfplatform {

// The settings of the module whose platform backend is being created: the connector fills it
// just before the creation and the bridge clears it right after.
class BackendDictionary {
 public:
  using Entries = std::map<std::string, std::string>;

  static void init();
  static void insert(const char* key, const char* value);
  static void clear();
  // Empty when no dictionary exists.
  static Entries current();

  // Typed readers of a backend's settings, reading the text the way the phone's string class
  // does (leading blanks skipped, a number read up to the first character that is not part of
  // it, "YES"/"true"/non-zero as true). The default stands in for an absent key.
  static std::string getString(const std::string& key, const Entries& entries, const std::string& defaultValue);
  static int getInteger(const std::string& key, const Entries& entries, int defaultValue);
  static long long getLong(const std::string& key, const Entries& entries, long long defaultValue);
  static float getFloat(const std::string& key, const Entries& entries, float defaultValue);
  static bool getBoolean(const std::string& key, const Entries& entries, bool defaultValue);
};

}  // namespace dfplatform
