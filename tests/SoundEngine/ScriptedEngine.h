#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScriptedSoundBackend.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "qzutil/Framework.h"
#include "qzutil/SoundEngine.h"
#include "qzutil/SoundPool.h"

namespace dftest {

// A fresh engine over the scripted backend, stepped by the headless director so the
// framework's queue runs the finish sequences the way the game runs them.
class ScriptedEngineTest : public testing::Test {
 protected:
  void SetUp() override {
    driver_ = std::make_unique<cocos2d::HeadlessDriver>();
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
    ScriptedSoundBackend::install();
    engine = qzutil::SoundEngine::sharedInstance();
    engine->init();
  }

  void TearDown() override {
    qzutil::SoundEngine::purgeInstance();
    ScriptedSoundBackend::uninstall();
    // Finish reports still queued hold references; run them out before the director goes.
    driver_->step(2);
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
    driver_.reset();
  }

  // Kept by the test (the engine only keeps started players).
  ScriptedAudioPlayer* player(const std::string& pool, const std::string& file) {
    auto* made = static_cast<ScriptedAudioPlayer*>(engine->createAudioPlayer(pool, file));
    if (made) made->retain();
    return made;
  }

  void step(int frames = 1) { driver_->step(frames); }
  std::vector<std::string>& journal() { return ScriptedSoundBackend::journal(); }

  qzutil::SoundEngine* engine = nullptr;

 private:
  std::unique_ptr<cocos2d::HeadlessDriver> driver_;
};

}  // namespace dftest
