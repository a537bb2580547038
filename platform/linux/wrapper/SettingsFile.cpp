#include "wrapper/SettingsFile.h"

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "platform/KeptCopy.h"
#include "platform/Plist.h"

namespace dfplatform {

SettingsFile::Outcome SettingsFile::load(const std::string& path, cocos2d::ValueMap* out) {
  out->clear();
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  if (!files->isFileExist(path)) return Outcome::Missing;

  cocos2d::Value root;
  const std::string bytes = files->getStringFromFile(path);
  // One value this program cannot hold (written by hand or by another program) costs that value
  // alone, not the installation identifier and every setting beside it.
  if (!bytes.empty() &&
      cocos2d::Plist::read(bytes.data(), bytes.size(), &root, path, cocos2d::Plist::BadValue::Drop) &&
      root.getType() == cocos2d::Value::Type::MAP) {
    *out = root.asValueMap();
    return Outcome::Loaded;
  }

  // Each unreadable generation is kept under a name of its own; none replaces an earlier one.
  const std::string backup = cocos2d::KeptCopy::moveAside(path, ".bak");
  if (!backup.empty()) {
    cocos2d::log("Settings file %s is unreadable; kept as %s and started empty", path.c_str(), backup.c_str());
  } else {
    cocos2d::log("Settings file %s is unreadable and could not be moved aside; started empty", path.c_str());
  }
  return Outcome::Replaced;
}

bool SettingsFile::save(const std::string& path, const cocos2d::ValueMap& values) {
  if (cocos2d::FileUtils::getInstance()->writeValueMapToFile(values, path)) return true;
  cocos2d::log("Settings file %s could not be written; the values stay in memory", path.c_str());
  return false;
}

}  // namespace dfplatform
