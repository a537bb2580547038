/*
 * Plays background music against scripted audio players and a clock the test moves, checking which
 * track sounds, how loud it is and when the next takes over. A handover comes either from a timer
 * queued when a track starts or from finish, which reports a track's end as the device would.
 * Tracks being replaced move from the playing to the fading list until their fade is over. Times
 * are seconds since the start of the test, and the expected volumes follow from a fade time of 2
 * s.
 */
#include "plindor/audio/BackgroundAudioController.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MusicFixture.h"
#include "actions/ActionManager.h"
#include "qzutil/AudioPlayer.h"
#include "qzutil/Rand.h"

namespace {

using plindor::BackgroundAudioController;
using PlindorAudioBackgroundMusic = plindortest::MusicTest;
using dftest::ScriptedAudioPlayer;

// Joining the flags gives a plain integer, so the call to play has to cast it back to PlayerFlags.
constexpr unsigned kPlaylist = BackgroundAudioController::FLAG_FADE_IN | BackgroundAudioController::FLAG_FADE_OUT;

TEST_F(PlindorAudioBackgroundMusic, SixtySecondTrackCrossFadesIntoTheNext) {
  trackLength("a", 60.0f);
  trackLength("b", 60.0f);
  music->setAvailableSounds({"a", "b"});
  music->playNextTrack();
  ScriptedAudioPlayer* first = current();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(playing(first));
  EXPECT_EQ(first->getVolume(), 0.0f);
  EXPECT_TRUE(music->hasQueuedTrack());

  advanceTo(1.0f);
  // One second into a fade of two, hence half the volume.
  EXPECT_NEAR(first->getVolume(), 0.5f, 0.02f);
  advanceTo(2.1f);
  EXPECT_EQ(first->getVolume(), 1.0f);

  // The next track is queued 56.9 s in.
  advanceTo(56.85f);
  EXPECT_EQ(music->getPlayingPlayers().size(), 1u);
  advanceTo(56.95f);
  ScriptedAudioPlayer* second = current();
  ASSERT_NE(second, first);
  EXPECT_NE(second->getSoundFile(), first->getSoundFile());
  EXPECT_TRUE(playing(second));
  EXPECT_EQ(music->getFadingPlayers(), std::vector<qzutil::AudioPlayer*>{first});

  // The old one waits half a fade, then fades over the fade time, ending 0.1 s early.
  advanceTo(57.85f);
  EXPECT_EQ(first->getVolume(), 1.0f);
  EXPECT_NEAR(second->getVolume(), 0.45f, 0.02f);
  // The old track's fade starts about 1 s after the handover, so near 58.95 it is half way down
  // while the new track has just reached full volume.
  advanceTo(58.95f);
  EXPECT_NEAR(first->getVolume(), 0.5f, 0.02f);
  EXPECT_EQ(second->getVolume(), 1.0f);
  advanceTo(59.85f);
  EXPECT_TRUE(playing(first));
  EXPECT_GT(first->getVolume(), 0.0f);
  advanceTo(59.96f);
  EXPECT_FALSE(playing(first));
  EXPECT_EQ(first->getVolume(), 0.0f);
  EXPECT_TRUE(playing(second));
}

// A lone track repeats through the player's own looping, so no handover is queued. Setting the
// same sounds again and calling ensurePlaying must not start it a second time.
TEST_F(PlindorAudioBackgroundMusic, SingleTrackLoopsWithoutTimer) {
  trackLength("a", 60.0f);
  music->setAvailableSounds({"a"});
  music->ensurePlaying();
  ScriptedAudioPlayer* only = current();
  ASSERT_NE(only, nullptr);
  EXPECT_TRUE(only->getIsLooping());
  EXPECT_FALSE(music->hasQueuedTrack());

  music->setAvailableSounds({"a"});
  music->ensurePlaying();
  // A new set that still holds the playing track does not switch either.
  music->setAvailableSounds({"a", "b"});
  advanceTo(120.0f);
  EXPECT_EQ(current(), only);
  EXPECT_EQ(started(), std::vector<std::string>{"a"});
}

TEST_F(PlindorAudioBackgroundMusic, NewSetWithoutThePlayingTrackSwitches) {
  trackLength("a", 60.0f);
  music->setAvailableSounds({"a"});
  music->playNextTrack();
  ScriptedAudioPlayer* old = current();
  music->setAvailableSounds({"c"});
  ASSERT_NE(current(), old);
  EXPECT_EQ(current()->getSoundFile(), "c");
  // The old player is still fading here, so for a while both tracks sound.
  EXPECT_EQ(music->getFadingPlayers(), std::vector<qzutil::AudioPlayer*>{old});
  EXPECT_EQ(music->getLastTrack(), "c");
}

TEST_F(PlindorAudioBackgroundMusic, TwoTracksAlternate) {
  trackLength("a", 10.0f);
  trackLength("b", 10.0f);
  music->setAvailableSounds({"a", "b"});
  music->playNextTrack();
  // With 10 - 3.1 = 6.9 s between starts, 70 s leave room for about ten plays. finish is never
  // called, so these handovers come from the timer.
  advanceTo(70.0f);
  const std::vector<std::string> files = started();
  ASSERT_GE(files.size(), 8u);
  for (size_t i = 1; i < files.size(); ++i) EXPECT_NE(files[i], files[i - 1]) << "play " << i;
}

TEST_F(PlindorAudioBackgroundMusic, PicksNeverRepeatTheLastTrack) {
  music->setAvailableSounds({"a", "b", "c", "d"});
  // Picks are random, so a single one proves little; over 40 rounds with four sounds, a pick that
  // ignored the last track would almost surely repeat it.
  for (int i = 0; i < 40; ++i) {
    const std::string before = music->getLastTrack();
    music->playNextTrack();
    EXPECT_NE(music->getLastTrack(), before);
    EXPECT_EQ(music->getAvailableSounds().count(music->getLastTrack()), 1u);
  }
}

// The device ends tracks in real time, so a pick must not move the generator replays trace,
// and the picks still repeat from their own seed whenever the tracks happen to end.
TEST_F(PlindorAudioBackgroundMusic, HandoversAtAnyMomentLeaveTheSharedGeneratorAndFollowTheirSeed) {
  // Tracks of 5 s queue no timer, so the handovers happen exactly where the loop calls finish,
  // after uneven numbers of frames.
  for (const char* name : {"a", "b", "c", "d"}) trackLength(name, 5.0f);
  qzutil::Rand::instance.seed(4242);
  BackgroundAudioController::seedTrackPicks(9);
  music->setAvailableSounds({"a", "b", "c", "d"});
  music->playNextTrack();
  for (int frames : {1, 37, 3, 200}) {
    step(frames);
    ASSERT_NE(current(), nullptr);
    finish(current());
  }
  EXPECT_EQ(qzutil::Rand::instance.getCurrentSeed(), 4242u);
  const std::vector<std::string> heard = started();
  // The first play and four handovers; setAvailableSounds on the idle controller started nothing.
  ASSERT_EQ(heard.size(), 5u);

  // The pick generator is shared by the controllers, so it must be seeded again before the second
  // one draws from it. That one picks without any waiting, which shows that the order depends on
  // the seed and not on time.
  BackgroundAudioController::seedTrackPicks(9);
  BackgroundAudioController replay;
  replay.initialize(kPool);
  replay.setAvailableSounds({"a", "b", "c", "d"});
  std::vector<std::string> picked;
  for (size_t i = 0; i < heard.size(); ++i) {
    replay.playNextTrack();
    picked.push_back(replay.getLastTrack());
  }
  EXPECT_EQ(picked, heard);
}

TEST_F(PlindorAudioBackgroundMusic, ShortTrackQueuesNothingAndHandsOverWhenItEnds) {
  trackLength("a", 5.0f);
  trackLength("b", 5.0f);
  music->setAvailableSounds({"a", "b"});
  music->playNextTrack();
  ScriptedAudioPlayer* first = current();
  EXPECT_FALSE(music->hasQueuedTrack());
  advanceTo(5.0f);
  finish(first);
  ScriptedAudioPlayer* next = current();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, first);
  EXPECT_TRUE(playing(next));
  EXPECT_LT(next->getVolume(), 0.1f);
}

