/*
 * Finds the source and resource trees for tests: an environment variable wins, otherwise a
 * fallback folder counts only if it holds a known marker file.
 */
#include "TreePaths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace dftest {
namespace {

namespace fs = std::filesystem;

// A file each tree must hold, so a stray folder of the same name is not taken for it.
constexpr const char* kSourceMarker = "content/data/level.json";
constexpr const char* kResourceMarker = "l10n/en.strings";

bool holds(const fs::path& dir, const char* marker) {
  std::error_code ec;
  // An empty dir is refused first, since the bare marker would be looked up in the current
  // directory. With the error_code, a failed lookup yields false rather than an exception.
  return !dir.empty() && fs::is_regular_file(dir / marker, ec);
}

fs::path executableDir() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : self.parent_path();
}

std::string fromVariableOr(const char* variable, const char* marker, const fs::path& fallback) {
  const char* value = std::getenv(variable);
  // A set variable is returned as it stands, without the marker check; an empty one counts as
  // unset.
  if (value && *value) return value;
  // Normalising turns "/a/bin/../res" into "/a/res".
  return holds(fallback, marker) ? fallback.lexically_normal().string() : std::string();
}

}  // namespace

std::string sourceDir() {
#ifdef DF_TREE_SOURCE_DIR
  const fs::path built = DF_TREE_SOURCE_DIR;
#else
  const fs::path built;
#endif
  return fromVariableOr("DF_SOURCE_DIR", kSourceMarker, built);
}

std::string resourceDir() {
  const fs::path dir = executableDir();
  return fromVariableOr("DF_RES_DIR", kResourceMarker, dir.empty() ? dir : dir / ".." / "res");
}

std::string sourceTreeMissing() { return "the source tree was not found: set DF_SOURCE_DIR"; }

std::string resourceTreeMissing() {
  return "the resource tree was not found beside the program (../res): set DF_RES_DIR";
}

}  // namespace dftest
