#pragma once

#include <string>
#include <utility>
#include <vector>

#include "2d/Scene.h"
#include "renderer/Texture2D.h"

namespace cocos2d {
class EventListenerCustom;
class Label;
class Sprite;
}  // namespace cocos2d

// The scenes between two parts of the game (start-up, into a match, back to the menus). Each
// advances its own numbered state once per frame, loading or dropping at most one sprite sheet
// per step, so the screen keeps drawing while the work goes on. The state machine starts only
// once the entering transition is over, and no pause overlay covers a loading screen.
class LoadingScene : public cocos2d::Scene {
 public:
  ~LoadingScene() override;
  using SheetEntry = std::pair<std::string, cocos2d::Texture2D::PixelFormat>;
  using SheetList = std::vector<SheetEntry>;

  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void update(float dt) override;

  // One sheet per call; true once the list is done (at once for an empty list).
  virtual bool doTextureLoading();
  virtual bool doTextureUnloading();
  virtual bool doMapTextureLoading();
  virtual bool doMapTextureUnloading();
  virtual void resizeScreen() = 0;

  int getState() const { return state_; }
  void setState(int state) { state_ = state; }
  virtual void updateLabel() {}
  virtual void initLoadingUi();

  // Shared by every loader of sheets: a cached texture is not decoded again, but its frames are
  // registered anew. False when the image cannot be read.
  static bool loadSheet(const SheetEntry& entry);
  // The sheet's frames go; its texture goes too unless something besides the cache holds it.
  static void unloadSheet(const SheetEntry& entry);

 protected:
  LoadingScene() = default;

  // The full-screen "LoadingScreen" picture, covering the window, centred, added and retained;
  // null with a log line when the frame is missing.
  cocos2d::Sprite* addLoadingScreenSprite(const char* owner);
  // The menu music, unless it already plays.
  static void playMenuMusic();

  cocos2d::Label* loadingLabel_ = nullptr;
  cocos2d::Sprite* backgroundSprite_ = nullptr;
  SheetList textureList_;
  int textureCursor_ = 0;
  SheetList textureUnloadList_;
  int textureUnloadCursor_ = 0;
  SheetList mapTextureList_;
  int mapTextureCursor_ = 0;
  SheetList mapTextureUnloadList_;
  int mapTextureUnloadCursor_ = 0;
  int state_ = 0;

 private:
  static bool loadStep(const SheetList& list, int* cursor);
  static bool unloadStep(const SheetList& list, int* cursor);
  void removeResizeListener();

  bool savedPauseOverlayIgnore_ = false;
  cocos2d::EventListenerCustom* resizeListener_ = nullptr;
};
