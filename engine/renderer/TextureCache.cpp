/*
 * Loads images into textures once per full path and hands out the cached pointer afterwards. A
 * synchronous load decodes on the spot; an asynchronous one is decoded by a worker thread, and
 * update then builds the texture and runs the callback on the main thread. The mutex covers the
 * hand-over between the threads, while _textures, _regions and _requests are used only on the main
 * thread. The cache owns one reference per entry. Regions point at their page without retaining
 * it, so they must go before the page does.
 */
#include "renderer/TextureCache.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <vector>

#include "base/Director.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "platform/FileUtils.h"
#include "platform/Image.h"
#include "platform/WholeFile.h"
#include "renderer/ImageRegions.h"
#include "renderer/Texture2D.h"

namespace cocos2d {

namespace {
TextureCache* g_instance = nullptr;
// Schedule and unschedule must use the same key, or the destructor would leave a callback to a
// dead object.
const char* const kUpdateKey = "TextureCache::update";
// A region list is a few lines per packed image; anything near this is not one.
constexpr size_t kMaxRegionListBytes = 1 << 20;

// Replaces the extension: "ui/hero.png" gives "ui/hero.regions". A dot in a directory name is no
// extension, so "ui.v2/hero" gives "ui.v2/hero.regions".
std::string regionListBeside(const std::string& pageFullPath) {
  const size_t dot = pageFullPath.find_last_of('.');
  const size_t slash = pageFullPath.find_last_of('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return pageFullPath + ".regions";
  return pageFullPath.substr(0, dot) + ".regions";
}
}  // namespace

// One async load. The worker owns `image` until it sets `decoded`; after that
// only the main thread touches the request.
struct TextureCache::AsyncRequest {
  // Empty when the file was not found; update then answers with a null texture.
  std::string fullPath;
  std::function<void(Texture2D*)> callback;
  // Holds one reference, released by update or, for requests still pending, by the destructor.
  // Null after decoding means failure or that no decode was needed.
  Image* image = nullptr;
  // Set under the mutex by the worker, or directly for a request that never enters _todo.
  bool decoded = false;
  // Suppresses the callback only; the image is still decoded and its texture cached.
  bool cancelled = false;
};

TextureCache* TextureCache::getInstance() {
  if (!g_instance) g_instance = new TextureCache();
  return g_instance;
}

// Drops the singleton's reference; the next getInstance call builds a new, empty cache.
void TextureCache::destroyInstance() {
  if (g_instance) g_instance->release();
  g_instance = nullptr;
}

TextureCache::TextureCache() = default;

// The order matters. The flag is set under the lock so the worker cannot miss the wake-up, and the
// join comes before the requests are touched because the worker may still be writing to one.
// Pending callbacks are not run.
TextureCache::~TextureCache() {
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _stopping = true;
  }
  _wake.notify_all();
  if (_worker.joinable()) _worker.join();
  for (auto& request : _requests) {
    if (request->image) request->image->release();
  }
  if (_scheduled) Director::getInstance()->getScheduler()->unschedule(kUpdateKey, this);
  for (auto& entry : _textures) entry.second->release();
}

std::string TextureCache::fullPathFor(const std::string& path) const {
  return FileUtils::getInstance()->fullPathForFilename(path);
}

// Keyed by full path, so different spellings that resolve to one file share a texture. The
// returned pointer belongs to the cache: a caller that needs it beyond a removal must retain it.
Texture2D* TextureCache::addImage(const std::string& path) {
  if (path.empty()) return nullptr;
  const std::string fullPath = fullPathFor(path);
  if (fullPath.empty()) {
    log("TextureCache: image not found: %s", path.c_str());
    return nullptr;
  }
  auto it = _textures.find(fullPath);
  if (it != _textures.end()) return it->second;

  auto* image = new Image();
  const bool decoded = image->initWithImageFile(fullPath);
  Texture2D* texture = decoded ? addImage(image, fullPath) : nullptr;
  // The texture has taken what it needs from the pixels, so the decoded image can go whether or
  // not loading succeeded.
  image->release();
  if (!decoded) log("TextureCache: cannot decode image %s", path.c_str());
  if (texture) addRegionsOfPage(fullPath, texture);
  return texture;
}

// Runs only when a texture is newly created, so a cache hit does not read the list again.
void TextureCache::addRegionsOfPage(const std::string& pageFullPath, Texture2D* page) {
  std::string text;
  const std::string listPath = regionListBeside(pageFullPath);
  // Most images are no page: a missing list is the normal case and says nothing.
  if (WholeFile::read(listPath, &text, kMaxRegionListBytes) != WholeFile::Result::Read) return;
  // The page size in pixels goes to the parser along with the text, and the resulting rectangles
  // are in pixels too, not points.
  const Size pixels = page->getContentSizeInPixels();
  for (const ImageRegion& region :
       parseImageRegions(text, static_cast<int>(pixels.width), static_cast<int>(pixels.height), listPath)) {
    const Rect rect(static_cast<float>(region.x), static_cast<float>(region.y), static_cast<float>(region.width),
                    static_cast<float>(region.height));
    // An image packed into two pages keeps the page loaded first, like a sprite frame.
    _regions.emplace(region.name, PageRegion{page, rect});
  }
}

// Call this before releasing the page, otherwise getImageRegion could return a dangling pointer.
void TextureCache::forgetRegionsOf(const Texture2D* page) {
  for (auto it = _regions.begin(); it != _regions.end();) {
    it = it->second.page == page ? _regions.erase(it) : std::next(it);
  }
}

// On false both outputs stay untouched; either may be null if the caller does not need it.
bool TextureCache::getImageRegion(const std::string& name, Texture2D** page, Rect* rectInPixels) const {
  const auto it = _regions.find(name);
  if (it == _regions.end()) return false;
  if (page) *page = it->second.page;
  if (rectInPixels) *rectInPixels = it->second.rect;
  return true;
}

// An existing entry wins: its texture is returned and the given image is ignored.
Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
  if (!image || key.empty()) return nullptr;
  auto it = _textures.find(key);
  if (it != _textures.end()) return it->second;
  auto* texture = new Texture2D();
  if (!texture->initWithImage(image)) {
    texture->release();
    return nullptr;
  }
  // The reference from new becomes the cache's own, so no retain is needed.
  _textures.emplace(key, texture);
  return texture;
}

