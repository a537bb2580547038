#pragma once

#include <string>

#include "base/Value.h"

namespace dfplatform {

// A property-list file whose root is a dictionary, as the settings stores keep them. A file
// that exists but cannot be read is moved aside to "<name>.bak" (".bak.1", ".bak.2" when
// taken), so the player's data is not overwritten by the fresh store that replaces it.
class SettingsFile {
 public:
  enum class Outcome { Missing, Loaded, Replaced };

  static Outcome load(const std::string& path, cocos2d::ValueMap* out);
  // Atomic replace; false with a log line when the file cannot be written.
  static bool save(const std::string& path, const cocos2d::ValueMap& values);
};

}  // namespace dfplatform
