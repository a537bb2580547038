#pragma once

// Whether the person may act in the running match, as the tests that drive the real program
// through a window decide when to give their next input.
#include <string>

namespace e2e {

// The match is on screen, its HUD is in, nothing blocks the interface and no popup waits for an
// answer.
bool playerMayAct();
// What stands between the player and the match, for a failure message.
std::string matchState();

}  // namespace e2e