// A fade time of 0 must not lead to a division by it or to a track that stays silent: the volume
// is 0 at the start and 1 after a single update.
TEST_F(PlindorAudioBackgroundMusic, ZeroFadeTimeJumpsAtTheNextUpdateAndQueuesNothing) {
  trackLength("a", 60.0f);
  trackLength("b", 60.0f);
  music->setFadeTime(0.0f);
  EXPECT_FALSE(music->isFadeEnabled());
  music->setAvailableSounds({"a", "b"});
  music->playNextTrack();
  ScriptedAudioPlayer* first = current();
  EXPECT_EQ(first->getVolume(), 0.0f);
  EXPECT_FALSE(music->hasQueuedTrack());
  step();
  EXPECT_EQ(first->getVolume(), 1.0f);

  advanceTo(61.0f);
  // Past its 60 s the first track is still current, because without a queued timer nothing but the
  // reported end hands over.
  EXPECT_EQ(current(), first);
  finish(first);
  ASSERT_NE(current(), first);
  EXPECT_TRUE(playing(current()));
  // Without fades the old track is not kept fading.
  EXPECT_TRUE(music->getFadingPlayers().empty());
}

TEST_F(PlindorAudioBackgroundMusic, PlayerThatCannotBeMadeStopsEverythingAndNothingRestarts) {
  trackLength("a", 60.0f);
  music->setAvailableSounds({"a"});
  music->playNextTrack();
  ScriptedAudioPlayer* before = current();

  // No pool of that name: the engine makes no player, now or after everything stopped.
  music->initialize("no-such-pool");
  music->play("b", BackgroundAudioController::PlayerFlags(kPlaylist));
  EXPECT_FALSE(playing(before));
  EXPECT_FALSE(music->isPlaying());
  EXPECT_TRUE(music->getPlayingPlayers().empty());
  EXPECT_TRUE(music->getFadingPlayers().empty());
  EXPECT_FALSE(music->hasQueuedTrack());
  EXPECT_EQ(music->getLastTrack(), "a");

  advanceTo(120.0f);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(started(), std::vector<std::string>{"a"});
}

