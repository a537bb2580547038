#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "base/Ref.h"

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

  std::string fullPathFor(const std::string& path) const;
  void workerLoop();
  void ensureWorker();
  void ensureScheduled();

  std::unordered_map<std::string, Texture2D*> _textures;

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
