/*
 * Keeps the set of open controllers in step with the window's controller events and passes their
 * changes to one listener. start opens what is attached and hooks the view, handleEvent then adds,
 * removes and forwards, and stop undoes both. Events and polls count only for ids in open_, and
 * both bring axis values through scaled, so they agree on sign and range.
 */
#include "gamepad/Gamepads.h"

#include <SDL.h>

#include <algorithm>

#include "base/Director.h"
#include "platform/GLView.h"

namespace dfplatform {

// The header spells the numbers out without including SDL. Codes pass between the two unconverted,
// so a mismatch has to stop the build.
static_assert(static_cast<int>(Gamepads::kButtonStart) == static_cast<int>(SDL_CONTROLLER_BUTTON_START),
              "SDL's button numbers");
static_assert(static_cast<int>(Gamepads::kButtonDpadRight) == static_cast<int>(SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
              "SDL's button numbers");
static_assert(static_cast<int>(Gamepads::kAxisTriggerRight) == static_cast<int>(SDL_CONTROLLER_AXIS_TRIGGERRIGHT),
              "SDL's axis numbers");

namespace {

// Raw 32767 becomes exactly 1; raw -32768 lands just below -1, which scaled clamps.
constexpr float kAxisRange = 32767.0f;

// The SDL event type travels in value. code is a device index for an added event and an instance
// id for the others.
cocos2d::InputEvent controllerEvent(int code, Uint32 type) {
  cocos2d::InputEvent event;
  event.kind = cocos2d::InputEvent::Kind::CONTROLLER;
  event.code = code;
  event.value = static_cast<int>(type);
  return event;
}

}  // namespace

Gamepads::Gamepads() : poll_(GamepadPoll::sdl()) {}

Gamepads& Gamepads::shared() {
  static Gamepads layer;
  return layer;
}

// Ignored while started: the ids in open_ came from the current table and must be closed through
// it.
void Gamepads::setPoll(GamepadPoll poll) {
  if (!isStarted()) poll_ = std::move(poll);
}

// On false nothing has changed and the listener is not kept.
bool Gamepads::start(Listener* listener) {
  if (!listener || !poll_.available || !poll_.available()) return false;
  listener_ = listener;
  open_.clear();
  const int count = poll_.deviceCount ? poll_.deviceCount() : 0;
  // A device that cannot be opened is passed over; openDevice records the others in open_, where
  // controllers() finds them.
  for (int index = 0; index < count; ++index) {
    Controller controller;
    openDevice(index, &controller);
  }
  // Without a view start still succeeds: polls work, but no events arrive through the hook.
  if (cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView()) {
    view->setControllerHook([this](const cocos2d::InputEvent& event) { handleEvent(event); });
  }
  return true;
}

void Gamepads::stop() {
  if (!isStarted()) return;
  // Asking hasInstance first keeps a late stop from creating a director just to unhook from it.
  if (cocos2d::Director::hasInstance()) {
    if (cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView()) view->setControllerHook(nullptr);
  }
  for (const auto& entry : open_) {
    if (poll_.close) poll_.close(entry.first);
  }
  open_.clear();
  listener_ = nullptr;
}

// True only for a newly opened controller, which is then in open_ and copied to *controller.
bool Gamepads::openDevice(int deviceIndex, Controller* controller) {
  // A joystick SDL has no game-controller mapping for is not a controller of ours.
  if (!poll_.isGameController || !poll_.isGameController(deviceIndex) || !poll_.open) return false;
  GamepadPoll::Opened opened;
  if (!poll_.open(deviceIndex, &opened) || opened.instanceId < 0) return false;
  if (open_.count(opened.instanceId)) {
    // Already open (seen at start and announced again): the second open is given back.
    if (poll_.close) poll_.close(opened.instanceId);
    return false;
  }
  controller->instanceId = opened.instanceId;
  controller->name = opened.name;
  controller->hasTriggers = opened.hasTriggers;
  controller->hasSticks = opened.hasSticks;
  open_[opened.instanceId] = *controller;
  return true;
}

std::vector<Gamepads::Controller> Gamepads::controllers() const {
  std::vector<Controller> list;
  for (const auto& entry : open_) list.push_back(entry.second);
  return list;
}

// The pointer is into open_: it holds until that controller is removed or the layer stops, so copy
// what must last longer.
const Gamepads::Controller* Gamepads::find(int instanceId) const {
  auto found = open_.find(instanceId);
  return found == open_.end() ? nullptr : &found->second;
}

bool Gamepads::isButtonDown(int instanceId, int button) const {
  return find(instanceId) && poll_.button && poll_.button(instanceId, button);
}

float Gamepads::axisValue(int instanceId, int axis) const {
  if (!find(instanceId) || !poll_.axis) return 0.0f;
  return scaled(axis, static_cast<float>(poll_.axis(instanceId, axis)) / kAxisRange);
}

// Clamps first, then turns the Y axes and cuts triggers at 0. A left stick pushed fully down reads
// raw 32767, so 1.0 becomes -1.0; fully up, raw -32768 ends as 1.0.
float Gamepads::scaled(int axis, float value) {
  value = std::max(-1.0f, std::min(1.0f, value));
  if (axis == kAxisLeftY || axis == kAxisRightY) return -value;
  if (axis == kAxisTriggerLeft || axis == kAxisTriggerRight) return std::max(0.0f, value);
  return value;
}

void Gamepads::handleEvent(const cocos2d::InputEvent& event) {
  if (event.kind != cocos2d::InputEvent::Kind::CONTROLLER || !listener_) return;
  const Uint32 type = static_cast<Uint32>(event.value);
  if (type == SDL_CONTROLLERDEVICEADDED) {
    Controller controller;
    if (openDevice(event.code, &controller)) listener_->onControllerAdded(controller);
  } else if (type == SDL_CONTROLLERDEVICEREMOVED) {
    // The entry is erased before the listener hears of it, so controllers() called from the
    // callback no longer lists it.
    auto found = open_.find(event.code);
    if (found == open_.end()) return;
    if (poll_.close) poll_.close(event.code);
    open_.erase(found);
    listener_->onControllerRemoved(event.code);
  } else if (type == SDL_CONTROLLERBUTTONDOWN || type == SDL_CONTROLLERBUTTONUP) {
    if (find(event.code)) listener_->onButton(event.code, static_cast<int>(event.y), type == SDL_CONTROLLERBUTTONDOWN);
  } else if (type == SDL_CONTROLLERAXISMOTION) {
    const int axis = static_cast<int>(event.y);
    if (find(event.code)) listener_->onAxis(event.code, axis, scaled(axis, event.x));
  }
}

cocos2d::InputEvent Gamepads::addedEvent(int deviceIndex) {
  return controllerEvent(deviceIndex, SDL_CONTROLLERDEVICEADDED);
}

cocos2d::InputEvent Gamepads::removedEvent(int instanceId) {
  return controllerEvent(instanceId, SDL_CONTROLLERDEVICEREMOVED);
}

// The button number goes in y, where handleEvent reads it; pressed is told from the event type,
// not from x.
cocos2d::InputEvent Gamepads::buttonEvent(int instanceId, int button, bool pressed) {
  cocos2d::InputEvent event = controllerEvent(instanceId, pressed ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP);
  event.y = static_cast<float>(button);
  event.x = pressed ? 1.0f : 0.0f;
  return event;
}

// x is only divided here, not turned or clamped. handleEvent does that through scaled, and doing
// it here too would flip the Y axes back.
cocos2d::InputEvent Gamepads::axisEvent(int instanceId, int axis, int rawValue) {
  cocos2d::InputEvent event = controllerEvent(instanceId, SDL_CONTROLLERAXISMOTION);
  event.y = static_cast<float>(axis);
  event.x = static_cast<float>(rawValue) / kAxisRange;
  return event;
}

}  // namespace dfplatform
