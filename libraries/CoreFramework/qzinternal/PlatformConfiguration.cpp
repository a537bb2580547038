#include "base/Dictionary.h"
#include "base/String.h"
#include "platform/FileUtils.h"
#include "qzinternal/Platform.h"
#include "wrapper/SettingsFile.h"

namespace qzinternal {

// Only string values count; anything else in the file reads as missing and is not written back.
void Platform::loadConfiguration() {
  sConfigurationPath = cocos2d::FileUtils::getInstance()->getWritablePath() + "framework.plist";
  cocos2d::ValueMap values;
  dfplatform::SettingsFile::load(sConfigurationPath, &values);

  if (sConfigurationData) sConfigurationData->release();
  sConfigurationData = cocos2d::__Dictionary::create();
  sConfigurationData->retain();
  for (const auto& [key, value] : values) {
    if (value.getType() != cocos2d::Value::Type::STRING) continue;
    sConfigurationData->setObject(cocos2d::__String::create(value.asString()), key);
  }
}

std::string Platform::getConfigurationKey(const std::string& key, const std::string& defaultValue) {
  if (!sConfigurationData) return defaultValue;
  if (const auto* text = dynamic_cast<const cocos2d::__String*>(sConfigurationData->objectForKey(key))) {
    return text->getCString();
  }
  setConfigurationKey(key, defaultValue);
  return defaultValue;
}

void Platform::setConfigurationKey(const std::string& key, const std::string& value) {
  if (!sConfigurationData) return;
  sConfigurationData->setObject(cocos2d::__String::create(value), key);
}

// An unwritable file leaves the store usable in memory; the writer has logged why.
void Platform::saveConfiguration() {
  if (!sConfigurationData) return;
  sConfigurationData->writeToFile(sConfigurationPath.c_str());
}

void Platform::onCloseApplication() {
  if (!sConfigurationData) return;
  sConfigurationData->release();
  sConfigurationData = nullptr;
}

}  // namespace qzinternal
