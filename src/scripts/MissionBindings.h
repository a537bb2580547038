#pragma once

#include "scripts/ScriptBinding.h"

namespace dunefront {

// The ScriptManager functions for mission objectives, the medal reward, popups and subtitles,
// the timed subtitle with a handle, and the script's value stores, each group in its place of
// the registration order.
extern const BindingRows kMissionBindings;
extern const BindingRows kPopupBindings;
extern const BindingRows kValueBindings;
extern const BindingRows kMedalBindings;
extern const BindingRows kSubtitleTaskBindings;

}  // namespace dunefront
