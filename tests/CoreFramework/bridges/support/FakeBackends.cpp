/*
 * Enters the twelve fakes in the backend registry, which makes them available to the bridges by
 * name. BridgeFixture calls it in SetUp, before any module is created.
 */
#include "FakeBackends.h"

#include "qzinternal/manager/BackendRegistry.h"

namespace dftest {

void registerFakeBackends() {
  // The string has to match the class name that createAll passes to the bridge's createModule
  // function. A fake added here needs its line there too, or createAll will not cover it.
  qzbridge::BackendRegistry::registerClass<FakeAdBackend>("FakeAdBackend");
  qzbridge::BackendRegistry::registerClass<FakeAnalyticsBackend>("FakeAnalyticsBackend");
  qzbridge::BackendRegistry::registerClass<FakeBillingBackend>("FakeBillingBackend");
  qzbridge::BackendRegistry::registerClass<FakeCloudStorageBackend>("FakeCloudStorageBackend");
  qzbridge::BackendRegistry::registerClass<FakeDialogBackend>("FakeDialogBackend");
  qzbridge::BackendRegistry::registerClass<FakeExpansionFileBackend>("FakeExpansionFileBackend");
  qzbridge::BackendRegistry::registerClass<FakeInputBackend>("FakeInputBackend");
  qzbridge::BackendRegistry::registerClass<FakeInterstitialBackend>("FakeInterstitialBackend");
  qzbridge::BackendRegistry::registerClass<FakeMoreGamesBackend>("FakeMoreGamesBackend");
  qzbridge::BackendRegistry::registerClass<FakeMultiplayerBackend>("FakeMultiplayerBackend");
  qzbridge::BackendRegistry::registerClass<FakeSocialGamingBackend>("FakeSocialGamingBackend");
  qzbridge::BackendRegistry::registerClass<FakeVirtualCurrencyBackend>("FakeVirtualCurrencyBackend");
}

}  // namespace dftest
