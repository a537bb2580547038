#include "qzutil/LanguageParserOSXStrings.h"

#include <vector>

#include "platform/FileUtils.h"
#include "platform/QuietFileLookups.h"
#include "qzutil/Compatibility.h"
#include "qzutil/Language.h"

namespace qzutil {

void LanguageParserOSXStrings::parseLanguageFile(const std::string& directory, const Locale& locale,
                                                 const Locale& fallback, Language* target, Callback callback) {
  if (!target || !callback) return;
  const std::vector<std::string> candidates = {locale.toString(), locale.language, fallback.language};
  unsigned char* data = nullptr;
  long size = 0;
  {
    const cocos2d::QuietFileLookups quiet;
    for (const std::string& name : candidates) {
      const std::string path =
          cocos2d::FileUtils::getInstance()->fullPathForFilename(directory + "/" + name + ".strings");
      data = Compatibility::readFileData(path, &size, true);
      if (data && size > 0) break;
      Compatibility::destroyFileData(data);
      data = nullptr;
    }
  }
  if (!data) return;
  parseData(reinterpret_cast<const char*>(data), static_cast<size_t>(size), target, callback);
  Compatibility::destroyFileData(data);
}

void LanguageParserOSXStrings::parseData(const char* data, size_t size, Language* target, Callback callback) {
  if (!data) return;
  size_t entryStart = 0;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] != ';' || i == 0 || data[i - 1] != '"') continue;
    splitLine(std::string(data + entryStart, i - entryStart), target, callback);
    entryStart = i + 1;
  }
}

void LanguageParserOSXStrings::splitLine(const std::string& entry, Language* target, Callback callback) {
  const size_t q1 = entry.find('"');
  if (q1 == std::string::npos) return;
  const size_t q2 = entry.find('"', q1 + 1);
  const size_t q3 = q2 == std::string::npos ? std::string::npos : entry.find('"', q2 + 1);
  const size_t q4 = entry.rfind('"');
  const std::string key = entry.substr(q1 + 1, q2 == std::string::npos ? std::string::npos : q2 - q1 - 1);
  std::string value;
  if (q3 == std::string::npos) {
    value = entry.substr(0, q4);
  } else if (q4 > q3) {
    value = entry.substr(q3 + 1, q4 - q3 - 1);
  }
  (target->*callback)(key, value);
}

}  // namespace qzutil
