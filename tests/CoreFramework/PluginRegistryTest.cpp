/*
 * Exercises the static plugin registry: registering, listing, clearing and dumping as text. The
 * registry is shared by the whole process, so the fixture empties it on both sides of each test.
 * names() turns the registered descriptors into a list of names, which lets one comparison check
 * both order and count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "qzutil/PluginRegistry.h"

namespace {

using qzutil::PluginDescriptor;
using qzutil::PluginRegistry;

std::vector<std::string> names() {
  std::vector<std::string> result;
  for (PluginDescriptor* plugin : PluginRegistry::getRegisteredPlugins()) result.push_back(plugin->getPluginName());
  return result;
}

class PluginRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { PluginRegistry::unregisterPlugins(); }
  void TearDown() override { PluginRegistry::unregisterPlugins(); }
};

TEST_F(PluginRegistryTest, KeepsRegistrationOrderAndOwnsTheDescriptors) {
  EXPECT_TRUE(PluginRegistry::getRegisteredPlugins().empty());
  const std::vector<std::string> order = {"UnityAds",     "AppleServices", "Spine-Cocos2dx-3.x",
                                          "cocos2dx-3.x", "SoundEngine",   "CoreFramework"};
  // Nothing here deletes these descriptors; the registry takes ownership on registration.
  for (const std::string& name : order) PluginRegistry::registerPlugin(new PluginDescriptor(name, "1.0", ""));
  EXPECT_EQ(names(), order);
  // Under AddressSanitizer a descriptor that is not deleted, or deleted twice, fails here.
  PluginRegistry::unregisterPlugins();
  // The second call meets an already empty list and must do nothing.
  PluginRegistry::unregisterPlugins();
  EXPECT_TRUE(PluginRegistry::getRegisteredPlugins().empty());
  PluginRegistry::registerPlugin(new PluginDescriptor("Late", "", "T_LATE"));
  EXPECT_EQ(names(), std::vector<std::string>{"Late"});
  EXPECT_EQ(PluginRegistry::getRegisteredPlugins()[0]->getDisclaimerMacro(), "T_LATE");
}

TEST_F(PluginRegistryTest, RefusesNullAndTheSameDescriptorTwice) {
  auto* once = new PluginDescriptor("SoundEngine", "2.1", "");
  dftest::LogCapture log;
  PluginRegistry::registerPlugin(once);
  PluginRegistry::registerPlugin(once);
  PluginRegistry::registerPlugin(nullptr);
  // Duplicates are recognised by pointer, not by name, so a different descriptor with the same
  // name is accepted.
  PluginRegistry::registerPlugin(new PluginDescriptor("SoundEngine", "2.2", ""));
  EXPECT_EQ(names(), (std::vector<std::string>{"SoundEngine", "SoundEngine"}));
  // One line for the repeated pointer and one for the null.
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(PluginRegistryTest, DumpText) {
  EXPECT_EQ(PluginRegistry::describeRegistry(), "");
  PluginRegistry::registerPlugin(new PluginDescriptor("CoreFramework", "3.3.0", ""));
  PluginRegistry::registerPlugin(new PluginDescriptor("Spine", "", ""));
  // An empty version still prints its label, which leaves a space before the line break.
  EXPECT_EQ(PluginRegistry::describeRegistry(),
            "Dump Plugin Registry: 2\n    CoreFramework: Version 3.3.0\n    Spine: Version \n");
}

}  // namespace
