#pragma once

#include "plindor/ui/CCPtr.h"
#include "plindor/ui/UiStack.h"
#include "plindor/ui/UiState.h"
#include "plindor/ui/layout/LinearLayoutWidget.h"
#include "plindor/ui/widgets/ScrollLayerWidget.h"

namespace plindorgallery {

// The drawing half of the gallery: a view stack whose content view holds a clipped list of
// twenty rows (an icon and a bitmap-label count each) in the centre, where a border layout
// enters first, and bitmap labels with inline images on the right. Pushing the dialog state
// dims and greys the captured background through the separation layer, a post-process widget
// with a shader of its own.
struct DrawingScreen {
  plindor::ui::CCPtr<plindor::ui::UiStack> stack;
  plindor::ui::CCPtr<plindor::ui::ScrollLayerWidget> scroll;
  plindor::ui::CCPtr<plindor::ui::LinearLayoutWidget> list;
  plindor::ui::CCPtr<plindor::ui::UiState> dialog;
};

// Loads the glyph fixture sheet into the shared cache and the gallery's font. The list takes
// the focus once it has been laid out.
DrawingScreen buildDrawingScreen();

}  // namespace plindorgallery
