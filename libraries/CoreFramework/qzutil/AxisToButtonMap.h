#pragma once

#include "qzutil/InputTypes.h"

namespace qzutil {

// The two buttons a native axis drives: the first is down while the axis is far negative,
// the second while it is far positive.
struct AxisToButtonMap {
  InputTypes::KeyCodes negative = InputTypes::KEY_NONE;
  InputTypes::KeyCodes positive = InputTypes::KEY_NONE;
};

}  // namespace qzutil
