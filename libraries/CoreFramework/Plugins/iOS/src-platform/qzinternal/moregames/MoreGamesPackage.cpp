/*
 * Replaces a package folder with the contents of a zip archive. install first checks every entry
 * name, then unpacks into a new folder beside the old one, and swaps the two by renaming only when
 * unpacking has succeeded. A failure before the swap leaves the existing package untouched.
 */
#include "qzinternal/moregames/MoreGamesPackage.h"

#include <unzip.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "wrapper/WrapperHooks.h"

namespace qzbridge {

namespace fs = std::filesystem;

namespace {

// The result lies in the same parent folder, so the renames in install stay within one directory.
// The counter is shared by all calls: a first install uses "mg.new-1" and then "mg.old-2" for a
// folder "mg".
std::string uniqueSibling(const std::string& folder, const char* purpose) {
  static std::atomic<unsigned> counter{0};
  return folder + "." + purpose + "-" + std::to_string(++counter);
}

// Unpacks every entry below target; false at the first entry that cannot be read or written.
bool unpackAll(unzFile archive, const fs::path& target) {
  if (unzGoToFirstFile(archive) != UNZ_OK) return false;
  std::vector<char> buffer(64 * 1024);
  do {
    unz_file_info info;
    char name[1024] = {};
    if (unzGetCurrentFileInfo(archive, &info, name, sizeof(name) - 1, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    const std::string entry(name);
    const fs::path destination = target / fs::path(entry).lexically_normal();
    std::error_code error;
    if (!entry.empty() && entry.back() == '/') {
      fs::create_directories(destination, error);
      if (error) return false;
      // In a do-while loop this jumps to the condition, so the archive still advances to its next
      // entry.
      continue;
    }
    // An archive may list "a/b.txt" without an entry for "a/", so the parent folders are made here
    // as well.
    fs::create_directories(destination.parent_path(), error);
    if (error || unzOpenCurrentFile(archive) != UNZ_OK) return false;
    std::ofstream out(destination, std::ios::binary | std::ios::trunc);
    bool ok = static_cast<bool>(out);
    int read = 0;
    // A positive count is data, 0 is the end of the entry and a negative count is an error, which
    // is tested after the loop.
    while (ok && (read = unzReadCurrentFile(archive, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0) {
      ok = static_cast<bool>(out.write(buffer.data(), read));
    }
    // A damaged entry fails its read or its checksum at the close.
    const bool closed = unzCloseCurrentFile(archive) == UNZ_OK;
    if (!ok || read < 0 || !closed || !out.flush()) return false;
  } while (unzGoToNextFile(archive) == UNZ_OK);
  return true;
}

// The whole directory is read before anything is written.
bool allEntriesSafe(unzFile archive) {
  if (unzGoToFirstFile(archive) != UNZ_OK) return false;
  do {
    unz_file_info info;
    char name[1024] = {};
    if (unzGetCurrentFileInfo(archive, &info, name, sizeof(name) - 1, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    // A name too long for the buffer would be read cut short: refused like a hostile one.
    if (info.size_filename >= sizeof(name) - 1 || !MoreGamesPackage::isSafeEntryName(name)) {
      dfplatform::WrapperHooks::log(4, std::string("More games: archive entry \"") + name +
                                           "\" leaves the package folder; the archive is refused");
      return false;
    }
  } while (unzGoToNextFile(archive) == UNZ_OK);
  return true;
}

}  // namespace

// Splits the name at both kinds of slash and refuses any part that is exactly "..": "a/../b" is
// refused, "a..b" passes.
bool MoreGamesPackage::isSafeEntryName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  // Catches names that start with a drive, such as "C:file".
  if (name.size() > 1 && name[1] == ':') return false;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

MoreGamesPackage::Result MoreGamesPackage::install(const std::string& archivePath, const std::string& packageFolder) {
  unzFile archive = unzOpen(archivePath.c_str());
  if (!archive) return Result::kCannotOpen;
  Result result = Result::kFailed;
  const std::string fresh = uniqueSibling(packageFolder, "new");
  std::error_code error;
  if (!allEntriesSafe(archive)) {
    result = Result::kRefused;
  } else if (fs::create_directory(fresh, error) && unpackAll(archive, fresh)) {
    // Swapped in whole: the old package goes aside, the new one takes its name, the old goes.
    const std::string old = uniqueSibling(packageFolder, "old");
    fs::rename(packageFolder, old, error);
    // On a first install there is no folder to move aside and the rename fails, yet the swap may
    // go on. If the folder is still there, it stays in place and the result is kFailed.
    if (!error || !fs::exists(packageFolder)) {
      error.clear();
      fs::rename(fresh, packageFolder, error);
      if (!error) {
        result = Result::kInstalled;
        fs::remove_all(old, error);
      } else {
        // Puts the old package back under its name, since the new one could not take it.
        fs::rename(old, packageFolder, error);
      }
    }
  }
  unzClose(archive);
  if (result != Result::kInstalled) fs::remove_all(fresh, error);
  return result;
}

}  // namespace qzbridge
