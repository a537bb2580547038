#pragma once

#include <string>

namespace dftest {

// A fresh directory under the system temp dir, removed with everything in it on destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // path() + "/" + name
  std::string file(const std::string& name) const;
  // Writes bytes to path()/name, creating parent folders; returns the full path.
  std::string write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};

// Writes bytes to dir/name, creating parent folders; returns the full path.
std::string writeFile(const std::string& dir, const std::string& name, const std::string& bytes);

// Whole-file read for assertions; empty when the file cannot be read.
std::string readFile(const std::string& path);

}  // namespace dftest
