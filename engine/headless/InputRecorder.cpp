/*
 * Observes a view's input and writes each event as one input_script line, stamped with the
 * director's total frame count. start writes the header and the optional seed before it
 * subscribes, so they precede any event; stop unsubscribes and closes the file, and may be called
 * repeatedly.
 */
#include "headless/InputRecorder.h"

#include "base/Director.h"
#include "base/Log.h"
#include "headless/InputScript.h"
#include "platform/GLView.h"

namespace cocos2d {

InputRecorder::~InputRecorder() { stop(); }

bool InputRecorder::start(Director* director, GLView* view, const std::string& path, std::optional<uint64_t> seed) {
  // Ends a running recording first, so its file and view reference are not lost when the fields
  // are overwritten.
  stop();
  if (!director || !view) {
    log("InputRecorder: nothing to record from");
    return false;
  }
  _file = std::fopen(path.c_str(), "w");
  if (!_file) {
    log("InputRecorder: cannot write %s", path.c_str());
    return false;
  }
  std::fprintf(_file, "%s\n", input_script::HEADER);
  if (seed) std::fprintf(_file, "%s\n", input_script::formatSeedLine(*seed).c_str());
  std::fflush(_file);
  _director = director;
  _view = view;
  _view->retain();
  _count = 0;
  _view->setInputObserver([this](const InputEvent& event) { record(event); });
  return true;
}

void InputRecorder::stop() {
  // The observer goes before the file closes, because record() uses _file and _director unchecked.
  if (_view) {
    _view->setInputObserver(nullptr);
    _view->release();
    _view = nullptr;
  }
  _director = nullptr;
  if (_file) {
    std::fclose(_file);
    _file = nullptr;
  }
}

void InputRecorder::record(const InputEvent& event) {
  const std::string line = input_script::formatLine(_director->getTotalFrames(), event);
  std::fprintf(_file, "%s\n", line.c_str());
  std::fflush(_file);
  ++_count;
}

}  // namespace cocos2d
