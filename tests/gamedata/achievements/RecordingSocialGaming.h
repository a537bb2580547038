#pragma once

#include <string>
#include <vector>

// Installs a game-service module that records every achievement and score request, in order,
// as "unlock ID", "progress ID N" and "score ID N".
class RecordingSocialGaming {
 public:
  RecordingSocialGaming();
  ~RecordingSocialGaming();

  static std::vector<std::string>& calls();
};
