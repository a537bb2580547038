#include "WritableDir.h"

#include "platform/FileUtils.h"

namespace dftest {

WritableDir::WritableDir() {
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  saved_ = files->getWritablePath();
  files->setWritablePath(dir_.path() + "/");
}

WritableDir::~WritableDir() { cocos2d::FileUtils::getInstance()->setWritablePath(saved_); }

}  // namespace dftest
