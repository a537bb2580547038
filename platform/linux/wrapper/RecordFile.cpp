#include "wrapper/RecordFile.h"

#include <cstdio>

#include "base/Log.h"

namespace dfplatform {

bool isRecordWord(const std::string& text) {
  if (text.empty() || text.size() > 256) return false;
  for (unsigned char c : text) {
    if (c < 0x21 || c > 0x7e) return false;
  }
  return true;
}

void setAsideDamagedFile(const std::string& path, const char* who) {
  const std::string aside = path + ".bak";
  std::remove(aside.c_str());
  if (std::rename(path.c_str(), aside.c_str()) != 0) {
    cocos2d::log("%s: %s is damaged and could not be set aside; it starts empty", who, path.c_str());
    return;
  }
  cocos2d::log("%s: %s is damaged; set aside as %s, it starts empty", who, path.c_str(), aside.c_str());
}

}  // namespace dfplatform
