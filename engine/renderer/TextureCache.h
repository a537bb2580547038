#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "base/Ref.h"
#include "math/Rect.h"

namespace cocos2d {

class Image;
class Texture2D;

// Textures by resolved full path. The cache holds exactly one reference to
// each texture it creates.
//
// Async loads decode on one worker thread; the upload and the callback run
// on the main thread in update(), which the scheduler calls each frame once
// the first async request has armed it. To stay deterministic, update() waits
// for every request made before it, so a callback arrives in the first
// update after its request, never "when the thread happens to finish".
//
// A page loaded from P.png that has a region list P.regions beside it (see
// ImageRegions.h) also hands out the images packed into it: sprites and
// digit labels made from such an image's name draw that part of the page,
// so they batch with the page's frames instead of switching textures.
class TextureCache : public Ref {
 public:
  static TextureCache* getInstance();
  static void destroyInstance();

  TextureCache();
  ~TextureCache() override;

  // Null (with a log line) when the file is missing or not an image.
  Texture2D* addImage(const std::string& path);
  // Adds an already decoded image under key.
  Texture2D* addImage(Image* image, const std::string& key);
  void addImageAsync(const std::string& path, const std::function<void(Texture2D*)>& callback);
  // Drops the callback of pending requests for path (the texture is still cached).
  void unbindImageAsync(const std::string& path);
  void unbindAllImageAsync();

  // Accepts the full path or the name that was given to addImage.
  Texture2D* getTextureForKey(const std::string& key) const;
  // The loaded page that holds the image `name` and the image's rect in the
  // page's pixels (y down); false when no loaded page holds it. addImage(name)
  // still answers with the image's own file.
  bool getImageRegion(const std::string& name, Texture2D** page, Rect* rectInPixels) const;
  size_t getImageRegionCount() const { return _regions.size(); }
  void removeTexture(Texture2D* texture);
  void removeTextureForKey(const std::string& key);
  void removeAllTextures();
  // Releases every texture that nobody but the cache holds.
  void removeUnusedTextures();

  // Delivers finished async loads. Called once per frame by the scheduler.
  void update(float dt);

  size_t getTextureCount() const { return _textures.size(); }
  size_t getPendingAsyncCount() const;
  std::string getCachedTextureInfo() const;

 private:
  struct AsyncRequest;

  struct PageRegion {
    Texture2D* page = nullptr;
    Rect rect;
  };

  std::string fullPathFor(const std::string& path) const;
  void addRegionsOfPage(const std::string& pageFullPath, Texture2D* page);
  void forgetRegionsOf(const Texture2D* page);
  void workerLoop();
  void ensureWorker();
  void ensureScheduled();

  std::unordered_map<std::string, Texture2D*> _textures;
  // Not owning: a page's regions go when the cache lets the page go.
  std::map<std::string, PageRegion> _regions;

  mutable std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _done;
  std::deque<std::shared_ptr<AsyncRequest>> _todo;
  std::deque<std::shared_ptr<AsyncRequest>> _requests;  // main thread only, in request order
  std::thread _worker;
  bool _stopping = false;
  bool _scheduled = false;
};

}  // namespace cocos2d
