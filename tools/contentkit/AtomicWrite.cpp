/*
 * Puts an output in place by rename, once the callback has reported its temporary file complete.
 */
#include "AtomicWrite.h"

#include <filesystem>

#include "NameList.h"

namespace content {

bool writeAtomically(const std::string& path, const std::function<bool(const std::string& temporary)>& write) {
  if (!makeParentDirs(path)) return false;
  const std::string temporary = path + ".tmp";
  std::error_code ec;
  if (write(temporary)) {
    std::filesystem::rename(temporary, path, ec);
    if (!ec) return true;
  }
  // Reached when either the callback or the rename failed.
  std::filesystem::remove(temporary, ec);
  return false;
}

}  // namespace content
