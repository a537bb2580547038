#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "LoopbackAudio.h"
#include "MusicPlayer.h"
#include "MusicService.h"

namespace {

using dfaudio::AlDeviceRole;
using dfaudio::MusicPlayer;
using dftest::LoopbackAudio;

// Streamed tracks decode on the service's thread while the main thread starts, pauses, fades,
// rewinds, stops and replaces them, and the device mixes on a third: the commands are the only
// way in, so nothing a refill reads is written under it.
TEST(StreamThreadTest, MainThreadControlsStreamedTracksWhileTheThreadRefills) {
  LoopbackAudio::install(AlDeviceRole::Music);
  auto service = dfaudio::MusicService::create(dfaudio::MusicService::Mode::Threaded);
  ASSERT_TRUE(service->isOpen());
  dftest::SoundFolder folder;
  const std::vector<std::string> names = {"music_a", "music_b", "atmo_c"};
  for (const std::string& name : names) folder.writeTone(name, 2, LoopbackAudio::RATE, 9000);
  auto open = [&](size_t i) {
    auto made = MusicPlayer::createWithFile(service, folder.root() + "/sounds/" + names[i] + ".ogg");
    if (made) made->setFinishHandler([](bool, unsigned) {});
    return made;
  };
  std::vector<std::unique_ptr<MusicPlayer>> players;
  for (size_t i = 0; i < names.size(); ++i) {
    players.push_back(open(i));
    ASSERT_NE(players.back(), nullptr);
  }
  players[2]->setNumberOfLoops(-1);

  ALCdevice* device = LoopbackAudio::lastDevice(AlDeviceRole::Music);
  double energy = 0.0;
  // What the game does to its music, one a round, each on the next player: a fade is a run of
  // volume steps.
  const std::function<void(MusicPlayer&, int)> actions[] = {
      [](MusicPlayer& p, int) { p.play(); },
      [](MusicPlayer& p, int round) { p.setVolume(1.0f - static_cast<float>(round % 40) / 40.0f); },
      [](MusicPlayer& p, int) { p.pause(); },
      [](MusicPlayer& p, int) { p.play(); },
      [](MusicPlayer& p, int) { p.setCurrentTime(0); },
      [](MusicPlayer& p, int round) { p.setPan(round % 16 < 8 ? -0.5f : 0.5f); },
      [](MusicPlayer& p, int round) {
        if (round % 48 == 6) p.stop();
      },
  };
  const int kinds = static_cast<int>(std::size(actions));
  for (int round = 0; round < 240; ++round) {
    const size_t which = static_cast<size_t>(round) % players.size();
    if (round % 56 == 55) {
      // Dropped while its refills may be under way, and opened again.
      players[which] = open(which);
      ASSERT_NE(players[which], nullptr);
    } else {
      actions[round % kinds](*players[which], round);
    }
    const dftest::StereoEnergy e = dftest::energyOf(LoopbackAudio::render(device, 256));
    energy += e.left + e.right;
  }
  EXPECT_GT(energy, 0.0);
  players.clear();
  service->shutdown();
  EXPECT_EQ(LoopbackAudio::closed(AlDeviceRole::Music), 1);
  LoopbackAudio::reset();
}

}  // namespace
