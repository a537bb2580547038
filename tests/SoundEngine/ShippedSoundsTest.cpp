/*
 * Loads the built sound files through both backends and compares each track's reported length with
 * an independent decode. File names are gathered from disk, the folder's parent becomes a search
 * path, and each name then goes through an effect pool and a music pool. The log is checked once,
 * after the loop, so it covers the whole set.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <set>

#include "DeviceEngine.h"
#include "platform/FileUtils.h"
#include "MusicPlayer.h"
#include "qzutil/backend/AVAudioPlayer/AudioPlayerAVAudioPlayer.h"
#include "qzutil/backend/OpenAL/SoundResourceOpenAL.h"

namespace {

using ShippedSoundsTest = dftest::DeviceEngineTest;
using qzutil::AUDIO_TYPE_MUSIC;
using qzutil::AUDIO_TYPE_SFX;

// Every sound the build ships loads on both backends without a line: as an effect buffer, and as
// music its player reads the file itself, as long as the decoded track to the frame.
TEST_F(ShippedSoundsTest, EveryShippedSoundLoadsWithoutALogLine) {
  // The test needs this variable to point at the built resources and fails at once without it.
  const char* resources = std::getenv("DF_RES_DIR");
  ASSERT_NE(resources, nullptr);
  const std::filesystem::path shared = std::filesystem::path(resources) / "shared";
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(shared / "sounds")) {
    // Sounds are requested by name without extension; the set also makes the order the same on
    // each run.
    if (entry.path().extension() == ".ogg") names.insert(entry.path().stem().string());
  }
  ASSERT_FALSE(names.empty()) << "no sounds in " << shared << " (build the resources target)";
  cocos2d::FileUtils::getInstance()->addSearchPath(shared.string());

  startEngine();
  engine->allocateSoundPool("fx", 8, AUDIO_TYPE_SFX, 22050, 1);
  engine->allocateSoundPool("music", 1, AUDIO_TYPE_MUSIC, 44100, 2);
  // Lines from starting the engine do not count against the sounds.
  clearLog();
  for (const std::string& name : names) {
    // Names the sound in a failure message, which the shared loop body could not do.
    SCOPED_TRACE(name);
    engine->allocateResource("fx", name);
    EXPECT_NE(dynamic_cast<qzutil::SoundResourceOpenAL*>(engine->getSoundResource("fx", name)), nullptr);
    engine->allocateResource("music", name);
    EXPECT_EQ(engine->getSoundResource("music", name), nullptr);
    auto* music = player<qzutil::AudioPlayerAVAudioPlayer>("music", name);
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->getPlatformPlayer(), nullptr);
    std::ifstream in(shared / "sounds" / (name + ".ogg"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The rate is read from the file, since shipped tracks need not share one.
    int rate = 0;
    const int frames = dftest::decodedFrames(bytes, nullptr, &rate);
    ASSERT_GT(rate, 0);
    EXPECT_EQ(music->getPlatformPlayer()->duration(), static_cast<double>(frames) / rate);
    music->release();
    // Frees the decoded effect before the next name, so decoded effects do not pile up over the
    // loop.
    engine->deallocateResource("fx", name);
  }
  EXPECT_EQ(logLines(), std::vector<std::string>{});
}

}  // namespace
