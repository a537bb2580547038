/*
 * Serves typed settings from one in-memory map that is filled from a property list on first use.
 * Reads, writes and removals load first, then work on the map; getters check the stored type and
 * fall back to the caller's default. Nothing reaches the disk until synchronize saves the whole
 * map.
 */
#include "wrapper/UserDefaults.h"

#include "platform/FileUtils.h"
#include "wrapper/SettingsFile.h"

namespace dfplatform {

using cocos2d::Value;

UserDefaults& UserDefaults::standard() {
  static UserDefaults store;
  return store;
}

void UserDefaults::resetStandard() {
  standard().loaded_ = false;
  standard().values_.clear();
}

std::string UserDefaults::filePath() const {
  return cocos2d::FileUtils::getInstance()->getWritablePath() + "userdefaults.plist";
}

void UserDefaults::ensureLoaded() {
  if (loaded_) return;
  // Set whatever the load brings, so a missing file is not looked for again on each access.
  loaded_ = true;
  SettingsFile::load(filePath(), &values_);
}

const Value* UserDefaults::find(const std::string& key) {
  ensureLoaded();
  auto found = values_.find(key);
  // The pointer leads into the map, so use it before the entry is erased or the store is reset.
  return found == values_.end() ? nullptr : &found->second;
}

bool UserDefaults::hasKey(const std::string& key) { return find(key) != nullptr; }

std::string UserDefaults::getString(const std::string& key, const std::string& defaultValue) {
  const Value* value = find(key);
  // Nothing is converted: an entry holding the integer 5 yields the default here, not "5".
  return value && value->getType() == Value::Type::STRING ? value->asString() : defaultValue;
}

bool UserDefaults::getBool(const std::string& key, bool defaultValue) {
  const Value* value = find(key);
  return value && value->getType() == Value::Type::BOOLEAN ? value->asBool() : defaultValue;
}

int UserDefaults::getInteger(const std::string& key, int defaultValue) {
  const Value* value = find(key);
  return value && value->getType() == Value::Type::INTEGER ? value->asInt() : defaultValue;
}

double UserDefaults::getDouble(const std::string& key, double defaultValue) {
  const Value* value = find(key);
  if (!value) return defaultValue;
  // A whole number written as a real reads back as an integer from the property list.
  if (value->getType() == Value::Type::DOUBLE || value->getType() == Value::Type::FLOAT ||
      value->getType() == Value::Type::INTEGER) {
    return value->asDouble();
  }
  return defaultValue;
}

void UserDefaults::setString(const std::string& key, const std::string& value) {
  // Without this, a later first read would still load the file, into a map that already holds the
  // new value.
  ensureLoaded();
  values_[key] = Value(value);
}

void UserDefaults::setBool(const std::string& key, bool value) {
  ensureLoaded();
  values_[key] = Value(value);
}

void UserDefaults::setInteger(const std::string& key, int value) {
  ensureLoaded();
  values_[key] = Value(value);
}

void UserDefaults::setDouble(const std::string& key, double value) {
  ensureLoaded();
  values_[key] = Value(value);
}

void UserDefaults::remove(const std::string& key) {
  ensureLoaded();
  values_.erase(key);
}

bool UserDefaults::synchronize() {
  // A save before any other access would otherwise write an empty map over the stored settings.
  ensureLoaded();
  return SettingsFile::save(filePath(), values_);
}

}  // namespace dfplatform
