/*
 * Names the Apple key map and marks its triggers as unsigned.
 */
#include "qzinternal/input/AppleKeyMap.h"

namespace qzbridge {

AppleKeyMap::AppleKeyMap() : qzutil::KeyMap("none", "none", "Apple Keymap", qzutil::InputTypes::LAYOUT_APPLE) {
  setFlags(kFlagTriggersUnsigned);
}

}  // namespace qzbridge
