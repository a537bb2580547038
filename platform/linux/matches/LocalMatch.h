#pragma once

#include <string>

namespace dfplatform {

// One match of the local match service. Two seats take turns on this machine; the turn data is
// whatever the game last handed over (its whole saved match), kept byte for byte.
struct LocalMatch {
  // The service's states, as the game reads them: 1 running, 2 finished.
  static constexpr int kRunning = 1;
  static constexpr int kFinished = 2;
  static constexpr int kSeats = 2;

  std::string id;
  int activeSeat = 0;
  int state = kRunning;
  // The start's last value (the map variant above the constant 7), kept for the rematch.
  int variant = 0;
  std::string data;
};

// A match id the service makes and accepts: letters, digits and "-", at most 64 characters.
bool isLocalMatchId(const std::string& id);

// The player and participant ids of a seat; they are the same text.
std::string localSeatId(int seat);

}  // namespace dfplatform
