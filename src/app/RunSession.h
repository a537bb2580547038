#pragma once

#include "app/CommandLine.h"
#include "headless/InputRecorder.h"
#include "headless/InputReplayer.h"
#include "headless/TraceHash.h"

namespace cocos2d {
class Director;
class GLView;
}  // namespace cocos2d

namespace dunefront {

// The diagnostic companions of one run that the command line asks for: the per-frame state
// hash, and input recording or replay. They must stop before the director goes.
class RunSession {
 public:
  RunSession(const CommandLine& options, cocos2d::Director* director, cocos2d::GLView* view);
  ~RunSession();
  RunSession(const RunSession&) = delete;
  RunSession& operator=(const RunSession&) = delete;

  // False (with a log line) when a file the command line names cannot be opened or read.
  bool start();
  void stop();

 private:
  const CommandLine& options_;
  cocos2d::Director* director_;
  cocos2d::GLView* view_;
  cocos2d::TraceHash trace_;
  cocos2d::InputRecorder recorder_;
  cocos2d::InputReplayer replayer_;
};

}  // namespace dunefront
