#include "WritableDir.h"

#include "platform/FileUtils.h"

namespace dftest {

namespace {

// The path set on the engine, empty while it follows the data root. Putting back what
// getWritablePath() resolves to instead would pin that root, and a later test's own root would
// go unheard.
struct SetPath : cocos2d::FileUtils {
  static std::string of(const cocos2d::FileUtils& files) { return files.*(&SetPath::writablePath_); }
};

}  // namespace

bool WritableDir::isChosen() { return !SetPath::of(*cocos2d::FileUtils::getInstance()).empty(); }

WritableDir::WritableDir() : owned_(std::in_place), path_(owned_->path()) { point(); }

WritableDir::WritableDir(const std::string& kept) : path_(kept) { point(); }

WritableDir::~WritableDir() { cocos2d::FileUtils::getInstance()->setWritablePath(saved_); }

void WritableDir::point() {
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  saved_ = SetPath::of(*files);
  files->setWritablePath(path_ + "/");
}

}  // namespace dftest
