#pragma once

#include "qzinternal/manager/Backend.h"

namespace qzbridge {

// A download service for the expansion files, as the expansion-file bridge drives it.
class ExpansionFileBackend : public Backend {
 public:
  virtual void checkForExpansionFiles() = 0;
};

}  // namespace qzbridge
