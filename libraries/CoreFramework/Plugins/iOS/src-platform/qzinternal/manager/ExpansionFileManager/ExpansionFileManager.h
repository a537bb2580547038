/*
 * Declares one request and the one event that answers it, both addressed by module id.
 */
#pragma once

#include <string>

#include "qzinternal/manager/BackendBridge.h"
#include "qzinternal/manager/ExpansionFileManager/ExpansionFileBackend.h"

namespace qzbridge {

// The expansion-file manager's bridge.
class ExpansionFileManager : public BackendBridge<ExpansionFileBackend> {
 public:
  // Sent as 0; later messages should follow it.
  enum Message { kExpansionFileAvailable };

  static void checkForExpansionFiles(const std::string& moduleId);
  static void fireOnExpansionFileAvailable(const std::string& moduleId, const std::string& text);
};

}  // namespace qzbridge
