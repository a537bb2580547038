/*
 * Checks how the input manager queues events, hands them to delegates in a frame and finds the
 * module a call is meant for. The fireOn calls only post; the delegate hears nothing until step()
 * runs a frame with the manager initialised. Most events here name "<internal>", the default
 * device a module has without anything being connected.
 */
#include <string>
#include <vector>

#include "InputFixture.h"
#include "LogCapture.h"

namespace {

using inputtest::InputTest;
using qzutil::InputManager;
using qzutil::InputTypes;

class InputManagerTest : public InputTest {};

// The press and the release are kept as two events rather than merged into a final state, and the
// axis event keeps its place after them. The second frame shows that delivery emptied the queue.
TEST_F(InputManagerTest, APressAndReleaseInOneFrameArriveInOrder) {
  InputManager* manager = started();
  manager->fireOnButtonChanged(kModule, "<internal>", InputTypes::BUTTON_A, true);
  manager->fireOnButtonChanged(kModule, "<internal>", InputTypes::BUTTON_A, false);
  manager->fireOnAxisChanged(kModule, "<internal>", InputTypes::AXIS_RIGHT_Y, 0.25f, -0.5f);
  EXPECT_TRUE(heard().empty());
  step();
  EXPECT_EQ(heard(),
            (std::vector<std::string>{"pressed <internal> 6", "released <internal> 6", "axis <internal> 4 0.25 -0.5"}));
  step();
  EXPECT_TRUE(heard().empty());
}

// In a frame the modules are updated first and the queue is delivered afterwards, so the pause
// posted by the update is heard in the same frame. The button posted while that pause is being
// delivered waits for the next one, which keeps a delegate that answers events with events from
// holding up the frame.
TEST_F(InputManagerTest, AConnectorsUpdatePostsForThisFrameADelegateForTheNext) {
  InputManager* manager = started();
  int frame = 0;
  pads()->onUpdate = [&](inputtest::ScriptedPadConnector& connector) {
    if (++frame == 1) connector.fireOnPauseButtonPressed("<internal>");
  };
  delegate->onEvent = [&](const std::string& line) {
    if (line == "pause <internal>") manager->fireOnButtonChanged(kModule, "<internal>", InputTypes::BUTTON_B, true);
  };
  step();
  EXPECT_EQ(heard(), std::vector<std::string>{"pause <internal>"});
  step();
  EXPECT_EQ(heard(), std::vector<std::string>{"pressed <internal> 8"});
}

// Started by hand, because started() would call init() at once. The two frames before init() must
// neither deliver the event nor lose it.
TEST_F(InputManagerTest, EventsBeforeInitWaitForTheFirstFrameAfterIt) {
  InputManager* manager = InputManager::sharedInstance();
  manager->addDelegate(delegate, "");
  manager->fireOnButtonChanged(kModule, "<internal>", InputTypes::BUTTON_X, true);
  step(2);
  EXPECT_TRUE(heard().empty());
  // Before init the queries answer empty.
  EXPECT_TRUE(manager->getConnectedDevices("").empty());
  EXPECT_EQ(manager->getDefaultDevice(""), nullptr);
  EXPECT_FALSE(manager->isButtonPressed(0, InputTypes::BUTTON_X, ""));
  manager->init();
  step();
  EXPECT_EQ(heard(), std::vector<std::string>{"pressed <internal> 7"});
}

TEST_F(InputManagerTest, TheEmptyModuleIdSelectsTheOnlyModuleWithoutALogLine) {
  InputManager* manager = started();
  // The capture begins after the start, so only lines from the queries count. An unknown device
  // gives a quiet empty answer, while an unknown module is logged.
  dftest::LogCapture log;
  EXPECT_NE(manager->getDefaultDevice(""), nullptr);
  EXPECT_FALSE(manager->isButtonPressed("nobody", InputTypes::BUTTON_A, ""));
  EXPECT_FLOAT_EQ(manager->getAxisState("nobody", InputTypes::AXIS_LEFT_X, ""), 0.0f);
  EXPECT_EQ(manager->getDeviceForIdentifier("nobody", ""), nullptr);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(manager->getDefaultDevice("Elsewhere"), nullptr);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Error: Module Elsewhere not found in module list"});
}

TEST_F(InputManagerTest, WithTwoModulesTheEmptyIdAnswersNothingAndUnknownEventsAreDropped) {
  // This replaces the module list set by the fixture and must come before the manager starts.
  // There is no module named kModule now, so pads() is of no use in this test.
  declare({{"A", "pads", {}}, {"B", "pads", {}}});
  InputManager* manager = started();
  dftest::LogCapture log;
  EXPECT_TRUE(manager->getConnectedDevices("").empty());
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(manager->getConnectedDevices("B"), std::vector<std::string>{"<internal>"});
  // The first event names an unknown module and the second an unknown device; only the third has
  // both and reaches the delegate.
  manager->fireOnPauseButtonPressed("Nowhere", "<internal>");
  manager->fireOnPauseButtonPressed("A", "nobody");
  manager->fireOnPauseButtonPressed("B", "<internal>");
  step();
  EXPECT_EQ(heard(), std::vector<std::string>{"pause <internal>"});
}

TEST_F(InputManagerTest, DelegatesOfOneModuleHearOnlyThatModule) {
  declare({{"A", "pads", {}}, {"B", "pads", {}}});
  // started() is avoided because it would register the fixture's delegate for both modules.
  InputManager* manager = InputManager::sharedInstance();
  manager->init();
  auto* onlyB = new inputtest::RecordingDelegate();
  manager->addDelegate(onlyB, "B");
  manager->fireOnPauseButtonPressed("A", "<internal>");
  manager->fireOnPauseButtonPressed("B", "<internal>");
  step();
  EXPECT_EQ(onlyB->lines, std::vector<std::string>{"pause <internal>"});
  // The delegate is taken off the manager before the test drops its reference, so the manager is
  // not left pointing at a deleted object.
  manager->removeDelegate(onlyB, "B");
  onlyB->release();
}

// The last check uses hasInstance() because sharedInstance() would itself create a manager.
TEST_F(InputManagerTest, InitInstallsTheFrameHookAndThePurgeRemovesIt) {
  started();
  EXPECT_EQ(qzutil::Framework::getPendingFunctionCount(), 0u);
  InputManager::purgeInstance();
  step(2);
  // The hook would have created a new manager.
  EXPECT_FALSE(InputManager::hasInstance());
}

TEST_F(InputManagerTest, NativeMessagesAreIgnored) {
  InputManager* manager = started();
  char* data = new char[4];
  // The answer false leaves the buffer with the caller, which is why the test deletes it. The
  // second message takes the route through the message handler, found by receiver id.
  EXPECT_FALSE(manager->onNativeCallback(7, kModule, {"pad"}, 4, data));
  delete[] data;
  qzinternal::NativeMessageHandler::fireNativeCallback(manager->getReceiverId(), 7, kModule, {"pad"}, 0, nullptr);
  step(2);
  EXPECT_TRUE(heard().empty());
}

TEST_F(InputManagerTest, ADelegateMayPurgeTheManagerInTheMiddleOfAFrame) {
  InputManager* manager = started();
  pads()->fireOnDeviceConnected("pad", "Pad", "0000", "0000");
  // Four events are queued with the connection, yet only two lines are heard: the purge during the
  // first pause drops the other two. The manager pointer must not be used after step().
  for (int i = 0; i < 3; ++i) manager->fireOnPauseButtonPressed(kModule, "pad");
  delegate->onEvent = [](const std::string& line) {
    if (line == "pause pad") InputManager::purgeInstance();
  };
  step();
  EXPECT_EQ(heard(), (std::vector<std::string>{"connected pad", "pause pad"}));
  EXPECT_FALSE(InputManager::hasInstance());
}

}  // namespace
