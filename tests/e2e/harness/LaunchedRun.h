#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "base/EventKeyboard.h"
#include "math/Vec2.h"

namespace cocos2d {
class GLViewSDL;
class HeadlessDriver;
class Node;
}  // namespace cocos2d

namespace dfplatform {
class AppController;
}

namespace dunefront {
class RunSession;
}

namespace e2e {

struct LaunchOptions {
  int width = 480;
  int height = 320;
  uint64_t seed = 1;
  // The player's data directory (made when missing); a fresh one is a new player's profile.
  std::string dataDir;
  // Where the run writes what it received, in the recorder's text form; empty for none.
  std::string recordPath;
  // A recording the run plays back instead of the test's own input; empty for none.
  std::string replayPath;
  // The real renderer offscreen, so frames can be captured; off, a view with no GL context at
  // all (the ground bake is skipped), which the sanitizer builds can run.
  bool gl = false;
  // A level the splash loads instead of the menu, as the executable's --level does.
  std::optional<int> level;
};

// The real program started in this process as its headless run starts it: controller,
// application, view, fixed step, seeded generators and the run's recorder or replayer; the test
// steps it and gives input as a person would, at frame pixels worked out from what is on screen.
// One launch per process: the director and the services it starts are the process's.
class LaunchedRun {
 public:
  // The executable's own fixed step, written so that it reads back as the same float.
  static constexpr float kStep = 1.0f / 60.0f;
  static constexpr const char* kStepText = "0.016666668";

  explicit LaunchedRun(const LaunchOptions& options);
  ~LaunchedRun();
  LaunchedRun(const LaunchedRun&) = delete;
  LaunchedRun& operator=(const LaunchedRun&) = delete;

  bool launched() const { return launched_ && driver_ != nullptr; }
  cocos2d::HeadlessDriver& driver() { return *driver_; }
  uint64_t frames() const;

  void step(int frames = 1);
  void seconds(float s);
  // Frames stepped until the condition holds; false after limit frames.
  bool stepUntil(const std::function<bool()>& done, int limit);

  // A finger's tap on the middle of the node, then one frame.
  void tap(const cocos2d::Node* node);
  // A tap on a point of the world (GL space, y up), then one frame.
  void tapWorld(const cocos2d::Vec2& world);
  // A tap on the middle of a tile of the running match's map, then half a second.
  void tapTile(int x, int y);
  void key(cocos2d::EventKeyboard::KeyCode code);
  // Whether the middle of a tile of the running match is in the frame, clear of its edges, where
  // a finger can reach it.
  bool tileOnScreen(int x, int y) const;
  // The frame pixel under a world point, y down.
  cocos2d::Vec2 frameOf(const cocos2d::Vec2& world) const;

  // The last drawn frame as a PNG; false without GL.
  bool capture(const std::string& path) const;

  // As the executable ends its run: the recording is complete, the services stop; the view and
  // its context end with the process.
  void finish();

 private:
  LaunchOptions launch_;
  dunefront::CommandLine options_;
  std::unique_ptr<dfplatform::AppController> controller_;
  std::unique_ptr<cocos2d::HeadlessDriver> driver_;
  std::unique_ptr<dunefront::RunSession> session_;
  cocos2d::GLViewSDL* view_ = nullptr;
  bool launched_ = false;
  bool finished_ = false;
};

}  // namespace e2e
