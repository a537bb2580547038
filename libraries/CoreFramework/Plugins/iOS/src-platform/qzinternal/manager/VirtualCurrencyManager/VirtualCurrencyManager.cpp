/*
 * Passes the two requests down to the module's backend through queuedIfPresent and sends the
 * backend's two events up through fire.
 */
#include "qzinternal/manager/VirtualCurrencyManager/VirtualCurrencyManager.h"

namespace qzbridge {

void VirtualCurrencyManager::requestOffers(const std::string& moduleId) {
  queuedIfPresent(moduleId, [](VirtualCurrencyBackend& backend) { backend.requestOffers(); });
}

void VirtualCurrencyManager::requestCurrencyUpdate(const std::string& moduleId) {
  queuedIfPresent(moduleId, [](VirtualCurrencyBackend& backend) { backend.requestCurrencyUpdate(); });
}

void VirtualCurrencyManager::fireOnOfferwallClosed(const std::string& moduleId) { fire(kOfferwallClosed, moduleId); }

// The amount travels as decimal text, so 250 is sent as "250" and -5 as "-5".
void VirtualCurrencyManager::fireOnCurrencyUpdate(const std::string& moduleId, int amount) {
  fire(kCurrencyUpdate, moduleId, {std::to_string(amount)});
}

}  // namespace qzbridge
