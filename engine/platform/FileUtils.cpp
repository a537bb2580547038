/*
 * Turns resource names into full paths and loads or saves whole files. A read goes from
 * getContents() through fullPathForFilename() and resolve(), which tries each search path with
 * each resolution folder, to readWholeFile(); the string, data and property-list readers are built
 * on that path. Hits are kept in a mutex-guarded cache, so whatever changes the search lists must
 * purge it. Writers skip the search and pass their full path straight to AtomicFile. The list
 * given by the caller is kept apart from the expanded one, so that the expansion can be redone
 * when the root changes.
 */
#include "platform/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "base/Log.h"
#include "platform/AtomicFile.h"
#include "platform/FileUtilsLinux.h"
#include "platform/Plist.h"

namespace cocos2d {

namespace {

// Larger than any asset the game ships by two orders of magnitude, small enough that a
// corrupt size or a wrong path (a disk image, /dev/zero) cannot exhaust memory.
constexpr size_t kDefaultMaxFileSize = 256u * 1024u * 1024u;

// Owns the installed instance; a function-local static is ready whenever the first caller arrives.
std::unique_ptr<FileUtils>& installed() {
  static std::unique_ptr<FileUtils> instance;
  return instance;
}

// An empty string stays empty: adding a slash would turn "no root" or "the folder itself" into the
// filesystem root.
std::string withTrailingSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

const char* describe(FileUtils::Status status) {
  switch (status) {
    case FileUtils::Status::OK:
      return "ok";
    case FileUtils::Status::NotExists:
      return "no such file";
    case FileUtils::Status::OpenFailed:
      return "cannot open it";
    case FileUtils::Status::ReadFailed:
      return "reading failed";
    case FileUtils::Status::NotInitialized:
      return "not initialised";
    case FileUtils::Status::TooLarge:
      return "too large";
    case FileUtils::Status::ObtainSizeFailed:
      return "cannot get its size";
  }
  // Reached only by a value outside the enumerators, which the switch covers in full.
  return "unknown error";
}

// Closes the descriptor on every return path of readWholeFile(). Copying is deleted because two
// owners would close the same descriptor twice.
class FdCloser {
 public:
  explicit FdCloser(int fd) : fd_(fd) {}
  ~FdCloser() {
    if (fd_ >= 0) ::close(fd_);
  }
  FdCloser(const FdCloser&) = delete;
  FdCloser& operator=(const FdCloser&) = delete;

