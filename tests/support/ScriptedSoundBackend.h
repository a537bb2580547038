#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "qzutil/AudioPlayer.h"
#include "qzutil/SoundBackend.h"

namespace dftest {

// A player that sounds nothing: it starts when its pool has room, ends when the test says so,
// and writes what the engine asked of it to the backend's journal.
class ScriptedAudioPlayer : public qzutil::AudioPlayer {
 public:
  bool initAudioPlayer(qzutil::SoundPool* pool, const std::string& file) override;
  void play() override;
  void pause() override;
  void resume() override;
  void stop() override;
  float getDuration() override { return duration; }
  void setVolume(float volume) override;
  void setStereoPosition(float position) override;
  void update() override;

  // The sound ends by itself: state 0 now, the finish sequence at the next queue pass.
  void finish();
  // The end as a platform player reports it: the state stays 1 until the queue runs.
  void reportEnd();

  float appliedVolume = 0.0f;
  float appliedPosition = 0.0f;
  float duration = 1.0f;
  int volumeCalls = 0;
  // Runs inside the engine's per-frame update.
  std::function<void(ScriptedAudioPlayer*)> onUpdate;
};

// The scripted backend behind both backend names while installed.
class ScriptedSoundBackend : public qzutil::SoundBackend {
 public:
  bool initSoundBackend() override { return true; }
  qzutil::AudioPlayer* allocateAudioPlayer(const std::string& pool, const std::string& file) override;
  qzutil::SoundPool* allocateSoundPool(const std::string& name, int maxStreams, qzutil::AudioType type, int sampleRate,
                                       int channels) override;
  qzutil::SoundResource* allocateSoundResource(const std::string& pool, const std::string& file) override;

  // Registers it under the music and the effects backend names; uninstall restores the build's.
  static void install();
  static void uninstall();

  // "play sfx_a", "stop sfx_a", "pause sfx_a", "resume sfx_a", in call order.
  static std::vector<std::string>& journal();
  // Files for which no resource is made (like ".m4a" music, which is read by its players).
  static std::set<std::string>& filesWithoutResource();
  // Seconds the players of a file report as their duration (others report 1 s).
  static std::map<std::string, float>& durations();
};

}  // namespace dftest
