/*
 * Runs the manager and a connector against other threads while the main thread keeps stepping
 * frames. Posting and connecting happen on the extra threads, whereas delegates are called inside
 * step(), so what they collect needs no lock.
 */
#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "InputFixture.h"
#include "LocalHttpServer.h"

namespace {

using inputtest::InputTest;
using inputtest::keyMapFile;
using qzutil::InputManager;
using qzutil::InputTypes;

class InputThreadsTest : public InputTest {};

TEST_F(InputThreadsTest, EventsFromFourThreadsArriveOnceEachInTheirThreadsOrder) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 2500;
  InputManager* manager = started();
  delegate->recordAxes = false;
  std::map<int, std::vector<int>> arrived;
  // The two floats carry data: the value is the running number and the previous value is the
  // thread's index. Numbers up to 2499 are exact in a float. onAxis is called even though
  // recordAxes is off.
  delegate->onAxis = [&](InputTypes::Axes, float value, float thread) {
    arrived[static_cast<int>(thread)].push_back(static_cast<int>(value));
  };
  std::atomic<int> running{kThreads};
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t) {
    posters.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        manager->fireOnAxisChanged(kModule, "<internal>", InputTypes::AXIS_LEFT_X, static_cast<float>(i),
                                   static_cast<float>(t));
      }
      --running;
    });
  }
  while (running > 0) step();
  for (std::thread& poster : posters) poster.join();
  // Picks up events posted after the last frame of the loop above.
  step();
  ASSERT_EQ(arrived.size(), static_cast<size_t>(kThreads));
  for (const auto& [thread, values] : arrived) {
    SCOPED_TRACE(thread);
    ASSERT_EQ(values.size(), static_cast<size_t>(kPerThread));
    for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(values[i], i);
  }
}

TEST_F(InputThreadsTest, ADownloadAnswerRemapsWhileDevicesConnect) {
  httptest::LocalHttpServer server;
  ASSERT_TRUE(server.ok());
  server.route("/keymap.xml", 200, keyMapFile({"1234:5678"}));
  declare({{kModule, "pads", {{"inputmanager.remote.keymap.url", server.url("/keymap.xml")}}}});
  started();
  inputtest::ScriptedPadConnector* connector = pads();
  std::atomic<bool> stop{false};
  // Fifty ids are reused in turn, so the thread keeps connecting pads and looking up maps while
  // the answer changes the map list.
  std::thread connecting([&] {
    for (int i = 0; !stop; ++i) {
      connector->fireOnDeviceConnected("pad" + std::to_string(i % 50), "Pad", "1234", "5678");
      connector->getKeyMap("1234", "5678");
    }
  });
  const bool answered = stepUntil([&] { return connector->getReferenceCount() == 1; });
  step(3);
  // The thread is stopped and joined before the assertion, since a failed one returns at once and
  // destroying a joinable std::thread ends the program.
  stop = true;
  connecting.join();
  ASSERT_TRUE(answered);
  step();
  // Whichever map a device was made with, the answer left none of them on the generic map.
  for (const std::string& id : connector->getConnectedDevices()) {
    // The default device is not remapped by a download and stays on the generic map.
    if (id == "<internal>") continue;
    EXPECT_FALSE(connector->getDeviceForIdentifier(id)->hasDefaultKeymap()) << id;
  }
}

}  // namespace
