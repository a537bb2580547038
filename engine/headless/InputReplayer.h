#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/InputEvent.h"

namespace cocos2d {

class Director;
class GLView;

// Feeds recorded input back into a view at the frames it was recorded in, and mutes the
// device's own pointer and key input meanwhile, so the run repeats the recorded one.
class InputReplayer {
 public:
  struct Entry {
    uint64_t frame = 0;
    InputEvent event;
  };

  InputReplayer() = default;
  ~InputReplayer();
  InputReplayer(const InputReplayer&) = delete;
  InputReplayer& operator=(const InputReplayer&) = delete;

  // Refuses (log line, nothing loaded) a file that is missing or has any bad line.
  bool load(const std::string& path);
  bool parse(const std::string& text);

  bool start(Director* director, GLView* view);
  void stop();

  const std::vector<Entry>& entries() const { return _entries; }
  // The seed the recording ran with, when it stored one.
  std::optional<uint64_t> seed() const { return _seed; }
  bool isFinished() const { return _next >= _entries.size(); }
  uint64_t getLastFrame() const { return _entries.empty() ? 0 : _entries.back().frame; }

 private:
  void feed();

  std::vector<Entry> _entries;
  size_t _next = 0;
  std::optional<uint64_t> _seed;
  Director* _director = nullptr;
  GLView* _view = nullptr;
};

}  // namespace cocos2d
