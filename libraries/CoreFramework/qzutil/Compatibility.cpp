#include "qzutil/Compatibility.h"

#include <cstdlib>

#include "platform/FileUtils.h"
#include "platform/QuietFileLookups.h"

namespace qzutil {

unsigned char* Compatibility::readFileData(const std::string& path, long* size, bool quiet) {
  if (size) *size = 0;
  if (path.empty()) return nullptr;
  cocos2d::Data data;
  {
    const cocos2d::QuietFileLookups lookups(quiet);
    data = cocos2d::FileUtils::getInstance()->getDataFromFile(path);
  }
  if (data.isNull()) return nullptr;
  size_t length = 0;
  unsigned char* bytes = data.takeBuffer(&length);
  if (size) *size = static_cast<long>(length);
  return bytes;
}

void Compatibility::destroyFileData(unsigned char* data) { std::free(data); }

}  // namespace qzutil
