/*
 * Keeps the plug-in descriptors in one function-local static list that the registry's methods
 * share. registerPlugin creates the list on demand and appends to it, the readers hand out raw
 * pointers or text, and unregisterPlugins destroys list and descriptors together. A list that
 * exists therefore holds at least one entry.
 */
#include "qzutil/PluginRegistry.h"

#include "base/Log.h"

namespace qzutil {
namespace {

// Null until the first registration and again after unregisterPlugins, so "never filled" and
// "emptied" look the same to readers.
std::unique_ptr<std::vector<std::unique_ptr<PluginDescriptor>>>& registeredPlugins() {
  static std::unique_ptr<std::vector<std::unique_ptr<PluginDescriptor>>> plugins;
  return plugins;
}

}  // namespace

void PluginRegistry::registerPlugin(PluginDescriptor* plugin) {
  if (!plugin) {
    cocos2d::log("Warning: %s", "Cannot register a null plug-in descriptor");
    return;
  }
  auto& plugins = registeredPlugins();
  if (!plugins) plugins = std::make_unique<std::vector<std::unique_ptr<PluginDescriptor>>>();
  // Compares addresses, not names: two descriptors with the same name are both kept.
  for (const auto& known : *plugins) {
    // A second registration of the same descriptor would be deleted twice.
    if (known.get() == plugin) {
      cocos2d::log("Warning: Plug-in %s is already registered", plugin->getPluginName().c_str());
      return;
    }
  }
  plugins->emplace_back(plugin);
}

std::vector<PluginDescriptor*> PluginRegistry::getRegisteredPlugins() {
  std::vector<PluginDescriptor*> result;
  const auto& plugins = registeredPlugins();
  if (!plugins) return result;
  result.reserve(plugins->size());
  for (const auto& plugin : *plugins) result.push_back(plugin.get());
  return result;
}

// Deletes the descriptors too, so pointers obtained earlier from getRegisteredPlugins must not be
// used afterwards.
void PluginRegistry::unregisterPlugins() { registeredPlugins().reset(); }

std::string PluginRegistry::describeRegistry() {
  const auto& plugins = registeredPlugins();
  if (!plugins) return std::string();
  // One plug-in "A" of version "1.0" gives "Dump Plugin Registry: 1" and then the indented line
  // "A: Version 1.0".
  std::string text = "Dump Plugin Registry: " + std::to_string(plugins->size()) + "\n";
  for (const auto& plugin : *plugins) {
    text += "    " + plugin->getPluginName() + ": Version " + plugin->getPluginVersion() + "\n";
  }
  return text;
}

void PluginRegistry::dumpRegistry() {
  const std::string text = describeRegistry();
  if (!text.empty()) CCLOG("%s", text.c_str());
}

}  // namespace qzutil
