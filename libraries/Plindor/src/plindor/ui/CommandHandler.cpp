#include "plindor/ui/CommandHandler.h"

namespace plindor {
namespace ui {

Command::Result CommandHandler::sendCommand(const Command& command) {
  Command::Result result = forwardCommand(command);
  if (Command::wasCompleted(result)) return result;
  if (command == Command::CMD_ACTION) result = onCommandAction(command);
  if (command == Command::CMD_BACK) result = onCommandBack(command);
  // An action or back that its own handler left open still gets the general reaction.
  if (!Command::wasCompleted(result)) return onCommand(command);
  return result;
}

Command::Result CommandHandler::forwardCommand(const Command&) { return Command::NotHandled; }
Command::Result CommandHandler::onCommand(const Command&) { return Command::NotHandled; }
Command::Result CommandHandler::onCommandAction(const Command&) { return Command::NotHandled; }
Command::Result CommandHandler::onCommandBack(const Command&) { return Command::NotHandled; }

}  // namespace ui
}  // namespace plindor