// Tries the key as given first, because textures added from an Image can have keys that are not
// paths, and only then resolves it as a file name.
Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
  auto it = _textures.find(key);
  if (it != _textures.end()) return it->second;
  const std::string fullPath = fullPathFor(key);
  if (fullPath.empty()) return nullptr;
  it = _textures.find(fullPath);
  return it == _textures.end() ? nullptr : it->second;
}

// Entries are found by value, so the whole map is scanned. erase returns the next iterator, which
// is why only the other branch advances.
void TextureCache::removeTexture(Texture2D* texture) {
  if (!texture) return;
  for (auto it = _textures.begin(); it != _textures.end();) {
    if (it->second == texture) {
      forgetRegionsOf(it->second);
      it->second->release();
      it = _textures.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::removeTextureForKey(const std::string& key) {
  auto it = _textures.find(key);
  if (it == _textures.end()) it = _textures.find(fullPathFor(key));
  if (it == _textures.end()) return;
  forgetRegionsOf(it->second);
  it->second->release();
  _textures.erase(it);
}

// Drops the cache's references only; textures retained elsewhere live on but are no longer found
// here.
void TextureCache::removeAllTextures() {
  _regions.clear();
  for (auto& entry : _textures) entry.second->release();
  _textures.clear();
}

void TextureCache::removeUnusedTextures() {
  for (auto it = _textures.begin(); it != _textures.end();) {
    // A count of 1 means the cache is the sole owner.
    if (it->second->getReferenceCount() == 1) {
      forgetRegionsOf(it->second);
      it->second->release();
      it = _textures.erase(it);
    } else {
      ++it;
    }
  }
}

std::string TextureCache::getCachedTextureInfo() const {
  std::ostringstream out;
  size_t total = 0;
  for (const auto& entry : _textures) {
    const Texture2D* t = entry.second;
    total += t->getByteSize();
    out << "\"" << entry.first << "\" rc=" << t->getReferenceCount() << " " << t->getPixelsWide() << "x"
        << t->getPixelsHigh() << " " << Texture2D::getStringForFormat(t->getPixelFormat()) << " "
        << t->getByteSize() / 1024 << " KB\n";
  }
  // The total is divided once, so it can exceed the sum of the rounded lines: two textures of 1536
  // bytes print 1 KB each but 3 KB together.
  out << "TextureCache: " << _textures.size() << " textures, " << total / 1024 << " KB\n";
  return out.str();
}

// Each request joins _requests, which fixes the callback order; only those that need decoding also
// go to _todo for the worker.
void TextureCache::addImageAsync(const std::string& path, const std::function<void(Texture2D*)>& callback) {
  auto request = std::make_shared<AsyncRequest>();
  request->fullPath = fullPathFor(path);
  request->callback = callback;
  // Already cached or missing: still answer in a later frame, as a real load would.
  const bool needsDecode = !request->fullPath.empty() && _textures.find(request->fullPath) == _textures.end();
  if (request->fullPath.empty()) log("TextureCache: image not found: %s", path.c_str());
  _requests.push_back(request);
  ensureScheduled();
  if (!needsDecode) {
    // No lock is needed, as the worker never sees this request.
    request->decoded = true;
    return;
  }
  ensureWorker();
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _todo.push_back(request);
  }
  _wake.notify_one();
}

// Also compares the raw path, so a caller may pass a full path that no longer resolves.
void TextureCache::unbindImageAsync(const std::string& path) {
  const std::string fullPath = fullPathFor(path);
  for (auto& request : _requests) {
    if (request->fullPath == fullPath || request->fullPath == path) request->cancelled = true;
  }
}

void TextureCache::unbindAllImageAsync() {
  for (auto& request : _requests) request->cancelled = true;
}

// Cancelled requests count too, until update takes them.
size_t TextureCache::getPendingAsyncCount() const { return _requests.size(); }

// The thread starts with the first image to decode and stays joinable until the destructor joins
// it.
void TextureCache::ensureWorker() {
  if (!_worker.joinable()) _worker = std::thread([this] { workerLoop(); });
}

// Scheduled once and kept until destruction; with no requests, update returns at once.
void TextureCache::ensureScheduled() {
  if (_scheduled) return;
  _scheduled = true;
  Director::getInstance()->getScheduler()->schedule([this](float dt) { update(dt); }, this, 0.0f, false, kUpdateKey);
}

void TextureCache::workerLoop() {
  for (;;) {
    std::shared_ptr<AsyncRequest> request;
    {
      std::unique_lock<std::mutex> lock(_mutex);
      _wake.wait(lock, [this] { return _stopping || !_todo.empty(); });
      // Tested before the queue, so shutdown drops waiting work instead of finishing it.
      if (_stopping) return;
      request = _todo.front();
      _todo.pop_front();
    }
    // Plain file reading: FileUtils is main-thread only. A directory or pipe in the image's
    // place is refused here rather than throwing out of the thread.
    std::string bytes;
    // Reading and decoding happen outside the lock, so the main thread can keep queuing meanwhile.
    const bool read = WholeFile::read(request->fullPath, &bytes) == WholeFile::Result::Read;
    auto* image = new Image();
    if (!read || bytes.empty() ||
        !image->initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()),
                                  static_cast<ssize_t>(bytes.size()))) {
      image->release();
      image = nullptr;
    }
    {
      // Image and flag change under one lock, so when update sees decoded it also sees the
      // finished image.
      std::lock_guard<std::mutex> lock(_mutex);
      request->image = image;
      request->decoded = true;
    }
    _done.notify_all();
  }
}

