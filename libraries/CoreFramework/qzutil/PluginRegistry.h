#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qzutil/PluginDescriptor.h"

namespace qzutil {

// Process-wide list of the packages that make up the build, in registration order. The
// registry owns every descriptor handed to it.
class PluginRegistry {
 public:
  // Takes ownership; a null descriptor is refused with a log line.
  static void registerPlugin(PluginDescriptor* plugin);
  // The registry keeps ownership of the returned pointers.
  static std::vector<PluginDescriptor*> getRegisteredPlugins();
  static void unregisterPlugins();
  // The diagnostic text that dumpRegistry writes to the debug log; empty when nothing is registered.
  static std::string describeRegistry();
  static void dumpRegistry();
};

}  // namespace qzutil
