/*
 * Checks what happens when native code answers on a thread other than the one that steps the
 * frames. Workers fire callbacks or complete an authorisation request, the test joins them, and
 * nothing may show until step() runs the next frame. Joining first makes the checks before and
 * after the step independent of thread timing.
 */
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "BridgeFixture.h"
#include "qzinternal/manager/InterstitialManager/InterstitialManagerEntryFunctions.h"
#include "qzinternal/manager/InterstitialManager/TrackingAuthorization.h"
#include "qzinternal/manager/MultiplayerManager/MultiplayerManager.h"
#include "qzinternal/manager/SocialGamingManager/SocialGamingManager.h"

namespace dftest {
namespace {

using namespace qzbridge;
using Texts = std::vector<std::string>;

using BridgesThreadsTest = BridgeTest;

// A completion handler on a worker thread: the records and the event are copied there and
// arrive together, in firing order, at the next frame.
TEST_F(BridgesThreadsTest, ARequestFromAWorkerArrivesAsItsRecordsThenItsEvent) {
  std::thread worker([] {
    SocialGamingRequest request = SocialGamingRequest::createWithData("M", "r1", "p9", 1, Data{'d', 'a'});
    request.addRecipient("p2", 0, false);
    request.addRecipient("p3", 1, true);
    SocialGamingManager::fireOnRequestReceived("M", request);
  });
  worker.join();
  // The worker has finished, so an empty list proves that the callbacks were queued and not
  // delivered on its thread.
  EXPECT_TRUE(deliveries().empty());
  step();
  std::vector<int> messages;
  for (const Delivery& d : deliveries()) messages.push_back(d.message);
  // One request record (15), one record for each of the two recipients (16), then the event (25),
  // which names the request only by its id.
  ASSERT_EQ(messages, (std::vector<int>{15, 16, 16, 25}));
  EXPECT_EQ(deliveries()[0].texts, (Texts{"r1", "p9", "1"}));
  EXPECT_EQ(deliveries()[1].texts, (Texts{"r1", "p2", "0", "0"}));
  EXPECT_EQ(deliveries()[2].texts, (Texts{"r1", "p3", "1", "1"}));
  EXPECT_EQ(deliveries()[3].texts, Texts{"r1"});
}

// Several store and game-centre handlers at once: each thread's callbacks keep their order.
TEST_F(BridgesThreadsTest, CallbacksFromManyThreadsKeepEachThreadsOrder) {
  constexpr int kThreads = 4;
  constexpr int kEach = 50;
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([t] {
      const std::string module = "T" + std::to_string(t);
      for (int i = 0; i < kEach; ++i) {
        // Each round queues two callbacks, so 4 threads of 50 rounds give 400 deliveries.
        MultiplayerManager::createMultiplayerParticipant(module, "x", "pl" + std::to_string(i), "p", "n", "a");
        MultiplayerManager::fireOnLoginSuccess(module, "pl" + std::to_string(i));
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  step();
  ASSERT_EQ(deliveries().size(), static_cast<size_t>(kThreads * kEach * 2));
  for (int t = 0; t < kThreads; ++t) {
    std::vector<std::string> expected, got;
    for (int i = 0; i < kEach; ++i) {
      expected.push_back("25 pl" + std::to_string(i));
      expected.push_back("0 pl" + std::to_string(i));
    }
    for (const Delivery& d : deliveries()) {
      // Threads may interleave freely, so order is compared within one module id, which belongs to
      // one thread.
      if (d.moduleId != "T" + std::to_string(t)) continue;
      // The participant message carries "x" first and the player id second. The login message has
      // the player id first.
      got.push_back(std::to_string(d.message) + " " + (d.message == 25 ? d.texts[1] : d.texts[0]));
    }
    EXPECT_EQ(got, expected) << "thread " << t;
  }
}

TEST_F(BridgesThreadsTest, TheTrackingAnswerOnAnotherThreadSetsTheModuleUpOnTheMainQueue) {
  // Declared outside the request handler so that the test can join the thread the handler starts.
  std::thread answerer;
  TrackingAuthorization::setForTesting(
      [] { return TrackingAuthorization::kNotDetermined; },
      [&answerer](TrackingAuthorization::Completion completion) {
        answerer = std::thread([completion] { completion(TrackingAuthorization::kAuthorised); });
      });
  ASSERT_TRUE(InterstitialManager_createModule(kModule, "FakeInterstitialBackend"));
  InterstitialManager_initModule(kModule);
  answerer.join();
  // The answer has been given, but the setup it triggers still waits in the main queue.
  EXPECT_TRUE(journal().empty());
  step();
  EXPECT_EQ(journal(), (std::vector<std::string>{"M1 setup"}));
}

}  // namespace
}  // namespace dftest
