#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "matches/LocalMatch.h"
#include "matches/LocalMatchStore.h"

namespace dfplatform {

// The match service of this machine: both seats of a match play here, pass-and-play, so an
// online match runs through the game's match-service path without a network. Matches live in
// "local_matches.txt" in the data directory and survive a restart. The player on this machine
// is the seat on turn in the pending match (the match changed last). "standin.multiplayer.fail"
// makes every request fail. Main thread only.
class LocalMatchService {
 public:
  static LocalMatchService& shared();
  // Tests: the next shared() is a new start over the data directory.
  static void resetShared();

  explicit LocalMatchService(std::string path);

  static bool failing();

  // Each answers the match as it now is, or nothing when the request fails (failing, an
  // unknown or finished match, a write that did not reach the disk).
  std::optional<LocalMatch> start(int variant);
  // The seat on turn hands over: the data is kept and the other seat is on turn.
  std::optional<LocalMatch> sendTurn(const std::string& id, const std::string& data);
  std::optional<LocalMatch> finish(const std::string& id, const std::string& data);
  // A new match of the same variant; the old one must be finished.
  std::optional<LocalMatch> rematch(const std::string& id);

  std::optional<LocalMatch> find(const std::string& id) const;
  std::vector<LocalMatch> running() const;
  // The id of the running match changed last, or empty.
  std::string pending() const;
  int localSeat() const;

 private:
  std::optional<LocalMatch> store(LocalMatch match);

  LocalMatchStore store_;
};

}  // namespace dfplatform
