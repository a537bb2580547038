#pragma once

#include "plindor/ui/Command.h"

namespace plindor {
namespace ui {

// Anything a command can be sent into. sendCommand offers the command below first
// (forwardCommand), then to the handler's own reactions; the first completed result wins.
class CommandHandler {
 public:
  Command::Result sendCommand(const Command& command);

  virtual Command::Result forwardCommand(const Command& command);
  virtual Command::Result onCommand(const Command& command);
  virtual Command::Result onCommandAction(const Command& command);
  virtual Command::Result onCommandBack(const Command& command);

 protected:
  // Handlers are destroyed as the objects that implement them, never through this interface.
  ~CommandHandler() = default;
};

}  // namespace ui
}  // namespace plindor
