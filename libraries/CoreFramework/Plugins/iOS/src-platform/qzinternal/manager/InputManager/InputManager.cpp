/*
 * Queues the controller poll; the lambda captures nothing that could expire.
 */
#include "qzinternal/manager/InputManager/InputManager.h"

namespace qzbridge {

void InputManager::update(const std::string& moduleId) {
  queuedIfPresent(moduleId, [](InputBackend& backend) { backend.update(); });
}

}  // namespace qzbridge
