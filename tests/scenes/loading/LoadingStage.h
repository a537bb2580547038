#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "UiStage.h"
#include "WritableDir.h"

namespace cocos2d {
class Scene;
}  // namespace cocos2d

namespace loadingtest {

// A headless stage with the built resource tree, the level file read, the always-present sheets
// loaded, and the profile written into a directory of the test's own.
class LoadingStage {
 public:
  // The stage's frame size; with offscreenGL it draws (see UiStage).
  explicit LoadingStage(float frameWidth = 480.0f, float frameHeight = 320.0f, bool offscreenGL = false);
  ~LoadingStage();

  dftest::UiStage& stage() { return *stage_; }
  dftest::LogCapture& logs() { return *logs_; }
  // Makes the scene the running one (no transition) and steps one frame so it has entered.
  void run(cocos2d::Scene* scene);
  cocos2d::Scene* running() const;
  // Frames stepped until the condition holds; -1 after limit frames.
  int framesUntil(const std::function<bool()>& done, int limit = 200);

 private:
  dftest::WritableDir writable_;
  std::unique_ptr<dftest::UiStage> stage_;
  std::unique_ptr<dftest::LogCapture> logs_;
};

}  // namespace loadingtest
