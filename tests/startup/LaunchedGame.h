#pragma once

#include <memory>
#include <string>
#include <vector>

#include "controller/AppController.h"
#include "headless/HeadlessDriver.h"

namespace startuptest {

// One launch of the real start-up per test process, without GL: the controller, the game's
// application and a 480 x 320 (or given) headless view. The main loop runs a single frame and
// returns, so the tests can step on by hand.
struct LaunchedGame {
  // Steps in the order they began: the framework's, then "launch handler", "main loop",
  // "first frame starts the splash".
  std::vector<std::string> steps;
  std::unique_ptr<cocos2d::HeadlessDriver> driver;
  std::unique_ptr<dfplatform::AppController> controller;
  bool launched = false;
  int pauses = 0;
  int resumes = 0;

  static LaunchedGame& get();
};

}  // namespace startuptest
