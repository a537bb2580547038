#pragma once

#include "plindor/ui/WidgetProperties.h"
#include "plindor/ui/widgets/ContentWidget.h"

namespace plindor {
namespace ui {

// A focusable content widget that runs its callback on the action command. Without a callback
// the command goes on to the enclosing widgets.
class ButtonWidget : public ContentWidget, public IOnActionProperty {
 public:
  ButtonWidget() { setFocusable(true); }

  Command::Result onCommandAction(const Command& command) override;
};

}  // namespace ui
}  // namespace plindor
