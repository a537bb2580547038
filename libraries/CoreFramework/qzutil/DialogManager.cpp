#include "qzutil/DialogManager.h"

#include <algorithm>

#include "qzinternal/DialogBackendDummy.h"
#include "qzutil/Convert.h"

namespace qzutil {

DialogManager::DialogManager() : AbstractManager("DialogManager") { readConfiguration(); }

DialogManager::~DialogManager() { lifetime_.reset(); }

bool DialogManager::requestDialog(DialogRequestType type, const std::string& moduleId) {
  qzinternal::DialogConnector* module = moduleForRequest(moduleId);
  return module && module->requestDialog(type);
}

bool DialogManager::checkShowDialog(DialogRequestType type, const std::string& moduleId) {
  qzinternal::DialogConnector* module = moduleForRequest(moduleId);
  return module && module->checkShowDialog(type);
}

void DialogManager::sendDialogButtonPressed(int button, const std::string& moduleId) {
  if (qzinternal::DialogConnector* module = moduleForRequest(moduleId)) module->sendDialogButtonPressed(button);
}

qzinternal::DialogConnector* DialogManager::createDummyConnector(const std::string& moduleId) {
  return new qzinternal::DialogBackendDummy(moduleId);
}

bool DialogManager::onNativeCallback(int messageId, const std::string& moduleIdentifier,
                                     const std::vector<std::string>& arguments, unsigned long, char*) {
  if (messageId != kMessageButtonPressed) return false;
  // A delegate may purge the manager, so the delivery works on copies only.
  const std::string moduleId = moduleIdentifier;
  int32_t button = 0;
  if (!arguments.empty()) convert(arguments.front(), button);

  // Delegates that are modules of this manager (the pool listens to its members) die with it:
  // once a delegate purged the manager, they are passed over.
  std::vector<DialogDelegate*> ownModules;
  for (const std::string& id : getModuleIdentifiers()) {
    if (auto* own = dynamic_cast<DialogDelegate*>(getModule(id, false))) ownModules.push_back(own);
  }
  const std::weak_ptr<char> alive = lifetime_;
  deliverToDelegates(getDelegates(moduleId), [&](DialogDelegate* delegate) {
    if (alive.expired() && std::find(ownModules.begin(), ownModules.end(), delegate) != ownModules.end()) return;
    delegate->onDialogButtonClicked(moduleId, button);
  });
  return false;
}

}  // namespace qzutil
