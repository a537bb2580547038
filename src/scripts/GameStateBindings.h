#pragma once

#include "scripts/ScriptBinding.h"

namespace dunefront {

// The ScriptManager functions for the match's state and units, as groups in their places of
// the registration order: gold and experience, fog, the players' unit checks, retained units
// with the fog-area search, spawning with turns and the computer's calculation, bases, and the
// instant-destroyed switch with the camera tile.
extern const BindingRows kGoldBindings;
extern const BindingRows kFogBindings;
extern const BindingRows kPlayerBindings;
extern const BindingRows kRetainBindings;
extern const BindingRows kSpawnBindings;
extern const BindingRows kBaseBindings;
extern const BindingRows kUnitStateBindings;

// The functions for the computer opponent's orders, squads and attack priorities.
extern const BindingRows kOrderBindings;

}  // namespace dunefront
