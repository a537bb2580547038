#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "LoopbackAudio.h"
#include "MusicPlayer.h"
#include "MusicService.h"
#include "qzutil/backend/AVAudioPlayer/CafFile.h"

namespace {

using dfaudio::AlDeviceRole;
using dftest::LoopbackAudio;

// The service's own thread refills and reports while the test thread mixes the loopback device,
// creates, controls and destroys players: every OpenAL call of a player runs on the service
// thread, and a player's destruction waits out its reports.
TEST(MusicThreadTest, ThreadRefillsReportsAndOutlivesNoPlayer) {
  LoopbackAudio::install(AlDeviceRole::Music);
  auto service = dfaudio::MusicService::create(dfaudio::MusicService::Mode::Threaded);
  ASSERT_TRUE(service->isOpen());
  std::vector<short> samples(6000, 3000);
  const auto caf = qzutil::buildCafFile(samples.data(), 6000, 1, LoopbackAudio::RATE);

  std::mutex mutex;
  std::condition_variable ended;
  int reports = 0;
  auto finished = dfaudio::MusicPlayer::createWithData(service, caf);
  finished->setFinishHandler([&](bool, unsigned) {
    std::lock_guard<std::mutex> lock(mutex);
    ++reports;
    ended.notify_all();
  });
  auto dropped = dfaudio::MusicPlayer::createWithData(service, caf);
  dropped->setNumberOfLoops(-1);
  dropped->setFinishHandler([&](bool, unsigned) {
    std::lock_guard<std::mutex> lock(mutex);
    reports += 100;
  });
  finished->play();
  dropped->play();

  ALCdevice* device = LoopbackAudio::lastDevice(AlDeviceRole::Music);
  bool done = false;
  for (int round = 0; round < 400 && !done; ++round) {
    LoopbackAudio::render(device, 512);
    if (round == 3) dropped.reset();
    std::unique_lock<std::mutex> lock(mutex);
    done = ended.wait_for(lock, std::chrono::milliseconds(5), [&] { return reports > 0; });
  }
  EXPECT_TRUE(done);
  finished.reset();
  service->shutdown();
  std::lock_guard<std::mutex> lock(mutex);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(LoopbackAudio::closed(AlDeviceRole::Music), 1);
  LoopbackAudio::reset();
}

}  // namespace
