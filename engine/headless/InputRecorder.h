#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace cocos2d {

class Director;
class GLView;
struct InputEvent;

// Writes every input event the view delivers, with the number of the frame that received it,
// in the text form of input_script. The file is flushed line by line, so a crash keeps what
// led up to it.
//
//   InputRecorder recorder;                            // --record FILE
//   recorder.start(director, director->getOpenGLView(), path);
//   InputReplayer replayer;                            // --replay FILE
//   replayer.load(path) && replayer.start(director, director->getOpenGLView());
class InputRecorder {
 public:
  InputRecorder() = default;
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // False (with a log line) when the file cannot be created. The run's seed, when given, is
  // written first so a replay can draw the same random numbers without being told it.
  bool start(Director* director, GLView* view, const std::string& path, std::optional<uint64_t> seed = {});
  void stop();
  size_t getRecordedCount() const { return _count; }

 private:
  void record(const InputEvent& event);

  Director* _director = nullptr;
  GLView* _view = nullptr;
  std::FILE* _file = nullptr;
  size_t _count = 0;
};

}  // namespace cocos2d
