/*
 * Times how long it takes to create a match's sound pools and load every sound listed for them, on
 * loopback devices instead of real ones. The pool name ties the steps together: it selects the
 * files from the sound list and addresses the pool in the engine. After each timed pass the loaded
 * sizes are added up and the pools are freed with the clock stopped, so the next pass allocates
 * from scratch.
 */
#include <benchmark/benchmark.h>

#include <AL/al.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "LoopbackAudio.h"
#include "TreePaths.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "platform/FileUtils.h"
#include "qzutil/SoundBackendRegistry.h"
#include "qzutil/SoundEngine.h"
#include "qzutil/backend/AVAudioPlayer/SoundBackendAVAudioPlayer.h"
#include "qzutil/backend/AVAudioPlayer/SoundResourceAVAudioPlayer_Buffer.h"
#include "qzutil/backend/OpenAL/SoundResourceOpenAL.h"

namespace {

// The arguments of one pool allocation. The name must match its header in the sound list exactly,
// or the pool is created without any files.
struct Pool {
  const char* name;
  int maxStreams;
  qzutil::AudioType type;
  int sampleRate;
  int channels;
};

// The pools that exist while a match runs: the global ones and the game's.
const Pool kMatchPools[] = {
    {"globalMusic", 2, qzutil::AUDIO_TYPE_MUSIC, 44100, 2}, {"globalSounds", 3, qzutil::AUDIO_TYPE_SFX, 22050, 2},
    {"menuButtons", 1, qzutil::AUDIO_TYPE_SFX, 22050, 1},   {"gameSounds", 8, qzutil::AUDIO_TYPE_SFX, 22050, 2},
    {"menuJingle", 3, qzutil::AUDIO_TYPE_MUSIC, 44100, 2},  {"gameMusic", 1, qzutil::AUDIO_TYPE_MUSIC, 44100, 2},
};

// The names of each pool, as the sound list groups them ("# pool" headers).
std::map<std::string, std::vector<std::string>> namesByPool() {
  std::map<std::string, std::vector<std::string>> names;
  std::ifstream in(DF_SOUND_NAMES);
  std::string line;
  std::string pool;
  while (std::getline(in, line)) {
    // A header is "# " and a single word: "# gameSounds" switches the pool, while "# some longer
    // remark" contains a second space and leaves the current pool as it is. Blank lines, other #
    // lines, @ lines and names before the first header are dropped.
    if (line.rfind("# ", 0) == 0 && line.find(' ', 2) == std::string::npos) {
      pool = line.substr(2);
    } else if (!line.empty() && line[0] != '#' && line[0] != '@' && !pool.empty()) {
      names[pool].push_back(line);
    }
  }
  return names;
}

void BM_AllocateMatchPools(benchmark::State& state) {
  const std::string resources = dftest::resourceDir();
  if (resources.empty()) {
    state.SkipWithError(dftest::resourceTreeMissing().c_str());
    return;
  }
  cocos2d::HeadlessDriver driver;
  cocos2d::FileUtils::getInstance()->addSearchPath(resources + "/shared", true);
  // Both loopback devices and the manual service mode are set before the engine is initialised, so
  // they are in place when it starts.
  dftest::LoopbackAudio::install(dfaudio::AlDeviceRole::Effects);
  dftest::LoopbackAudio::install(dfaudio::AlDeviceRole::Music);
  qzutil::SoundBackendAVAudioPlayer::setServiceMode(dfaudio::MusicService::Mode::Manual);
  qzutil::SoundEngine* engine = qzutil::SoundEngine::sharedInstance();
  engine->init();
  const auto names = namesByPool();

  double musicBytes = 0;
  double effectBytes = 0;
  double musicSeconds = 0;
  for (auto _ : state) {
    // Cleared in each pass, so the counters describe one set of pools and not the sum of three
    // passes.
    musicBytes = effectBytes = musicSeconds = 0;
    for (const Pool& pool : kMatchPools) {
      engine->allocateSoundPool(pool.name, pool.maxStreams, pool.type, pool.sampleRate, pool.channels);
      auto it = names.find(pool.name);
      if (it == names.end()) continue;
      for (const std::string& file : it->second) engine->allocateResource(pool.name, file);
    }
    state.PauseTiming();
    for (const Pool& pool : kMatchPools) {
      for (const std::string& file : engine->getAllocatedSoundResources(pool.name)) {
        qzutil::SoundResource* resource = engine->getSoundResource(pool.name, file);
        // The concrete type tells music held in memory from an effect in an OpenAL buffer. A null
        // or other resource matches neither and adds nothing.
        if (auto* caf = dynamic_cast<qzutil::SoundResourceAVAudioPlayer_Buffer*>(resource)) {
          musicBytes += static_cast<double>(caf->getBuffer()->size());
          // Leaves 68 bytes out and divides by 4 x 44100 = 176400 bytes per second, so a buffer of
          // 1764068 bytes counts as 10 seconds. This fits the 44100 Hz stereo of the music pools
          // in the table.
          musicSeconds += static_cast<double>(caf->getBuffer()->size() - 68) / (4.0 * 44100.0);
        } else if (auto* effect = dynamic_cast<qzutil::SoundResourceOpenAL*>(resource)) {
          ALint size = 0;
          alGetBufferi(effect->getBufferId(), AL_SIZE, &size);
          effectBytes += size;
        }
      }
      // Freed only after its sizes have been read, because the buffers belong to the pool's
      // resources.
      engine->deallocateSoundPool(pool.name);
    }
    driver.step();
    state.ResumeTiming();
  }
  state.counters["music_pcm_MB"] = musicBytes / 1e6;
  state.counters["music_seconds"] = musicSeconds;
  state.counters["effects_pcm_MB"] = effectBytes / 1e6;
  // The engine goes before the loopback devices are reset, so it shuts down while they are still
  // there.
  qzutil::SoundEngine::purgeInstance();
  driver.step();
  dftest::LoopbackAudio::reset();
}

// A fixed three passes, since each one loads the whole set and the library would otherwise choose
// the number itself.
BENCHMARK(BM_AllocateMatchPools)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
