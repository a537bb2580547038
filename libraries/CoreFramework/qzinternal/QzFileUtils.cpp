/*
 * Puts the resource archive in front of the engine's file lookup. Reads, path lookups and
 * existence checks ask AssetLoader first and fall back to FileUtilsLinux when it does not know the
 * name. Search paths and the default root are given to both sides, so they resolve names from the
 * same places.
 */
#include "qzinternal/QzFileUtils.h"

#include <new>

#include "qzutil/AssetLoader.h"

namespace qzinternal {

QzFileUtils* QzFileUtils::create() {
  auto* utils = new (std::nothrow) QzFileUtils();
  if (!utils) return nullptr;
  if (!utils->init()) {
    delete utils;
    return nullptr;
  }
  return utils;
}

bool QzFileUtils::init() {
  if (!FileUtilsLinux::init()) return false;
  // Runs after the engine's init because that is what fills in defaultResRootPath_.
  qzutil::AssetLoader::getInstance()->setDefaultResourceRoot(defaultResRootPath_);
  return true;
}

cocos2d::FileUtils::Status QzFileUtils::getContents(const std::string& filename, cocos2d::ResizableBuffer* buffer) {
  const qzutil::AssetLoader::Status status = qzutil::AssetLoader::getInstance()->getContents(filename, buffer);
  // Only a name the loader does not know goes on to the engine. Another loader failure is reported
  // as OpenFailed, so an engine file of the same name can't hide it.
  if (status == qzutil::AssetLoader::kNotFoundHere) return FileUtilsLinux::getContents(filename, buffer);
  return status == qzutil::AssetLoader::kOk ? Status::OK : Status::OpenFailed;
}

std::string QzFileUtils::fullPathForFilename(const std::string& filename) const {
  // An empty path is the loader's way of saying it has no such file.
  std::string full = qzutil::AssetLoader::getInstance()->toFullPath(filename);
  return full.empty() ? FileUtilsLinux::fullPathForFilename(filename) : full;
}

void QzFileUtils::setSearchPaths(const std::vector<std::string>& searchPaths) {
  qzutil::AssetLoader::getInstance()->setSearchPaths(searchPaths);
  FileUtilsLinux::setSearchPaths(searchPaths);
}

bool QzFileUtils::isFileExist(const std::string& filename) const {
  return qzutil::AssetLoader::getInstance()->isFileExist(filename) || FileUtilsLinux::isFileExist(filename);
}

std::string QzFileUtils::engineFullPathForFilename(const std::string& filename) const {
  return FileUtilsLinux::fullPathForFilename(filename);
}

void QzFileUtils::clearDefaultResourceRoot() { setDefaultResourceRootPath(""); }

bool installQzFileUtils() {
  QzFileUtils* utils = QzFileUtils::create();
  if (!utils) return false;
  // The engine owns the delegate from here on and deletes the one it replaces, so pointers from an
  // earlier getInstance must not be kept.
  cocos2d::FileUtils::setDelegate(utils);
  return true;
}

void disableFileUtilsDefaultResourcePath() {
  // Does nothing when other file utilities are installed.
  if (auto* utils = dynamic_cast<QzFileUtils*>(cocos2d::FileUtils::getInstance())) utils->clearDefaultResourceRoot();
}

std::string engineFullPathForFilename(const std::string& filename) {
  cocos2d::FileUtils* utils = cocos2d::FileUtils::getInstance();
  if (!utils) return std::string();
  if (auto* qz = dynamic_cast<QzFileUtils*>(utils)) return qz->engineFullPathForFilename(filename);
  return utils->fullPathForFilename(filename);
}

}  // namespace qzinternal
