#pragma once

#include "platform/FileUtils.h"

namespace cocos2d {

// Turns the file utilities' missing-file notices off for a scope (when quiet) and restores the
// previous setting however the scope ends: probing for files that may not exist is not an error.
class QuietFileLookups {
 public:
  explicit QuietFileLookups(bool quiet = true) : _previous(FileUtils::isPopupNotify()) {
    if (quiet) FileUtils::setPopupNotify(false);
  }
  ~QuietFileLookups() { FileUtils::setPopupNotify(_previous); }
  QuietFileLookups(const QuietFileLookups&) = delete;
  QuietFileLookups& operator=(const QuietFileLookups&) = delete;

 private:
  bool _previous;
};

}  // namespace cocos2d
