/*
 * Passes each dialog operation to an inner connector, after giving the derived class one chance to
 * complete the stored settings. Settings are read and written through the shared DialogManager
 * under this wrapper's own module id.
 */
#include "qzinternal/WrappedDialogConnector.h"

#include "qzutil/DialogManager.h"

namespace qzinternal {

// Takes over the raw pointer. Null is accepted: create(), requestDialog() and checkShowDialog()
// then return false, and the other forwarded calls do nothing.
WrappedDialogConnector::WrappedDialogConnector(const std::string& moduleId, const std::string& backendType,
                                               DialogConnector* inner)
    : DialogConnector(moduleId, backendType, "", PlatformData()), inner_(inner) {}

bool WrappedDialogConnector::create() {
  if (!inner_) return false;
  // Must come before the inner create(), so that the settings are already complete when the inner
  // module is created.
  updateBackendData();
  return inner_->create();
}

void WrappedDialogConnector::init() {
  if (inner_) inner_->init();
}

bool WrappedDialogConnector::requestDialog(qzutil::DialogRequestType type) {
  return inner_ && inner_->requestDialog(type);
}

bool WrappedDialogConnector::checkShowDialog(qzutil::DialogRequestType type) {
  return inner_ && inner_->checkShowDialog(type);
}

void WrappedDialogConnector::sendDialogButtonPressed(int button) {
  if (inner_) inner_->sendDialogButtonPressed(button);
}

WrappedDialogConnector::Settings WrappedDialogConnector::currentSettings() const {
  return qzutil::DialogManager::sharedInstance()->getBackendData(getModuleIdentifier());
}

void WrappedDialogConnector::store(const std::string& key, const std::string& value) const {
  qzutil::DialogManager::sharedInstance()->setBackendData(getModuleIdentifier(), key, value,
                                                          qzutil::DialogManager::kEveryPlatform);
}

void WrappedDialogConnector::fillMissing(const Settings& settings,
                                         const std::vector<std::pair<std::string, std::string>>& defaults) const {
  // The settings are the caller's snapshot and store() does not update them, so a key listed twice
  // in the defaults is stored twice.
  for (const auto& [key, value] : defaults) {
    if (settings.count(key) == 0) store(key, value);
  }
}

}  // namespace qzinternal
