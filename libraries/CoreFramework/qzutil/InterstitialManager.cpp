/*
 * Passes ad requests to the connector of the named module and brings the results back to that
 * module's delegates. Results travel as native messages: postMessage queues one for this manager's
 * receiver id, and onNativeCallback later picks the delegate operation from the message id.
 * Requests therefore return no outcome of their own.
 */
#include "qzutil/InterstitialManager.h"

#include <iterator>

#include "qzinternal/InterstitialBackendDummy.h"
#include "qzutil/Convert.h"

namespace qzutil {

namespace {

// The platform side sends amounts and codes as decimal text, possibly after blanks.
int numberIn(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return 0;
  const std::string& text = arguments.front();
  // Only the first argument counts: " 25" is read from the 2 on, and text of blanks alone gives 0.
  const size_t start = text.find_first_not_of(" \t");
  return start == std::string::npos ? 0 : convertOrZero<int>(text.substr(start));
}

}  // namespace

InterstitialManager::InterstitialManager() : AbstractManager("InterstitialManager") { readConfiguration(); }

// Runs ahead of the base class destructor, so the tokens have expired before AbstractManager is
// torn down.
InterstitialManager::~InterstitialManager() { lifetime_.reset(); }

void InterstitialManager::requestInterstitial(const std::string& moduleId) {
  if (qzinternal::InterstitialConnector* module = moduleForRequest(moduleId)) module->requestInterstitial();
}

bool InterstitialManager::isInterstitialReady(const std::string& moduleId) {
  qzinternal::InterstitialConnector* module = moduleForRequest(moduleId);
  return module && module->isInterstitialReady();
}

void InterstitialManager::showInterstitial(const std::string& moduleId) {
  if (qzinternal::InterstitialConnector* module = moduleForRequest(moduleId)) module->showInterstitial();
}

qzinternal::InterstitialConnector* InterstitialManager::createDummyConnector(const std::string& moduleId) {
  return new qzinternal::InterstitialBackendDummy(moduleId);
}

void InterstitialManager::postMessage(int messageId, const std::string& moduleId,
                                      const std::vector<std::string>& arguments) {
  // Asked before sharedInstance is used, so a message that comes while no manager exists is
  // dropped.
  if (!hasInstance()) return;
  const int receiver = sharedInstance()->getReceiverId();
  if (receiver <= 0) return;
  qzinternal::NativeMessageHandler::fireNativeCallback(receiver, messageId, moduleId, arguments, 0, nullptr);
}

bool InterstitialManager::onNativeCallback(int messageId, const std::string& moduleIdentifier,
                                           const std::vector<std::string>& arguments, unsigned long, char*) {
  // A delegate may purge the manager, so the delivery works on copies only.
  const std::string moduleId = moduleIdentifier;
  // The platform side always sends the amount or code; a missing or unreadable one reads as 0.
  const int value = numberIn(arguments);
  using D = InterstitialDelegate;
  // These three messages carry a number and need an operation with two parameters; the others
  // share one signature and go through the table below.
  switch (messageId) {
    case kMessageRewardedReceived:
      deliverToDelegates(getDelegates(moduleId), [&](D* d) { d->onRewardedInterstitialReceived(moduleId, value); });
      return false;
    case kMessageRewardedFinished:
      deliverToDelegates(getDelegates(moduleId), [&](D* d) { d->onRewardedInterstitialFinished(moduleId, value); });
      return false;
    case kMessageFailed:
      deliverToDelegates(getDelegates(moduleId), [&](D* d) { d->onFailedToReceiveInterstitial(moduleId, value); });
      return false;
    default:
      break;
  }
  using Notice = void (D::*)(const std::string&);
  // Indexed by message id, so the order must follow Message: 5 gives onInterstitialDismissed. The
  // empty places 1 to 3 are never called, because the switch has already returned for them.
  static const Notice kNotices[] = {
      &D::onInterstitialReceived, nullptr, nullptr, nullptr, &D::onPresentInterstitial, &D::onInterstitialDismissed,
      &D::onLeaveApplication};
  // Ids 0 to 6 pass; an unknown one such as 7 is ignored.
  if (messageId < 0 || messageId >= static_cast<int>(std::size(kNotices))) return false;
  const Notice notice = kNotices[messageId];
  deliverToDelegates(getDelegates(moduleId), [&](D* d) { (d->*notice)(moduleId); });
  return false;
}

}  // namespace qzutil
