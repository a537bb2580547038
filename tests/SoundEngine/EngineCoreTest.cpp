/*
 * Checks the engine's rules for pools, playing players, volumes and finish reports, using scripted
 * players so that the test itself says when a sound ends. A player that starts enters the engine's
 * playing list and counts against its pool; stopping it undoes both at once, while a reported end
 * waits for the next stepped frame. Many tests turn on that gap, or on who still holds a reference
 * after it. The closing cases swap the backend factories to see how init fills the music and
 * effects slots.
 */
#include <gtest/gtest.h>

#include <vector>

#include "LogCapture.h"
#include "ScriptedEngine.h"
#include "ScriptedSoundBackend.h"
#include "qzutil/SoundBackendRegistry.h"
#include "qzutil/SoundResource.h"

namespace {

using dftest::ScriptedAudioPlayer;
using dftest::ScriptedEngineTest;
using dftest::ScriptedSoundBackend;
using qzutil::AUDIO_TYPE_MUSIC;
using qzutil::AUDIO_TYPE_SFX;
using qzutil::SoundEngine;

using EngineCoreTest = ScriptedEngineTest;

TEST_F(EngineCoreTest, SecondPoolOfTheSameNameKeepsTheFirstSettings) {
  engine->allocateSoundPool("fx", 3, AUDIO_TYPE_SFX, 22050, 1);
  // Differs from the first call in type, limit, rate and channels, so a single setting taken over
  // would show.
  engine->allocateSoundPool("fx", 9, AUDIO_TYPE_MUSIC, 44100, 2);
  qzutil::SoundPool* pool = engine->getSoundPool("fx");
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->getMaxStreams(), 3);
  EXPECT_EQ(pool->getAudioType(), AUDIO_TYPE_SFX);
  EXPECT_EQ(pool->getSampleRate(), 22050);
  EXPECT_EQ(pool->getChannelCount(), 1);
  EXPECT_EQ(engine->getAllocatedSoundPools(), (std::set<std::string>{"fx"}));
}

TEST_F(EngineCoreTest, FreshEngineDefaultsAndUnallocatedNames) {
  EXPECT_FLOAT_EQ(engine->getVolume(AUDIO_TYPE_MUSIC), 0.75f);
  EXPECT_FLOAT_EQ(engine->getVolume(AUDIO_TYPE_SFX), 0.75f);
  EXPECT_FALSE(engine->getIsMuted(AUDIO_TYPE_SFX));
  EXPECT_TRUE(engine->getIsActive(AUDIO_TYPE_MUSIC));
  EXPECT_FALSE(engine->getReverseStereoEnabled());
  // An unknown pool name is not an error to the caller: creating a player gives null, and
  // allocating a resource leaves nothing behind.
  EXPECT_EQ(engine->createAudioPlayer("nowhere", "sfx_a"), nullptr);
  engine->allocateResource("nowhere", "sfx_a");
  EXPECT_TRUE(engine->getAllocatedSoundResources().empty());
  EXPECT_TRUE(engine->getAllocatedSoundResources("nowhere").empty());
}

