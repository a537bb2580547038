#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qzutil {
class AdManager;
class AnalyticsManager;
class BillingManager;
class DialogManager;
class ExpansionFileManager;
class InputManager;
class InterstitialManager;
class MoreGamesManager;
class MultiplayerManager;
class SocialGamingManager;
class VirtualCurrencyManager;
}  // namespace qzutil

namespace qzinternal {

// One module of a service manager as this target declares it: identifier, backend type and
// the backend's settings in the order they are given.
struct ModuleDeclaration {
  std::string moduleId;
  std::string backendType;
  std::vector<std::pair<std::string, std::string>> settings;
};
using ManagerDeclarations = std::vector<ModuleDeclaration>;

// The declarations of each of the twelve service managers, in declaration order.
ManagerDeclarations socialGamingManagerDeclarations();
ManagerDeclarations adManagerDeclarations();
ManagerDeclarations interstitialManagerDeclarations();
ManagerDeclarations virtualCurrencyManagerDeclarations();
ManagerDeclarations analyticsManagerDeclarations();
ManagerDeclarations billingManagerDeclarations();
ManagerDeclarations multiplayerManagerDeclarations();
ManagerDeclarations cloudStorageManagerDeclarations();
ManagerDeclarations moreGamesManagerDeclarations();
ManagerDeclarations dialogManagerDeclarations();
ManagerDeclarations inputManagerDeclarations();
ManagerDeclarations expansionFileManagerDeclarations();

// Issues the declarations to a manager under construction: each module's createModule first,
// then its settings, all for every platform.
template <class Manager>
void applyDeclarations(Manager* manager, const ManagerDeclarations& declarations) {
  constexpr int kEveryPlatform = 9;
  for (const ModuleDeclaration& module : declarations) {
    manager->createModule(module.moduleId, module.backendType, kEveryPlatform);
    for (const auto& [key, value] : module.settings) {
      manager->setBackendData(module.moduleId, key, value, kEveryPlatform);
    }
  }
}

// The configuration readers of the managers this build has; a manager runs its own as the
// last step of its construction. A manager class added later gets its reader the same way:
// declared here, defined in ConfigurationReaders.cpp as applyDeclarations with its table
// above, and handed to its class in installConfigurationReaders there.
void readSocialGamingManagerConfiguration(qzutil::SocialGamingManager* manager);
void readAdManagerConfiguration(qzutil::AdManager* manager);
void readAnalyticsManagerConfiguration(qzutil::AnalyticsManager* manager);
void readMultiplayerManagerConfiguration(qzutil::MultiplayerManager* manager);
void readMoreGamesManagerConfiguration(qzutil::MoreGamesManager* manager);
void readExpansionFileManagerConfiguration(qzutil::ExpansionFileManager* manager);
void readDialogManagerConfiguration(qzutil::DialogManager* manager);
void readInputManagerConfiguration(qzutil::InputManager* manager);
void readInterstitialManagerConfiguration(qzutil::InterstitialManager* manager);
void readVirtualCurrencyManagerConfiguration(qzutil::VirtualCurrencyManager* manager);

// The billing manager's module "MyBilling" (type "appstore") and its item settings.
void readBillingManagerConfiguration(qzutil::BillingManager* manager);

// Hands every manager class above its reader; registerPlugins runs it.
void installConfigurationReaders();

}  // namespace qzinternal
