#pragma once

#include <string>

#include "base/Value.h"

namespace dfplatform {

// The application's persistent user-defaults store: typed values under string keys, kept in
// "userdefaults.plist" in the writable path. Changes live in memory until synchronize writes
// them (atomically); the file is read on first use. Main thread only.
class UserDefaults {
 public:
  static UserDefaults& standard();
  // Forgets the in-memory store without writing, so the next use reads the file again (a
  // restart, as far as this store can tell).
  static void resetStandard();

  bool hasKey(const std::string& key);
  // The default when the key is absent or holds another kind of value.
  std::string getString(const std::string& key, const std::string& defaultValue = "");
  bool getBool(const std::string& key, bool defaultValue = false);
  int getInteger(const std::string& key, int defaultValue = 0);
  double getDouble(const std::string& key, double defaultValue = 0.0);

  void setString(const std::string& key, const std::string& value);
  void setBool(const std::string& key, bool value);
  void setInteger(const std::string& key, int value);
  void setDouble(const std::string& key, double value);
  void remove(const std::string& key);

  bool synchronize();
  std::string filePath() const;

 private:
  UserDefaults() = default;
  void ensureLoaded();
  const cocos2d::Value* find(const std::string& key);

  bool loaded_ = false;
  cocos2d::ValueMap values_;
};

}  // namespace dfplatform
