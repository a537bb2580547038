#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace cocos2d {

class Director;

// 64-bit FNV-1a over the exact bits of what it is fed.
class StateHasher {
 public:
  void addBytes(const void* data, size_t size);
  void add(float value);
  void add(int64_t value);
  void add(uint64_t value);
  void add(int value) { add(static_cast<int64_t>(value)); }
  void add(unsigned int value) { add(static_cast<uint64_t>(value)); }
  void add(bool value) { add(static_cast<int64_t>(value ? 1 : 0)); }
  void add(const std::string& value);
  uint64_t value() const { return _hash; }

 private:
  uint64_t _hash = 14695981039346656037ull;
};

// The determinism trace: after every frame, one hash of the whole engine state that play
// depends on — every node's transform and visible state in draw order, every running action's
// progress and every scheduler timer. Two runs that hash alike frame by frame behaved alike.
//
// Written as text, one line per frame: "<frame> <16 hex digits>".
//
//   TraceHash trace;                                   // --trace-hash FILE
//   trace.setExtraState([](StateHasher& h) { h.add(rng.state()); });
//   trace.start(Director::getInstance(), path);
//   ... frames ...
//   trace.stop();                                      // before the director goes
class TraceHash {
 public:
  using ExtraState = std::function<void(StateHasher&)>;

  TraceHash() = default;
  ~TraceHash();
  TraceHash(const TraceHash&) = delete;
  TraceHash& operator=(const TraceHash&) = delete;

  // The hash of the director's state right now.
  static uint64_t compute(Director* director, const ExtraState& extra = nullptr);

  // Starts hashing at the end of every frame of the director; with a path, also writes the
  // lines there. False (with a log line) when the file cannot be created.
  bool start(Director* director, const std::string& path = std::string());
  void stop();

  // Something the engine does not know about that play depends on (the game's random generator).
  void setExtraState(ExtraState extra) { _extra = std::move(extra); }

  const std::vector<uint64_t>& hashes() const { return _hashes; }

 private:
  void onFrameEnd();

  Director* _director = nullptr;
  int _hookId = 0;
  std::FILE* _file = nullptr;
  ExtraState _extra;
  std::vector<uint64_t> _hashes;
};

}  // namespace cocos2d
