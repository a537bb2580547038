#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "2d/Scene.h"
#include "ScriptedSoundBackend.h"
#include "base/Director.h"
#include "gamedata/Utility.h"
#include "headless/HeadlessDriver.h"
#include "qzutil/Framework.h"
#include "qzutil/SoundEngine.h"
#include "sound/SoundSystem.h"

namespace dftest {

// The sound system over the scripted backend on a stepped clock of a quarter second a frame.
class SoundSystemTest : public testing::Test {
 protected:
  static constexpr float kFrame = 0.25f;

  void SetUp() override {
    driver_ = std::make_unique<cocos2d::HeadlessDriver>(480.0f, 320.0f, kFrame);
    cocos2d::Director* director = cocos2d::Director::getInstance();
    director->setFrameworkUpdateHook(qzutil_process_framework_updates);
    ScriptedSoundBackend::install();
    director->runWithScene(cocos2d::Scene::create());
    driver_->step();
    system = velmora::SoundSystem::sharedInstance();
    engine = qzutil::SoundEngine::sharedInstance();
  }

  void TearDown() override {
    velmora::SoundSystem::purgeInstance();
    dunefront::Utility::resetSoundPauseCount();
    ScriptedSoundBackend::uninstall();
    driver_->step(2);
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
    driver_.reset();
  }

  void step(int frames = 1) { driver_->step(frames); }
  void seconds(float s) { step(frames(s)); }
  static int frames(float s) { return static_cast<int>(std::lround(s / kFrame)); }
  // A start waiting `delay` seconds runs on this frame: an action's first frame only starts its
  // clock.
  static int framesFor(float delay) { return frames(delay) + 1; }
  // Steps until the delayed start has run.
  void wait(float delay) { step(framesFor(delay)); }
  // Frames stepped until the condition holds, or -1.
  int framesUntil(const std::function<bool()>& done, int limit = 400) {
    for (int n = 1; n <= limit; ++n) {
      step();
      if (done()) return n;
    }
    return -1;
  }

  static ScriptedAudioPlayer* scripted(qzutil::AudioPlayer* player) {
    return static_cast<ScriptedAudioPlayer*>(player);
  }

  // The sound ends by itself; its finish report arrives with the next frame.
  void finish(qzutil::AudioPlayer* player) {
    scripted(player)->finish();
    step();
  }

  static int count(const std::string& entry) {
    const std::vector<std::string>& journal = ScriptedSoundBackend::journal();
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
  }

  int trackPosition(const qzutil::AudioPlayer* player) const {
    const std::vector<qzutil::AudioPlayer*>& tracks = system->getInGameTracks();
    auto it = std::find(tracks.begin(), tracks.end(), player);
    return it == tracks.end() ? -1 : static_cast<int>(it - tracks.begin());
  }

  int waiting(int tag) const { return static_cast<int>(system->getNumberOfRunningActionsByTag(tag)); }

  const std::vector<std::string>& logLines() const { return driver_->logLines(); }
  void clearLog() { driver_->clearLog(); }

  velmora::SoundSystem* system = nullptr;
  qzutil::SoundEngine* engine = nullptr;

 private:
  std::unique_ptr<cocos2d::HeadlessDriver> driver_;
};

}  // namespace dftest
