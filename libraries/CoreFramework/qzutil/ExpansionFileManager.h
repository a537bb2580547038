/*
 * Ties a connector type and a delegate type to the shared manager base: a check is started with a
 * module id, and answers arrive in onNativeCallback as a message id with text arguments and a raw
 * block.
 */
#pragma once

#include "qzinternal/AbstractManager.h"
#include "qzinternal/ExpansionFileConnector.h"
#include "qzutil/ExpansionFileDelegate.h"

namespace qzutil {

// Checks for content packages that a store delivers apart from the program.
class ExpansionFileManager
    : public qzinternal::AbstractManager<ExpansionFileManager, qzinternal::ExpansionFileConnector,
                                         ExpansionFileDelegate> {
 public:
  static constexpr int kMessageAvailable = 0;

  ExpansionFileManager();

  void checkForExpansionFiles(const std::string& moduleId);

  // Overrides a hook of the manager base, so its signature must stay in step with the base's
  // declaration.
  qzinternal::ExpansionFileConnector* createDummyConnector(const std::string& moduleId) override;
  bool onNativeCallback(int messageId, const std::string& moduleId, const std::vector<std::string>& arguments,
                        unsigned long dataLength, char* data) override;
};

}  // namespace qzutil
