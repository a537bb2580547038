/*
 * Tests the path from an SDL controller event to the delegate of InputManager. Each test attaches
 * fake pads, starts the manager and injects events, and the headless driver's frames carry them
 * through Gamepads and the module to RecordingDelegate. heard() then returns the recorded lines,
 * which name a controller by its instance id. Polled values take another route: the device reads
 * them from the fake pads directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakePads.h"
#include "InputFixture.h"
#include "gamepad/Gamepads.h"
#include "qzinternal/InputConnector.h"
#include "qzinternal/manager/BackendRegistry.h"
#include "wrapper/WrapperHooks.h"

namespace inputtest {
namespace {

using dfplatform::Gamepads;
using Lines = std::vector<std::string>;

// The shipped input module on the real backend class, over fake SDL controllers whose events
// come through the engine's controller hook.
class InputBackendSystemTest : public ::testing::Test {
 protected:
  static constexpr const char* kModule = "InputProvider";

  void SetUp() override {
    driver_ = std::make_unique<cocos2d::HeadlessDriver>(480.0f, 320.0f, cocos2d::HeadlessDriver::DEFAULT_DT, false);
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
    qzinternal::NativeMessageHandler::startup();
    dfplatform::WrapperHooks::setMainQueue(
        [](std::function<void()> function) { qzutil::Framework::runOnGLThread(std::move(function)); });
    // Must be in place before start(), so that the module finds the fake controllers when it is
    // set up.
    Gamepads::shared().setPoll(pads.poll());
    qzbridge::registerBackendClasses();
    qzinternal::registerBackendTypes(
        {qzinternal::bridgeBackendType<InputManager, qzinternal::InputConnectorObjC>("system", "InputBackendSystem")});
    // Declares a single module of type "system", the type registered just above, when a manager
    // asks for its configuration.
    InputManager::setConfigurationReader([](InputManager* m) {
      qzinternal::applyDeclarations(m, {{kModule, "system", {}}});
    });
  }

  // The manager goes first, and two more frames run while the hooks and the driver still exist.
  // Gamepads is shared between tests and its table points into pads, so the SDL table has to be
  // put back before this fixture is destroyed.
  void TearDown() override {
    if (InputManager::hasInstance()) InputManager::purgeInstance();
    step(2);
    InputManager::setConfigurationReader(nullptr);
    Gamepads::shared().stop();
    Gamepads::shared().setPoll(dfplatform::GamepadPoll::sdl());
    dfplatform::WrapperHooks::reset();
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
    driver_.reset();
    // Drops the reference that came with new; the manager is gone by now.
    delegate->release();
  }

  // Pads attached before this call are found at set-up; later ones need an added event.
  void start() {
    InputManager* manager = InputManager::sharedInstance();
    manager->init();
    manager->addDelegate(delegate, "");
    step(3);
  }

  // The event as SDL's pump would hand it to the window, delivered at the next frame.
  void inject(const cocos2d::InputEvent& event) {
    driver_->inject(event);
    step(2);
  }

  // Swapping empties the record, so each call returns just what came since the previous one.
  Lines heard() {
    Lines lines;
    lines.swap(delegate->lines);
    return lines;
  }

  // Returns null when the module does not exist, as well as when the device is unknown.
  qzutil::InputDevice* device(const std::string& id) {
    qzinternal::InputConnector* connector = qzinternal::InputConnector::getModule(kModule);
    return connector ? connector->getDeviceForIdentifier(id) : nullptr;
  }

  void step(int frames = 1) { driver_->step(frames); }

  FakePads pads;
  RecordingDelegate* delegate = new RecordingDelegate();

 private:
  std::unique_ptr<cocos2d::HeadlessDriver> driver_;
};

TEST_F(InputBackendSystemTest, AControllerPresentAtStartIsReportedOnceAtSetUp) {
  // Device index 0 and instance id 7 differ on purpose: the added event carries the index, while
  // the lines and lookups use the id.
  pads.attach(0, 7, "Pad");
  start();
  EXPECT_EQ(heard(), Lines{"connected 7"});
  // SDL announces the controllers it found at start-up as well; that one is known already.
  inject(Gamepads::addedEvent(0));
  EXPECT_TRUE(heard().empty());
  qzutil::InputDevice* pad = device("7");
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(pad->getDeviceName(), "Pad Extended Gamepad");
  EXPECT_EQ(pad->getLayout(), qzutil::InputTypes::LAYOUT_APPLE);
  EXPECT_FALSE(pad->hasDefaultKeymap());
  EXPECT_TRUE(pad->getKeyMap()->hasFlag(qzutil::KeyMap::kFlagTriggersUnsigned));
}

// Each button is pressed and released alone, so a wrong mapping shows up under its own trace.
// Start has no key code here: its press and release together give one pause line.
TEST_F(InputBackendSystemTest, ButtonsReachTheFrameworkAsItsKeyCodes) {
  struct Case {
    int button;
    int key;
  };
  const Case cases[] = {
      {Gamepads::kButtonA, 6},
      {Gamepads::kButtonB, 8},
      {Gamepads::kButtonX, 7},
      {Gamepads::kButtonY, 5},
      {Gamepads::kButtonLeftShoulder, 9},
      {Gamepads::kButtonRightShoulder, 10},
      {Gamepads::kButtonDpadUp, 1},
      {Gamepads::kButtonDpadDown, 2},
      {Gamepads::kButtonDpadLeft, 3},
      {Gamepads::kButtonDpadRight, 4},
      // A desktop pad's stick presses and Back, which the game's controller map needs.
      {Gamepads::kButtonLeftStick, 11},
      {Gamepads::kButtonRightStick, 12},
      {Gamepads::kButtonBack, 13},
  };
  pads.attach(0, 7, "Pad");
  start();
  heard();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    inject(Gamepads::buttonEvent(7, c.button, true));
    inject(Gamepads::buttonEvent(7, c.button, false));
    const std::string key = std::to_string(c.key);
    EXPECT_EQ(heard(), (Lines{"pressed 7 " + key, "released 7 " + key}));
  }
  inject(Gamepads::buttonEvent(7, Gamepads::kButtonStart, true));
  inject(Gamepads::buttonEvent(7, Gamepads::kButtonStart, false));
  EXPECT_EQ(heard(), Lines{"pause 7"});
}

TEST_F(InputBackendSystemTest, AHeldShoulderWhileTheStickMovesReportsNoFurtherButtonChange) {
  pads.attach(0, 7, "Pad");
  start();
  heard();
  // Leaves the stick movement out of the record, so that any extra line would be a button change.
  delegate->recordAxes = false;
  inject(Gamepads::buttonEvent(7, Gamepads::kButtonLeftShoulder, true));
  inject(Gamepads::axisEvent(7, Gamepads::kAxisLeftX, 12000));
  inject(Gamepads::axisEvent(7, Gamepads::kAxisLeftX, 24000));
  // A second press without a release in between must not be reported again.
  inject(Gamepads::buttonEvent(7, Gamepads::kButtonLeftShoulder, true));
  EXPECT_EQ(heard(), Lines{"pressed 7 9"});
}

TEST_F(InputBackendSystemTest, SticksAndTriggersAreStoredWithTheControllersSignAndScale) {
  struct Case {
    int axis;
    int raw;
    int frameworkAxis;
    float value;
  };
  // SDL reports up as negative and the framework as positive, so the vertical axes change sign
  // while the horizontal ones and the triggers keep theirs: -32768 on the left Y axis becomes 1.0,
  // and 16384 on a trigger becomes about 0.5.
  const Case cases[] = {
      {Gamepads::kAxisLeftY, -32768, 2, 1.0f},        // fully up
      {Gamepads::kAxisLeftY, 32767, 2, -1.0f},        // fully down
      {Gamepads::kAxisRightY, -16384, 4, 0.5f},       // half up
      {Gamepads::kAxisLeftX, 32767, 1, 1.0f},         // right
      {Gamepads::kAxisRightX, -32768, 3, -1.0f},      // left
      {Gamepads::kAxisTriggerRight, 16384, 6, 0.5f},  // half pulled: taken as it comes
      {Gamepads::kAxisTriggerLeft, 32767, 5, 1.0f},
  };
  pads.attach(0, 7, "Pad");
  start();
  qzutil::InputDevice* pad = device("7");
  ASSERT_NE(pad, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frameworkAxis);
    // Start values that no case expects, so a callback that never comes fails the checks.
    int heardAxis = 0;
    float heardValue = 99.0f;
    delegate->onAxis = [&](qzutil::InputTypes::Axes axis, float value, float) {
      heardAxis = axis;
      heardValue = value;
    };
    // The event and the poll have separate sources: the event carries its own raw value, while
    // getAxisValue reads this map.
    pads.axes[{7, c.axis}] = c.raw;
    inject(Gamepads::axisEvent(7, c.axis, c.raw));
    EXPECT_EQ(heardAxis, c.frameworkAxis);
    // The tolerance absorbs the uneven integer range: 32767 / 32768 is about 0.00003 short of 1.
    EXPECT_NEAR(heardValue, c.value, 1e-4);
    // A poll reads the controller itself, with the same sign.
    EXPECT_NEAR(pad->getAxisValue(static_cast<qzutil::InputTypes::Axes>(c.frameworkAxis)), c.value, 1e-4);
  }
  // Set without an event, so the check below proves that isButtonPressed polls the pad. The other
  // buttons have no entry and read as released.
  pads.buttons[{7, Gamepads::kButtonA}] = true;
  EXPECT_TRUE(pad->isButtonPressed(qzutil::InputTypes::BUTTON_A));
  EXPECT_FALSE(pad->isButtonPressed(qzutil::InputTypes::BUTTON_B));
  EXPECT_FALSE(pad->isButtonPressed(qzutil::InputTypes::BUTTON_L3));
}

TEST_F(InputBackendSystemTest, ABasicGamepadReportsButtonsButNoAxes) {
  start();
  // Attached after the start, so the added event is what makes it known. The false leaves it
  // without sticks and triggers.
  pads.attach(1, 9, "Mini", false);
  inject(Gamepads::addedEvent(1));
  EXPECT_EQ(heard(), Lines{"connected 9"});
  qzutil::InputDevice* pad = device("9");
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(pad->getDeviceName(), "Mini Basic Gamepad");
  // The raw value is there to be read, so the 0.0 expected below comes from the missing sticks and
  // not from missing data.
  pads.axes[{9, Gamepads::kAxisLeftX}] = 32767;
  inject(Gamepads::axisEvent(9, Gamepads::kAxisLeftX, 32767));
  inject(Gamepads::buttonEvent(9, Gamepads::kButtonA, true));
  EXPECT_EQ(heard(), Lines{"pressed 9 6"});
  EXPECT_EQ(pad->getAxisValue(qzutil::InputTypes::AXIS_LEFT_X), 0.0f);
}

TEST_F(InputBackendSystemTest, ConnectAndDisconnectUseTheInstanceIdAndIgnoreWhatIsNotAGameController) {
  start();
  // The last argument makes it a joystick that is not a game controller. It must be passed over
  // before it is opened, hence the check on opens.
  pads.attach(0, 12, "Wheel", true, false);
  inject(Gamepads::addedEvent(0));
  EXPECT_TRUE(heard().empty());
  EXPECT_EQ(pads.opens, 0);

  pads.attach(1, 42, "Pad");
  inject(Gamepads::addedEvent(1));
  // Removal names the instance id 42, where the added event named the index 1.
  inject(Gamepads::removedEvent(42));
  EXPECT_EQ(heard(), (Lines{"connected 42", "disconnected 42"}));
  EXPECT_EQ(pads.closes, 1);
  // Events of a controller that is gone reach nobody.
  inject(Gamepads::buttonEvent(42, Gamepads::kButtonA, true));
  EXPECT_TRUE(heard().empty());
}

}  // namespace
}  // namespace inputtest
