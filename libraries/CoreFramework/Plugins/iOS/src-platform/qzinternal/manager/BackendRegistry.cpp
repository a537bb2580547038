#include "qzinternal/manager/BackendRegistry.h"

#include <map>
#include <utility>

#include "qzinternal/Billing/BillingBackendAppStore.h"
#include "qzinternal/InterstitialBackendUnityAds.h"
#include "qzinternal/SocialGaming/SocialGamingBackendGameCenter.h"
#include "qzinternal/dialog/DialogBackendFacebookLike.h"
#include "qzinternal/dialog/DialogBackendInfo.h"
#include "qzinternal/dialog/DialogBackendPurchaseItem.h"
#include "qzinternal/dialog/DialogBackendRateMe.h"
#include "qzinternal/input/InputBackendSystem.h"
#include "qzinternal/manager/MultiplayerManager/MultiplayerBackendLocal.h"

namespace qzbridge {
namespace {

std::map<std::string, BackendRegistry::Factory>& factories() {
  static std::map<std::string, BackendRegistry::Factory> table;
  return table;
}

}  // namespace

void BackendRegistry::registerClass(const std::string& className, Factory factory) {
  if (factory) factories()[className] = std::move(factory);
}

void BackendRegistry::unregisterClass(const std::string& className) { factories().erase(className); }

bool BackendRegistry::isRegistered(const std::string& className) { return factories().count(className) > 0; }

std::shared_ptr<Backend> BackendRegistry::create(const std::string& className, const std::string& moduleId,
                                                 const BackendData& data) {
  auto found = factories().find(className);
  if (found == factories().end()) return nullptr;
  return found->second(moduleId, data);
}

// Every platform class this build ships, one line each; a configured module whose class is not
// here is refused by its bridge and runs as its manager's dummy.
void registerBackendClasses() {
  BackendRegistry::registerClass(InterstitialBackendUnityAds::kClassName, &InterstitialBackendUnityAds::create);
  BackendRegistry::registerClass<InputBackendSystem>(InputBackendSystem::kClassName);
  // The store.
  BackendRegistry::registerClass<BillingBackendAppStore>("BillingBackendAppStore");
  // The game centre.
  BackendRegistry::registerClass<SocialGamingBackendGameCenter>("SocialGamingBackendGameCenter");
  // The alert dialogs; one with a missing text is not made.
  BackendRegistry::registerClass("DialogBackendInfo", &DialogBackendInfo::create);
  BackendRegistry::registerClass("DialogBackendRateMe", &DialogBackendRateMe::create);
  BackendRegistry::registerClass("DialogBackendFacebookLike", &DialogBackendFacebookLike::create);
  BackendRegistry::registerClass("DialogBackendPurchaseItem", &DialogBackendPurchaseItem::create);
  // The match service of this machine.
  BackendRegistry::registerClass<MultiplayerBackendLocal>(MultiplayerBackendLocal::kClassName);
}

}  // namespace qzbridge
