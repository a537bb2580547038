/*
 * Plain value type that pairs a player's identifier and name with a signed score; it checks none
 * of them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace qzbridge {

// One leaderboard entry as a social-gaming backend hands it over.
class SocialGamingScore {
 public:
  static SocialGamingScore createWithPlayerIdentifier(const std::string& playerIdentifier,
                                                      const std::string& playerName, int64_t score) {
    return SocialGamingScore(playerIdentifier, playerName, score);
  }
  // Takes the strings by value and moves them into place, so a caller passing temporaries pays for
  // no extra copy.
  SocialGamingScore(std::string playerIdentifier, std::string playerName, int64_t score)
      : mPlayerIdentifier(std::move(playerIdentifier)), mPlayerName(std::move(playerName)), mScore(score) {}

  const std::string& playerIdentifier() const { return mPlayerIdentifier; }
  const std::string& playerName() const { return mPlayerName; }
  // Name and score can be replaced later, whereas the identifier has no setter and stays as
  // constructed.
  void setPlayerName(const std::string& name) { mPlayerName = name; }
  int64_t score() const { return mScore; }
  void setScore(int64_t score) { mScore = score; }

 private:
  std::string mPlayerIdentifier;
  std::string mPlayerName;
  int64_t mScore;
};

}  // namespace qzbridge
