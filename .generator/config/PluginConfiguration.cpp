/*
 * Prepares the framework for its service managers at start-up. registerPlugins records the package
 * list, installs the configuration readers, registers the bridge's backend classes and then the
 * backend types. The type table links the type names used in ManagerDeclarations.cpp to the
 * connectors that serve them, and for bridged types also to a backend class given by name.
 */
#include "qzinternal/PluginConfiguration.h"

#include "qzinternal/BillingConnectorObjC.h"
#include "qzinternal/DialogBackendMetaConfig.h"
#include "qzinternal/DialogConnectorObjC.h"
#include "qzinternal/InfoDialogConnector.h"
#include "qzinternal/InputConnectorObjC.h"
#include "qzinternal/InterstitialConnectorObjC.h"
#include "qzinternal/ManagerConfiguration.h"
#include "qzinternal/MultiplayerConnectorObjC.h"
#include "qzinternal/RateMeDialog.h"
#include "qzinternal/SocialGamingConnectorObjC.h"
#include "qzinternal/manager/BackendRegistry.h"
#include "qzutil/BillingManager.h"
#include "qzutil/DialogManager.h"
#include "qzutil/InputManager.h"
#include "qzutil/InterstitialManager.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/PluginRegistry.h"
#include "qzutil/SocialGamingManager.h"

namespace qzinternal {

namespace {

// Holds pointers to string literals, which live as long as the program, so the table can be
// constexpr and needs no cleanup.
struct PluginEntry {
  const char* name;
  const char* version;
};

constexpr PluginEntry kPlugins[] = {
    {"UnityAds", "4.9.2"},      {"AppleServices", ""},    {"Spine-Cocos2dx-3.x", "0.0.0"},
    {"cocos2dx-3.x", "3.15.1"}, {"SoundEngine", "2.1.2"}, {"CoreFramework", "3.3.0"},
};

}  // namespace

// One row per type, in the order of the header, entered by the change that brings its
// connector: `bridgeBackendType<Manager, ConnectorObjC>(type, backend class)` for a connector
// over a platform bridge, `ownBackendType<Manager>(type, factory)` for a backend of this code
// base.
std::vector<BackendTypeRegistration> backendTypeRegistrations() {
  // Type and class names are plain text, so the compiler will not notice a misspelling. A type
  // must equal the backendType of its module declaration, or that module ends up with the dummy
  // connector.
  return {
      bridgeBackendType<qzutil::SocialGamingManager, SocialGamingConnectorObjC>("gamecenter",
                                                                                "SocialGamingBackendGameCenter"),
      bridgeBackendType<qzutil::InterstitialManager, InterstitialConnectorObjC>("unityads",
                                                                                "InterstitialBackendUnityAds"),
      bridgeBackendType<qzutil::BillingManager, BillingConnectorObjC>("appstore", "BillingBackendAppStore"),
      bridgeBackendTypeWithFactory<qzutil::DialogManager, DialogBridge>(
          "info",
          [](const std::string& moduleId, const std::string& type) -> DialogConnector* {
            // Two connectors are built for one module: the inner one goes to the bridge class
            // "DialogBackendInfo", and the outer one wraps it. Both get the same module identifier
            // and type.
            return new InfoDialogConnector(moduleId, type,
                                           new DialogConnectorObjC(moduleId, type, "DialogBackendInfo"));
          }),
      bridgeBackendTypeWithFactory<qzutil::DialogManager, DialogBridge>(
          "rateme",
          [](const std::string& moduleId, const std::string& type) -> DialogConnector* {
            // Wrapped in the same way as the info dialog, with its own bridge class inside.
            return new RateMeDialog(moduleId, type, new DialogConnectorObjC(moduleId, type, "DialogBackendRateMe"));
          }),
      ownBackendType<qzutil::DialogManager>(
          "metaconfig",
          [](const std::string& moduleId, const std::string& type) -> DialogConnector* {
            // No bridge connector is passed in, as this backend is written in this code base; its
            // settings name the RateMe module as its entry.
            return new DialogBackendMetaConfig(moduleId, type);
          }),
      bridgeBackendType<qzutil::InputManager, InputConnectorObjC>("system", "InputBackendSystem"),
      bridgeBackendType<qzutil::MultiplayerManager, MultiplayerConnectorObjC>("localmatch",
                                                                              "MultiplayerBackendLocal"),
  };
}

void registerPlugins() {
  for (const PluginEntry& plugin : kPlugins) {
    // Allocates a new descriptor per row and keeps no pointer to it, so the registry is the only
    // holder. A second run would register the whole list again.
    qzutil::PluginRegistry::registerPlugin(new qzutil::PluginDescriptor(plugin.name, plugin.version, ""));
  }
  installConfigurationReaders();
  // Keep this ahead of the type registration: the bridged rows name their classes by text, and
  // types are registered according to whether their connectors can serve them.
  qzbridge::registerBackendClasses();
  registerBackendTypes(backendTypeRegistrations());
}

}  // namespace qzinternal
