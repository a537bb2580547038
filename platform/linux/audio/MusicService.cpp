#include "MusicService.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>

#include "AlDevice.h"
#include "MusicVoice.h"
#include "base/Log.h"

namespace dfaudio {

namespace {

// How long the thread sleeps between refills when nothing is posted: a ring of four blocks
// holds a good third of a second of 44.1 kHz sound.
constexpr std::chrono::milliseconds kRefillInterval(10);

// The threaded services still alive. Never destroyed, so the exit handler finds it whatever else
// has been torn down by then.
struct LiveServices {
  std::mutex mutex;
  std::vector<std::weak_ptr<MusicService>> services;
};

LiveServices& liveServices() {
  static LiveServices* live = new LiveServices;
  return *live;
}

// A service left running when the process exits (a test or tool that never purges the sound
// engine) must stop before OpenAL's own teardown: the thread's next call would find the
// library's locks gone and abort the process, and the device would be reported as left open.
void shutDownLiveServices() {
  std::vector<std::shared_ptr<MusicService>> running;
  {
    LiveServices& live = liveServices();
    std::lock_guard<std::mutex> lock(live.mutex);
    for (const std::weak_ptr<MusicService>& service : live.services) {
      if (auto held = service.lock()) running.push_back(std::move(held));
    }
    live.services.clear();
  }
  for (const std::shared_ptr<MusicService>& service : running) service->shutdown();
}

void registerLiveService(const std::shared_ptr<MusicService>& service) {
  LiveServices& live = liveServices();
  std::lock_guard<std::mutex> lock(live.mutex);
  // Handlers run before the shared libraries' destructors, OpenAL's among them.
  static const bool registered = std::atexit(shutDownLiveServices) == 0;
  if (!registered) return;
  live.services.erase(std::remove_if(live.services.begin(), live.services.end(),
                                     [](const std::weak_ptr<MusicService>& held) { return held.expired(); }),
                      live.services.end());
  live.services.push_back(service);
}

}  // namespace

std::shared_ptr<MusicService> MusicService::create(Mode mode) {
  std::shared_ptr<MusicService> service(new MusicService(mode));
  std::vector<ALCint> attributes;
  service->device_ = AlDevice::open(AlDeviceRole::Music, attributes);
  if (!service->device_) {
    cocos2d::log("Error: %s", "Failed to open OpenAL device for music");
    return service;
  }
  service->context_ = alcCreateContext(service->device_, attributes.empty() ? nullptr : attributes.data());
  if (!service->context_) {
    cocos2d::log("Error: %s", "Failed to create OpenAL context for music");
    AlDevice::close(AlDeviceRole::Music, service->device_);
    service->device_ = nullptr;
    return service;
  }
  if (mode == Mode::Threaded) {
    service->thread_ = std::thread([raw = service.get()] { raw->run(); });
    registerLiveService(service);
  }
  return service;
}

MusicService::~MusicService() { shutdown(); }

void MusicService::post(std::function<void()> command) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (shutDown_ || stopping_ || !context_) return;
    commands_.push_back(std::move(command));
  }
  wake_.notify_one();
}

void MusicService::call(std::function<void()> command) {
  if (mode_ == Mode::Manual) {
    post(std::move(command));
    pump();
    return;
  }
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (shutDown_ || stopping_ || !context_) return;
    commands_.push_back([command = std::move(command), done] {
      command();
      done->set_value();
    });
  }
  wake_.notify_one();
  finished.wait();
}

void MusicService::pump() {
  if (mode_ != Mode::Manual || !context_ || shutDown_) return;
  // The effects context stays the process-wide current one; only this thread switches, and
  // only for the pass.
  AlDevice::setThreadContext(context_);
  pass();
  AlDevice::setThreadContext(nullptr);
}

void MusicService::pass() {
  std::vector<std::function<void()>> taken;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    taken.swap(commands_);
  }
  for (auto& command : taken) command();
  // A finish report may not change the list under the walk.
  const std::vector<std::shared_ptr<MusicVoice>> serving = voices_;
  for (const auto& voice : serving) voice->step();
}

void MusicService::addVoice(const std::shared_ptr<MusicVoice>& voice) {
  if (std::find(voices_.begin(), voices_.end(), voice) == voices_.end()) voices_.push_back(voice);
}

void MusicService::removeVoice(const std::shared_ptr<MusicVoice>& voice) {
  voice->detach();
  voices_.erase(std::remove(voices_.begin(), voices_.end(), voice), voices_.end());
}

void MusicService::run() {
  AlDevice::setThreadContext(context_);
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stopping_) {
    lock.unlock();
    pass();
    lock.lock();
    wake_.wait_for(lock, kRefillInterval, [this] { return stopping_ || !commands_.empty(); });
  }
  lock.unlock();
  pass();
  detachAll();
  AlDevice::setThreadContext(nullptr);
}

void MusicService::detachAll() {
  for (const auto& voice : voices_) voice->detach();
  voices_.clear();
}

void MusicService::shutdown() {
  if (shutDown_) return;
  if (thread_.joinable()) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
  } else if (context_) {
    AlDevice::setThreadContext(context_);
    pass();
    detachAll();
    AlDevice::setThreadContext(nullptr);
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    shutDown_ = true;
    commands_.clear();
  }
  if (context_) {
    alcDestroyContext(context_);
    context_ = nullptr;
  }
  if (device_) {
    AlDevice::close(AlDeviceRole::Music, device_);
    device_ = nullptr;
  }
}

}  // namespace dfaudio
