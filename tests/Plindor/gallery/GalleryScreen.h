#pragma once

#include "plindor/ui/CCPtr.h"
#include "plindor/ui/Widget.h"

namespace plindorgallery {

// The test-only gallery: a border layout with a title strip, a list of buttons on the left and
// a framed colour area in the centre, stretched over the window, with the first button focused.
plindor::ui::CCPtr<plindor::ui::Widget> buildGalleryScreen();

}  // namespace plindorgallery
