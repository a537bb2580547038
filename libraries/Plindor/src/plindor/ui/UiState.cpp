/*
 * Stores a view's type flags as single bits in one integer and closes the view by asking its stack
 * to remove it.
 */
#include "plindor/ui/UiState.h"

#include "plindor/ui/UiStack.h"

namespace plindor {
namespace ui {

void UiState::setType(Type type, bool set) {
  if (set) {
    _types |= 1 << type;
  } else {
    _types &= ~(1 << type);
  }
}

bool UiState::isTopOnMenuStack() const { return getUiStack() && getUiStack()->getTop() == this; }

void UiState::closeUiState() {
  if (UiStack* stack = getUiStack()) stack->removeUiState(this);
}

// The command counts as handled even when the view has no stack.
Command::Result UiState::onCommandBack(const Command&) {
  if (UiStack* stack = getUiStack()) stack->removeUiState(this);
  return Command::Handled;
}

}  // namespace ui
}  // namespace plindor
