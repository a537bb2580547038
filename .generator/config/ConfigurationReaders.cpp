/*
 * Connects the service managers to the module tables built in ManagerDeclarations.cpp. Each reader
 * asks for its manager's table and passes it to applyDeclarations, which calls createModule and
 * setBackendData on the manager row by row. installConfigurationReaders stores the readers in the
 * manager classes as plain function pointers, so nothing is configured until a manager is built
 * and calls its own. A manager built before that step would have no reader from here to run.
 */
#include "qzinternal/ManagerConfiguration.h"
#include "qzutil/AdManager.h"
#include "qzutil/AnalyticsManager.h"
#include "qzutil/BillingManager.h"
#include "qzutil/CloudStorageManager.h"
#include "qzutil/DialogManager.h"
#include "qzutil/ExpansionFileManager.h"
#include "qzutil/InputManager.h"
#include "qzutil/InterstitialManager.h"
#include "qzutil/MoreGamesManager.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/SocialGamingManager.h"
#include "qzutil/VirtualCurrencyManager.h"

namespace qzinternal {

// The manager must not be null, here and in the other readers: each table holds at least one
// module, so applyDeclarations will call through the pointer. The table is a temporary that is
// gone when the reader returns.
void readSocialGamingManagerConfiguration(qzutil::SocialGamingManager* manager) {
  applyDeclarations(manager, socialGamingManagerDeclarations());
}

// The table is one dummy module without settings, so this comes down to a single createModule call
// for "MyAds".
void readAdManagerConfiguration(qzutil::AdManager* manager) { applyDeclarations(manager, adManagerDeclarations()); }

void readAnalyticsManagerConfiguration(qzutil::AnalyticsManager* manager) {
  applyDeclarations(manager, analyticsManagerDeclarations());
}

// The table is chosen while this runs, so the local match setting counts as it stands when the
// manager is constructed.
void readMultiplayerManagerConfiguration(qzutil::MultiplayerManager* manager) {
  applyDeclarations(manager, multiplayerManagerDeclarations());
}

void readCloudStorageManagerConfiguration(qzutil::CloudStorageManager* manager) {
  applyDeclarations(manager, cloudStorageManagerDeclarations());
}

void readMoreGamesManagerConfiguration(qzutil::MoreGamesManager* manager) {
  applyDeclarations(manager, moreGamesManagerDeclarations());
}

void readExpansionFileManagerConfiguration(qzutil::ExpansionFileManager* manager) {
  applyDeclarations(manager, expansionFileManagerDeclarations());
}

void readDialogManagerConfiguration(qzutil::DialogManager* manager) {
  applyDeclarations(manager, dialogManagerDeclarations());
}

void readInputManagerConfiguration(qzutil::InputManager* manager) {
  applyDeclarations(manager, inputManagerDeclarations());
}

void readInterstitialManagerConfiguration(qzutil::InterstitialManager* manager) {
  applyDeclarations(manager, interstitialManagerDeclarations());
}

void readVirtualCurrencyManagerConfiguration(qzutil::VirtualCurrencyManager* manager) {
  applyDeclarations(manager, virtualCurrencyManagerDeclarations());
}

void readBillingManagerConfiguration(qzutil::BillingManager* manager) {
  applyDeclarations(manager, billingManagerDeclarations());
}

// Only stores pointers, so the order of the lines does not matter, but a manager class left out
// here would never receive its table.
void installConfigurationReaders() {
  qzutil::SocialGamingManager::setConfigurationReader(&readSocialGamingManagerConfiguration);
  qzutil::AdManager::setConfigurationReader(&readAdManagerConfiguration);
  qzutil::AnalyticsManager::setConfigurationReader(&readAnalyticsManagerConfiguration);
  qzutil::MultiplayerManager::setConfigurationReader(&readMultiplayerManagerConfiguration);
  qzutil::CloudStorageManager::setConfigurationReader(&readCloudStorageManagerConfiguration);
  qzutil::MoreGamesManager::setConfigurationReader(&readMoreGamesManagerConfiguration);
  qzutil::ExpansionFileManager::setConfigurationReader(&readExpansionFileManagerConfiguration);
  qzutil::DialogManager::setConfigurationReader(&readDialogManagerConfiguration);
  qzutil::InputManager::setConfigurationReader(&readInputManagerConfiguration);
  qzutil::InterstitialManager::setConfigurationReader(&readInterstitialManagerConfiguration);
  qzutil::VirtualCurrencyManager::setConfigurationReader(&readVirtualCurrencyManagerConfiguration);

  qzutil::BillingManager::setConfigurationReader(&readBillingManagerConfiguration);
}

}  // namespace qzinternal
