/*
 * Combines the engine's file lookup for loading with direct POSIX calls for creating, copying,
 * moving, listing and deleting. Loading goes through a resizable adapter into a DataBuffer, while
 * copying reads the source itself and hands the bytes to an atomic write. Both listings share one
 * directory scan, and recursive deletion is built on them. Paths are passed through the engine's
 * conversion before most system calls, but the listings open the directory name as given.
 */
#include "plindor/io/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/AtomicFile.h"
#include "platform/FileUtils.h"
#include "plindor/io/DataBufferAdapter.h"
#include "qzutil/StrUtil.h"

namespace plindor {

namespace {

std::string converted(const std::string& path) { return cocos2d::FileUtils::getInstance()->getSuitableFOpen(path); }

// Restores the engine's missing-file notice however the load ends.
class QuietMissingFiles {
 public:
  // The flag is global to the engine, so the earlier value is saved rather than assumed to be
  // true.
  QuietMissingFiles() : previous_(cocos2d::FileUtils::isPopupNotify()) { cocos2d::FileUtils::setPopupNotify(false); }
  ~QuietMissingFiles() { cocos2d::FileUtils::setPopupNotify(previous_); }
  QuietMissingFiles(const QuietMissingFiles&) = delete;
  QuietMissingFiles& operator=(const QuietMissingFiles&) = delete;

 private:
  bool previous_;
};

// stat follows links, so a link to a directory counts as one here.
bool isDirectory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Only a regular file counts: a directory or a pipe in its place is refused, not copied as empty.
bool readRegularFile(const std::string& path, std::string* bytes) {
  // Without O_NONBLOCK, opening a pipe that has no writer would hang before the type check could
  // refuse it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info {};
  // Checking the open descriptor ties the answer to the very file that is read, even if the path
  // is replaced meanwhile.
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  char chunk[64 * 1024];
  while (ok) {
    const ssize_t n = ::read(fd, chunk, sizeof(chunk));
    // A read interrupted by a signal is retried; otherwise 0 means the end of the file and a
    // negative result fails the copy.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    bytes->append(chunk, static_cast<size_t>(n));
  }
  ::close(fd);
  return ok;
}

enum class EntryKind { RegularFile, Directory };

// Links and special files are of neither kind, so they never show up in a listing.
bool entryIs(const std::string& fullPath, const dirent* entry, EntryKind kind) {
  unsigned char type = entry->d_type;
  // Some file systems do not report the type in the entry. lstat does not follow links, so a link
  // stays excluded on this route too.
  if (type == DT_UNKNOWN) {
    struct stat info {};
    if (::lstat(fullPath.c_str(), &info) != 0) return false;
    if (S_ISREG(info.st_mode)) type = DT_REG;
    if (S_ISDIR(info.st_mode)) type = DT_DIR;
  }
  return kind == EntryKind::RegularFile ? type == DT_REG : type == DT_DIR;
}

std::vector<std::string> listEntries(const std::string& directory, EntryKind kind) {
  std::vector<std::string> paths;
  DIR* dir = ::opendir(directory.c_str());
  if (!dir) return paths;
  const std::string prefix = qzutil::StrUtil::endsWith(directory, "/") ? directory : directory + "/";
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    const std::string fullPath = prefix + name;
    if (entryIs(fullPath, entry, kind)) paths.push_back(fullPath);
  }
  ::closedir(dir);
  return paths;
}

}  // namespace

DataBuffer FileUtils::loadFile(const std::string& path) {
  QuietMissingFiles quiet;
  cocos2d::FileUtils* engine = cocos2d::FileUtils::getInstance();
  DataBuffer buffer;
  if (engine->fullPathForFilename(path).empty()) return buffer;
  cocos2d::ResizableBufferAdapter<DataBuffer> adapter(&buffer);
  // Drops whatever a failed read left in the buffer, so callers never see partial contents.
  if (engine->getContents(path, &adapter) != cocos2d::FileUtils::Status::OK) buffer = nullptr;
  return buffer;
}

bool FileUtils::createDirectory(const std::string& path) {
  // For "/a/b/c" the prefixes are "", "/a" and "/a/b": the empty one is skipped and "c" is never
  // created.
  for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    const std::string prefix = path.substr(0, slash);
    if (prefix.empty() || prefix == "/" || prefix == "~") continue;
    const std::string target = converted(prefix);
    // EEXIST alone is not enough, since a plain file may hold the name.
    if (::mkdir(target.c_str(), 0775) != 0 && !(errno == EEXIST && isDirectory(target))) return false;
  }
  return true;
}

bool FileUtils::copyFile(const std::string& from, const std::string& to) {
  // Compares the spelling only, before conversion.
  if (from == to) return false;
  std::string bytes;
  if (!readRegularFile(converted(from), &bytes)) return false;
  return cocos2d::AtomicFile::write(converted(to), bytes);
}

bool FileUtils::moveFile(const std::string& from, const std::string& to) {
  // rename replaces an existing destination file, and fails between different file systems.
  return std::rename(converted(from).c_str(), converted(to).c_str()) == 0;
}

bool FileUtils::moveDirectory(const std::string& from, const std::string& to) { return moveFile(from, to); }

bool FileUtils::deleteFile(const std::string& path) { return ::unlink(converted(path).c_str()) == 0; }

bool FileUtils::deleteDirectory(const std::string& path) {
  // Each listing is complete before its entries are removed, so no directory changes while it is
  // being scanned. Single failures are ignored here because whatever remains makes the final rmdir
  // fail. Links are not listed, so the recursion does not follow them out of the tree.
  for (const std::string& file : listFiles(path)) deleteFile(file);
  for (const std::string& directory : listDirectories(path)) deleteDirectory(directory);
  return ::rmdir(converted(path).c_str()) == 0;
}

std::vector<std::string> FileUtils::listFiles(const std::string& directory) {
  return listEntries(directory, EntryKind::RegularFile);
}

std::vector<std::string> FileUtils::listDirectories(const std::string& directory) {
  return listEntries(directory, EntryKind::Directory);
}

}  // namespace plindor
