#pragma once

#include "qzutil/KeyMap.h"

namespace qzbridge {

// The one key map of the platform's controllers: no entries (their devices set the framework's
// codes themselves), the controller layout, and triggers that already deliver 0..1.
class AppleKeyMap : public qzutil::KeyMap {
 public:
  AppleKeyMap();
};

}  // namespace qzbridge
