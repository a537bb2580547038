#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "renderer/Texture2D.h"

namespace cocos2d {
class LayerColor;
}
class Spinner;

// Loads a list of sprite sheets one after the other without holding up the frame loop: each
// image is decoded on the engine's texture thread, its frames are registered when it arrives
// (on the main thread), and the completion function runs after the last. While it works it can
// dim the running scene and show a spinner, from half a second on, so a quick load never
// flashes. One load at a time: a request while busy is dropped.
//
//   BackgroundLoader::sharedInstance()->loadTextures(
//       {{"gfx/hud_Menu", cocos2d::Texture2D::PixelFormat::RGBA4444}}, [] { showMenu(); }, true);
class BackgroundLoader : public cocos2d::Ref {
 public:
  using Sheets = std::vector<std::pair<std::string, cocos2d::Texture2D::PixelFormat>>;

  static BackgroundLoader* sharedInstance();
  static void purgeInstance();

  bool init();
  // Sheet names are paths without the extension.
  void loadTextures(Sheets sheets, std::function<void()> completion, bool showOverlay);
  void doTextureLoading();
  void loadedTexture(cocos2d::Texture2D* texture);
  void loadingFinished();

  bool isBusy() const { return busy_; }
  cocos2d::LayerColor* getDimmingLayer() const { return dimming_; }
  Spinner* getSpinner() const { return spinner_; }

 private:
  BackgroundLoader() = default;
  ~BackgroundLoader() override;

  Sheets sheets_;
  unsigned currentIndex_ = 0;
  std::function<void()> completion_;
  cocos2d::LayerColor* dimming_ = nullptr;
  Spinner* spinner_ = nullptr;
  bool busy_ = false;
};
