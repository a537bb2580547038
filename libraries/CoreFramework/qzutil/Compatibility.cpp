#include "qzutil/Compatibility.h"

#include <cstdlib>

#include "platform/FileUtils.h"

namespace qzutil {

unsigned char* Compatibility::readFileData(const std::string& path, long* size, bool quiet) {
  if (size) *size = 0;
  if (path.empty()) return nullptr;
  const bool notify = cocos2d::FileUtils::isPopupNotify();
  if (quiet) cocos2d::FileUtils::setPopupNotify(false);
  cocos2d::Data data = cocos2d::FileUtils::getInstance()->getDataFromFile(path);
  if (quiet) cocos2d::FileUtils::setPopupNotify(notify);
  if (data.isNull()) return nullptr;
  size_t length = 0;
  unsigned char* bytes = data.takeBuffer(&length);
  if (size) *size = static_cast<long>(length);
  return bytes;
}

void Compatibility::destroyFileData(unsigned char* data) { std::free(data); }

}  // namespace qzutil
