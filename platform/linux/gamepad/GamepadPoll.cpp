/*
 * Binds the poll table to SDL's game-controller functions. A device is opened by its index and
 * from then on reached by instance id: each later call asks SDL for the open controller behind the
 * id, so no SDL pointer is kept here.
 */
#include "gamepad/GamepadPoll.h"

#include <SDL.h>

namespace dfplatform {

namespace {

// Null when no controller is open under the id, so callers test the result before they use it.
SDL_GameController* controllerFor(int instanceId) {
  return SDL_GameControllerFromInstanceID(static_cast<SDL_JoystickID>(instanceId));
}

}  // namespace

GamepadPoll GamepadPoll::sdl() {
  GamepadPoll poll;
  poll.available = [] { return SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0; };
  poll.deviceCount = [] { return SDL_NumJoysticks(); };
  poll.isGameController = [](int index) { return SDL_IsGameController(index) == SDL_TRUE; };
  // Fills in opened only on success; on false it keeps what the caller had.
  poll.open = [](int index, Opened* opened) {
    SDL_GameController* controller = SDL_GameControllerOpen(index);
    if (!controller) return false;
    opened->instanceId = static_cast<int>(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)));
    const char* name = SDL_GameControllerName(controller);
    // SDL may have no name for a controller, and a std::string cannot be built from null.
    opened->name = name ? name : "";
    opened->hasTriggers = SDL_GameControllerHasAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT) &&
                          SDL_GameControllerHasAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    opened->hasSticks = SDL_GameControllerHasAxis(controller, SDL_CONTROLLER_AXIS_LEFTX) &&
                        SDL_GameControllerHasAxis(controller, SDL_CONTROLLER_AXIS_LEFTY) &&
                        SDL_GameControllerHasAxis(controller, SDL_CONTROLLER_AXIS_RIGHTX) &&
                        SDL_GameControllerHasAxis(controller, SDL_CONTROLLER_AXIS_RIGHTY);
    return true;
  };
  poll.close = [](int instanceId) {
    if (SDL_GameController* controller = controllerFor(instanceId)) SDL_GameControllerClose(controller);
  };
  poll.button = [](int instanceId, int button) {
    SDL_GameController* controller = controllerFor(instanceId);
    return controller && SDL_GameControllerGetButton(controller, static_cast<SDL_GameControllerButton>(button)) == 1;
  };
  // An id that is no longer open reads as 0, a stick at rest, just as its buttons read as up.
  poll.axis = [](int instanceId, int axis) {
    SDL_GameController* controller = controllerFor(instanceId);
    return controller
               ? static_cast<int>(SDL_GameControllerGetAxis(controller, static_cast<SDL_GameControllerAxis>(axis)))
               : 0;
  };
  return poll;
}

}  // namespace dfplatform
