// One frame of controller input: 1,000 axis events posted from a second thread, then
// delivered to two delegates on this thread. The figure is the delivery's time per frame; the
// allocation counter covers posting and delivery once both queues have grown.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <new>
#include <string>
#include <thread>

#include "qzinternal/InputConnector.h"
#include "qzinternal/ManagerConfiguration.h"
#include "qzutil/InputManager.h"

namespace {

std::atomic<long long> allocations{0};

}  // namespace

// Counts every allocation of the process.
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
// GCC takes the replaced operator new for the standard one and calls the matching free a
// mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
#pragma GCC diagnostic pop

namespace {

using qzutil::InputDevice;
using qzutil::InputManager;
using qzutil::InputTypes;

class CountingDelegate : public qzutil::InputDelegate {
 public:
  void onDeviceConnected(const std::string&, InputDevice*) override {}
  void onDeviceDisconnected(const std::string&, InputDevice*) override {}
  void onPausePressed(const std::string&, InputDevice*) override {}
  void onGamepadButtonPressed(const std::string&, InputDevice*, InputTypes::KeyCodes) override {}
  void onGamepadButtonReleased(const std::string&, InputDevice*, InputTypes::KeyCodes) override {}
  void onGamepadAxisChanged(const std::string&, InputDevice*, InputTypes::Axes, float value, float) override {
    sum += value;
    ++events;
  }
  double sum = 0.0;
  long long events = 0;
};

// Posts one frame's worth of stick moves through the device whenever asked.
class Poster {
 public:
  explicit Poster(InputDevice* device) : device_(device), thread_([this] { run(); }) {}
  ~Poster() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      quit_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  void postFrame() {
    std::unique_lock<std::mutex> lock(mutex_);
    ++requested_;
    wake_.notify_all();
    wake_.wait(lock, [this] { return done_ == requested_; });
  }

  static constexpr int kEventsPerFrame = 1000;

 private:
  void run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return quit_ || done_ < requested_; });
      if (quit_) return;
      lock.unlock();
      // Every value differs from the one before, so every call queues one event.
      for (int i = 0; i < kEventsPerFrame; ++i) device_->axisChanged(0, static_cast<float>(next_++ % 2000) / 2000.0f);
      lock.lock();
      ++done_;
      wake_.notify_all();
    }
  }

  InputDevice* device_;
  long long next_ = 1;
  std::mutex mutex_;
  std::condition_variable wake_;
  long long requested_ = 0;
  long long done_ = 0;
  bool quit_ = false;
  std::thread thread_;
};

void BM_InputFrameOf1000AxisEvents(benchmark::State& state) {
  qzinternal::installConfigurationReaders();
  InputManager* manager = InputManager::sharedInstance();
  manager->init();
  CountingDelegate first;
  CountingDelegate second;
  manager->addDelegate(&first, "");
  manager->addDelegate(&second, "");
  qzinternal::InputConnector* connector = manager->getModule("", true);
  connector->fireOnDeviceConnected("pad", "Pad", "0000", "0000");
  manager->updateInstance();
  InputDevice* pad = connector->getDeviceForIdentifier("pad");
  {
    Poster poster(pad);
    // Both queues grow to a frame's worth first.
    for (int warm = 0; warm < 4; ++warm) {
      poster.postFrame();
      manager->updateInstance();
    }
    const long long before = allocations.load();
    long long frames = 0;
    for (auto _ : state) {
      poster.postFrame();
      const auto start = std::chrono::steady_clock::now();
      manager->updateInstance();
      const auto end = std::chrono::steady_clock::now();
      state.SetIterationTime(std::chrono::duration<double>(end - start).count());
      ++frames;
    }
    state.counters["allocations_per_frame"] =
        frames ? static_cast<double>(allocations.load() - before) / static_cast<double>(frames) : 0.0;
  }
  if (first.events != second.events) state.SkipWithError("the two delegates heard different events");
  state.counters["events_per_frame"] = static_cast<double>(Poster::kEventsPerFrame);
  benchmark::DoNotOptimize(first.sum + second.sum);
  manager->removeDelegate(&first, "");
  manager->removeDelegate(&second, "");
  InputManager::purgeInstance();
}
BENCHMARK(BM_InputFrameOf1000AxisEvents)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
