/*
 * Checks how the background loop, a first piece before it and the rotation of in-game tracks
 * start, replace each other and stop. Delayed starts wait as tagged actions of the sound system,
 * so the tests count them by tag and step the clock until they run. A loop start may also open a
 * track or queue one for 15 seconds later; the end of a track queues the next. Stopping the loop
 * clears the players, while a track start that is left over has to find out for itself that the
 * loop is gone.
 */
#include "SoundSystemFixture.h"

namespace {

using dftest::SoundSystemTest;
using velmora::SoundSystem;

class SoundSystemLoopTest : public SoundSystemTest {
 protected:
  void SetUp() override {
    SoundSystemTest::SetUp();
    system->allocateGlobalSounds();
    system->allocateMenuSounds();
    system->allocateGameSounds();
  }
};

TEST_F(SoundSystemLoopTest, LoopPlaysLoopingAtNinetyPercent) {
  // The arguments are the loop's name, whether in-game tracks go with it, the delay in seconds,
  // and the number of the track that opens at once. With 1 that is music_ingame_1; with -1 nothing
  // opens and the first track is queued instead.
  system->playBackgroundLoop("music_menu", false, 0.0f, -1);
  qzutil::AudioPlayer* loop = system->getLoopPlayer();
  ASSERT_NE(loop, nullptr);
  EXPECT_TRUE(loop->getIsLooping());
  EXPECT_FLOAT_EQ(loop->getVolume(), 0.9f);
  EXPECT_TRUE(system->isBackgroundLoopPlaying());
  EXPECT_TRUE(system->isBackgroundLoopPlaying("music_menu"));
  // A name cut short by one letter must not match: the whole name is compared.
  EXPECT_FALSE(system->isBackgroundLoopPlaying("music_men"));
  EXPECT_FALSE(system->isBackgroundLoopPlaying(nullptr));
  EXPECT_TRUE(system->isMenuBackgroundLoopPlaying());
  // No rotation without in-game music.
  EXPECT_EQ(system->getPendingTrack(), nullptr);
  EXPECT_EQ(waiting(SoundSystem::TAG_PENDING_TRACK), 0);
}

TEST_F(SoundSystemLoopTest, DelayedLoopIsNotPlayingWhileItWaits) {
  system->playBackgroundLoop("music_menu", false, 1.75f, -1);
  EXPECT_EQ(waiting(SoundSystem::TAG_LOOP), 1);
  // 1.75 s are seven frames, and the start runs on the eighth. The loop player's state is
  // therefore checked on both sides of that one step.
  seconds(1.75f);
  EXPECT_FALSE(system->isBackgroundLoopPlaying());
  EXPECT_FALSE(system->isMenuBackgroundLoopPlaying());
  step();
  EXPECT_TRUE(system->isBackgroundLoopPlaying("music_menu"));
  EXPECT_EQ(waiting(SoundSystem::TAG_LOOP), 0);
}

TEST_F(SoundSystemLoopTest, UnknownLoopLeavesNoLoopAndNoMusic) {
  system->playBackgroundLoop("music_nothing", true, 0.0f, 1);
  EXPECT_EQ(system->getLoopPlayer(), nullptr);
  EXPECT_EQ(system->getFirstTrackPlayer(), nullptr);
  EXPECT_EQ(waiting(SoundSystem::TAG_PENDING_TRACK), 0);
  EXPECT_EQ(logLines(), std::vector<std::string>{"Sound NOT FOUND: music_nothing"});
}

TEST_F(SoundSystemLoopTest, FadedOutLoopStaysSetUntilTheNextStop) {
  system->playBackgroundLoop("music_menu", false, 0.0f, -1);
  system->fadeOutBackgroundLoop(0.5f);
  // The 0.5 s fade ends on its third frame, so four frames are enough. The stopped player remains
  // set, which is why isBackgroundLoopPlaying() cannot be judged from getLoopPlayer() alone.
  seconds(1.0f);
  EXPECT_FALSE(system->isBackgroundLoopPlaying());
  ASSERT_NE(system->getLoopPlayer(), nullptr);
  EXPECT_EQ(count("stop music_menu"), 1);
  system->stopBackgroundLoop();
  EXPECT_EQ(system->getLoopPlayer(), nullptr);
  system->fadeOutBackgroundLoop(0.5f);  // nothing left to fade
  EXPECT_EQ(system->getNumberOfRunningActions(), 0);
}

TEST_F(SoundSystemLoopTest, CancellingDelayedSoundsLeavesLoopAndTrackStarts) {
  system->playBackgroundLoop("atmo_land", true, 2.0f, -1);
  system->playSoundWithDelay("sfx_shot_mg", 1.0f);
  system->playSoundWithDelay("sfx_popup_open", 1.0f);
  // A null player queues nothing, so three calls leave two waiting sounds.
  system->playSoundWithDelay(static_cast<qzutil::AudioPlayer*>(nullptr), 1.0f);
  EXPECT_EQ(waiting(SoundSystem::TAG_SOUND), 2);
  system->cancelDelayedSounds();
  EXPECT_EQ(waiting(SoundSystem::TAG_SOUND), 0);
  EXPECT_EQ(waiting(SoundSystem::TAG_LOOP), 1);
  EXPECT_EQ(waiting(SoundSystem::TAG_PENDING_TRACK), 1);
  // Nine frames go well past the 1.0 s of the cancelled sounds, so a start that had survived would
  // show in the journal.
  wait(2.0f);
  EXPECT_EQ(count("play sfx_shot_mg"), 0);
  EXPECT_EQ(count("play atmo_land"), 1);
}

struct TrackStartCase {
  const char* name;
  bool stopLoop;  // stopBackgroundLoop, else cancelDelayedJingle
  int left;
};

class WaitingTrackStarts : public SoundSystemLoopTest, public testing::WithParamInterface<TrackStartCase> {};

TEST_P(WaitingTrackStarts, StopRemovesOneCancelRemovesAll) {
  system->playBackgroundLoop("atmo_land", true, 0.0f, -1);
  // Reporting a finished track by hand makes the system choose again without waiting 15 seconds.
  // Two starts now carry the same tag, and that is what tells removing one from removing all.
  system->onMusicJingleFinished(nullptr);  // a second choice while the first still waits
  ASSERT_EQ(waiting(SoundSystem::TAG_PENDING_TRACK), 2);
  if (GetParam().stopLoop) {
    system->stopBackgroundLoop();
  } else {
    system->cancelDelayedJingle();
  }
  EXPECT_EQ(waiting(SoundSystem::TAG_PENDING_TRACK), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(Cases, WaitingTrackStarts,
                         testing::Values(TrackStartCase{"stopBackgroundLoop", true, 1},
                                         TrackStartCase{"cancelDelayedJingle", false, 0}),
                         [](const testing::TestParamInfo<TrackStartCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(SoundSystemLoopTest, PendingTrackWithoutALoopDoesNotPlay) {
  system->playBackgroundLoop("atmo_land", true, 0.0f, -1);
  system->onMusicJingleFinished(nullptr);
  qzutil::AudioPlayer* pending = system->getPendingTrack();
  ASSERT_NE(pending, nullptr);
  // The stop removes the older start; the pending track's own start survives it.
  system->stopBackgroundLoop();
  ASSERT_EQ(waiting(SoundSystem::TAG_PENDING_TRACK), 1);
  // 15 s are 60 frames and the start runs on the 61st. It finds no loop, so it clears the pending
  // track and plays nothing.
  wait(15.0f);
  EXPECT_EQ(waiting(SoundSystem::TAG_PENDING_TRACK), 0);
  EXPECT_EQ(system->getPendingTrack(), nullptr);
  EXPECT_EQ(count("play " + pending->getSoundFile()), 0);
}

TEST_F(SoundSystemLoopTest, InGameMusicOpensAtOnceAndTheLoopAfterItsDelay) {
  system->playBackgroundLoop("atmo_land", true, 2.0f, 1);
  EXPECT_EQ(count("play music_ingame_1"), 1);
  EXPECT_EQ(count("play atmo_land"), 0);
  ASSERT_NE(system->getFirstTrackPlayer(), nullptr);
  EXPECT_EQ(trackPosition(system->getFirstTrackPlayer()), -1);  // its own player, not one of the list
  seconds(2.0f);
  EXPECT_FALSE(system->isBackgroundLoopPlaying());
  step();
  EXPECT_TRUE(system->isBackgroundLoopPlaying("atmo_land"));
  // When the opening track ends, the rotation takes over.
  finish(system->getFirstTrackPlayer());
  EXPECT_EQ(system->getFirstTrackPlayer(), nullptr);
  EXPECT_NE(system->getPendingTrack(), nullptr);
  EXPECT_EQ(waiting(SoundSystem::TAG_PENDING_TRACK), 1);
}

TEST_F(SoundSystemLoopTest, FirstPieceThenTheMenuLoop) {
  system->playMusicBeforeMusicLoop("music_main_theme", "music_menu", 0.0f);
  EXPECT_EQ(system->getFollowUpLoopName(), "music_menu");
  // The piece in front is the current loop player, so the follow-up's name does not match yet,
  // although the menu check already counts it as menu music.
  EXPECT_FALSE(system->isBackgroundLoopPlaying("music_menu"));
  EXPECT_TRUE(system->isMenuBackgroundLoopPlaying());
  qzutil::AudioPlayer* first = system->getLoopPlayer();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->getIsLooping());
  EXPECT_FLOAT_EQ(first->getVolume(), 0.9f);
  // The finish callback replaces, and lets go of, the very player it runs for.
  finish(first);
  // The player is fetched anew because the old pointer may no longer be valid after the callback.
  qzutil::AudioPlayer* loop = system->getLoopPlayer();
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(loop->getSoundFile(), "music_menu");
  EXPECT_TRUE(loop->getIsLooping());
  EXPECT_FLOAT_EQ(loop->getVolume(), 0.9f);
  EXPECT_TRUE(system->isBackgroundLoopPlaying("music_menu"));
  EXPECT_TRUE(system->getFollowUpLoopName().empty());
}

TEST_F(SoundSystemLoopTest, FadingOutAFirstPieceStartsItsFollowUp) {
  system->playMusicBeforeMusicLoop("music_game_won", "music_menu", 0.0f);
  // The stop at the end of the fade counts as the end of the piece, so its finish callback brings
  // in the follow-up.
  system->fadeOutBackgroundLoop(0.5f);
  seconds(1.0f);
  EXPECT_TRUE(system->isBackgroundLoopPlaying("music_menu"));
}

TEST_F(SoundSystemLoopTest, UnknownFirstPieceKeepsTheFollowUpUntilTheNextStop) {
  system->playMusicBeforeMusicLoop("music_nothing", "music_menu", 1.0f);
  EXPECT_EQ(system->getLoopPlayer(), nullptr);
  EXPECT_EQ(system->getFollowUpLoopName(), "music_menu");
  system->stopBackgroundLoop();
  EXPECT_TRUE(system->getFollowUpLoopName().empty());
}

TEST_F(SoundSystemLoopTest, StopEndsLoopFirstPieceAndTracks) {
  system->playBackgroundLoop("atmo_land", true, 0.0f, 1);
  qzutil::AudioPlayer* track = system->getInGameTracks()[2];
  track->play();
  // The journal is emptied after the starts so that the counts below cover this one stop. The
  // list's first track was never played, yet its stop is counted: idle tracks are stopped as well.
  dftest::ScriptedSoundBackend::journal().clear();
  system->stopBackgroundLoop();
  EXPECT_EQ(system->getLoopPlayer(), nullptr);
  EXPECT_EQ(system->getFirstTrackPlayer(), nullptr);
  EXPECT_EQ(track->getCurrentState(), qzutil::AUDIO_PLAYER_STOPPED);
  EXPECT_EQ(count("stop atmo_land"), 1);
  EXPECT_EQ(count("stop music_ingame_1"), 2);  // the opening player and the list's first track
  EXPECT_EQ(system->getInGameTracks().size(), 5u);
}

}  // namespace