TEST_F(PlindorAudioBackgroundMusic, JingleCutsTheMusicAndTheMusicFadesBackAfterIt) {
  trackLength("a", 60.0f);
  trackLength("b", 60.0f);
  trackLength("jingle", 2.0f);
  music->setAvailableSounds({"a", "b"});
  music->playNextTrack();
  advanceTo(5.0f);
  ScriptedAudioPlayer* song = current();

  // The jingle starts at 5 s and lasts 2 s, hence the end at 7 s below. It cuts in at full volume
  // without a fade, and at that length it queues no timer.
  music->playJingle("jingle");
  ScriptedAudioPlayer* jingle = current();
  EXPECT_FALSE(playing(song));
  ASSERT_EQ(jingle->getSoundFile(), "jingle");
  EXPECT_TRUE(playing(jingle));
  EXPECT_EQ(jingle->getVolume(), 1.0f);
  EXPECT_FALSE(jingle->getIsLooping());
  EXPECT_FALSE(music->hasQueuedTrack());

  // While the jingle plays a new set does not switch.
  music->setAvailableSounds({"a", "b", "c"});
  EXPECT_EQ(current(), jingle);

  advanceTo(7.0f);
  finish(jingle);
  ScriptedAudioPlayer* resumed = current();
  ASSERT_NE(resumed, nullptr);
  ASSERT_NE(resumed, jingle);
  EXPECT_TRUE(playing(resumed));
  EXPECT_LT(resumed->getVolume(), 0.1f);
  // The fade-in that began at 7 s is complete after 9 s.
  advanceTo(9.5f);
  EXPECT_EQ(resumed->getVolume(), 1.0f);
  EXPECT_FALSE(playing(song));
}

TEST_F(PlindorAudioBackgroundMusic, LongJingleIsCutWhenTheMusicComesBack) {
  trackLength("a", 60.0f);
  trackLength("jingle", 10.0f);
  music->setAvailableSounds({"a"});
  music->playJingle("jingle");
  ScriptedAudioPlayer* jingle = current();
  EXPECT_TRUE(music->hasQueuedTrack());
  // Queued half a fade and 0.1 s before its end.
  advanceTo(8.85f);
  EXPECT_EQ(current(), jingle);
  advanceTo(8.95f);
  EXPECT_FALSE(playing(jingle));
  ASSERT_NE(current(), jingle);
  EXPECT_EQ(current()->getSoundFile(), "a");
}

TEST_F(PlindorAudioBackgroundMusic, FadeOutAndStopEndTheMusic) {
  trackLength("a", 60.0f);
  trackLength("b", 60.0f);
  music->setAvailableSounds({"a", "b"});
  music->playNextTrack();
  advanceTo(3.0f);
  ScriptedAudioPlayer* song = current();
  music->fadeOut();
  // isPlaying turns false at once although the song can be heard for two more seconds, because
  // fading players no longer count as playing.
  EXPECT_FALSE(music->isPlaying());
  EXPECT_FALSE(music->hasQueuedTrack());
  advanceTo(4.0f);
  EXPECT_NEAR(song->getVolume(), 0.5f, 0.02f);
  advanceTo(5.1f);
  EXPECT_FALSE(playing(song));
  // Past the moment at which the queued handover was due, which shows that fadeOut cancelled it.
  advanceTo(80.0f);
  EXPECT_EQ(started().size(), 1u);

  music->ensurePlaying();
  ScriptedAudioPlayer* again = current();
  ASSERT_NE(again, nullptr);
  music->stop();
  EXPECT_FALSE(playing(again));
  EXPECT_TRUE(music->getPlayingPlayers().empty());
  EXPECT_TRUE(music->getFadingPlayers().empty());
}

TEST_F(PlindorAudioBackgroundMusic, EmptySetFadesOutAndDestructionStopsEverything) {
  trackLength("a", 60.0f);
  trackLength("b", 60.0f);
  music->setAvailableSounds({"a", "b"});
  music->playNextTrack();
  ScriptedAudioPlayer* song = current();
  music->setAvailableSounds({});
  EXPECT_TRUE(music->getPlayingPlayers().empty());
  EXPECT_EQ(music->getFadingPlayers(), std::vector<qzutil::AudioPlayer*>{song});

  // The song is still fading here. Destruction has to stop the player and remove its running
  // actions, since a fade left behind would go on for a controller that no longer exists.
  music.reset();
  EXPECT_FALSE(playing(song));
  EXPECT_EQ(cocos2d::Director::getInstance()->getActionManager()->getNumberOfRunningActions(), 0);
}

}  // namespace
