/*
 * Defines the shared commands and prints a command as its id in brackets, such as [cursor.up].
 * Commands are equal when their ids match, so these ids must stay distinct for handlers to tell
 * them apart.
 */
#include "plindor/ui/Command.h"

namespace plindor {
namespace ui {

const Command Command::CMD_ACTION("action");
const Command Command::CMD_BACK("back");
const Command Command::CMD_CURSOR_UP("cursor.up");
const Command Command::CMD_CURSOR_DOWN("cursor.down");
const Command Command::CMD_CURSOR_LEFT("cursor.left");
const Command Command::CMD_CURSOR_RIGHT("cursor.right");
const Command Command::CMD_FACE_LEFT("face.left");
const Command Command::CMD_FACE_LEFT_RELEASED("face.left.released");
const Command Command::CMD_FACE_UP("face.up");
const Command Command::CMD_FACE_UP_RELEASED("face.up.released");

std::ostream& operator<<(std::ostream& out, const Command& command) { return out << '[' << command.getId() << ']'; }

}  // namespace ui
}  // namespace plindor
