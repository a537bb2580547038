#pragma once

#include <optional>
#include <string>

#include "TempDir.h"

namespace dftest {

// The engine's writable path (profile, settings, savegames) moved to a directory for as long as
// this lives, then back to where it was. Declared before what saves there on its way out, it is
// restored after them.
class WritableDir {
 public:
  // A fresh directory, which goes with everything in it.
  WritableDir();
  // A directory the caller keeps, such as one a parent process hands to a child: it and what was
  // written there stay.
  explicit WritableDir(const std::string& kept);
  ~WritableDir();
  WritableDir(const WritableDir&) = delete;
  WritableDir& operator=(const WritableDir&) = delete;

  // Whether a test has pointed the writable path at a directory of its own; false while it
  // follows the process's data root, which every test of the process shares.
  static bool isChosen();

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  std::string write(const std::string& name, const std::string& bytes) const {
    return writeFile(path_, name, bytes);
  }

 private:
  void point();

  std::optional<TempDir> owned_;
  std::string path_;
  std::string saved_;
};

}  // namespace dftest
