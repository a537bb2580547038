// The controller plays keys: each mapped control presses and releases the key bound to its
// action, in the window's input queue; a stick holds one side's key past half way; two controls
// on one key hold it until both let go; a controller pulled out mid-move leaves nothing held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Director.h"
#include "base/EventKeyboard.h"
#include "gamedata/KeyBindings.h"
#include "gamedata/PlayerProfile.h"
#include "platform/HeadlessGLView.h"
#include "platform/InputEvent.h"
#include "qzutil/InputDevice.h"
#include "util/ControllerKeys.h"

namespace {

using cocos2d::InputEvent;
using dunefront::ControllerKeyMap;
using dunefront::ControllerKeys;
using qzutil::InputTypes;

// Puts a headless view in the director and a small map in the shared ControllerKeys. Tests call
// the gamepad callbacks directly, and heard() then returns the key events that came out of the
// view, written as "down" or "up" and the name of the action.
class ControllerKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cocos2d::Director* director = cocos2d::Director::getInstance();
    previous_ = director->getOpenGLView();
    // The director gives up its own reference when another view is set, so the old view is kept
    // alive here until TearDown puts it back.
    if (previous_) previous_->retain();
    view_ = cocos2d::HeadlessGLView::create(480, 320);
    ASSERT_NE(view_, nullptr);
    director->setOpenGLView(view_);
    // Events of other kinds are ignored, so a test sees key presses and releases only.
    view_->setInputObserver([this](const InputEvent& event) {
      if (event.kind == InputEvent::Kind::KEY_DOWN) keys_.push_back("down " + name(event.code));
      if (event.kind == InputEvent::Kind::KEY_UP) keys_.push_back("up " + name(event.code));
    });
    ControllerKeyMap map;
    map.setButton(InputTypes::BUTTON_DPAD_LEFT, dunefront::KEY_ACTION_CAMERA_LEFT);
    map.setButton(InputTypes::BUTTON_X, dunefront::KEY_ACTION_SELECT_ACTIVE);
    map.setButton(InputTypes::BUTTON_B, ControllerKeyMap::kBack);
    map.setButton(ControllerKeyMap::kPauseButton, dunefront::KEY_ACTION_END_TURN);
    map.setAxis(InputTypes::AXIS_LEFT_X, {dunefront::KEY_ACTION_CAMERA_LEFT, dunefront::KEY_ACTION_CAMERA_RIGHT});
    keys().setMap(map);
  }
  void TearDown() override {
    // ControllerKeys is shared by the tests, so an empty map is left behind for whoever uses it
    // next.
    keys().setMap(ControllerKeyMap());
    // The observer captures this fixture, so it is cleared before the fixture goes, and while the
    // director still holds the view.
    view_->setInputObserver(nullptr);
    cocos2d::Director::getInstance()->setOpenGLView(previous_);
    if (previous_) previous_->release();
    pad_->release();
    otherPad_->release();
  }

  static ControllerKeys& keys() { return ControllerKeys::shared(); }
  // The key's action, by the key settings.
  static std::string name(int keyCode) {
    // Checked first, because back is known by its own key code and not through the key settings.
    if (keyCode == static_cast<int>(cocos2d::EventKeyboard::KeyCode::KEY_BACK)) return "back";
    const int action = dunefront::PlayerProfile::sharedInstance()->getKeyBindings().getActionFor(keyCode);
    return dunefront::KeyBindings::getStringFor(static_cast<dunefront::KeyAction>(action));
  }
  // What the window delivers next frame.
  std::vector<std::string> heard() {
    // Cleared before polling, so each call returns only what was delivered since the last one. An
    // empty result therefore means that nothing new was played.
    keys_.clear();
    view_->pollEvents();
    return keys_;
  }
  void button(qzutil::InputDevice* pad, InputTypes::KeyCodes key, bool pressed) {
    if (pressed) {
      keys().onGamepadButtonPressed("", pad, key);
    } else {
      keys().onGamepadButtonReleased("", pad, key);
    }
  }
  void stick(qzutil::InputDevice* pad, float x) { keys().onGamepadAxisChanged("", pad, InputTypes::AXIS_LEFT_X, x, 0); }

  cocos2d::GLView* previous_ = nullptr;
  cocos2d::HeadlessGLView* view_ = nullptr;
  std::vector<std::string> keys_;
  // Two separate devices, so tests can tell what one pad holds from what the other does.
  qzutil::InputDevice* pad_ = new qzutil::InputDevice("", "1", "Pad", "none", "none", nullptr);
  qzutil::InputDevice* otherPad_ = new qzutil::InputDevice("", "2", "Pad", "none", "none", nullptr);
};

using Lines = std::vector<std::string>;

