/*
 * Connects offer-wall modules with their delegates. Requests go straight to the module's
 * connector, while results travel back as messages: postMessage() fires them at the manager's
 * receiver id, and onNativeCallback() turns each into a delegate call.
 */
#include "qzutil/VirtualCurrencyManager.h"

#include "qzinternal/VirtualCurrencyBackendDummy.h"
#include "qzutil/Convert.h"

namespace qzutil {

VirtualCurrencyManager::VirtualCurrencyManager() : AbstractManager("VirtualCurrencyManager") { readConfiguration(); }

// Resetting in the destructor body expires the lifetime tokens before the members and the base
// class are torn down.
VirtualCurrencyManager::~VirtualCurrencyManager() { lifetime_.reset(); }

void VirtualCurrencyManager::requestOffers(const std::string& moduleId) {
  if (qzinternal::VirtualCurrencyConnector* module = moduleForRequest(moduleId)) module->requestOffers();
}

void VirtualCurrencyManager::requestCurrencyUpdate(const std::string& moduleId) {
  if (qzinternal::VirtualCurrencyConnector* module = moduleForRequest(moduleId)) module->requestCurrencyUpdate();
}

qzinternal::VirtualCurrencyConnector* VirtualCurrencyManager::createDummyConnector(const std::string& moduleId) {
  return new qzinternal::VirtualCurrencyBackendDummy(moduleId);
}

void VirtualCurrencyManager::postMessage(int messageId, const std::string& moduleId,
                                         const std::vector<std::string>& arguments) {
  // Checked first so that a late message does not reach for a manager that is not there.
  if (!hasInstance()) return;
  const int receiver = sharedInstance()->getReceiverId();
  if (receiver <= 0) return;
  qzinternal::NativeMessageHandler::fireNativeCallback(receiver, messageId, moduleId, arguments, 0, nullptr);
}

bool VirtualCurrencyManager::onNativeCallback(int messageId, const std::string& moduleIdentifier,
                                              const std::vector<std::string>& arguments, unsigned long, char*) {
  // The copy keeps the id valid for every delegate, even if one of them destroys the caller's
  // string.
  const std::string moduleId = moduleIdentifier;
  if (messageId == kMessageOfferwallClosed) {
    deliverToDelegates(getDelegates(moduleId), [&](VirtualCurrencyDelegate* d) { d->onOfferwallClosed(moduleId); });
  } else if (messageId == kMessageCurrencyUpdate) {
    // A message without arguments still reaches the delegates, with amount 0.
    const int amount = arguments.empty() ? 0 : convertOrZero<int>(arguments.front());
    deliverToDelegates(getDelegates(moduleId),
                       [&](VirtualCurrencyDelegate* d) { d->onCurrencyUpdate(moduleId, amount); });
  }
  return false;
}

}  // namespace qzutil
