#include "wrapper/RecordFile.h"

#include "base/Log.h"
#include "platform/KeptCopy.h"

namespace dfplatform {

bool isRecordWord(const std::string& text) {
  if (text.empty() || text.size() > 256) return false;
  for (unsigned char c : text) {
    if (c < 0x21 || c > 0x7e) return false;
  }
  return true;
}

void setAsideDamagedFile(const std::string& path, const char* who) {
  // A copy kept from an earlier damage is the player's too: it is never replaced.
  const std::string aside = cocos2d::KeptCopy::moveAside(path, ".bak");
  if (aside.empty()) {
    cocos2d::log("%s: %s is damaged and could not be set aside; it starts empty", who, path.c_str());
    return;
  }
  cocos2d::log("%s: %s is damaged; set aside as %s, it starts empty", who, path.c_str(), aside.c_str());
}

}  // namespace dfplatform
