/*
 * Drives one connected pad through its native inputs and checks both the state the device stores
 * and the events the delegate hears. A change made on the pad is stored at once but its events
 * wait in the manager's queue, so the tests change something, run a frame and then read the
 * recorded lines. The cases in a table share the pad and build on the state the previous one left,
 * so their order matters.
 */
#include <string>
#include <vector>

#include "InputFixture.h"

namespace {

using inputtest::InputTest;
using qzutil::InputDevice;
using qzutil::InputManager;
using qzutil::InputTypes;

// One pad "pad" (1234:5678) whose map has no flags: native axis 16 drives the keys (1, 2),
// native axes 0, 1 and 2 are the left stick and the left trigger, native button 9 drives the
// right trigger, native button 304 is A. Its events are read after each frame.
class InputDeviceTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    // The file has to be in place before started(), because the maps are loaded while the manager
    // starts and the pad picks its map when it connects.
    dir.write("keymap.xml", R"(<keyMaps><keyMap vendorId="1234" productId="5678" name="Pad">
        <axisToButton scanCode="16" keyCodeNegative="1" keyCodePositive="2"/>
        <axis scanCode="0" axis="1"/><axis scanCode="1" axis="2"/><axis scanCode="2" axis="5"/>
        <buttonToAxis scanCode="9" axis="6"/><button scanCode="304" keyCode="6"/>
      </keyMap></keyMaps>)");
    started();
    pads()->fireOnDeviceConnected("pad", "Pad", "1234", "5678");
    // This frame delivers the "connected pad" line and heard() throws it away, so a test begins
    // with an empty record.
    step();
    heard();
    pad = pads()->getDeviceForIdentifier("pad");
    ASSERT_NE(pad, nullptr);
  }
  // Runs the change and exactly one frame, then takes the recorded lines. An empty result
  // therefore means the change queued nothing, provided earlier lines were already taken.
  std::vector<std::string> after(const std::function<void()>& change) {
    change();
    step();
    return heard();
  }
  InputDevice* pad = nullptr;
};

