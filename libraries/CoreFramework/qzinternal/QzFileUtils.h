#pragma once

#include <string>
#include <vector>

#include "platform/FileUtilsLinux.h"

namespace qzinternal {

// The engine's file utilities with the resource archive asked first. With no archive
// registered every answer is the engine's own.
class QzFileUtils : public cocos2d::FileUtilsLinux {
 public:
  // Null when the engine's initialisation fails.
  static QzFileUtils* create();

  bool init() override;
  Status getContents(const std::string& filename, cocos2d::ResizableBuffer* buffer) override;
  using cocos2d::FileUtils::getContents;
  std::string fullPathForFilename(const std::string& filename) const override;
  void setSearchPaths(const std::vector<std::string>& searchPaths) override;
  bool isFileExist(const std::string& filename) const override;

  // The engine's own lookup, past the archive.
  std::string engineFullPathForFilename(const std::string& filename) const;
  void clearDefaultResourceRoot();
};

// Installs QzFileUtils as the engine's file utilities; false when it could not be created.
bool installQzFileUtils();
// Stops relative names from being found through the engine's default resource root.
void disableFileUtilsDefaultResourcePath();
// The installed file utilities' plain lookup, without the archive.
std::string engineFullPathForFilename(const std::string& filename);

}  // namespace qzinternal
