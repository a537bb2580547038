#pragma once

#include <string>

#include "platform/FileUtils.h"

namespace cocos2d {

// Files on a Linux desktop: resources come from one resource tree, everything the program
// writes goes to a per-user data directory.
class FileUtilsLinux : public FileUtils {
 public:
  FileUtilsLinux();
  ~FileUtilsLinux() override;
  bool init() override;

  // The resource tree, set by the program before first use. Without it, the "res" folder
  // beside the executable's folder is used. The installed instance follows at once.
  static void setResourceRoot(const std::string& dir);
  static std::string getResourceRoot();

  // The data directory, set from the command line; "" returns to the environment's choice:
  // DUNEFRONT_DATA_DIR, else $XDG_DATA_HOME/dunefront/, else ~/.local/share/dunefront/.
  static void setWritableRoot(const std::string& dir);

  std::string getWritablePath() const override;
};

}  // namespace cocos2d