// Blocks the main thread until the whole batch is decoded, then answers in the order of the
// requests.
void TextureCache::update(float) {
  if (_requests.empty()) return;
  // Take the requests of earlier frames only; callbacks may queue new ones.
  std::deque<std::shared_ptr<AsyncRequest>> ready;
  // Swapping leaves _requests empty, so a callback that calls addImageAsync does not alter the
  // list being walked.
  ready.swap(_requests);
  {
    std::unique_lock<std::mutex> lock(_mutex);
    _done.wait(lock,
               [&ready] { return std::all_of(ready.begin(), ready.end(), [](const auto& r) { return r->decoded; }); });
  }
  for (auto& request : ready) {
    Texture2D* texture = nullptr;
    if (!request->fullPath.empty()) {
      // Looks again because the texture may have arrived since the request was made: two requests
      // for one uncached file are both decoded, and the second then reuses the first one's
      // texture.
      auto it = _textures.find(request->fullPath);
      if (it != _textures.end())
        texture = it->second;
      else if (request->image && (texture = addImage(request->image, request->fullPath)) != nullptr)
        addRegionsOfPage(request->fullPath, texture);
      else if (!request->image)
        log("TextureCache: cannot decode image %s", request->fullPath.c_str());
    }
    if (request->image) {
      request->image->release();
      request->image = nullptr;
    }
    // The callback also runs after a failure, with a null texture, so callers must check for it.
    if (!request->cancelled && request->callback) request->callback(texture);
  }
}

}  // namespace cocos2d
