/*
 * Supplies the Linux locations behind FileUtils: where resources are read from and where the
 * program may write. Each root comes from an override set by the program or, failing that, from a
 * default based on the executable's location or the environment. The overrides are process-wide,
 * guarded by one mutex, and may be set before an instance exists.
 */
#include "platform/FileUtilsLinux.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>

#include "base/Log.h"

namespace cocos2d {

namespace {

std::mutex rootsMutex;
std::string resourceRootOverride;
std::string writableRootOverride;

std::string withTrailingSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

// The engine takes any path that does not start with "/" for a resource name, so a directory
// given relative to the working directory is made absolute once, where it enters.
std::string absoluteDirectory(const std::string& dir) {
  if (dir.empty() || dir[0] == '/') return dir;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(dir, error);
  // From "/opt/game/bin", "../res" becomes "/opt/game/res". If the working directory cannot be
  // read, the text is kept as given.
  return error ? dir : absolute.lexically_normal().string();
}

std::string executableDirectory() {
  char buffer[PATH_MAX];
  // readlink adds no terminating zero, so the string is built from the returned length.
  // "/opt/game/bin/app" gives "/opt/game/bin/", slash included.
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (n <= 0) return "./";
  const std::string path(buffer, static_cast<size_t>(n));
  return path.substr(0, path.find_last_of('/') + 1);
}

std::string homeDirectory() {
  const char* home = std::getenv("HOME");
  // HOME wins when it is set and not empty, then the user database entry, then /tmp.
  if (home && *home) return home;
  const passwd* entry = ::getpwuid(::getuid());
  return (entry && entry->pw_dir) ? entry->pw_dir : "/tmp";
}

std::string defaultWritableRoot() {
  const char* dataDir = std::getenv("DUNEFRONT_DATA_DIR");
  if (dataDir && *dataDir) return absoluteDirectory(dataDir);
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as its standard requires.
  if (xdg && *xdg == '/') return std::string(xdg) + "/dunefront/";
  return homeDirectory() + "/.local/share/dunefront/";
}

// Makes one directory per slash, so the path must end in "/" or its last part is not created;
// getWritablePath() adds the slash first.
bool makeDirectories(const std::string& path) {
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    if (::mkdir(path.substr(0, slash).c_str(), 0777) != 0 && errno != EEXIST) return false;
  }
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

FileUtilsLinux::FileUtilsLinux() = default;

FileUtilsLinux::~FileUtilsLinux() = default;

bool FileUtilsLinux::init() {
  // Must come before the base init(), which copies the root into the search list.
  defaultResRootPath_ = getResourceRoot();
  return FileUtils::init();
}

void FileUtilsLinux::setResourceRoot(const std::string& dir) {
  {
    std::lock_guard<std::mutex> lock(rootsMutex);
    resourceRootOverride = withTrailingSlash(absoluteDirectory(dir));
  }
  if (FileUtils* live = FileUtils::getInstance()) live->setDefaultResourceRootPath(getResourceRoot());
}

std::string FileUtilsLinux::getResourceRoot() {
  std::lock_guard<std::mutex> lock(rootsMutex);
  if (!resourceRootOverride.empty()) return resourceRootOverride;
  return executableDirectory() + "../res/";
}

void FileUtilsLinux::setWritableRoot(const std::string& dir) {
  std::lock_guard<std::mutex> lock(rootsMutex);
  // No live instance needs telling, because getWritablePath() reads the override on each call.
  writableRootOverride = withTrailingSlash(absoluteDirectory(dir));
}

std::string FileUtilsLinux::getWritablePath() const {
  std::string path;
  // A path set on the instance wins over the process-wide override, which wins over the
  // environment's default.
  if (!writablePath_.empty()) {
    path = writablePath_;
  } else {
    std::lock_guard<std::mutex> lock(rootsMutex);
    path = writableRootOverride.empty() ? defaultWritableRoot() : writableRootOverride;
  }
  path = withTrailingSlash(path);
  if (!makeDirectories(path)) {
    // Asked for on every save: say it once per directory, not once per file.
    static std::set<std::string> reported;
    // Saved before the lock, the set and the log can change errno.
    const int error = errno;
    std::lock_guard<std::mutex> lock(rootsMutex);
    if (reported.insert(path).second)
      log("FileUtils: cannot create the data directory %s: %s", path.c_str(), std::strerror(error));
  }
  return path;
}

}  // namespace cocos2d
