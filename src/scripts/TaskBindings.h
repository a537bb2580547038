#pragma once

#include "scripts/ScriptBinding.h"

namespace dunefront {

// The ScriptManager functions that make units act, move the camera, wait, steer sandstorms and
// fire global abilities; most start a script task in callback or handle style.
extern const BindingRows kTaskBindings;

}  // namespace dunefront
