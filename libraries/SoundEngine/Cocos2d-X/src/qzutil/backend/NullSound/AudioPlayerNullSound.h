#pragma once

#include "qzutil/AudioPlayer.h"

namespace qzutil {

// A player that never sounds; its state stays 0.
class AudioPlayerNullSound : public AudioPlayer {
 public:
  AudioPlayerNullSound() = default;

  void play() override {}
  void pause() override {}
  void resume() override {}
  void stop() override {}
};

}  // namespace qzutil