 private:
  int fd_;
};

}  // namespace

// Static, so the setting outlives destroyInstance() and applies to a delegate as well.
std::atomic<bool> FileUtils::popupNotify_{true};

FileUtils* FileUtils::getInstance() {
  auto& instance = installed();
  if (!instance) {
    // The instance is installed only after init() succeeds, so a failed start leaves nothing
    // behind and the next call tries again.
    auto created = std::make_unique<FileUtilsLinux>();
    if (!created->init()) {
      log("FileUtils: the platform file utilities failed to initialise");
      return nullptr;
    }
    instance = std::move(created);
  }
  return instance.get();
}

void FileUtils::destroyInstance() { installed().reset(); }

void FileUtils::setDelegate(FileUtils* delegate) { installed().reset(delegate); }

void FileUtils::setPopupNotify(bool notify) { popupNotify_ = notify; }

bool FileUtils::isPopupNotify() { return popupNotify_; }

FileUtils::FileUtils() : maxFileSize_(kDefaultMaxFileSize) {}

FileUtils::~FileUtils() = default;

// Resets the search lists to the root alone and the single resolution "". A subclass must set
// defaultResRootPath_ before calling this, or the root is missing from the search list.
bool FileUtils::init() {
  searchPathArray_.clear();
  originalSearchPaths_.clear();
  if (!defaultResRootPath_.empty()) searchPathArray_.push_back(defaultResRootPath_);
  searchResolutionsOrderArray_.assign(1, "");
  purgeCachedEntries();
  return true;
}

void FileUtils::purgeCachedEntries() {
  std::lock_guard<std::mutex> lock(cacheMutex_);
  fullPathCache_.clear();
}

std::string FileUtils::getStringFromFile(const std::string& filename) {
  std::string text;
  // On failure a fresh empty string is returned, so a partly filled buffer never reaches the
  // caller.
  if (getContents(filename, &text) != Status::OK) return std::string();
  return text;
}

Data FileUtils::getDataFromFile(const std::string& filename) {
  Data data;
  if (getContents(filename, &data) != Status::OK) return Data();
  return data;
}

unsigned char* FileUtils::getFileData(const std::string& filename, const char* /*mode*/, ssize_t* size) {
  Data data = getDataFromFile(filename);
  size_t length = 0;
  // takeBuffer() hands the allocation over, so the bytes outlive the local Data.
  unsigned char* bytes = data.takeBuffer(&length);
  if (size) *size = bytes ? static_cast<ssize_t>(length) : 0;
  return bytes;
}

FileUtils::Status FileUtils::getContents(const std::string& filename, ResizableBuffer* buffer) {
  if (filename.empty() || buffer == nullptr) return Status::NotExists;
  const std::string fullPath = fullPathForFilename(filename);
  // The default fullPathForFilename() has already given the missing-file notice, so nothing is
  // logged a second time here.
  if (fullPath.empty()) return Status::NotExists;
  const Status status = readWholeFile(fullPath, buffer);
  // A missing file is the notice callers may silence; any other failure is always reported.
  if (status != Status::OK && (status != Status::NotExists || isPopupNotify())) {
    log("FileUtils: cannot read %s: %s", fullPath.c_str(), describe(status));
  }
  return status;
}

// Touches no shared state, so the texture loader may call it from its own thread.
FileUtils::Status FileUtils::readWholeFile(const std::string& fullPath, ResizableBuffer* buffer) const {
  // Non-blocking so that a named pipe in place of a resource cannot stall the program.
  const int fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  // ENOTDIR means that a parent in the path is not a directory, so the file cannot exist either;
  // both cases count as missing and can be silenced.
  if (fd < 0) return (errno == ENOENT || errno == ENOTDIR) ? Status::NotExists : Status::OpenFailed;
  FdCloser closer(fd);

  struct stat info {};
  // Asks the open descriptor, not the path, so the type and size belong to the very file that is
  // read, even if the path is replaced meanwhile.
  if (::fstat(fd, &info) != 0) return Status::ObtainSizeFailed;
  if (S_ISDIR(info.st_mode)) return Status::ReadFailed;
  if (!S_ISREG(info.st_mode)) return Status::OpenFailed;
  if (info.st_size < 0) return Status::ObtainSizeFailed;
  const size_t size = static_cast<size_t>(info.st_size);
  // Tested before the resize, so an oversized file costs no memory. A file of exactly the limit is
  // accepted.
  if (size > maxFileSize_) return Status::TooLarge;

  // Done before the empty-file return, so that a reused buffer does not keep its earlier contents.
  buffer->resize(size);
  if (size == 0) return Status::OK;
  auto* bytes = static_cast<unsigned char*>(buffer->buffer());
  if (bytes == nullptr) return Status::ReadFailed;
  size_t done = 0;
  // read() may deliver less than asked, so the loop goes on until the measured size is reached.
  // Bytes appended to the file after fstat are not read.
  while (done < size) {
    const ssize_t n = ::read(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Status::ReadFailed;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  // The file shrank between fstat and read: hand over what is there.
  if (done < size) buffer->resize(done);
  return Status::OK;
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
  if (filename.empty()) return std::string();
  // Returned without checking that the file exists; a missing one shows up only when it is opened.
  if (isAbsolutePath(filename)) return filename;
  const std::string found = resolve(filename);
  if (found.empty() && isPopupNotify()) {
    log("FileUtils: no file found for %s in any search path", filename.c_str());
  }
  return found;
}

std::string FileUtils::resolve(const std::string& filename) const {
  {
    // The lock covers the cache only, not the file checks below. Two threads may then look up the
    // same name at once, and the later one simply stores its own result.
    std::lock_guard<std::mutex> lock(cacheMutex_);
    const auto cached = fullPathCache_.find(filename);
    if (cached != fullPathCache_.end()) return cached->second;
  }
  // The search path outranks the resolution. With paths A/, B/ and resolutions hd/, "" the order
  // is A/hd/, A/, B/hd/, B/, so a plain file in A/ wins over an hd one in B/.
  for (const std::string& searchPath : searchPathArray_) {
    for (const std::string& resolution : searchResolutionsOrderArray_) {
      const std::string candidate = candidatePath(filename, resolution, searchPath);
      if (isFileExistInternal(candidate)) {
        std::lock_guard<std::mutex> lock(cacheMutex_);
        fullPathCache_[filename] = candidate;
        return candidate;
      }
    }
  }
  // Misses are not cached, so a file created later is found without a purge.
  return std::string();
}

// The resolution goes just before the base name: "ui/button.png" with "hd/" and "/res/" gives
// "/res/ui/hd/button.png". Both folder arguments must be empty or end in a slash, since none is
// added here.
std::string FileUtils::candidatePath(const std::string& filename, const std::string& resolution,
                                     const std::string& searchPath) const {
  const size_t slash = filename.find_last_of('/');
  if (slash == std::string::npos) return searchPath + resolution + filename;
  return searchPath + filename.substr(0, slash + 1) + resolution + filename.substr(slash + 1);
}

std::string FileUtils::fullPathFromRelativeFile(const std::string& filename, const std::string& relativeFile) {
  if (isAbsolutePath(filename)) return filename;
  // "ui/menu.plist" and "a.png" give "ui/a.png"; a relativeFile without a slash contributes
  // nothing. The result is not checked on disk.
  const size_t slash = relativeFile.find_last_of('/');
  return relativeFile.substr(0, slash == std::string::npos ? 0 : slash + 1) + filename;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& searchPaths) {
  purgeCachedEntries();
  // Keeps the entries as given, before the root is prefixed, for addSearchPath() and
  // setDefaultResourceRootPath() to start from.
  originalSearchPaths_ = searchPaths;
  searchPathArray_.clear();
  bool hasRoot = false;
  for (const std::string& entry : searchPaths) {
    // With the root "/res/", the list {"mods", "/opt/x"} becomes "/res/mods/", "/opt/x/", "/res/".
    // An empty entry becomes the root itself, which places it explicitly and stops it from being
    // appended.
    std::string path = isAbsolutePath(entry) ? entry : defaultResRootPath_ + entry;
    path = withTrailingSlash(path);
    if (path == defaultResRootPath_) hasRoot = true;
    searchPathArray_.push_back(path);
  }
  if (!hasRoot && !defaultResRootPath_.empty()) searchPathArray_.push_back(defaultResRootPath_);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
  // Starts from the original list, not the expanded one. Otherwise the appended root would count
  // as a caller's entry, and a path added at the back would be searched after it.
  std::vector<std::string> paths = originalSearchPaths_;
  if (front) {
    paths.insert(paths.begin(), path);
  } else {
    paths.push_back(path);
  }
  setSearchPaths(paths);
}

void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& resolutions) {
  purgeCachedEntries();
  searchResolutionsOrderArray_.clear();
  bool hasEmpty = false;
  for (const std::string& resolution : resolutions) {
    if (resolution.empty()) hasEmpty = true;
    searchResolutionsOrderArray_.push_back(withTrailingSlash(resolution));
  }
  // The empty resolution is added last if the caller left it out, so files outside any resolution
  // folder are still found.
  if (!hasEmpty) searchResolutionsOrderArray_.push_back("");
}

void FileUtils::addSearchResolutionsOrder(const std::string& order, bool front) {
  std::vector<std::string> resolutions = searchResolutionsOrderArray_;
  if (front) {
    resolutions.insert(resolutions.begin(), order);
  } else {
    // Inserts before the last entry, so a final "" keeps its place as the fallback: {"hd/", ""}
    // plus "sd" gives {"hd/", "sd/", ""}. The list is never empty after init().
    resolutions.insert(resolutions.end() - 1, order);
  }
  setSearchResolutionsOrder(resolutions);
}

void FileUtils::setDefaultResourceRootPath(const std::string& path) {
  const std::string root = withTrailingSlash(path);
  if (root == defaultResRootPath_) return;
  defaultResRootPath_ = root;
  // Expands the original entries again: when the root moves from "/a/" to "/b/", "mods" moves from
  // "/a/mods/" to "/b/mods/". The call also purges paths cached under the old root.
  setSearchPaths(originalSearchPaths_);
}

void FileUtils::setWritablePath(const std::string& writablePath) { writablePath_ = withTrailingSlash(writablePath); }

bool FileUtils::isFileExist(const std::string& filename) const {
  if (filename.empty()) return false;
  if (isAbsolutePath(filename)) return isFileExistInternal(filename);
  // Goes to resolve() directly, so a probe gives no missing-file notice, though a hit is still
  // cached.
  return !resolve(filename).empty();
}

bool FileUtils::isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

bool FileUtils::isFileExistInternal(const std::string& fullPath) const {
  // stat follows symbolic links, so a link to a regular file counts as one.
  struct stat info {};
  return ::stat(fullPath.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FileUtils::isDirectoryExistInternal(const std::string& dirPath) const {
  struct stat info {};
  return ::stat(dirPath.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool FileUtils::isDirectoryExist(const std::string& dirPath) const {
  if (dirPath.empty()) return false;
  if (isAbsolutePath(dirPath)) return isDirectoryExistInternal(dirPath);
  // Directories are looked up in the search paths alone, without resolution folders or the cache.
  for (const std::string& searchPath : searchPathArray_) {
    if (isDirectoryExistInternal(searchPath + dirPath)) return true;
  }
  return false;
}

bool FileUtils::createDirectory(const std::string& dirPath) {
  if (dirPath.empty()) return false;
  std::string path = withTrailingSlash(dirPath);
  // Starts at index 1 to skip a leading slash. "/a/b" was given a trailing slash, so the prefixes
  // are "/a" and then "/a/b", each parent before its child.
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    const std::string prefix = path.substr(0, slash);
    if (::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) {
      log("FileUtils: cannot create directory %s: %s", prefix.c_str(), std::strerror(errno));
      return false;
    }
  }
  // EEXIST is also reported when a regular file has the name, so only this check confirms that a
  // directory is there.
  return isDirectoryExistInternal(path);
}

bool FileUtils::removeFile(const std::string& filepath) {
  if (::unlink(filepath.c_str()) != 0) return false;
  std::lock_guard<std::mutex> lock(cacheMutex_);
  // The cache is keyed by requested name, and several names may lead to one path, so entries are
  // matched by value.
  for (auto it = fullPathCache_.begin(); it != fullPathCache_.end();) {
    it = it->second == filepath ? fullPathCache_.erase(it) : std::next(it);
  }
  return true;
}

bool FileUtils::renameFile(const std::string& oldFullPath, const std::string& newFullPath) {
  if (::rename(oldFullPath.c_str(), newFullPath.c_str()) != 0) {
    log("FileUtils: cannot rename %s to %s: %s", oldFullPath.c_str(), newFullPath.c_str(), std::strerror(errno));
    return false;
  }
  // Renaming a directory changes every path below it, and a new file may now come first in the
  // search, so the whole cache goes.
  purgeCachedEntries();
  return true;
}

long FileUtils::getFileSize(const std::string& filepath) {
  // Uses resolve(), so asking for the size of a missing file logs nothing.
  const std::string fullPath = isAbsolutePath(filepath) ? filepath : resolve(filepath);
  struct stat info {};
  if (fullPath.empty() || ::stat(fullPath.c_str(), &info) != 0) return -1;
  return static_cast<long>(info.st_size);
}

std::string FileUtils::getSuitableFOpen(const std::string& filenameUtf8) const { return filenameUtf8; }

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) {
  // Resolved here first so that the messages can name the full path; getContents() then returns an
  // absolute path unchanged.
  const std::string fullPath = fullPathForFilename(filename);
  std::string text;
  if (fullPath.empty() || getContents(fullPath, &text) != Status::OK) return ValueMap();
  Value root;
  if (!Plist::read(text.data(), text.size(), &root, fullPath)) return ValueMap();
  if (root.getType() != Value::Type::MAP) {
    log("Plist: %s does not hold a dictionary", fullPath.c_str());
    return ValueMap();
  }
  return std::move(root.asValueMap());
}

ValueMap FileUtils::getValueMapFromData(const char* data, int size) {
  Value root;
  // The sign is tested before the cast, because a negative int would become an enormous size_t.
  if (size <= 0 || !Plist::read(data, static_cast<size_t>(size), &root, "plist data")) return ValueMap();
  if (root.getType() != Value::Type::MAP) {
    log("Plist: plist data does not hold a dictionary");
    return ValueMap();
  }
  return std::move(root.asValueMap());
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) {
  const std::string fullPath = fullPathForFilename(filename);
  std::string text;
  if (fullPath.empty() || getContents(fullPath, &text) != Status::OK) return ValueVector();
  Value root;
  if (!Plist::read(text.data(), text.size(), &root, fullPath)) return ValueVector();
  if (root.getType() != Value::Type::VECTOR) {
    log("Plist: %s does not hold an array", fullPath.c_str());
    return ValueVector();
  }
  return std::move(root.asValueVector());
}

bool FileUtils::writeToFile(const ValueMap& dict, const std::string& fullPath) {
  return writeValueMapToFile(dict, fullPath);
}

bool FileUtils::writeValueMapToFile(const ValueMap& dict, const std::string& fullPath) {
  // The whole text is built in memory before the target is touched. The path is used as given,
  // with no search.
  return AtomicFile::write(fullPath, Plist::write(Value(dict)));
}

bool FileUtils::writeValueVectorToFile(const ValueVector& vecData, const std::string& fullPath) {
  return AtomicFile::write(fullPath, Plist::write(Value(vecData)));
}

bool FileUtils::writeStringToFile(const std::string& dataStr, const std::string& fullPath) {
  return AtomicFile::write(fullPath, dataStr);
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath) {
  // Data of size 0 writes an empty file, as AtomicFile accepts even a null pointer when the size
  // is 0.
  return AtomicFile::write(fullPath, data.getBytes(), data.getSize());
}

}  // namespace cocos2d
