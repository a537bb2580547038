#pragma once

#include "scripts/ScriptBinding.h"

namespace dunefront {

// The trigger functions of the ScriptManager table (add, remove, areas) and its two pauses,
// `wait` and `waitForCompletion`, as two groups in their places of the registration order.
extern const BindingRows kTriggerBindings;
extern const BindingRows kPauseBindings;

}  // namespace dunefront
