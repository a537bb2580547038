#pragma once

#include <string>
#include <vector>

#include "qzutil/AudioType.h"

namespace velmora {

// One pool of the sound engine and the sound names registered in it, in registration order.
struct SoundPoolSpec {
  std::string pool;
  int maxStreams;
  qzutil::AudioType type;
  int sampleRate;
  int channels;
  std::vector<std::string> names;
  // The names are the in-game music rotation: each one also gets a kept track player.
  bool inGameTracks = false;
};

// The pools of each stage of the game, in allocation order.
namespace SoundStages {

// "globalMusic", "globalSounds", "menuButtons": present for the whole run.
const std::vector<SoundPoolSpec>& global();
// "menuSounds", "menuMusic": present while the menus run.
const std::vector<SoundPoolSpec>& menu();
// "gameSounds", "menuJingle", "gameMusic": present while a match runs.
const std::vector<SoundPoolSpec>& game();

// The frame-by-frame loader: one step per frame, in order.
struct LoadStep {
  // ALLOCATE_POOL also registers the pool's names; ALLOCATE_TRACKS makes a track player of
  // each of its names without registering them.
  enum Kind { NOTHING, ALLOCATE_POOL, REGISTER_NAME, ALLOCATE_TRACKS };
  Kind kind;
  // The pool every kind but NOTHING works on.
  const SoundPoolSpec* pool;
  // The name REGISTER_NAME registers.
  std::string name;
};
const std::vector<LoadStep>& loaderSteps();

}  // namespace SoundStages

}  // namespace velmora
