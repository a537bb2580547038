/*
 * Forwards ad calls to the module's AdBackend and sends the backend's results back as numbered
 * messages. Requests without an answer go through queued; the two size getters have to return a
 * number, so they use immediate with 0 as the default. The fireOn methods run the other way, each
 * passing its own Message and the module id to fire.
 */
#include "qzinternal/manager/AdManager/AdManager.h"

namespace qzbridge {

void AdManager::requestAd(const std::string& moduleId) {
  queued(moduleId, [](AdBackend& backend) { backend.requestAd(); });
}

void AdManager::setAdVisibility(const std::string& moduleId, bool visible) {
  // The flag is captured by value, so the lambda does not depend on this call's frame.
  queued(moduleId, [visible](AdBackend& backend) { backend.setAdVisibility(visible); });
}

int AdManager::getAdWidth(const std::string& moduleId) {
  return immediate(moduleId, 0, [](AdBackend& backend) { return backend.getAdWidth(); });
}

int AdManager::getAdHeight(const std::string& moduleId) {
  return immediate(moduleId, 0, [](AdBackend& backend) { return backend.getAdHeight(); });
}

void AdManager::startRemoveAdButtonAnimation(const std::string& moduleId) {
  queued(moduleId, [](AdBackend& backend) { backend.startRemoveAdButtonAnimation(); });
}

void AdManager::stopRemoveAdButtonAnimation(const std::string& moduleId, bool enableButton) {
  queued(moduleId, [enableButton](AdBackend& backend) { backend.stopRemoveAdButtonAnimation(enableButton); });
}

void AdManager::fireOnRequestAdSuccess(const std::string& moduleId) { fire(kAdReceived, moduleId); }

void AdManager::fireOnRequestAdFailure(const std::string& moduleId, int errorCode) {
  // The only message with an argument: the code as decimal text, so 3 is sent as "3".
  fire(kAdFailed, moduleId, {std::to_string(errorCode)});
}

void AdManager::fireOnPresentAd(const std::string& moduleId) { fire(kPresentAd, moduleId); }

void AdManager::fireOnDismissAd(const std::string& moduleId) { fire(kDismissAd, moduleId); }

void AdManager::fireOnLeaveApplication(const std::string& moduleId) { fire(kLeaveApplication, moduleId); }

void AdManager::fireOnPressRemoveAdButton(const std::string& moduleId) { fire(kRemoveAdButtonPressed, moduleId); }

}  // namespace qzbridge