// A refused play() leaves the player stopped and tells nobody, so code that waits for the finish
// callback has to check the state after starting.
TEST_F(EngineCoreTest, FullPoolRefusesWithoutCallbackUntilAPlayerStops) {
  engine->allocateSoundPool("one", 1, AUDIO_TYPE_SFX, 22050, 1);
  ScriptedAudioPlayer* first = player("one", "sfx_a");
  ScriptedAudioPlayer* second = player("one", "sfx_b");
  int callbacks = 0;
  second->setFinishCallback([&](qzutil::AudioPlayer*) { ++callbacks; });

  first->play();
  second->play();
  // Gives a posted callback the frames it would need to arrive, so the zero below means that none
  // was posted.
  step(2);
  EXPECT_EQ(first->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
  EXPECT_EQ(second->getCurrentState(), qzutil::AUDIO_PLAYER_STOPPED);
  EXPECT_EQ(callbacks, 0);

  // The slot is free as soon as stop() returns; no frame is needed before the second player can
  // start.
  first->stop();
  second->play();
  EXPECT_EQ(second->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
  EXPECT_EQ(engine->getSoundPool("one")->getActiveCount(), 1);
  first->release();
  second->release();
}

// play() depends on the state: it starts a stopped player, does nothing to a playing one and
// resumes a paused one. The journal shows this as a single "play" and one "resume" for three
// calls.
TEST_F(EngineCoreTest, PlayOnAPausedPlayerResumesWithoutCountingAgain) {
  engine->allocateSoundPool("fx", 4, AUDIO_TYPE_SFX, 22050, 1);
  ScriptedAudioPlayer* p = player("fx", "sfx_a");
  p->play();
  p->play();
  EXPECT_EQ(engine->getSoundPool("fx")->getActiveCount(), 1);
  p->pause();
  EXPECT_EQ(p->getCurrentState(), qzutil::AUDIO_PLAYER_PAUSED);
  p->play();
  EXPECT_EQ(p->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
  EXPECT_EQ(engine->getSoundPool("fx")->getActiveCount(), 1);
  EXPECT_EQ(journal(), (std::vector<std::string>{"play sfx_a", "pause sfx_a", "resume sfx_a"}));
  p->release();
}

TEST_F(EngineCoreTest, MasterVolumeClampsAndReappliesOnlyOnChange) {
  engine->allocateSoundPool("music", 1, AUDIO_TYPE_MUSIC, 44100, 2);
  engine->allocateSoundPool("fx", 2, AUDIO_TYPE_SFX, 22050, 1);
  ScriptedAudioPlayer* song = player("music", "music_a");
  ScriptedAudioPlayer* shot = player("fx", "sfx_a");
  song->setVolume(0.5f);
  song->play();
  shot->play();
  // Counted after the starts, because creating and starting a player may apply its volume too; the
  // checks below look only at the increase.
  const int songCalls = song->volumeCalls;
  const int shotCalls = shot->volumeCalls;

  // 1.5 is clamped to 1.0, and the song's own 0.5 times 1.0 gives the 0.5 expected below.
  engine->setVolume(AUDIO_TYPE_MUSIC, 1.5f);
  EXPECT_FLOAT_EQ(engine->getVolume(AUDIO_TYPE_MUSIC), 1.0f);
  EXPECT_FLOAT_EQ(song->appliedVolume, 0.5f);
  // Players of either type re-apply; each applies its own type's master volume.
  EXPECT_EQ(song->volumeCalls, songCalls + 1);
  EXPECT_EQ(shot->volumeCalls, shotCalls + 1);
  EXPECT_FLOAT_EQ(shot->appliedVolume, 0.75f);

  engine->setVolume(AUDIO_TYPE_MUSIC, 1.0f);
  // The comparison with the current value comes after clamping: 7.0 becomes 1.0, which is already
  // set, so nothing is applied again.
  engine->setVolume(AUDIO_TYPE_MUSIC, 7.0f);
  EXPECT_EQ(song->volumeCalls, songCalls + 1);

  engine->setMute(AUDIO_TYPE_MUSIC, true);
  EXPECT_FLOAT_EQ(song->appliedVolume, 0.0f);
  // Muting a muted type changes nothing: the count stands at two, one from the volume change and
  // one from the first mute.
  engine->setMute(AUDIO_TYPE_MUSIC, true);
  EXPECT_EQ(song->volumeCalls, songCalls + 2);

  engine->setReverseStereoEnabled(true);
  // Reversal negates the position handed to the device, here 0.5 to -0.5.
  song->setStereoPosition(0.5f);
  EXPECT_FLOAT_EQ(song->appliedPosition, -0.5f);
  song->release();
  shot->release();
}

TEST_F(EngineCoreTest, DeactivatingEffectsStopsThemNewestFirstAndLeavesMusic) {
  engine->allocateSoundPool("music", 1, AUDIO_TYPE_MUSIC, 44100, 2);
  engine->allocateSoundPool("fx", 4, AUDIO_TYPE_SFX, 22050, 1);
  ScriptedAudioPlayer* a = player("fx", "sfx_a");
  ScriptedAudioPlayer* song = player("music", "music_a");
  ScriptedAudioPlayer* b = player("fx", "sfx_b");
  a->play();
  song->play();
  b->play();
  // Drops the entries of the three starts, so the comparison below sees only what the deactivation
  // does.
  journal().clear();

  // Started in the order sfx_a, music_a, sfx_b; the effects are stopped from the newest back and
  // the song between them is passed over.
  engine->setIsActive(AUDIO_TYPE_SFX, false);
  EXPECT_EQ(journal(), (std::vector<std::string>{"stop sfx_b", "stop sfx_a"}));
  EXPECT_EQ(song->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
  a->play();
  EXPECT_EQ(a->getCurrentState(), qzutil::AUDIO_PLAYER_STOPPED);

  journal().clear();
  // Activating the type again restarts nothing. Effects stopped by the deactivation have to be
  // played anew.
  engine->setIsActive(AUDIO_TYPE_SFX, true);
  EXPECT_TRUE(journal().empty());
  EXPECT_EQ(song->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
  a->release();
  b->release();
  song->release();
}

TEST_F(EngineCoreTest, PausingTwiceAndResumingOnceRestoresOnlyWhatWasPlaying) {
  engine->allocateSoundPool("fx", 4, AUDIO_TYPE_SFX, 22050, 1);
  ScriptedAudioPlayer* a = player("fx", "sfx_a");
  ScriptedAudioPlayer* b = player("fx", "sfx_b");
  ScriptedAudioPlayer* held = player("fx", "sfx_held");
  a->play();
  b->play();
  held->play();
  held->pause();  // paused by the game

  // The first pause remembers a and b; held was already paused and is not among them. The second
  // finds nothing playing and must neither forget those two nor add them again, or the single
  // resume would not restore them properly.
  engine->pause(true);
  engine->pause(false);
  EXPECT_EQ(engine->getPausedPlayerCount(), 2u);
  EXPECT_EQ(a->getCurrentState(), qzutil::AUDIO_PLAYER_PAUSED);
  engine->resume(false);
  EXPECT_EQ(a->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
  EXPECT_EQ(b->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
  EXPECT_EQ(held->getCurrentState(), qzutil::AUDIO_PLAYER_PAUSED);
  EXPECT_EQ(engine->getPausedPlayerCount(), 0u);
  a->release();
  b->release();
  held->release();
}

TEST_F(EngineCoreTest, DeallocatingAResourceStopsOnlyTheFirstStartedPlayer) {
  engine->allocateSoundPool("fx", 4, AUDIO_TYPE_SFX, 22050, 1);
  engine->allocateResource("fx", "sfx_a");
  ScriptedAudioPlayer* first = player("fx", "sfx_a");
  ScriptedAudioPlayer* second = player("fx", "sfx_a");
  int secondFinished = 0;
  second->setFinishCallback([&](qzutil::AudioPlayer*) { ++secondFinished; });
  first->play();
  second->play();

  // Both players share the resource, but only the one started first is stopped. A caller that
  // wants silence has to stop the others itself.
  engine->deallocateResource("fx", "sfx_a");
  EXPECT_EQ(first->getCurrentState(), qzutil::AUDIO_PLAYER_STOPPED);
  EXPECT_EQ(second->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
  EXPECT_EQ(engine->getSoundResource("fx", "sfx_a"), nullptr);
  // The player still holds the resource it plays.
  ASSERT_NE(second->getSoundResource(), nullptr);
  EXPECT_EQ(second->getSoundResource()->getFileName(), "sfx_a");

  // The remaining player still ends in the normal way after its resource has left the engine:
  // callback, playing list and pool count all follow.
  second->finish();
  step();
  EXPECT_EQ(secondFinished, 1);
  EXPECT_TRUE(engine->getPlayingPlayers().empty());
  EXPECT_EQ(engine->getSoundPool("fx")->getActiveCount(), 0);
  first->release();
  second->release();
}

TEST_F(EngineCoreTest, ResourcesBelongToTheirPool) {
  engine->allocateSoundPool("menu", 2, AUDIO_TYPE_SFX, 22050, 1);
  engine->allocateSoundPool("game", 2, AUDIO_TYPE_SFX, 22050, 1);
  engine->allocateResource("menu", "sfx_a");
  EXPECT_NE(engine->getSoundResource("menu", "sfx_a"), nullptr);
  EXPECT_EQ(engine->getSoundResource("game", "sfx_a"), nullptr);
  // The same file in a second pool makes a second resource, so freeing one pool cannot take the
  // sound away from the other.
  engine->allocateResource("game", "sfx_a");
  EXPECT_NE(engine->getSoundResource("game", "sfx_a"), engine->getSoundResource("menu", "sfx_a"));
  engine->deallocateSoundPool("menu");
  EXPECT_EQ(engine->getAllocatedSoundResources(), (std::set<std::string>{"sfx_a"}));
  EXPECT_EQ(engine->getAllocatedSoundResources("game"), (std::set<std::string>{"sfx_a"}));
  EXPECT_EQ(engine->getSoundPool("menu"), nullptr);
}

// The player made for the listed file has no resource, and freeing its pool leaves it playing. It
// then sits in the playing list without a pool, the state the next test starts from.
TEST_F(EngineCoreTest, FreeingAPoolWhosePlayersHaveNoResourcesStopsNone) {
  ScriptedSoundBackend::filesWithoutResource().insert("music_a");
  engine->allocateSoundPool("music", 1, AUDIO_TYPE_MUSIC, 44100, 2);
  ScriptedAudioPlayer* song = player("music", "music_a");
  song->play();
  engine->deallocateSoundPool("music");
  EXPECT_EQ(song->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
  song->release();
}

// Before, a player whose pool had been freed kept its list entry (and its reference and
// callback) forever, whether it was stopped or ended by itself.
TEST_F(EngineCoreTest, PlayersOfAFreedPoolStillLeaveThePlayingList) {
  ScriptedSoundBackend::filesWithoutResource() = {"music_a", "music_b"};
  engine->allocateSoundPool("music", 2, AUDIO_TYPE_MUSIC, 44100, 2);
  ScriptedAudioPlayer* ends = player("music", "music_a");
  ScriptedAudioPlayer* stopped = player("music", "music_b");
  int callbacks = 0;
  ends->setFinishCallback([&](qzutil::AudioPlayer*) { ++callbacks; });
  ends->play();
  stopped->play();
  engine->deallocateSoundPool("music");
  // Both must still be listed here, otherwise the checks on leaving the list would prove nothing.
  ASSERT_EQ(engine->getPlayingPlayers().size(), 2u);

  ends->finish();
  step();
  EXPECT_EQ(callbacks, 1);
  stopped->stop();
  EXPECT_TRUE(engine->getPlayingPlayers().empty());
  // The one reference left is the test's own; the list and the finish report have given up theirs.
  EXPECT_EQ(ends->getReferenceCount(), 1u);
  EXPECT_EQ(stopped->getReferenceCount(), 1u);
  ends->release();
  stopped->release();
}

TEST_F(EngineCoreTest, FinishRunsOnTheNextFrameOnce) {
  engine->allocateSoundPool("fx", 2, AUDIO_TYPE_SFX, 22050, 1);
  ScriptedAudioPlayer* p = player("fx", "sfx_a");
  std::vector<qzutil::AudioPlayer*> seen;
  p->setFinishCallback([&](qzutil::AudioPlayer* who) { seen.push_back(who); });
  p->play();
  // Only reports the end. Until the next frame the player stays listed and the callback does not
  // run, so a caller never gets it from inside finish().
  p->finish();
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(engine->isPlayerListed(p));
  step();
  EXPECT_EQ(seen, std::vector<qzutil::AudioPlayer*>{p});
  EXPECT_FALSE(engine->isPlayerListed(p));
  step(3);
  EXPECT_EQ(seen.size(), 1u);
  p->release();
}

// An end report still queued when the game stops the player would count the pool down a
// second time and let it sound more streams than its limit.
TEST_F(EngineCoreTest, EndReportOfAPlayerStoppedMeanwhileIsDropped) {
  engine->allocateSoundPool("one", 1, AUDIO_TYPE_SFX, 22050, 1);
  ScriptedAudioPlayer* p = player("one", "sfx_a");
  int callbacks = 0;
  p->setFinishCallback([&](qzutil::AudioPlayer*) { ++callbacks; });
  p->play();
  // Queues the end while the player still plays. stop() then takes the count from 1 to 0, and the
  // queued report has to notice the stopped player; counting again would give -1.
  p->reportEnd();
  p->stop();
  step();
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(engine->getSoundPool("one")->getActiveCount(), 0);
  // A dropped report must still give back whatever reference it held, or the player would leak.
  EXPECT_EQ(p->getReferenceCount(), 1u);
  p->release();
}

TEST_F(EngineCoreTest, FinishCallbackMayClearItselfReleaseItsPlayerOrStopOthers) {
  engine->allocateSoundPool("fx", 4, AUDIO_TYPE_SFX, 22050, 1);
  ScriptedAudioPlayer* a = player("fx", "sfx_a");
  ScriptedAudioPlayer* b = player("fx", "sfx_b");
  ScriptedAudioPlayer* c = player("fx", "sfx_c");
  int aCalls = 0;
  a->setFinishCallback([&](qzutil::AudioPlayer* self) {
    ++aCalls;
    // Replaces the very function that is running, yet c is reached through its captures further
    // down. The engine has to keep that function alive until it returns.
    self->setFinishCallback(nullptr);
    self->release();  // the test's reference: the player may go right here
    c->stop();
    c->release();
  });
  b->setFinishCallback([&](qzutil::AudioPlayer* self) { self->release(); });
  a->play();
  b->play();
  c->play();
  a->finish();
  b->finish();
  // Both ends are handled in this one frame. All three players are released inside the callbacks,
  // so the test must not touch a, b or c afterwards.
  step();
  EXPECT_EQ(aCalls, 1);
  EXPECT_TRUE(engine->getPlayingPlayers().empty());
}

TEST_F(EngineCoreTest, UpdateWalksACopyWhileAPlayerStopsAnother) {
  engine->allocateSoundPool("fx", 4, AUDIO_TYPE_SFX, 22050, 1);
  ScriptedAudioPlayer* a = player("fx", "sfx_a");
  ScriptedAudioPlayer* b = player("fx", "sfx_b");
  int bUpdates = 0;
  // Changes the playing list in the middle of the engine's walk over it. Walking the list itself
  // could skip an entry or reach a player already destroyed.
  a->onUpdate = [&](ScriptedAudioPlayer*) {
    if (b) {
      b->stop();
      b->release();  // the list's reference went with stop(): b survives only in the walk
    }
  };
  b->onUpdate = [&](ScriptedAudioPlayer*) { ++bUpdates; };
  a->play();
  b->play();
  engine->updateEngine();
  b = nullptr;
  // Zero or one are both right: the test does not fix whether a player stopped during the walk
  // still gets its update.
  EXPECT_LE(bUpdates, 1);
  EXPECT_EQ(engine->getPlayingPlayers().size(), 1u);
  // The player is still listed after this test lets go of it, and the closure refers to local
  // variables. Clearing it keeps a later update from using them after they are gone.
  a->onUpdate = nullptr;
  a->release();
}

TEST_F(EngineCoreTest, PurgeGivesAFreshUninitialisedEngine) {
  engine->allocateSoundPool("fx", 4, AUDIO_TYPE_SFX, 22050, 1);
  ScriptedAudioPlayer* p = player("fx", "sfx_a");
  p->play();
  engine->setVolume(AUDIO_TYPE_SFX, 0.2f);
  // Purging stops the player but does not destroy it, as the test holds a reference. The engine
  // pointer is invalid from here until it is fetched again.
  SoundEngine::purgeInstance();
  EXPECT_FALSE(SoundEngine::hasInstance());
  EXPECT_EQ(p->getCurrentState(), qzutil::AUDIO_PLAYER_STOPPED);
  step();  // drains the creation's autorelease
  EXPECT_EQ(p->getReferenceCount(), 1u);
  p->release();

  // The new instance carries nothing over: no pools, and after init the default 0.75 instead of
  // the 0.2 set before.
  engine = SoundEngine::sharedInstance();
  EXPECT_FALSE(engine->isInitialized());
  EXPECT_TRUE(engine->getAllocatedSoundPools().empty());
  engine->init();
  EXPECT_FLOAT_EQ(engine->getVolume(AUDIO_TYPE_SFX), 0.75f);
}

// The first two flags say whether each factory delivers a backend, the next two which slots must
// end up filled. The lines are the exact log, in order.
struct SelectionCase {
  const char* name;
  bool musicStarts;
  bool effectsStart;
  bool musicSlotFilled;
  bool effectsSlotFilled;
  bool effectsShareMusic;
  std::vector<std::string> lines;
};

class BackendSelectionTest : public ScriptedEngineTest, public testing::WithParamInterface<SelectionCase> {};

TEST_P(BackendSelectionTest, FillsTheSlotsAndLogsEmptyOnes) {
  const SelectionCase& c = GetParam();
  // The fixture's engine has already chosen its backends; only a new instance will ask the
  // factories set below.
  SoundEngine::purgeInstance();
  int musicCreated = 0;
  const auto scripted = [] { return qzutil::SoundBackend::createSoundBackend<ScriptedSoundBackend>(); };
  // The factories capture locals by reference, so they may run only while this test body does.
  qzutil::SoundBackendRegistry::setFactory("SoundBackendAVAudioPlayer", [&]() -> qzutil::SoundBackend* {
    ++musicCreated;
    return c.musicStarts ? scripted() : nullptr;
  });
  qzutil::SoundBackendRegistry::setFactory(
      "SoundBackendOpenAL", [&]() -> qzutil::SoundBackend* { return c.effectsStart ? scripted() : nullptr; });
  // Has to exist before init, which writes the lines being checked.
  dftest::LogCapture log;
  engine = SoundEngine::sharedInstance();
  engine->init();
  engine->allocateSoundPool("music", 1, AUDIO_TYPE_MUSIC, 44100, 2);
  engine->allocateSoundPool("fx", 1, AUDIO_TYPE_SFX, 22050, 1);
  // The slots are seen through the pools: a pool is allocated only if its type has a backend, so
  // null means an empty slot.
  EXPECT_EQ(engine->getSoundPool("music") != nullptr, c.musicSlotFilled);
  EXPECT_EQ(engine->getSoundPool("fx") != nullptr, c.effectsSlotFilled);
  EXPECT_EQ(log.lines(), c.lines);
  // The fallback for effects is the music backend's name, so it never makes a second one.
  if (c.effectsShareMusic) {
    // If the music backend starts, one creation serves both slots. If it does not, each slot tries
    // the name for itself and gets null, which makes two calls.
    EXPECT_EQ(musicCreated, c.musicStarts ? 1 : 2);
  }
}

// The fallback goes one way: effects can use the music backend and then log nothing, but music
// stays empty when its own backend fails. With neither, the effects line comes first because lines
// are compared in order.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackendSelectionTest,
    testing::Values(
        SelectionCase{"both", true, true, true, true, false, {}},
        SelectionCase{"noEffects", true, false, true, true, true, {}},
        SelectionCase{
            "noMusic", false, true, false, true, false, {"Error: QZAUDIO: failed to create music sound backend"}},
        SelectionCase{"none",
                      false,
                      false,
                      false,
                      false,
                      true,
                      {"Error: QZAUDIO: failed to create sfx sound backend",
                       "Error: QZAUDIO: failed to create music sound backend"}}),
    [](const testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

}  // namespace
