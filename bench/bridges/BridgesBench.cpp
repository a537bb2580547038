// The bridges' costs on the paths a frame pays for: a queued request from its entry function to
// the backend, a callback with four texts from a worker thread to the manager, and the input
// bridge's per-frame poll.
#include <benchmark/benchmark.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "qzinternal/NativeMessageHandler.h"
#include "qzinternal/manager/BackendRegistry.h"
#include "qzinternal/manager/BillingManager/BillingManager.h"
#include "qzinternal/manager/BillingManager/BillingManagerEntryFunctions.h"
#include "qzinternal/manager/InputManager/InputBackend.h"
#include "qzinternal/manager/InputManager/InputManagerEntryFunctions.h"
#include "qzinternal/manager/SocialGamingManager/SocialGamingManager.h"
#include "qzutil/Framework.h"
#include "wrapper/WrapperHooks.h"

namespace {

class CountingStore : public qzbridge::BillingBackend {
 public:
  CountingStore(const std::string&, const qzbridge::BackendData&) {}
  void setup() override {}
  void dispose() override {}
  void requestInAppPurchaseAvailable() override {}
  void requestItemInformation() override {}
  void requestRestoreTransactions() override {}
  void requestPurchase(const std::string& itemId) override { purchases += itemId.size(); }
  void consumePurchase(const std::string&) override {}
  static inline size_t purchases = 0;
};

class CountingPad : public qzbridge::InputBackend {
 public:
  CountingPad(const std::string&, const qzbridge::BackendData&) {}
  void setup() override {}
  void dispose() override {}
  void update() override { ++updates; }
  static inline size_t updates = 0;
};

class CountingReceiver : public qzinternal::NativeMessageReceiverInterface {
 public:
  bool onNativeCallback(int, const std::string&, const std::vector<std::string>& texts, unsigned long, char*) override {
    received += texts.size();
    return false;
  }
  size_t received = 0;
};

// The framework's main queue, run by hand where a frame would run it.
void connectMainQueue() {
  qzinternal::NativeMessageHandler::startup();
  dfplatform::WrapperHooks::setMainQueue(
      [](std::function<void()> function) { qzutil::Framework::runOnGLThread(std::move(function)); });
}

void BM_QueuedRequestReachesBackend(benchmark::State& state) {
  connectMainQueue();
  qzbridge::BackendRegistry::registerClass<CountingStore>("CountingStore");
  BillingManager_configure(0);
  BillingManager_createModule("MyBilling", "CountingStore");
  for (auto _ : state) {
    BillingManager_requestPurchase("MyBilling", "org.dunefront.game.gold_pack_01");
    qzutil::Framework::processFrameworkUpdates();
  }
  benchmark::DoNotOptimize(CountingStore::purchases);
  BillingManager_configure(0);
  qzutil::Framework::processFrameworkUpdates();
  dfplatform::WrapperHooks::reset();
}
BENCHMARK(BM_QueuedRequestReachesBackend);

// A worker fires a four-text callback (a participant-like record); the main thread runs the
// queue until the receiver has it.
void BM_WorkerCallbackReachesReceiver(benchmark::State& state) {
  connectMainQueue();
  CountingReceiver receiver;
  const int id = qzinternal::NativeMessageHandler::registerMessageReceiver(&receiver);
  qzbridge::SocialGamingManager::configure(id);
  std::atomic<int> requested{0};
  std::atomic<int> fired{0};
  std::atomic<bool> stop{false};
  std::thread worker([&] {
    int served = 0;
    while (!stop.load(std::memory_order_acquire)) {
      if (requested.load(std::memory_order_acquire) == served) continue;
      qzbridge::SocialGamingManager::fireOnAddNativeRequestRecipient("SocialGamingPlugin", "request-1", "player-2", 1,
                                                                     true);
      fired.store(++served, std::memory_order_release);
    }
  });
  size_t expected = 0;
  int count = 0;
  for (auto _ : state) {
    requested.store(++count, std::memory_order_release);
    expected += 4;
    // Waits for the worker's fire, then runs the frame's queue as the next frame would.
    while (fired.load(std::memory_order_acquire) != count) {
    }
    while (receiver.received < expected) qzutil::Framework::processFrameworkUpdates();
  }
  stop.store(true, std::memory_order_release);
  worker.join();
  qzbridge::SocialGamingManager::configure(0);
  qzinternal::NativeMessageHandler::unregisterMessageReceiver(id);
  dfplatform::WrapperHooks::reset();
}
BENCHMARK(BM_WorkerCallbackReachesReceiver)->UseRealTime();

// One frame of the input manager with one module: its poll posted and run.
void BM_InputUpdatePerFrame(benchmark::State& state) {
  connectMainQueue();
  qzbridge::BackendRegistry::registerClass<CountingPad>("CountingPad");
  InputManager_configure(0);
  InputManager_createModule("InputProvider", "CountingPad");
  for (auto _ : state) {
    InputManager_update("InputProvider");
    qzutil::Framework::processFrameworkUpdates();
  }
  benchmark::DoNotOptimize(CountingPad::updates);
  InputManager_configure(0);
  qzutil::Framework::processFrameworkUpdates();
  dfplatform::WrapperHooks::reset();
}
BENCHMARK(BM_InputUpdatePerFrame);

}  // namespace
