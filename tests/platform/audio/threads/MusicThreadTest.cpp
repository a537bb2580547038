#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "AlDevice.h"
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

// Reachable, so the leak checker does not count it; volatile, so the store stays.
std::shared_ptr<dfaudio::MusicService>* volatile leftRunning = nullptr;

// A process that exits with the service still running (a tool or test that never purges the
// sound engine) stops the thread and closes the device before OpenAL tears itself down; a thread
// still calling in after that aborted the process.
TEST(MusicThreadTest, ExitStopsARunningServiceBeforeTheLibraryGoes) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        dfaudio::AlDeviceHooks hooks = dfaudio::AlDevice::systemHooks();
        hooks.close = [](ALCdevice* device) {
          alcCloseDevice(device);
          std::fputs("music device closed\n", stderr);
        };
        dfaudio::AlDevice::setHooks(AlDeviceRole::Music, hooks);
        auto service = dfaudio::MusicService::create(dfaudio::MusicService::Mode::Threaded);
        if (!service->isOpen()) std::_Exit(3);
        // Left running, as a leaked sound engine leaves it.
        leftRunning = new std::shared_ptr<dfaudio::MusicService>(service);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "music device closed");
}

}  // namespace
