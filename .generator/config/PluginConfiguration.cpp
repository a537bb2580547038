#include "qzinternal/PluginConfiguration.h"

#include "qzinternal/ManagerConfiguration.h"
#include "qzutil/AnalyticsManager.h"
#include "qzutil/ExpansionFileManager.h"
#include "qzutil/MoreGamesManager.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/PluginRegistry.h"
#include "qzutil/SocialGamingManager.h"

namespace qzinternal {

namespace {

struct PluginEntry {
  const char* name;
  const char* version;
};

constexpr PluginEntry kPlugins[] = {
    {"UnityAds", "4.9.2"},      {"AppleServices", ""},    {"Spine-Cocos2dx-3.x", "0.0.0"},
    {"cocos2dx-3.x", "3.15.1"}, {"SoundEngine", "2.1.2"}, {"CoreFramework", "3.3.0"},
};

}  // namespace

void registerPlugins() {
  for (const PluginEntry& plugin : kPlugins) {
    qzutil::PluginRegistry::registerPlugin(new qzutil::PluginDescriptor(plugin.name, plugin.version, ""));
  }
  qzutil::SocialGamingManager::setConfigurationReader(&readSocialGamingManagerConfiguration);
  qzutil::AnalyticsManager::setConfigurationReader(&readAnalyticsManagerConfiguration);
  qzutil::MultiplayerManager::setConfigurationReader(&readMultiplayerManagerConfiguration);
  qzutil::MoreGamesManager::setConfigurationReader(&readMoreGamesManagerConfiguration);
  qzutil::ExpansionFileManager::setConfigurationReader(&readExpansionFileManagerConfiguration);
}

}  // namespace qzinternal
