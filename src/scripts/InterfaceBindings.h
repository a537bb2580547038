#pragma once

#include "scripts/ScriptBinding.h"

namespace dunefront {

// The ScriptManager functions for the interface, as groups in their places of the registration
// order: game end and visibility with the one-count input block; the animation speed, markers and
// cut scenes; the interaction-button block; the HUD buttons, interaction bar, global abilities and
// the finger; sound and tappable tiles; and the switch, gold, shop and controller functions.
extern const BindingRows kGameEndBindings;
extern const BindingRows kCutsceneBindings;
extern const BindingRows kButtonBlockBindings;
extern const BindingRows kHudBindings;
extern const BindingRows kTappableTileBindings;
extern const BindingRows kControllerBindings;

}  // namespace dunefront
