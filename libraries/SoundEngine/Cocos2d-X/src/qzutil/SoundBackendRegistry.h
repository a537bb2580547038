#pragma once

#include <functional>
#include <string>

namespace qzutil {

class SoundBackend;

// The one table from a configured backend class name to the function that creates it
// (autoreleased, or null when it cannot start). Tests replace entries with scripted backends.
class SoundBackendRegistry {
 public:
  using Factory = std::function<SoundBackend*()>;

  // Null when the name has no entry or its backend cannot start.
  static SoundBackend* create(const std::string& name);
  // An empty factory removes the name.
  static void setFactory(const std::string& name, const Factory& factory);
  // Back to the backends this build provides.
  static void resetToDefaults();
};

}  // namespace qzutil
