/*
 * Checks what each loading stage leaves in the engine and the sound system: pools, registered
 * names and the five in-game tracks. It repeats, frees and splits the allocations and expects the
 * same end state every time. Names and pools have separate lives, because freeing a stage removes
 * its pools but keeps its names, and a known name without a pool is silent. The last test covers
 * the loader that works frame by frame and builds a different set of pools.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "SoundSystemFixture.h"
#include "qzutil/AudioPlayer.h"
#include "qzutil/SoundPool.h"

namespace {

using dftest::ScriptedSoundBackend;
using dftest::SoundSystemTest;
using qzutil::AUDIO_TYPE_MUSIC;
using qzutil::AUDIO_TYPE_SFX;

struct PoolCase {
  const char* pool;
  int maxStreams;
  qzutil::AudioType type;
  int sampleRate;
  int channels;
  size_t names;
};

// Every pool of the three stages, as the engine made it, and how many names it holds.
TEST_F(SoundSystemTest, StagesAllocateTheirPoolsAndNames) {
  system->allocateGlobalSounds();
  system->allocateMenuSounds();
  system->allocateGameSounds();
  const PoolCase cases[] = {
      {"globalMusic", 2, AUDIO_TYPE_MUSIC, 44100, 2, 4}, {"globalSounds", 3, AUDIO_TYPE_SFX, 22050, 2, 6},
      {"menuButtons", 1, AUDIO_TYPE_SFX, 22050, 1, 5},   {"menuSounds", 8, AUDIO_TYPE_SFX, 22050, 1, 3},
      {"menuMusic", 2, AUDIO_TYPE_MUSIC, 44100, 2, 3},   {"gameSounds", 8, AUDIO_TYPE_SFX, 22050, 2, 105},
      {"menuJingle", 3, AUDIO_TYPE_MUSIC, 44100, 2, 5},  {"gameMusic", 1, AUDIO_TYPE_MUSIC, 44100, 2, 1},
  };
  size_t total = 0;
  for (const PoolCase& c : cases) {
    SCOPED_TRACE(c.pool);
    qzutil::SoundPool* pool = engine->getSoundPool(c.pool);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->getMaxStreams(), c.maxStreams);
    EXPECT_EQ(pool->getAudioType(), c.type);
    EXPECT_EQ(pool->getSampleRate(), c.sampleRate);
    EXPECT_EQ(pool->getChannelCount(), c.channels);
    EXPECT_EQ(engine->getAllocatedSoundResources(c.pool).size(), c.names);
    total += c.names;
  }
  EXPECT_EQ(engine->getAllocatedSoundPools().size(), std::size(cases));
  // The sum equals the size of the map only if no name is registered in two pools, since a
  // repeated name would take up one entry but be counted twice.
  EXPECT_EQ(system->getSoundMap().size(), total);
  EXPECT_EQ(system->getInGameTracks().size(), 5u);
  // The names that live in a pool of another kind than their prefix says.
  const std::pair<const char*, const char*> placed[] = {
      {"sfx_open_menu", "globalMusic"},       {"music_mission_accomplished", "gameSounds"},
      {"music_mission_failed", "gameSounds"}, {"sfx_logo", "menuMusic"},
      {"sfx_button_big_3", "menuButtons"},    {"music_ingame_5", "menuJingle"}};
  for (const auto& entry : placed) EXPECT_EQ(system->getSoundMap().at(entry.first), entry.second) << entry.first;
}

TEST_F(SoundSystemTest, SecondGlobalAllocationAddsNothing) {
  system->allocateGlobalSounds();
  // These are copies, so the second allocation cannot change what it is compared with.
  const auto map = system->getSoundMap();
  const auto pools = engine->getAllocatedSoundPools();
  const auto resources = engine->getAllocatedSoundResources();
  // Fifteen names are the first three pools of the table above: 4 + 6 + 5.
  EXPECT_EQ(map.size(), 15u);
  system->allocateGlobalSounds();
  EXPECT_EQ(system->getSoundMap(), map);
  EXPECT_EQ(engine->getAllocatedSoundPools(), pools);
  EXPECT_EQ(engine->getAllocatedSoundResources(), resources);
}

TEST_F(SoundSystemTest, NameOfAFreedPoolIsSilentAndUnknownNameIsReported) {
  system->allocateGlobalSounds();
  system->allocateMenuSounds();
  system->deallocateMenuSounds();
  clearLog();
  system->playSound("sfx_logo");
  system->playSoundWithDelay("sfx_logo", 0.5f);
  EXPECT_EQ(system->createPlayer("sfx_logo"), nullptr);
  seconds(1.0f);
  EXPECT_EQ(count("play sfx_logo"), 0);
  EXPECT_TRUE(logLines().empty());
  EXPECT_EQ(system->getSoundMap().count("sfx_logo"), 1u);  // freed pools keep their names

  // Playing an unknown name leaves no log line, with or without a delay. The report comes from
  // createPlayer(), which logs a null name as an empty one.
  system->playSound("sfx_nothing");
  system->playSoundWithDelay("sfx_nothing", 0.5f);
  EXPECT_TRUE(logLines().empty());
  EXPECT_EQ(system->createPlayer("sfx_nothing"), nullptr);
  EXPECT_EQ(system->createPlayer(nullptr), nullptr);
  EXPECT_EQ(logLines(), (std::vector<std::string>{"Sound NOT FOUND: sfx_nothing", "Sound NOT FOUND: "}));
}

TEST_F(SoundSystemTest, PlayersComeFromTheNamesPoolUnplayed) {
  system->allocateGlobalSounds();
  qzutil::AudioPlayer* player = system->createPlayer("sfx_popup_open");
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->getSoundPool(), "globalSounds");
  EXPECT_EQ(player->getCurrentState(), qzutil::AUDIO_PLAYER_STOPPED);
  system->playSound("sfx_popup_open");
  EXPECT_EQ(count("play sfx_popup_open"), 1);
}

// A restart allocated the game sounds again and grew the rotation by five players each time.
TEST_F(SoundSystemTest, RestartKeepsFiveTracksAndSilencesTheOldOnes) {
  system->allocateGlobalSounds();
  system->allocateGameSounds();
  qzutil::AudioPlayer* old = system->getInGameTracks().front();
  // The second allocation drops the old list, so the test needs its own reference to play this
  // track afterwards.
  old->retain();
  system->allocateGameSounds();
  EXPECT_EQ(system->getInGameTracks().size(), 5u);
  EXPECT_EQ(trackPosition(old), -1);
  // A loop has to be playing, because without one no track would be chosen and the check on the
  // old callback would prove nothing.
  system->playBackgroundLoop("atmo_land", false, 0.0f, -1);
  old->play();
  finish(old);
  EXPECT_EQ(system->getPendingTrack(), nullptr);  // its callback no longer starts the rotation
  EXPECT_EQ(waiting(velmora::SoundSystem::TAG_PENDING_TRACK), 0);
  old->release();
}

// However the game's sounds are split into calls, they end as one whole allocation leaves them,
// and no call makes more than it was asked for.
TEST_F(SoundSystemTest, GameSoundsMadeAFewACallEndAsAWholeAllocationLeavesThem) {
  system->allocateGlobalSounds();
  system->allocateGameSounds();
  const auto pools = engine->getAllocatedSoundPools();
  const auto resources = engine->getAllocatedSoundResources();
  // Tracks are compared by file name and order, as each allocation makes new player objects.
  const auto trackNames = [this] {
    std::vector<std::string> names;
    for (qzutil::AudioPlayer* track : system->getInGameTracks()) names.push_back(track->getSoundFile());
    return names;
  };
  const std::vector<std::string> tracks = trackNames();
  const int total = velmora::SoundSystem::gameSoundCount();
  ASSERT_EQ(static_cast<size_t>(total), 105u + 5u + 1u);
  // The sizes cover single steps, uneven splits, one exact call and one that asks for too much.
  // With 24, four calls reach 96 and the fifth makes the remaining 15 of 111; the formula below
  // agrees, (111 + 23) / 24 = 5. With 116 a single call returns 111, not 116.
  for (int chunk : {1, 7, 24, total, total + 5}) {
    SCOPED_TRACE(chunk);
    system->deallocateGameSounds();
    int next = 0;
    int calls = 0;
    // The limit on calls ends the loop even if an allocation makes no progress. One sound a call
    // needs exactly 111 calls, so it does not cut a correct run short.
    while (next < total && calls <= total) {
      const size_t made = engine->getAllocatedSoundResources().size();
      const int reached = system->allocateGameSounds(next, chunk);
      EXPECT_EQ(reached, std::min(total, next + chunk));
      EXPECT_EQ(engine->getAllocatedSoundResources().size() - made, static_cast<size_t>(reached - next));
      next = reached;
      ++calls;
    }
    EXPECT_EQ(calls, (total + chunk - 1) / chunk);
    EXPECT_EQ(system->allocateGameSounds(total, chunk), total) << "past the end nothing is made";
    EXPECT_EQ(engine->getAllocatedSoundPools(), pools);
    EXPECT_EQ(engine->getAllocatedSoundResources(), resources);
    EXPECT_EQ(trackNames(), tracks);
  }
}

TEST_F(SoundSystemTest, FreeingTheGameSoundsCancelsTheRotation) {
  system->allocateGlobalSounds();
  system->allocateGameSounds();
  system->playBackgroundLoop("atmo_land", true, 0.0f, -1);
  EXPECT_EQ(waiting(velmora::SoundSystem::TAG_PENDING_TRACK), 1);
  system->stopBackgroundLoop();
  system->deallocateGameSounds();
  EXPECT_EQ(waiting(velmora::SoundSystem::TAG_PENDING_TRACK), 0);
  EXPECT_TRUE(system->getInGameTracks().empty());
  for (const char* pool : {"gameSounds", "menuJingle", "gameMusic"}) EXPECT_EQ(engine->getSoundPool(pool), nullptr);
  EXPECT_EQ(system->getSoundMap().count("atmo_land"), 1u);
}

// Counts the loader's calls back.
class LoadWatcher : public cocos2d::Ref {
 public:
  // The callbacks take no arguments, as CC_CALLFUNC_SELECTOR requires, and the class derives from
  // Ref so that the loader can call and retain it.
  void onStep() { ++steps; }
  void onFinished() { ++finished; }
  int steps = 0;
  int finished = 0;
};

TEST_F(SoundSystemTest, StepLoaderTakesSixtyEightFramesAndAFinalOne) {
  // The fixture has already made an instance, and createByStep() would hand that one back instead
  // of loading. Purging it also removes the engine, so the fixture's engine pointer is fetched
  // again below.
  velmora::SoundSystem::purgeInstance();
  auto* watcher = new LoadWatcher();
  velmora::SoundSystem* loader = velmora::SoundSystem::createByStep(
      watcher, CC_CALLFUNC_SELECTOR(LoadWatcher::onFinished), CC_CALLFUNC_SELECTOR(LoadWatcher::onStep));
  EXPECT_EQ(velmora::SoundSystem::createByStep(nullptr, nullptr, nullptr), loader);
  EXPECT_EQ(velmora::SoundSystem::sharedInstance(), loader);
  // One reference is the test's from new, the other the loader's. The loader gives its own back
  // when it has finished, and the count returns to 1.
  EXPECT_EQ(watcher->getReferenceCount(), 2u);
  engine = qzutil::SoundEngine::sharedInstance();
  EXPECT_TRUE(engine->isInitialized());

  // Like any timer, the loader first runs on the frame after it was scheduled.
  step(2);
  EXPECT_NE(engine->getSoundPool("units"), nullptr);
  EXPECT_EQ(watcher->steps, 1);
  // One loading step has run, and 67 more make 68. The finish callback does not come with the last
  // of them but on a frame of its own.
  step(67);
  EXPECT_EQ(watcher->steps, 68);
  EXPECT_EQ(watcher->finished, 0);
  EXPECT_FALSE(loader->isRunning());  // it enters only when loading is over
  step();
  EXPECT_EQ(watcher->finished, 1);
  EXPECT_TRUE(loader->isRunning());
  EXPECT_EQ(watcher->getReferenceCount(), 1u);
  // Further frames must change neither count, which shows that the loader no longer runs.
  step(3);
  EXPECT_EQ(watcher->steps, 68);
  EXPECT_EQ(watcher->finished, 1);

  // 53 unit sounds, the match atmosphere, and five tracks that are played but not named.
  EXPECT_EQ(engine->getAllocatedSoundResources("units").size(), 53u);
  EXPECT_EQ(engine->getAllocatedSoundResources("music"), std::set<std::string>{"atmo_land"});
  // 53 unit sounds and the atmosphere make 54; the tracks have players but no entry in the map.
  EXPECT_EQ(loader->getSoundMap().size(), 54u);
  EXPECT_EQ(loader->getSoundMap().count("music_ingame_1"), 0u);
  ASSERT_EQ(loader->getInGameTracks().size(), 5u);
  EXPECT_EQ(loader->getInGameTracks().back()->getSoundPool(), "jingle");
  const qzutil::SoundPool* jingle = engine->getSoundPool("jingle");
  ASSERT_NE(jingle, nullptr);
  EXPECT_EQ(jingle->getSampleRate(), 22050);
  EXPECT_EQ(jingle->getMaxStreams(), 3);
  // The fixture's pointer still names the purged instance and is set to the living one.
  system = loader;
  watcher->release();
}

}  // namespace
