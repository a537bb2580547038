/*
 * Finds and reads resources inside registered zip archives and undoes the XOR scrambling of keyed
 * ones. The resource root has to be set before archives are added, since addArchive() builds their
 * paths from it. A lookup turns a plain name into "archive#entry" by way of the search paths, and
 * getContents() splits that form again to pick the archive, read the entry and decrypt it in
 * place. All of this state sits in one shared instance, made on first use.
 */
#include "qzutil/AssetLoader.h"

#include <cstdlib>

#include "base/Base64.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "qzinternal/QzFileUtils.h"
#include "qzutil/BufferAdapter.h"

namespace qzutil {
namespace {

const std::string kResourcesSuffix = "/resources/";

std::unique_ptr<AssetLoader>& ownedInstance() {
  static std::unique_ptr<AssetLoader> instance;
  return instance;
}

}  // namespace

AssetLoader* AssetLoader::getInstance() {
  auto& instance = ownedInstance();
  if (!instance) instance.reset(new AssetLoader());
  return instance.get();
}

void AssetLoader::setDefaultResourceRoot(const std::string& root) {
  // "/data/app/resources/" becomes "/data/app", while "/data/app/resources" has no final slash and
  // is kept as it is.
  if (root.size() >= kResourcesSuffix.size() &&
      root.compare(root.size() - kResourcesSuffix.size(), kResourcesSuffix.size(), kResourcesSuffix) == 0) {
    defaultResourceRoot_ = root.substr(0, root.size() - kResourcesSuffix.size());
    return;
  }
  defaultResourceRoot_ = root;
}

void AssetLoader::disableLoadingFromDefaultResourcePath() { qzinternal::disableFileUtilsDefaultResourcePath(); }

bool AssetLoader::addArchive(const std::string& name) { return addArchive(name, cocos2d::Data()); }

bool AssetLoader::addArchive(const std::string& name, const std::string& base64Key) {
  if (base64Key.empty()) return addArchive(name, cocos2d::Data());
  unsigned char* decoded = nullptr;
  const int length = cocos2d::base64Decode(reinterpret_cast<const unsigned char*>(base64Key.data()),
                                           static_cast<unsigned int>(base64Key.size()), &decoded);
  if (length <= 0 || !decoded) {
    // The decoder may have allocated a buffer even when it reports failure, so it is freed here;
    // free accepts null.
    std::free(decoded);
    cocos2d::log("Error: The key of archive %s is not valid Base64; the archive is not used", name.c_str());
    return false;
  }
  cocos2d::Data key;
  // Hands the decoded buffer to the Data object, which frees it from then on, so there is no free
  // on this path.
  key.fastSet(decoded, static_cast<size_t>(length));
  return addArchive(name, key);
}

bool AssetLoader::addArchive(const std::string& name, const cocos2d::Data& key) {
  if (defaultResourceRoot_.empty()) return false;
  const std::string full = qzinternal::engineFullPathForFilename(defaultResourceRoot_ + "/" + name);
  if (full.empty()) return false;
  auto zip = std::make_unique<cocos2d::ZipFile>(full);
  if (!zip->isOpen()) return false;
  // Reached only with an opened zip, so a failed attempt leaves an earlier registration untouched.
  // Adding the same full path again replaces both zip and key.
  Archive& archive = archives_[full];
  archive.zip = std::move(zip);
  archive.key = key;
  return true;
}

void AssetLoader::addSearchPath(const std::string& path, bool front) {
  searchPaths_.insert(front ? searchPaths_.begin() : searchPaths_.end(), path);
}

// The pointer leads into the map: it stays valid while other archives are added, but not after
// reset().
const AssetLoader::Archive* AssetLoader::findArchive(const std::string& archivePath) const {
  auto found = archives_.find(archivePath);
  return found == archives_.end() ? nullptr : &found->second;
}

std::string AssetLoader::findInArchives(const std::string& entry) const {
  // The map is sorted by full path, so when two archives hold the same entry the lower path wins,
  // not the one added first.
  for (const auto& [archivePath, archive] : archives_) {
    if (archive.zip->fileExists(entry)) return archivePath + "#" + entry;
  }
  return std::string();
}

std::string AssetLoader::toFullPath(const std::string& path) const {
  if (archives_.empty()) return std::string();
  if (path.empty()) return path;
  const size_t hash = path.find('#');
  if (hash != std::string::npos) {
    const Archive* archive = findArchive(path.substr(0, hash));
    // A name that already has a "#" is only checked, never looked up along the search paths.
    return archive && archive->zip->fileExists(path.substr(hash + 1)) ? path : std::string();
  }
  for (const std::string& searchPath : searchPaths_) {
    // Adds the slash only where it is missing: "img" and "img/" both turn "a.png" into
    // "img/a.png".
    const bool slashed = !searchPath.empty() && searchPath.back() == '/';
    const std::string found = findInArchives(searchPath + (slashed ? "" : "/") + path);
    if (!found.empty()) return found;
  }
  // The bare name comes last, so a match under any search path takes precedence.
  return findInArchives(path);
}

AssetLoader::Status AssetLoader::getContents(const std::string& path, cocos2d::ResizableBuffer* buffer) const {
  if (path.empty() || archives_.empty() || !buffer) return kNotFoundHere;
  std::string full = path;
  if (!isArchivePath(full)) {
    full = toFullPath(path);
    if (full.empty()) return kNotFoundHere;
  }
  const size_t hash = full.find('#');
  const Archive* archive = findArchive(full.substr(0, hash));
  // An explicit "archive#entry" with an unknown archive ends as kUnreadable, whereas a plain name
  // that no archive holds has already returned kNotFoundHere.
  if (!archive) return kUnreadable;
  BufferAdapter adapter(buffer);
  if (!archive->zip->getFileData(full.substr(hash + 1), &adapter)) return kUnreadable;
  // The length comes from the adapter that received the entry, since ResizableBuffer is not asked
  // for one here.
  if (!archive->key.isNull()) decrypt(buffer, adapter.size(), archive->key);
  return kOk;
}

void AssetLoader::decrypt(cocos2d::ResizableBuffer* buffer, unsigned long length, const cocos2d::Data& key) {
  if (!buffer || key.isNull() || length == 0) return;
  auto* bytes = static_cast<unsigned char*>(buffer->buffer());
  if (!bytes) return;
  const unsigned char* k = key.getBytes();
  const size_t keyLength = key.getSize();
  // The key index wraps: with a 3-byte key, byte 4 uses key byte 1. XOR is its own inverse, so
  // running this twice with the same key scrambles the bytes again.
  for (unsigned long i = 0; i < length; ++i) bytes[i] ^= k[i % keyLength];
}

// Does not undo disableLoadingFromDefaultResourcePath(), which acts outside this object.
void AssetLoader::reset() {
  archives_.clear();
  defaultResourceRoot_.clear();
  searchPaths_.clear();
}

}  // namespace qzutil
