#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ScriptedSoundBackend.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "plindor/audio/BackgroundAudioController.h"
#include "qzutil/Framework.h"
#include "qzutil/SoundEngine.h"

namespace plindortest {

// A controller over the scripted sound backend on a stepped clock of 1/64 s a frame (exact in
// binary, so times add up without drift), with a music pool of eight streams.
class MusicTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 64.0f;
  static constexpr const char* kPool = "music";

  void SetUp() override {
    driver_ = std::make_unique<cocos2d::HeadlessDriver>(480.0f, 320.0f, kFrame);
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
    dftest::ScriptedSoundBackend::install();
    engine = qzutil::SoundEngine::sharedInstance();
    engine->init();
    engine->allocateSoundPool(kPool, 8, qzutil::AUDIO_TYPE_MUSIC, 44100, 2);
    music = std::make_unique<plindor::BackgroundAudioController>();
    music->initialize(kPool);
  }

  void TearDown() override {
    music.reset();
    for (qzutil::AudioPlayer* player : kept_) player->release();
    kept_.clear();
    qzutil::SoundEngine::purgeInstance();
    dftest::ScriptedSoundBackend::uninstall();
    driver_->step(2);
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
    driver_.reset();
  }

  static void trackLength(const std::string& name, float seconds) {
    dftest::ScriptedSoundBackend::durations()[name] = seconds;
  }

  // Steps the clock to `seconds` after the last reset of the clock.
  void advanceTo(float seconds) {
    const long target = std::lround(seconds / kFrame);
    if (target > frames_) driver_->step(static_cast<int>(target - frames_));
    frames_ = std::max(frames_, target);
  }
  void resetClock() { frames_ = 0; }
  void step(int frames = 1) {
    driver_->step(frames);
    frames_ += frames;
  }

  static dftest::ScriptedAudioPlayer* scripted(qzutil::AudioPlayer* player) {
    return static_cast<dftest::ScriptedAudioPlayer*>(player);
  }
  // The newest player of the playing list, or null. The test keeps it alive, so it can still
  // be looked at after the controller let it go.
  dftest::ScriptedAudioPlayer* current() {
    const std::vector<qzutil::AudioPlayer*> players = music->getPlayingPlayers();
    if (players.empty()) return nullptr;
    if (std::find(kept_.begin(), kept_.end(), players.back()) == kept_.end()) {
      players.back()->retain();
      kept_.push_back(players.back());
    }
    return scripted(players.back());
  }
  static bool playing(const qzutil::AudioPlayer* player) {
    return player->getCurrentState() == qzutil::AUDIO_PLAYER_PLAYING;
  }
  // The sound ends by itself; its report arrives with the next frame.
  void finish(dftest::ScriptedAudioPlayer* player) {
    player->finish();
    step();
  }
  // The files started so far, in order.
  static std::vector<std::string> started() {
    std::vector<std::string> files;
    for (const std::string& entry : dftest::ScriptedSoundBackend::journal()) {
      if (entry.rfind("play ", 0) == 0) files.push_back(entry.substr(5));
    }
    return files;
  }

  qzutil::SoundEngine* engine = nullptr;
  std::unique_ptr<plindor::BackgroundAudioController> music;

 private:
  std::unique_ptr<cocos2d::HeadlessDriver> driver_;
  long frames_ = 0;
  std::vector<qzutil::AudioPlayer*> kept_;
};

}  // namespace plindortest
