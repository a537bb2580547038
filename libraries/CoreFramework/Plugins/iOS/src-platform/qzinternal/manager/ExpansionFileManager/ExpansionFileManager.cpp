/*
 * Queues the expansion-file check for the module's backend and fires its result back as a single
 * text, which is passed on as given.
 */
#include "qzinternal/manager/ExpansionFileManager/ExpansionFileManager.h"

namespace qzbridge {

void ExpansionFileManager::checkForExpansionFiles(const std::string& moduleId) {
  queued(moduleId, [](ExpansionFileBackend& backend) { backend.checkForExpansionFiles(); });
}

void ExpansionFileManager::fireOnExpansionFileAvailable(const std::string& moduleId, const std::string& text) {
  fire(kExpansionFileAvailable, moduleId, {text});
}

}  // namespace qzbridge
