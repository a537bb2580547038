#pragma once

#include <string>

#include "TempDir.h"

namespace dftest {

// The engine's writable path (profile, settings, savegames) moved to a fresh directory for as long
// as this lives, then back to where it was; the directory goes with it. Declared before what
// saves there on its way out, it is restored after them.
class WritableDir {
 public:
  WritableDir();
  ~WritableDir();
  WritableDir(const WritableDir&) = delete;
  WritableDir& operator=(const WritableDir&) = delete;

  const std::string& path() const { return dir_.path(); }
  std::string file(const std::string& name) const { return dir_.file(name); }
  std::string write(const std::string& name, const std::string& bytes) const { return dir_.write(name, bytes); }

 private:
  TempDir dir_;
  std::string saved_;
};

}  // namespace dftest
