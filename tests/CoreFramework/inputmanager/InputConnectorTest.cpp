/*
 * Tests how a connector keeps its devices and how InputManager reports and queries them. The fire
 * methods update the list of devices at once, or at delivery for a disconnect, while the delegate
 * hears of the change when step() runs a frame. Most checks therefore fire, step and compare
 * heard() with the expected lines. The last two tests replace the fixture's manager to check the
 * "system" module type.
 */
#include <string>
#include <vector>

#include "InputFixture.h"

namespace {

using inputtest::InputTest;
using qzutil::InputDevice;
using qzutil::InputManager;
using qzutil::InputTypes;

class InputConnectorTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    manager = started();
  }
  // The lookup needs no step, because a connected device is known before the delegate hears of it.
  InputDevice* connect(const std::string& id) {
    pads()->fireOnDeviceConnected(id, id, "0000", "0000");
    return pads()->getDeviceForIdentifier(id);
  }
  InputManager* manager = nullptr;
};

TEST_F(InputConnectorTest, TheSameDeviceTwiceConnectsOnceAndANewObjectTakesItsPlace) {
  auto* first = new InputDevice(kModule, "pad", "Pad", "0000", "0000", nullptr);
  pads()->fireOnDeviceConnected(first);
  // Firing the same object again adds neither an event nor a reference.
  pads()->fireOnDeviceConnected(first);
  step();
  EXPECT_EQ(heard(), std::vector<std::string>{"connected pad"});
  // One reference is the test's own, from new, and the other is the connector's.
  EXPECT_EQ(first->getReferenceCount(), 2u);
  // A different object with the same identifier replaces the first. That is announced as a new
  // connection without a disconnect, and the connector gives up its reference to the old object,
  // whose count falls from 2 to 1.
  auto* second = new InputDevice(kModule, "pad", "Pad 2", "0000", "0000", nullptr);
  pads()->fireOnDeviceConnected(second);
  step();
  EXPECT_EQ(heard(), std::vector<std::string>{"connected pad"});
  EXPECT_EQ(first->getReferenceCount(), 1u);
  EXPECT_EQ(pads()->getDeviceForIdentifier("pad"), second);
  first->release();
  second->release();
  // A device without an identifier, or none at all, is not taken.
  pads()->fireOnDeviceConnected(nullptr);
  pads()->fireOnDeviceConnected("", "nameless", "0000", "0000");
  step();
  EXPECT_TRUE(heard().empty());
}

TEST_F(InputConnectorTest, ADisconnectIsDeliveredWhileTheDeviceIsStillKnownThenItIsForgotten) {
  connect("pad");
  step();
  heard();
  // An identifier that was never connected produces no event.
  pads()->fireOnDeviceDisconnected("stranger");
  pads()->fireOnDeviceDisconnected("pad");
  EXPECT_NE(pads()->getDeviceForIdentifier("pad"), nullptr);
  // Queued after the disconnect in the same frame: dropped once the device is gone.
  manager->fireOnButtonChanged(kModule, "pad", InputTypes::BUTTON_A, true);
  InputDevice* seen = nullptr;
  // Looks the device up from inside the callback, which shows that it is forgotten after the
  // delegates have been told and not before.
  delegate->onDisconnect = [&](InputDevice*) { seen = manager->getDeviceForIdentifier("pad", ""); };
  step();
  EXPECT_EQ(heard(), std::vector<std::string>{"disconnected pad"});
  EXPECT_NE(seen, nullptr);
  EXPECT_EQ(pads()->getDeviceForIdentifier("pad"), nullptr);
  EXPECT_EQ(pads()->getConnectedDevices(), std::vector<std::string>{"<internal>"});
  // Removing a device that is already gone must be harmless.
  pads()->removeDevice("pad");
}

TEST_F(InputConnectorTest, TheListsStartWithTheDefaultDeviceThenFollowIdentifierOrder) {
  EXPECT_EQ(pads()->getConnectedDevices(), std::vector<std::string>{"<internal>"});
  // Connected as b, a to show that the list follows the identifiers and not the order of arrival.
  connect("b");
  connect("a");
  EXPECT_EQ(pads()->getConnectedDevices(), (std::vector<std::string>{"<internal>", "a", "b"}));
  EXPECT_EQ(manager->getConnectedDevices(""), (std::vector<std::string>{"<internal>", "a", "b"}));
  // Devices start as player 0, so moving "a" to player 1 leaves the default device and "b" behind.
  pads()->getDeviceForIdentifier("a")->setPlayerIndex(1);
  EXPECT_EQ(pads()->getDeviceForPlayer(0), (std::vector<std::string>{"<internal>", "b"}));
  EXPECT_EQ(manager->getDeviceForPlayer(1, ""), std::vector<std::string>{"a"});
  EXPECT_EQ(pads()->getDeviceForIdentifier("<internal>"), pads()->getDefaultDevice());
  EXPECT_EQ(manager->getDefaultDevice(""), pads()->getDefaultDevice());
}

