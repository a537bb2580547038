/*
 * Checks which in-game track follows which, and when. Each choice takes one draw of rand() modulo
 * 5 and moves on by one position if the draw repeats the last one. The tests seed the C library
 * generator, start a loop with tracks, and then take turns letting the pending track play and end,
 * which triggers the next choice.
 */
#include <cstdint>
#include <cstdlib>
#include <functional>

#include "SoundSystemFixture.h"

namespace {

using dftest::SoundSystemTest;
using velmora::SoundSystem;

// A seed whose first draws of rand() modulo 5 are the given ones.
unsigned seedDrawing(const std::vector<int>& draws) {
  // Seeds are searched for instead of written down because the sequence of rand() differs between
  // C libraries. The search starts at 1 so that 0 can mean that none was found. It uses up draws,
  // so the caller has to seed again with the result.
  for (unsigned seed = 1; seed < 1000000; ++seed) {
    std::srand(seed);
    bool matches = true;
    for (int draw : draws) matches = matches && std::rand() % 5 == draw;
    if (matches) return seed;
  }
  return 0;
}

class SoundSystemRotationTest : public SoundSystemTest {
 protected:
  void SetUp() override {
    SoundSystemTest::SetUp();
    system->allocateGlobalSounds();
    system->allocateGameSounds();
  }

  // The waiting track starts, plays and ends; the next one is then chosen.
  void playPendingToItsEnd() {
    qzutil::AudioPlayer* track = system->getPendingTrack();
    ASSERT_NE(track, nullptr);
    // The pointer is taken before stepping, since the system clears its pending track as soon as
    // it starts. A track that never starts gives -1 and fails here.
    ASSERT_GT(framesUntil([track] { return track->getCurrentState() == qzutil::AUDIO_PLAYER_PLAYING; }), 0);
    finish(track);
  }
};

struct ChoiceCase {
  const char* name;
  std::vector<int> draws;
  std::vector<int> positions;
};

class TrackChoice : public SoundSystemRotationTest, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(TrackChoice, RepeatOfTheLastPositionMovesOnAndWraps) {
  const ChoiceCase& c = GetParam();
  const unsigned seed = seedDrawing(c.draws);
  ASSERT_NE(seed, 0u);
  std::srand(seed);
  system->playBackgroundLoop("atmo_land", true, 0.0f, -1);
  for (size_t i = 0; i < c.positions.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(trackPosition(system->getPendingTrack()), c.positions[i]);
    EXPECT_EQ(system->getLastTrackIndex(), c.positions[i]);
    // The last expected track is not played, as its end would ask for a draw beyond those the seed
    // was chosen for.
    if (i + 1 < c.positions.size()) playPendingToItsEnd();
  }
}

// The last position counts as 0 at the beginning, so a first draw of 0 is already a repeat and
// becomes 1. After 4, another 4 gives (4 + 1) % 5 = 0. The draws 3 and 2 differ and are used as
// they are.
INSTANTIATE_TEST_SUITE_P(Cases, TrackChoice,
                         testing::Values(ChoiceCase{"firstZeroBecomesOne", {0}, {1}},
                                         ChoiceCase{"fourAfterFourWrapsToZero", {4, 4}, {4, 0}},
                                         ChoiceCase{"otherDrawsStand", {3, 2}, {3, 2}}),
                         [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(SoundSystemRotationTest, EndedTrackIsFollowedFifteenSecondsLaterByAnother) {
  std::srand(7);
  system->playBackgroundLoop("atmo_land", true, 0.0f, -1);
  int previous = -1;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    qzutil::AudioPlayer* track = system->getPendingTrack();
    ASSERT_NE(track, nullptr);
    const int position = trackPosition(track);
    EXPECT_NE(position, previous);
    previous = position;
    // The first wait takes 61 frames, one to start the clock and 60 for 15 s. In later rounds
    // finish() has already stepped the first of them, which leaves 60.
    const int started = framesUntil([track] { return track->getCurrentState() == qzutil::AUDIO_PLAYER_PLAYING; });
    // After the first round the frame that delivered the end is the pause's first.
    EXPECT_EQ(started, round == 0 ? framesFor(15.0f) : framesFor(15.0f) - 1);
    EXPECT_EQ(system->getPendingTrack(), nullptr);
    finish(track);
  }
  EXPECT_TRUE(system->isBackgroundLoopPlaying("atmo_land"));
}

// The game's own generator drives replays: the music must not move it.
TEST_F(SoundSystemRotationTest, RotationDrawsOnlyFromTheCLibraryGenerator) {
  dunefront::Utility::setRandomSeed(1234);
  const uint64_t gameState = dunefront::Utility::getRandomSeed();
  std::srand(11);
  // The draw is looked at first and the seed set again, so that the system receives the same
  // number.
  const int expected = std::rand() % 5;
  std::srand(11);
  system->playBackgroundLoop("atmo_land", true, 0.0f, -1);
  EXPECT_EQ(system->getLastTrackIndex(), expected == 0 ? 1 : expected);
  for (int round = 0; round < 3; ++round) playPendingToItsEnd();
  EXPECT_EQ(dunefront::Utility::getRandomSeed(), gameState);
}

TEST_F(SoundSystemRotationTest, RotationEndsWithTheLoop) {
  system->playBackgroundLoop("atmo_land", true, 0.0f, 1);
  qzutil::AudioPlayer* opening = system->getFirstTrackPlayer();
  ASSERT_NE(opening, nullptr);
  // The stop lets go of the opening player, but the late finish report below still needs it.
  opening->retain();
  system->stopBackgroundLoop();
  system->onMusicJingleFinished(opening);
  EXPECT_EQ(system->getPendingTrack(), nullptr);
  EXPECT_EQ(waiting(SoundSystem::TAG_PENDING_TRACK), 0);
  opening->release();
}

// With no track players a choice divided by zero; now such a list starts no rotation.
TEST_F(SoundSystemTest, NoTracksMeansNoRotation) {
  system->allocateGlobalSounds();
  system->playBackgroundLoop("music_menu", true, 0.0f, -1);
  EXPECT_TRUE(system->isBackgroundLoopPlaying("music_menu"));
  EXPECT_EQ(system->getPendingTrack(), nullptr);
  EXPECT_EQ(waiting(SoundSystem::TAG_PENDING_TRACK), 0);
  system->onMusicJingleFinished(nullptr);
  EXPECT_EQ(system->getPendingTrack(), nullptr);
}

// A restart leaves one list of five, so the choice stays within it.
TEST_F(SoundSystemRotationTest, ChoicesStayInsideTheListAfterARestart) {
  system->allocateGameSounds();
  std::srand(3);
  system->playBackgroundLoop("atmo_land", true, 0.0f, -1);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    ASSERT_GE(trackPosition(system->getPendingTrack()), 0);
    EXPECT_LT(system->getLastTrackIndex(), 5);
    playPendingToItsEnd();
  }
}

}  // namespace
