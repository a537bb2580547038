#pragma once

#include <string>
#include <utility>
#include <vector>

#include "scenes/StartSettings.h"

// The beginning of a match file, as the loading scene reads it before the match is built: the
// version, the level, the start settings, the winner and each participant's faction. Turn data
// come from the other device, so every count and length is checked against what the file still
// holds before anything is kept.
struct MatchDataHeader {
  enum class Result {
    kRead,
    // No such file, or it cannot be opened.
    kMissing,
    // Written by a newer program; only the version was read.
    kNewer,
    // Cut short, a count or length beyond the file, or no match file at all.
    kRefused,
  };

  // The highest version this program reads.
  static constexpr int kVersion = 7;
  // Versions count up by one per format change; a number far past this one is text or noise
  // from something that is no match file, not the data of a newer program.
  static constexpr int kPlausibleVersions = 255;

  int version = 0;
  int levelId = 0;
  StartSettings settings;
  std::string winnerId;
  // (participant id, faction id) in file order.
  std::vector<std::pair<std::string, int>> factions;

  // reason says what was wrong when the result is kRefused.
  Result read(const std::string& path, std::string& reason);

  // Moves a refused file out of the match file's place, so the match is not built from it but
  // the bytes stay for a look; false when it could not be moved.
  static bool keepAside(const std::string& path);
  static std::string asidePath(const std::string& path) { return path + ".refused"; }
};
