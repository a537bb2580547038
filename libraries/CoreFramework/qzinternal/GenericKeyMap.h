#pragma once

#include "qzutil/KeyMap.h"

namespace qzinternal {

// The map every device gets when no key-map file supplied one: Linux input-event button codes
// and Android motion-event axis ids, triggers already 0 to 1. One reference for the caller.
qzutil::KeyMap* createGenericKeyMap();

}  // namespace qzinternal
