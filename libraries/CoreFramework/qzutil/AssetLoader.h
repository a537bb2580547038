#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Data.h"
#include "base/ResizableBuffer.h"
#include "platform/ZipFile.h"

namespace qzutil {

// Serves resources out of zip archives ahead of the plain files. An entry is named by the
// archive's full path, "#" and the entry name; entries of a keyed archive are scrambled by a
// repeating XOR key that restarts with every entry.
class AssetLoader {
 public:
  // getContents results, with the engine file utilities' meaning.
  enum Status { kOk = 0, kNotFoundHere = 1, kUnreadable = 2 };

  struct Archive {
    std::unique_ptr<cocos2d::ZipFile> zip;
    cocos2d::Data key;
  };

  static AssetLoader* getInstance();

  // A root ending in "/resources/" loses that ending.
  void setDefaultResourceRoot(const std::string& root);
  const std::string& getDefaultResourceRoot() const { return defaultResourceRoot_; }
  void disableLoadingFromDefaultResourcePath();

  bool addArchive(const std::string& name);
  // The key arrives as Base64 text from the build's configuration; text that does not decode
  // is refused rather than serving still-scrambled bytes.
  bool addArchive(const std::string& name, const std::string& base64Key);
  bool addArchive(const std::string& name, const cocos2d::Data& key);

  void setSearchPaths(const std::vector<std::string>& paths) { searchPaths_ = paths; }
  void addSearchPath(const std::string& path, bool front);
  const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

  // "archive#entry" for a name an archive holds, else "".
  std::string toFullPath(const std::string& path) const;
  bool isArchivePath(const std::string& path) const { return path.find('#') != std::string::npos; }
  const Archive* findArchive(const std::string& archivePath) const;
  bool isFileExist(const std::string& path) const { return !toFullPath(path).empty(); }
  bool hasArchives() const { return !archives_.empty(); }

  Status getContents(const std::string& path, cocos2d::ResizableBuffer* buffer) const;

  static void decrypt(cocos2d::ResizableBuffer* buffer, unsigned long length, const cocos2d::Data& key);

  // Forgets every archive, the root and the search paths (tests start from a clean loader).
  void reset();

 private:
  AssetLoader() = default;
  std::string findInArchives(const std::string& entry) const;

  std::map<std::string, Archive> archives_;
  std::string defaultResourceRoot_;
  std::vector<std::string> searchPaths_;
};

}  // namespace qzutil
