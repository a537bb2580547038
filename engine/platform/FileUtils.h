#pragma once

#include <sys/types.h>

#include <atomic>
#include <mutex>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "base/Data.h"
#include "base/ResizableBuffer.h"
#include "base/Value.h"

namespace cocos2d {

// Finds resource files through an ordered list of search paths and reads and writes whole
// files. One instance serves the program; a game may install its own subclass with
// setDelegate. Name resolution and the search lists belong to the main thread; reading a
// file by its full path is safe from any thread.
class FileUtils {
 public:
  enum class Status {
    OK = 0,
    NotExists = 1,
    OpenFailed = 2,
    ReadFailed = 3,
    NotInitialized = 4,
    TooLarge = 5,
    ObtainSizeFailed = 6,
  };

  // The installed instance, creating the platform's default one on first use.
  static FileUtils* getInstance();
  // Deletes the installed instance; the next getInstance creates a fresh one.
  static void destroyInstance();
  // Installs `delegate` (which may be null) and takes ownership of it; the previous
  // instance is deleted.
  static void setDelegate(FileUtils* delegate);

  // The missing-file notice: one log line per file that cannot be found. Callers that probe
  // for optional files switch it off around the probe.
  static void setPopupNotify(bool notify);
  static bool isPopupNotify();

  virtual ~FileUtils();
  virtual bool init();

  void purgeCachedEntries();

  std::string getStringFromFile(const std::string& filename);
  Data getDataFromFile(const std::string& filename);
  // A malloc'd copy of the file the caller frees, or null (size 0) when it cannot be read or
  // is empty. The mode is accepted for compatibility: every read is binary.
  unsigned char* getFileData(const std::string& filename, const char* mode, ssize_t* size);

  template <typename T, typename = std::enable_if_t<!std::is_base_of_v<ResizableBuffer, T>>>
  Status getContents(const std::string& filename, T* buffer) {
    ResizableBufferAdapter<T> adapter(buffer);
    return getContents(filename, &adapter);
  }
  virtual Status getContents(const std::string& filename, ResizableBuffer* buffer);

  // The full path of a resource, or "" (with the missing-file notice) when none of the
  // search paths holds it. Absolute paths are returned unchanged.
  virtual std::string fullPathForFilename(const std::string& filename) const;
  // The full path of `filename` in the directory of `relativeFile`, unless it is absolute.
  virtual std::string fullPathFromRelativeFile(const std::string& filename, const std::string& relativeFile);

  // Relative entries are taken from the default resource root, which is searched last
  // when the list does not name it.
  virtual void setSearchPaths(const std::vector<std::string>& searchPaths);
  void addSearchPath(const std::string& path, bool front = false);
  const std::vector<std::string>& getSearchPaths() const { return searchPathArray_; }

  // Subfolders tried inside each search path, in order, between a name's folder and its
  // base name ("" is the folder itself).
  void setSearchResolutionsOrder(const std::vector<std::string>& resolutions);
  void addSearchResolutionsOrder(const std::string& order, bool front = false);
  const std::vector<std::string>& getSearchResolutionsOrder() const { return searchResolutionsOrderArray_; }

  void setDefaultResourceRootPath(const std::string& path);
  const std::string& getDefaultResourceRootPath() const { return defaultResRootPath_; }

  // Where the program may write; ends with "/" and exists when this returns.
  virtual std::string getWritablePath() const = 0;
  virtual void setWritablePath(const std::string& writablePath);

  virtual bool isFileExist(const std::string& filename) const;
  virtual bool isAbsolutePath(const std::string& path) const;
  virtual bool isDirectoryExist(const std::string& dirPath) const;
  // Creates the directory and its missing parents.
  virtual bool createDirectory(const std::string& dirPath);
  virtual bool removeFile(const std::string& filepath);
  virtual bool renameFile(const std::string& oldFullPath, const std::string& newFullPath);
  // The size in bytes, or -1 when the file cannot be found.
  virtual long getFileSize(const std::string& filepath);
  // The form of a path the C file functions accept (the same text on this platform).
  virtual std::string getSuitableFOpen(const std::string& filenameUtf8) const;

  // Property lists. A file that is missing or malformed gives an empty container and a log line.
  ValueMap getValueMapFromFile(const std::string& filename);
  ValueMap getValueMapFromData(const char* data, int size);
  ValueVector getValueVectorFromFile(const std::string& filename);

  // Writers replace the file at a full path atomically; false (with a log line) on failure.
  bool writeToFile(const ValueMap& dict, const std::string& fullPath);
  bool writeValueMapToFile(const ValueMap& dict, const std::string& fullPath);
  bool writeValueVectorToFile(const ValueVector& vecData, const std::string& fullPath);
  bool writeStringToFile(const std::string& dataStr, const std::string& fullPath);
  bool writeDataToFile(const Data& data, const std::string& fullPath);

  // Files larger than this are refused with Status::TooLarge instead of being loaded.
  void setMaxFileSize(size_t bytes) { maxFileSize_ = bytes; }
  size_t getMaxFileSize() const { return maxFileSize_; }

 protected:
  FileUtils();

  // Whether a regular file exists at a full path.
  virtual bool isFileExistInternal(const std::string& fullPath) const;
  virtual bool isDirectoryExistInternal(const std::string& dirPath) const;
  // The first existing candidate over every search path and resolution, or "".
  std::string resolve(const std::string& filename) const;
  std::string candidatePath(const std::string& filename, const std::string& resolution,
                            const std::string& searchPath) const;

  // The root every relative search path starts from; a subclass may empty it to search
  // only the explicit paths.
  std::string defaultResRootPath_;
  std::string writablePath_;

 private:
  Status readWholeFile(const std::string& fullPath, ResizableBuffer* buffer) const;

  std::vector<std::string> originalSearchPaths_;
  std::vector<std::string> searchPathArray_;
  std::vector<std::string> searchResolutionsOrderArray_;
  std::atomic<size_t> maxFileSize_;
  mutable std::mutex cacheMutex_;
  mutable std::unordered_map<std::string, std::string> fullPathCache_;

  static std::atomic<bool> popupNotify_;
};

}  // namespace cocos2d
