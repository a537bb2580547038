#pragma once

#include <gtest/gtest.h>

#include <AL/al.h>

#include <memory>
#include <string>

#include "LoopbackAudio.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "qzutil/AudioPlayer.h"
#include "qzutil/Framework.h"
#include "qzutil/SoundBackendRegistry.h"
#include "qzutil/SoundEngine.h"
#include "qzutil/backend/AVAudioPlayer/SoundBackendAVAudioPlayer.h"

namespace dftest {

// The engine with its real backends on loopback devices: the effects backend's context is the
// current one, the music player's service runs only when the test pumps it.
class DeviceEngineTest : public testing::Test {
 protected:
  void SetUp() override {
    driver_ = std::make_unique<cocos2d::HeadlessDriver>();
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
    qzutil::SoundBackendRegistry::resetToDefaults();
    LoopbackAudio::install(dfaudio::AlDeviceRole::Effects);
    LoopbackAudio::install(dfaudio::AlDeviceRole::Music);
    qzutil::SoundBackendAVAudioPlayer::setServiceMode(dfaudio::MusicService::Mode::Manual);
    sounds = std::make_unique<SoundFolder>();
  }

  void TearDown() override {
    qzutil::SoundEngine::purgeInstance();
    driver_->step(2);
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
    qzutil::Framework::setSoundUpdateFunction(nullptr);
    sounds.reset();
    LoopbackAudio::reset();
    qzutil::SoundBackendRegistry::resetToDefaults();
    qzutil::SoundBackendAVAudioPlayer::setServiceMode(dfaudio::MusicService::Mode::Threaded);
    driver_.reset();
  }

  qzutil::SoundEngine* startEngine() {
    engine = qzutil::SoundEngine::sharedInstance();
    engine->init();
    return engine;
  }

  // Kept by the test.
  template <class T = qzutil::AudioPlayer>
  T* player(const std::string& pool, const std::string& file) {
    qzutil::AudioPlayer* made = engine->createAudioPlayer(pool, file);
    if (made) made->retain();
    return dynamic_cast<T*>(made);
  }

  // Frames with the wall clock's dt, as in real-time play: the device decides when a sound ends.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) cocos2d::Director::getInstance()->mainLoop();
  }
  // Frames of the driver's fixed dt, as a headless run or a replay steps them.
  void stepFixed(int frames = 1) { driver_->step(frames); }
  float fixedDeltaTime() const { return driver_->getDeltaTime(); }
  std::vector<short> renderEffects(int frames) {
    return LoopbackAudio::render(LoopbackAudio::lastDevice(dfaudio::AlDeviceRole::Effects), frames);
  }
  std::vector<short> renderMusic(int frames) {
    if (auto service = qzutil::SoundBackendAVAudioPlayer::activeService()) service->pump();
    return LoopbackAudio::render(LoopbackAudio::lastDevice(dfaudio::AlDeviceRole::Music), frames);
  }
  void pumpMusic() {
    if (auto service = qzutil::SoundBackendAVAudioPlayer::activeService()) service->pump();
  }
  const std::vector<std::string>& logLines() const { return driver_->logLines(); }
  void clearLog() { driver_->clearLog(); }

  static ALint sourceInt(ALuint source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
  }

  qzutil::SoundEngine* engine = nullptr;
  std::unique_ptr<SoundFolder> sounds;

 private:
  std::unique_ptr<cocos2d::HeadlessDriver> driver_;
};

}  // namespace dftest