TEST_F(InputConnectorTest, APlayersAxisIsItsStrongestDeviceValueAndTheEarlierDeviceWinsATie) {
  InputDevice* a = connect("a");
  InputDevice* b = connect("b");
  struct Case {
    float a, b, expected;
  };
  // Strength is the absolute value, and the result keeps its sign: 0.3 against -0.6 gives -0.6. At
  // 0.5 against -0.5 the two are equal, and "a" wins as the earlier identifier.
  const Case cases[] = {{0.3f, -0.6f, -0.6f}, {0.5f, -0.5f, 0.5f}, {-0.5f, 0.5f, -0.5f}, {0.0f, 0.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
    a->doAxisChange(InputTypes::AXIS_LEFT_X, c.a);
    b->doAxisChange(InputTypes::AXIS_LEFT_X, c.b);
    EXPECT_FLOAT_EQ(manager->getAxisState(0, InputTypes::AXIS_LEFT_X, ""), c.expected);
  }
  EXPECT_FLOAT_EQ(manager->getAxisState(1, InputTypes::AXIS_LEFT_X, ""), 0.0f);
  // The last case left "a" at 0. A query by identifier reads that one device, and a query by
  // player covers all of that player's devices.
  EXPECT_FLOAT_EQ(manager->getAxisState("a", InputTypes::AXIS_LEFT_X, ""), 0.0f);
  b->doButtonChange(InputTypes::BUTTON_Y, true);
  // One pressed device is enough for its player, though "a" itself is not pressed.
  EXPECT_TRUE(manager->isButtonPressed(0, InputTypes::BUTTON_Y, ""));
  EXPECT_FALSE(manager->isButtonPressed(1, InputTypes::BUTTON_Y, ""));
  EXPECT_TRUE(manager->isButtonPressed("b", InputTypes::BUTTON_Y, ""));
  EXPECT_FALSE(manager->isButtonPressed("a", InputTypes::BUTTON_Y, ""));
}

TEST_F(InputConnectorTest, ThePauseButtonIsItsOwnEvent) {
  connect("pad");
  pads()->fireOnPauseButtonPressed("pad");
  step();
  EXPECT_EQ(heard(), (std::vector<std::string>{"connected pad", "pause pad"}));
}

TEST_F(InputConnectorTest, ThePlatformConnectorForwardsEachFrameToItsBridge) {
  // The fixture has already started a manager, so it is purged before the new declaration for the
  // next one to pick up.
  InputManager::purgeInstance();
  declare({{"InputProvider", "system", {{"inputmanager.debug.logs", "none"}}}});
  // Cleared before the new start, so the lines below belong to this module alone.
  bridge.clearCalls();
  InputManager* system = started();
  EXPECT_EQ(system->getModuleType(""), "system");
  step(2);
  EXPECT_EQ(bridge.lines("InputManager_createModule"),
            std::vector<std::string>{"InputManager_createModule InputProvider InputBackendSystem"});
  // Two frames give exactly two updates, so starting the manager must not send one itself.
  EXPECT_EQ(bridge.lines("InputManager_update"),
            (std::vector<std::string>{"InputManager_update InputProvider", "InputManager_update InputProvider"}));
  EXPECT_EQ(bridge.dictionary("InputProvider").at("inputmanager.debug.logs"), "none");
}

TEST_F(InputConnectorTest, TheShippedModuleIsTheSystemTypeOnceItsBridgeIsBound) {
  InputManager::purgeInstance();
  // Uses the installed configuration in place of a declaration made by the test.
  qzinternal::installConfigurationReaders();
  InputManager* shipped = started();
  EXPECT_EQ(shipped->getModuleIdentifiers(), std::vector<std::string>{"InputProvider"});
  EXPECT_EQ(shipped->getModuleType("InputProvider"), "system");
  EXPECT_EQ(shipped->getBackendData("InputProvider").size(), 7u);
  // The remote keymap key must be absent from the data, not present with an empty value.
  EXPECT_EQ(shipped->getBackendData("InputProvider").count(InputTypes::BACKEND_KEY_REMOTE_KEYMAP), 0u);
}

}  // namespace
