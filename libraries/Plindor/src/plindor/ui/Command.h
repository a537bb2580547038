#pragma once

#include <ostream>
#include <string>

namespace plindor {
namespace ui {

// A named input command: keys, controller buttons and the like are turned into one of these
// before they reach a widget tree. Ids compare byte for byte, case-sensitive.
class Command {
 public:
  enum Result : int {
    Handled = 0,
    NotHandled = 1,
    // Completed as well; kept for handlers that want to say "taken, and nobody else may see it".
    Consumed = 2,
  };

  static const Command CMD_ACTION;
  static const Command CMD_BACK;
  static const Command CMD_CURSOR_UP;
  static const Command CMD_CURSOR_DOWN;
  static const Command CMD_CURSOR_LEFT;
  static const Command CMD_CURSOR_RIGHT;
  static const Command CMD_FACE_LEFT;
  static const Command CMD_FACE_LEFT_RELEASED;
  static const Command CMD_FACE_UP;
  static const Command CMD_FACE_UP_RELEASED;

  explicit Command(std::string id) : _id(std::move(id)) {}

  const std::string& getId() const { return _id; }

  bool operator==(const Command& other) const { return _id == other._id; }
  bool operator!=(const Command& other) const { return !(*this == other); }

  // Only bit 1 may be set: Handled and Consumed complete a command, anything else leaves it open.
  static bool wasCompleted(Result result) { return (static_cast<unsigned>(result) & ~2u) == 0; }

 private:
  std::string _id;
};

std::ostream& operator<<(std::ostream& out, const Command& command);

}  // namespace ui
}  // namespace plindor
