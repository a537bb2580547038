/*
 * Loads an input script and queues its events into a view when the director reaches their frames.
 * load reads the file and parse checks it into _entries; start hooks feed to the view, and feed
 * moves _next forward through the list. start also rewinds, so one loaded script can be replayed
 * again.
 */
#include "headless/InputReplayer.h"

#include <cerrno>
#include <cstring>
#include <sstream>

#include "base/Director.h"
#include "base/Log.h"
#include "headless/InputScript.h"
#include "platform/GLView.h"
#include "platform/WholeFile.h"

namespace cocos2d {

InputReplayer::~InputReplayer() { stop(); }

bool InputReplayer::load(const std::string& path) {
  std::string text;
  if (WholeFile::read(path, &text) != WholeFile::Result::Read) {
    log("InputReplayer: cannot read %s: %s", path.c_str(), std::strerror(errno));
    return false;
  }
  return parse(text);
}

bool InputReplayer::parse(const std::string& text) {
  // Results gather in locals and are swapped in at the end, so a refused script leaves the earlier
  // entries and seed in place.
  std::vector<Entry> entries;
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  uint64_t lastFrame = 0;
  std::optional<uint64_t> seed;
  while (std::getline(lines, line)) {
    ++lineNumber;
    if (input_script::isIgnorable(line)) {
      continue;
    }
    uint64_t lineSeed = 0;
    if (input_script::parseSeedLine(line, &lineSeed)) {
      if (seed || !entries.empty()) {
        log("InputReplayer: line %d refused: the seed comes once, before any input", lineNumber);
        return false;
      }
      seed = lineSeed;
      continue;
    }
    Entry entry;
    std::string error;
    if (!input_script::parseLine(line, &entry.frame, &entry.event, &error)) {
      log("InputReplayer: line %d refused: %s", lineNumber, error.c_str());
      return false;
    }
    // Several events may share a frame, but going back is refused because feed stops at the first
    // entry still ahead. Frames 5, 5, 9 pass; 5, 9, 7 fails at 7.
    if (entry.frame < lastFrame) {
      log("InputReplayer: line %d refused: frame %llu comes after frame %llu", lineNumber,
          static_cast<unsigned long long>(entry.frame), static_cast<unsigned long long>(lastFrame));
      return false;
    }
    lastFrame = entry.frame;
    entries.push_back(entry);
  }
  _entries.swap(entries);
  _seed = seed;
  _next = 0;
  return true;
}

bool InputReplayer::start(Director* director, GLView* view) {
  stop();
  if (!director || !view) {
    log("InputReplayer: nothing to replay into");
    return false;
  }
  _director = director;
  _view = view;
  _view->retain();
  _next = 0;
  _view->setDeviceInputMuted(true);
  _view->setInputFeed([this] { feed(); });
  return true;
}

void InputReplayer::stop() {
  if (!_view) {
    return;
  }
  _view->setInputFeed(nullptr);
  _view->setDeviceInputMuted(false);
  _view->release();
  _view = nullptr;
  _director = nullptr;
}

void InputReplayer::feed() {
  const uint64_t frame = _director->getTotalFrames();
  // Entries for frames already past are delivered too, so they cannot block the rest. At frame 10,
  // entries for 8, 10 and 12 queue the first two and leave the third.
  while (_next < _entries.size() && _entries[_next].frame <= frame) {
    _view->queueEvent(_entries[_next].event);
    ++_next;
  }
}

}  // namespace cocos2d
