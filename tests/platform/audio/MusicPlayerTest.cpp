/*
 * Checks the music player and its service on a loopback OpenAL device, whose output the tests
 * render and measure as energy per channel. In manual mode the service works only when pumped, so
 * play, refill and finish reports happen at points the test chooses: a call on the player, then a
 * pump, then a render. Most tests feed it a generated CAF tone in memory; one goes through files
 * on disk. The last two use a service of their own to cover a device that fails to open and a
 * shutdown with a player still alive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "LogCapture.h"
#include "LoopbackAudio.h"
#include "MusicPlayer.h"
#include "MusicService.h"
#include "qzutil/backend/AVAudioPlayer/CafFile.h"

namespace {

using dfaudio::AlDeviceRole;
using dfaudio::MusicPlayer;
using dfaudio::MusicService;
using dftest::LoopbackAudio;

struct Report {
  bool successfully;
  unsigned playId;
};

// Builds a square wave with a period of 50 frames, 25 high and 25 low, the same in every channel.
// Dividing the index by the channel count gives the frame: in stereo, samples 48 and 49 are both
// frame 24 and get 8000, while sample 50 is frame 25 and gets -8000.
dfaudio::Bytes toneCaf(int frames, int channels, int rate = LoopbackAudio::RATE) {
  std::vector<short> samples(static_cast<size_t>(frames) * channels);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<short>((i / channels) % 50 < 25 ? 8000 : -8000);
  return qzutil::buildCafFile(samples.data(), frames, channels, rate);
}

// The player's side runs only when the test pumps it, on a loopback device it renders.
class MusicPlayerTest : public testing::Test {
 protected:
  void SetUp() override {
    // Installed first, because creating the service opens the device.
    LoopbackAudio::install(AlDeviceRole::Music);
    service = MusicService::create(MusicService::Mode::Manual);
    ASSERT_TRUE(service->isOpen());
  }
  void TearDown() override {
    service->shutdown();
    LoopbackAudio::reset();
  }

  // Gives null when the data is refused. The finish handler writes into the fixture's reports, so
  // a player must not outlive the fixture.
  std::unique_ptr<MusicPlayer> player(const dfaudio::Bytes& caf) {
    auto made = MusicPlayer::createWithData(service, caf);
    if (made) made->setFinishHandler([this](bool ok, unsigned id) { reports.push_back({ok, id}); });
    return made;
  }

  // Pumps before mixing, so commands given since the last call take effect in these frames. An end
  // reached while mixing is noticed by a later pump, which is why tests render past the end before
  // they look for a report.
  dftest::StereoEnergy render(int frames) {
    service->pump();
    return dftest::energyOf(LoopbackAudio::render(LoopbackAudio::lastDevice(AlDeviceRole::Music), frames));
  }

  std::shared_ptr<MusicService> service;
  std::vector<Report> reports;
};

TEST_F(MusicPlayerTest, PlaysACafToItsEndAndReportsOnce) {
  auto p = player(toneCaf(3000, 1));
  ASSERT_NE(p, nullptr);
  EXPECT_NEAR(p->duration(), 3000.0 / LoopbackAudio::RATE, 1e-9);
  ASSERT_TRUE(p->play());
  double energy = 0;
  // 20 blocks of 1024 are 20480 frames against a tone of 3000, which leaves ample room for a
  // second report to show up if there were one.
  for (int i = 0; i < 20; ++i) {
    const dftest::StereoEnergy e = render(1024);
    energy += e.left + e.right;
  }
  EXPECT_GT(energy, 0.0);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].successfully);
  EXPECT_EQ(reports[0].playId, p->currentPlayId());
}

TEST_F(MusicPlayerTest, EndlessLoopNeverReportsAndStopThenRewindPlaysFromTheTop) {
  auto p = player(toneCaf(2000, 2));
  p->setNumberOfLoops(-1);
  p->play();
  // 30720 frames are more than 15 passes of the 2000-frame tone, and every block must be audible.
  for (int i = 0; i < 30; ++i) EXPECT_GT(render(1024).left, 0.0) << i;
  EXPECT_TRUE(reports.empty());
  p->stop();
  p->setCurrentTime(0);
  // Pumps the stop and the rewind through, to show that a stop by hand is not reported as a
  // finish.
  render(1024);
  EXPECT_TRUE(reports.empty());
  p->setNumberOfLoops(0);
  p->play();
  EXPECT_GT(render(1024).left, 0.0);
}

TEST_F(MusicPlayerTest, FiniteLoopsPlayThatManyMoreTimes) {
  auto p = player(toneCaf(1000, 1));
  p->setNumberOfLoops(2);
  p->play();
  int frames = 0;
  // The limit makes a missing report fail the test instead of hanging it.
  while (reports.empty() && frames < 20000) {
    render(250);
    frames += 250;
  }
  ASSERT_EQ(reports.size(), 1u);
  // Two loops mean three passes, 3 x 1000 frames. Only the lower bound is checked, since the
  // report may come some blocks after the end.
  EXPECT_GE(frames, 3000);
}

struct PanCase {
  float pan;
  bool left;
  bool right;
};

class MusicPanTest : public MusicPlayerTest, public testing::WithParamInterface<PanCase> {};

TEST_P(MusicPanTest, BalancesTheChannels) {
  const PanCase& c = GetParam();
  auto p = player(toneCaf(20000, 1));
  p->setPan(c.pan);
  p->play();
  render(512);
  const dftest::StereoEnergy e = render(4096);
  const double total = e.left + e.right;
  ASSERT_GT(total, 0.0);
  // A channel counts as heard when it carries more than a ten-thousandth of the energy. Both ways
  // are checked: at pan -1 the right share must stay at or below that, at -0.5 it must exceed it.
  EXPECT_EQ(e.left / total > 1e-4, c.left);
  EXPECT_EQ(e.right / total > 1e-4, c.right);
}

INSTANTIATE_TEST_SUITE_P(Cases, MusicPanTest,
                         testing::Values(PanCase{-1.0f, true, false}, PanCase{1.0f, false, true},
                                         PanCase{0.0f, true, true}, PanCase{-0.5f, true, true}));

TEST_F(MusicPlayerTest, PauseHoldsAndPlayResumesWithoutANewPlay) {
  auto p = player(toneCaf(20000, 1));
  p->play();
  const unsigned id = p->currentPlayId();
  const double playing = render(1024).left;
  p->pause();
  render(256);
  // Silent once the mixer's fade-out of the pause is through.
  EXPECT_LT(render(1024).left, 1e-4 * playing);
  p->play();
  // An unchanged id shows that the pause was resumed; a finish report would still match the play
  // it belongs to.
  EXPECT_EQ(p->currentPlayId(), id);
  render(256);
  EXPECT_GT(render(1024).left, 0.0);
}

struct BadCaf {
  const char* name;
  size_t offset;  // byte changed, or the size to cut to
  bool cut;
};

class MusicBadCafTest : public MusicPlayerTest, public testing::WithParamInterface<BadCaf> {};

TEST_P(MusicBadCafTest, IsRefused) {
  const BadCaf& c = GetParam();
  // A private copy of a good file, to be damaged in one place. The flip below uses a non-zero
  // mask, so the chosen byte is sure to change.
  auto bytes = std::make_shared<std::vector<unsigned char>>(*toneCaf(100, 1));
  if (c.cut) {
    bytes->resize(c.offset);
  } else {
    (*bytes)[c.offset] ^= 0x5A;
  }
  EXPECT_EQ(MusicPlayer::createWithData(service, bytes), nullptr);
}

// Bytes are flipped one field at a time, and the cuts end the file at different depths. The
// shortData cut keeps 100 bytes in all, fewer than the 200 that 100 mono 16-bit frames need.
INSTANTIATE_TEST_SUITE_P(Cases, MusicBadCafTest,
                         testing::Values(BadCaf{"magic", 0, false}, BadCaf{"formatId", 28, false},
                                         BadCaf{"flags", 35, false}, BadCaf{"channels", 47, false},
                                         BadCaf{"bits", 51, false}, BadCaf{"dataSize", 60, false},
                                         BadCaf{"headerOnly", 20, true}, BadCaf{"noData", 52, true},
                                         BadCaf{"shortData", 100, true}, BadCaf{"empty", 0, true}),
                         [](const testing::TestParamInfo<BadCaf>& info) { return std::string(info.param.name); });

TEST_F(MusicPlayerTest, FilesPlayOggAndRefuseEverythingElseWithALine) {
  dftest::SoundFolder folder;
  folder.writeTone("music_a", 2, LoopbackAudio::RATE, 3000);
  folder.writeRaw("music_b.m4a", "aac");
  folder.writeRaw("music_c.ogg", "not vorbis");
  auto ogg = MusicPlayer::createWithFile(service, folder.root() + "/sounds/music_a.ogg");
  ASSERT_NE(ogg, nullptr);
  EXPECT_NEAR(ogg->duration(), 3000.0 / LoopbackAudio::RATE, 1e-3);

  // Starts after the good file has opened, so the log holds one line per refusal. The m4a is
  // turned down by its type, the fake ogg only once decoding fails.
  dftest::LogCapture log;
  EXPECT_EQ(MusicPlayer::createWithFile(service, folder.root() + "/sounds/music_b.m4a"), nullptr);
  EXPECT_EQ(MusicPlayer::createWithFile(service, folder.root() + "/sounds/music_c.ogg"), nullptr);
  EXPECT_EQ(MusicPlayer::createWithFile(service, folder.root() + "/sounds/missing.ogg"), nullptr);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "Error: Music player: unsupported file type: " + folder.root() + "/sounds/music_b.m4a",
                             "Error: Music player: cannot decode: " + folder.root() + "/sounds/music_c.ogg",
                             "Error: Music player: cannot read: " + folder.root() + "/sounds/missing.ogg"}));

  ogg->setFinishHandler([this](bool ok, unsigned id) { reports.push_back({ok, id}); });
  ogg->play();
  for (int i = 0; i < 10; ++i) render(1024);
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(MusicPlayerTest, DestroyedPlayerReportsNothing) {
  auto p = player(toneCaf(500, 1));
  p->play();
  // Lets the service take up the play first, so the player is destroyed in mid-play. The 5120
  // frames rendered afterwards would run well past its 500.
  service->pump();
  p.reset();
  for (int i = 0; i < 5; ++i) render(1024);
  EXPECT_TRUE(reports.empty());
}

// A device that fails to open still yields a service, and players can be created on it; it is play
// that returns false. The failure is logged once, not again for each play.
TEST(MusicServiceTest, ClosedDeviceRefusesPlay) {
  LoopbackAudio::installFailing(AlDeviceRole::Music);
  dftest::LogCapture log;
  auto service = MusicService::create(MusicService::Mode::Manual);
  EXPECT_FALSE(service->isOpen());
  auto p = MusicPlayer::createWithData(service, toneCaf(100, 1));
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->play());
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Error: Failed to open OpenAL device for music"});
  LoopbackAudio::reset();
}

TEST(MusicServiceTest, ShutdownClosesTheDeviceOnceAndLeavesPlayersInert) {
  LoopbackAudio::install(AlDeviceRole::Music);
  auto service = MusicService::create(MusicService::Mode::Manual);
  auto p = MusicPlayer::createWithData(service, toneCaf(100, 1));
  p->play();
  service->pump();
  service->shutdown();
  // A second shutdown must be harmless: the close count below stays at 1.
  service->shutdown();
  EXPECT_EQ(LoopbackAudio::closed(AlDeviceRole::Music), 1);
  EXPECT_FALSE(p->play());
  // Destroyed after its service has shut down, an order that must also work.
  p.reset();
  LoopbackAudio::reset();
}

}  // namespace
