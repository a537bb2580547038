#pragma once

#include "qzinternal/manager/Backend.h"

namespace qzbridge {

// A more-games page, as the more-games bridge drives it.
class MoreGamesBackend : public Backend {
 public:
  virtual void displayMoreGames() = 0;
};

}  // namespace qzbridge
