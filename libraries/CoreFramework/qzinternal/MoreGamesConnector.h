/*
 * Adds to the common backend connector the one request a more-games module must implement: showing
 * its page.
 */
#pragma once

#include "qzinternal/AbstractBackendConnector.h"

namespace qzutil {
class MoreGamesManager;
}

namespace qzinternal {

class MoreGamesConnector : public AbstractBackendConnector<qzutil::MoreGamesManager> {
 public:
  using AbstractBackendConnector::AbstractBackendConnector;
  virtual void displayMoreGames() = 0;
};

}  // namespace qzinternal