// Covers a plain button, the back button, the pause button and a button without an action. Each
// press is heard before the next control is tried, so the order of down and up is checked too.
TEST_F(ControllerKeysTest, ButtonsPressAndReleaseTheKeysOfTheirActions) {
  button(pad_, InputTypes::BUTTON_X, true);
  EXPECT_EQ(heard(), Lines{"down T_KEY_ACTION_SELECT_ACTIVE"});
  button(pad_, InputTypes::BUTTON_X, false);
  EXPECT_EQ(heard(), Lines{"up T_KEY_ACTION_SELECT_ACTIVE"});
  button(pad_, InputTypes::BUTTON_B, true);
  button(pad_, InputTypes::BUTTON_B, false);
  EXPECT_EQ(heard(), (Lines{"down back", "up back"}));
  // The pause button reports only its press: its key goes down and up at once.
  keys().onPausePressed("", pad_);
  EXPECT_EQ(heard(), (Lines{"down T_KEY_ACTION_END_TURN", "up T_KEY_ACTION_END_TURN"}));
  // A control without an action plays nothing.
  button(pad_, InputTypes::BUTTON_A, true);
  button(pad_, InputTypes::BUTTON_A, false);
  EXPECT_EQ(heard(), Lines{});
  // A control without an action must not be counted as held, nor may anything remain from the
  // presses before it.
  EXPECT_EQ(keys().heldCount(), 0u);
}

TEST_F(ControllerKeysTest, AStickHoldsOneSideKeyPastHalfWayAndSwingsWithoutHoldingBoth) {
  struct Step {
    float x;
    Lines keys;
  };
  // The steps run in order on one stick, and each starts from what the last one left held. Exactly
  // -0.5 already presses left; moving on to -1.0 adds no second press. Swinging to 0.9 releases
  // left before it presses right, and 0.49 is back under half way, so right is let go.
  const Step steps[] = {
      {-0.3f, {}},
      {-0.5f, {"down T_KEY_ACTION_CAMERA_LEFT"}},
      {-1.0f, {}},
      {0.9f, {"up T_KEY_ACTION_CAMERA_LEFT", "down T_KEY_ACTION_CAMERA_RIGHT"}},
      {0.49f, {"up T_KEY_ACTION_CAMERA_RIGHT"}},
      {0.0f, {}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.x);
    stick(pad_, s.x);
    // An empty list is a check as well: it fails if a key is repeated while the stick moves on the
    // same side.
    EXPECT_EQ(heard(), s.keys);
  }
}

// The d-pad of one pad and the stick of the other are both mapped to camera left. Only the first
// press and the last release may reach the window, or the camera would stop while one control is
// still held.
TEST_F(ControllerKeysTest, ControlsSharingAKeyHoldItUntilBothLetGo) {
  button(pad_, InputTypes::BUTTON_DPAD_LEFT, true);
  stick(otherPad_, -1.0f);
  EXPECT_EQ(heard(), Lines{"down T_KEY_ACTION_CAMERA_LEFT"});
  button(pad_, InputTypes::BUTTON_DPAD_LEFT, false);
  EXPECT_EQ(heard(), Lines{}) << "the other pad's stick still holds it";
  stick(otherPad_, 0.0f);
  EXPECT_EQ(heard(), Lines{"up T_KEY_ACTION_CAMERA_LEFT"});
}

// Left is held by both pads, by a stick and by a d-pad button, while select is held by the first
// pad alone. Pulling out a pad must remove its share of each key and release just the keys nobody
// else holds.
TEST_F(ControllerKeysTest, AControllerPulledOutMidMoveLetsGoOfEverythingItHeld) {
  stick(pad_, -1.0f);
  button(pad_, InputTypes::BUTTON_X, true);
  button(otherPad_, InputTypes::BUTTON_DPAD_LEFT, true);
  // Three controls but two presses, because the second pad's left joins a key that is already
  // down.
  EXPECT_EQ(heard(), (Lines{"down T_KEY_ACTION_CAMERA_LEFT", "down T_KEY_ACTION_SELECT_ACTIVE"}));
  keys().onDeviceDisconnected("", pad_);
  EXPECT_EQ(heard(), Lines{"up T_KEY_ACTION_SELECT_ACTIVE"}) << "the other pad still holds left";
  // The key that remains is camera left, held by the other pad's d-pad button.
  EXPECT_EQ(keys().heldCount(), 1u);
  keys().onDeviceDisconnected("", otherPad_);
  EXPECT_EQ(heard(), Lines{"up T_KEY_ACTION_CAMERA_LEFT"});
  EXPECT_EQ(keys().heldCount(), 0u);
  // A release that arrives after the pull finds nothing held.
  button(pad_, InputTypes::BUTTON_X, false);
  // No second release may be played, since the pull already let go of that key.
  EXPECT_EQ(heard(), Lines{});
}

// Muting covers device input only for as long as it is set, so the events are polled before it is
// lifted.
TEST_F(ControllerKeysTest, WhileAReplayDrivesTheWindowTheControllerPlaysNothing) {
  view_->setDeviceInputMuted(true);
  button(pad_, InputTypes::BUTTON_X, true);
  button(pad_, InputTypes::BUTTON_X, false);
  EXPECT_EQ(heard(), Lines{});
  view_->setDeviceInputMuted(false);
}

}  // namespace
