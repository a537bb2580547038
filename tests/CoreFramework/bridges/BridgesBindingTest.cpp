/*
 * Checks that an ad manager configured by type name ends up with the backend class registered for
 * that type, and falls back to a dummy when the class does not exist. Two modules are declared,
 * one of each sort, and the same request is sent to both. A callback fired on the bridge then has
 * to come back to the manager's listener, which shows that the bridge knows the manager's
 * receiver.
 */
#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "LogCapture.h"
#include "qzinternal/AdConnectorObjC.h"
#include "qzinternal/BackendTypeRegistration.h"
#include "qzinternal/ManagerConfiguration.h"
#include "qzinternal/manager/AdManager/AdManager.h"
#include "qzutil/AdManager.h"

namespace dftest {
namespace {

// Records received and failed ads together with the module, so a stray answer from the dummy would
// show in the list.
class AdListener : public qzutil::AdDelegate {
 public:
  void onAdReceived(const std::string& moduleId) override { heard.push_back("received " + moduleId); }
  void onAdFailed(const std::string& moduleId, qzutil::AdError) override { heard.push_back("failed " + moduleId); }
  void onPresentAd(const std::string&) override {}
  void onAdDismissed(const std::string&) override {}
  void onLeaveApplication(const std::string&) override {}
  void onRemoveAdButtonPressed(const std::string&) override {}
  std::vector<std::string> heard;
};

using BridgesBindingTest = BridgeTest;

// The connectors' tables default to the bridges: a registered type whose backend class exists
// reaches it, one whose backend has not landed gives one error line and the manager's dummy.
TEST_F(BridgesBindingTest, AManagerReachesABackendByClassNameThroughTheDefaultTable) {
  qzinternal::registerBackendTypes({
      qzinternal::bridgeBackendType<qzutil::AdManager, qzinternal::AdConnectorObjC>("bridged", "FakeAdBackend"),
      qzinternal::bridgeBackendType<qzutil::AdManager, qzinternal::AdConnectorObjC>("notlanded", "AdBackendLater"),
  });
  qzutil::AdManager::setConfigurationReader([](qzutil::AdManager* manager) {
    qzinternal::applyDeclarations(
        manager, {{"Banner", "bridged", {{"unityads.debug.logs", "none"}}}, {"Later", "notlanded", {}}});
  });
  // Capturing starts before the manager exists, so that the error from creating the backend is
  // caught.
  LogCapture log;
  qzutil::AdManager* manager = qzutil::AdManager::sharedInstance();
  manager->init();
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Error: Failed to create backend AdBackendLater"});
  EXPECT_EQ(manager->getModuleType("Later"), "dummy");
  // The bridge was configured with the manager's receiver and the backend got the settings.
  const qzbridge::BackendData& data = BackendJournal::get().data["Banner"];
  // Reading with at() throws if the settings did not arrive, instead of quietly adding an empty
  // entry.
  EXPECT_EQ(data.at("unityads.debug.logs"), "none");
  // This key is not among the declared settings, so it must have been added on the way to the
  // backend.
  EXPECT_EQ(data.count("admanager.internal.cocos2d.scalefactor"), 1u);
  AdListener listener;
  manager->addDelegate(&listener, "");
  manager->requestAd("Banner");
  manager->requestAd("Later");
  step();
  EXPECT_EQ(journal(), (std::vector<std::string>{"Banner setup", "Banner requestAd"}));
  qzbridge::AdManager::fireOnRequestAdSuccess("Banner");
  step();
  EXPECT_EQ(listener.heard, std::vector<std::string>{"received Banner"});
  // The listener is a local, so it is taken out before it goes out of scope.
  manager->removeDelegate(&listener, "");
  qzutil::AdManager::purgeInstance();
  qzutil::AdManager::setConfigurationReader(nullptr);
  // Disposal is queued, so its journal line appears after one more frame.
  step();
  EXPECT_EQ(journal().back(), "Banner dispose");
}

}  // namespace
}  // namespace dftest
