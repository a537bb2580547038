/*
 * Turns the action command into one call of the stored callback and then reports it handled.
 */
#include "plindor/ui/widgets/ButtonWidget.h"

namespace plindor {
namespace ui {

Command::Result ButtonWidget::onCommandAction(const Command& command) {
  if (!getOnAction()) return ContentWidget::onCommandAction(command);
  getOnAction()();
  return Command::Handled;
}

}  // namespace ui
}  // namespace plindor
