/*
 * Gives tests a uniquely named scratch directory and whole-file binary reads and writes.
 */
#include "TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace dftest {

TempDir::TempDir() {
  // mkdtemp overwrites the six X characters in place, so it needs this writable copy, and path_ is
  // taken only after it succeeds.
  std::string pattern = (std::filesystem::temp_directory_path() / "dftest-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // The error_code overload reports a failed removal here instead of throwing out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::file(const std::string& name) const { return path_ + "/" + name; }

std::string TempDir::write(const std::string& name, const std::string& bytes) const {
  return writeFile(path_, name, bytes);
}

std::string writeFile(const std::string& dir, const std::string& name, const std::string& bytes) {
  const std::filesystem::path full = std::filesystem::path(dir) / name;
  // Lets name contain folders: "a/b.txt" first creates a below dir.
  std::filesystem::create_directories(full.parent_path());
  std::ofstream out(full, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return full.string();
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace dftest
