#pragma once

#include "qzinternal/AbstractBackendConnector.h"

namespace qzutil {
class ExpansionFileManager;
}

namespace qzinternal {

class ExpansionFileConnector : public AbstractBackendConnector<qzutil::ExpansionFileManager> {
 public:
  using AbstractBackendConnector::AbstractBackendConnector;
  virtual void checkForExpansionFiles() = 0;
};

// Answers every check with "0" one frame later, the way a store backend would answer.
class ExpansionFileBackendDummy : public ExpansionFileConnector {
 public:
  explicit ExpansionFileBackendDummy(const std::string& moduleId);
  void checkForExpansionFiles() override;
};

}  // namespace qzinternal