TEST_F(InputDeviceTest, AnAxisDrivesItsTwoKeysAtThreeQuarters) {
  struct Case {
    float value;
    std::vector<std::string> events;
  };
  // The threshold is inclusive: 0.75 presses and 0.74 does not. Going straight from 0.75 to -0.75
  // changes both keys in one frame, with the negative key's event first. At 0.74 neither key is
  // down before or after, so nothing is heard.
  const Case cases[] = {
      {-0.8f, {"pressed pad 1"}},   {0.0f, {"released pad 1"}},
      {0.75f, {"pressed pad 2"}},   {-0.75f, {"pressed pad 1", "released pad 2"}},
      {-0.74f, {"released pad 1"}}, {0.74f, {}},
      {1.0f, {"pressed pad 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(after([&] { pad->axisChanged(16, c.value); }), c.events);
  }
  // The last case, 1.0, left key 2 held down, and that is the key read here.
  EXPECT_TRUE(pad->isButtonPressed(InputTypes::BUTTON_DPAD_DOWN));
  EXPECT_FALSE(pad->isButtonPressed(InputTypes::BUTTON_DPAD_UP));
}

TEST_F(InputDeviceTest, AxesAreStoredRescaledOrNegatedAndOnlyChangesAreReported) {
  struct Case {
    int native;
    float value;
    InputTypes::Axes axis;
    float stored;
    std::vector<std::string> events;
  };
  // Triggers turn -1..1 into 0..1 by (value + 1) / 2, so 0.5 is stored as 0.75, and -1 becomes 0,
  // which the axis already held, so no event follows. The vertical stick axis changes sign. The
  // last number of an event is the value stored before, as in 0.25 for the move to -1. Native axis
  // 3 is not in the map and changes nothing.
  const Case cases[] = {
      {2, -1.0f, InputTypes::AXIS_LEFT_TRIGGER, 0.0f, {}},
      {2, 0.5f, InputTypes::AXIS_LEFT_TRIGGER, 0.75f, {"axis pad 5 0.75 0"}},
      {2, 0.5f, InputTypes::AXIS_LEFT_TRIGGER, 0.75f, {}},
      {1, 0.5f, InputTypes::AXIS_LEFT_Y, -0.5f, {"axis pad 2 -0.5 0"}},
      {0, 0.25f, InputTypes::AXIS_LEFT_X, 0.25f, {"axis pad 1 0.25 0"}},
      {0, -1.0f, InputTypes::AXIS_LEFT_X, -1.0f, {"axis pad 1 -1 0.25"}},
      {3, 1.0f, InputTypes::AXIS_RIGHT_X, 0.0f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.native) + " " + std::to_string(c.value));
    EXPECT_EQ(after([&] { pad->axisChanged(c.native, c.value); }), c.events);
    EXPECT_FLOAT_EQ(pad->getAxisValue(c.axis), c.stored);
  }
}

TEST_F(InputDeviceTest, TriggersOfAMapWithFlagOneAreNotRescaled) {
  auto* unsignedTriggers = new qzutil::KeyMap("0000", "0000", "Generic", InputTypes::LAYOUT_NONE);
  unsignedTriggers->setFlags(qzutil::KeyMap::kFlagTriggersUnsigned);
  pad->refreshKeymap(unsignedTriggers);
  // The test gives up its own reference here, so the checks below rely on the one the pad holds.
  unsignedTriggers->release();
  EXPECT_EQ(pad->getKeyMap(), unsignedTriggers);
  EXPECT_TRUE(pad->hasDefaultKeymap());
  // Without the flag -1 would be stored as 0 and 0.5 as 0.75; only 1 gives the same result either
  // way.
  const std::pair<float, float> cases[] = {{-1.0f, -1.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}};
  for (const auto& [value, stored] : cases) {
    SCOPED_TRACE(value);
    pad->doAxisChange(InputTypes::AXIS_RIGHT_TRIGGER, value);
    EXPECT_FLOAT_EQ(pad->getAxisValue(InputTypes::AXIS_RIGHT_TRIGGER), stored);
  }
}

TEST_F(InputDeviceTest, ButtonsGoThroughTheMapAndARepeatedStateQueuesNothing) {
  EXPECT_EQ(after([&] { pad->pressButton(304, true); }), std::vector<std::string>{"pressed pad 6"});
  EXPECT_EQ(after([&] { pad->pressButton(304, true); }), std::vector<std::string>{});
  // This names the mapped key directly instead of native button 304. Key 6 is already down, so it
  // counts as a repeat as well.
  EXPECT_EQ(after([&] { pad->doButtonChange(InputTypes::BUTTON_A, true); }), std::vector<std::string>{});
  EXPECT_EQ(after([&] { pad->pressButton(304, false); }), std::vector<std::string>{"released pad 6"});
  // A button that drives an axis: down is 1, up is -1, rescaled for the trigger.
  EXPECT_EQ(after([&] { pad->pressButton(9, true); }), std::vector<std::string>{"axis pad 6 1 0"});
  EXPECT_EQ(after([&] { pad->pressButton(9, false); }), std::vector<std::string>{"axis pad 6 0 1"});
  // Native button 305 has no entry in this map, so it queues nothing and must not mark KEY_NONE as
  // pressed.
  EXPECT_EQ(after([&] { pad->pressButton(305, true); }), std::vector<std::string>{});
  EXPECT_TRUE(pad->isButtonPressed(InputTypes::KEY_NONE) == false);
}

TEST_F(InputDeviceTest, AResetZeroesTheAxesThenReleasesTheKeysAndLeavesUnflaggedTriggersAtHalf) {
  pad->doAxisChange(InputTypes::AXIS_LEFT_X, 0.5f);
  pad->doButtonChange(InputTypes::BUTTON_A, true);
  pad->doButtonChange(static_cast<InputTypes::KeyCodes>(15), true);
  step();
  heard();
  // The reset puts 0 through the same rescaling as any axis value, so a trigger ends at (0 + 1) /
  // 2 = 0.5 and reports a change although it was never moved. The axes that stay at 0 are silent.
  // The keys follow in ascending order.
  EXPECT_EQ(after([&] { pads()->fireOnResetKeys("pad"); }),
            (std::vector<std::string>{"axis pad 1 0 0.5", "axis pad 5 0.5 0", "axis pad 6 0.5 0", "released pad 6",
                                      "released pad 15"}));
  EXPECT_FLOAT_EQ(pad->getAxisValue(InputTypes::AXIS_LEFT_TRIGGER), 0.5f);
  EXPECT_EQ(after([&] { pads()->fireOnResetKeys("nobody"); }), std::vector<std::string>{});
}

TEST_F(InputDeviceTest, PlayerIndexAndLayoutAreTheDevicesOwn) {
  EXPECT_EQ(pad->getPlayerIndex(), 0);
  // A negative index is stored as given, without clamping.
  pad->setPlayerIndex(-3);
  EXPECT_EQ(pad->getPlayerIndex(), -3);
  EXPECT_EQ(pad->getLayout(), InputTypes::LAYOUT_NONE);
  EXPECT_EQ(pad->getModuleIdentifier(), kModule);
  EXPECT_EQ(pad->getDeviceName(), "Pad");
}

}  // namespace
