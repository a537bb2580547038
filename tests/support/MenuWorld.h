#pragma once

// The real game's menus on a UI stage, as the walking tests start them: a data directory of the
// test's own, a fresh profile, the levels and the menus' shared data as the application fills
// them before its first scene, and every log line kept. The end takes it all down again.
#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "MenuRoad.h"
#include "UiStage.h"
#include "WritableDir.h"

namespace cocos2d {
class Node;
class Scene;
}  // namespace cocos2d

namespace dftest {

class MenuWorld {
 public:
  struct Options {
    float width = 480.0f;
    float height = 320.0f;
    // The English texts set up before the menus' data, and let go at the end.
    bool english = false;
    // Drawn through an offscreen GL context, where this machine has one.
    bool offscreenGL = false;
    // A data directory the caller keeps (one a later process starts on) in place of a fresh one.
    std::string keptDataDir;
  };

  explicit MenuWorld(const Options& options);
  ~MenuWorld();
  MenuWorld(const MenuWorld&) = delete;
  MenuWorld& operator=(const MenuWorld&) = delete;

  UiStage* stage() { return stage_.get(); }
  // A tap on the middle of the node, then one frame; none without a node.
  void tap(const cocos2d::Node* node);
  MenuHands hands();
  // Frames stepped until the running scene is an S; the scene, or null after the limit.
  template <class S>
  S* waitFor(int frames) {
    stage_->driver().runUntil([] { return dynamic_cast<S*>(runningScene()) != nullptr; }, frames);
    return dynamic_cast<S*>(runningScene());
  }
  const std::string& dataPath() const { return writable_->path(); }
  // The log lines that read as a fault (an error, something missing, failed or impossible, a
  // frame not found), but those holding one of the expected fragments.
  std::vector<std::string> failureLines(const std::vector<std::string>& expected = {}) const;

 private:
  static cocos2d::Scene* runningScene();

  std::unique_ptr<WritableDir> writable_;
  bool english_;
  std::unique_ptr<UiStage> stage_;
  std::unique_ptr<LogCapture> logs_;
};

}  // namespace dftest
