/*
 * Checks the order in which sendCommand offers a command to a handler's operations and when it
 * stops, using a subclass that logs its calls and returns preset results. A command goes to
 * forwardCommand first, then to the operation for its own id if there is one, then to onCommand. A
 * completed result from an earlier step ends the walk and becomes the return value. The remaining
 * tests cover which results count as completed and how command ids compare and print.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "plindor/ui/CommandHandler.h"

using plindor::ui::Command;
using plindor::ui::CommandHandler;

namespace {

// Records which of its four operations ran, in order; each answers what it was told to.
class RecordingHandler : public CommandHandler {
 public:
  std::vector<std::string> calls;
  Command::Result actionResult = Command::NotHandled;
  Command::Result forwardResult = Command::NotHandled;

  Command::Result forwardCommand(const Command&) override {
    calls.push_back("forward");
    return forwardResult;
  }
  // The general and back reactions have no preset result and stay open, so in these tests only
  // forward and action can end a dispatch early.
  Command::Result onCommand(const Command&) override {
    calls.push_back("general");
    return Command::NotHandled;
  }
  Command::Result onCommandAction(const Command&) override {
    calls.push_back("action");
    return actionResult;
  }
  Command::Result onCommandBack(const Command&) override {
    calls.push_back("back");
    return Command::NotHandled;
  }
};

class PlainHandler : public CommandHandler {};

using Calls = std::vector<std::string>;

}  // namespace

TEST(PlindorCommand, AHandlerOverridingNothingLeavesEveryCommandOpen) {
  PlainHandler handler;
  // Pointers let the list refer to the shared constants without copying them.
  for (const Command* c : {&Command::CMD_ACTION, &Command::CMD_BACK, &Command::CMD_CURSOR_UP, &Command::CMD_FACE_UP}) {
    EXPECT_EQ(handler.sendCommand(*c), Command::NotHandled) << *c;
  }
}

TEST(PlindorCommand, OperationsRunInDispatchOrder) {
  struct Case {
    Command command;
    Calls expected;
  };
  // Action and back have an operation of their own between forward and general; cursor.left has
  // none and goes straight on to general. With the default NotHandled results nothing ends the
  // walk, so the log shows the full path.
  const Case cases[] = {
      {Command::CMD_ACTION, {"forward", "action", "general"}},
      {Command::CMD_BACK, {"forward", "back", "general"}},
      {Command::CMD_CURSOR_LEFT, {"forward", "general"}},
      // Neither differs only in case nor by a trailing blank from "action" the same command.
      {Command("Action"), {"forward", "general"}},
      {Command("action "), {"forward", "general"}},
  };
  for (const Case& c : cases) {
    // A new handler for each case keeps the previous command's calls out of the log.
    RecordingHandler handler;
    EXPECT_EQ(handler.sendCommand(c.command), Command::NotHandled) << c.command;
    EXPECT_EQ(handler.calls, c.expected) << c.command;
  }
}

TEST(PlindorCommand, ACompletedResultStopsTheDispatch) {
  RecordingHandler action;
  action.actionResult = Command::Handled;
  EXPECT_EQ(action.sendCommand(Command::CMD_ACTION), Command::Handled);
  // The outer parentheses are needed: without them the macro would take the comma inside the
  // braces as the start of another argument.
  EXPECT_EQ(action.calls, (Calls{"forward", "action"}));

  RecordingHandler consumed;
  consumed.actionResult = Command::Consumed;
  // The result that stopped the walk comes back unchanged: Consumed is not turned into Handled.
  EXPECT_EQ(consumed.sendCommand(Command::CMD_ACTION), Command::Consumed);
  EXPECT_EQ(consumed.calls, (Calls{"forward", "action"}));

  // Here even the action operation is not reached, because forwarding runs before it and has
  // already completed the command.
  RecordingHandler forwarded;
  forwarded.forwardResult = Command::Handled;
  EXPECT_EQ(forwarded.sendCommand(Command::CMD_ACTION), Command::Handled);
  EXPECT_EQ(forwarded.calls, (Calls{"forward"}));
}

TEST(PlindorCommand, CompletionLooksOnlyAtBitOne) {
  EXPECT_TRUE(Command::wasCompleted(Command::Handled));
  EXPECT_TRUE(Command::wasCompleted(Command::Consumed));
  EXPECT_FALSE(Command::wasCompleted(Command::NotHandled));
  EXPECT_FALSE(Command::wasCompleted(static_cast<Command::Result>(3)));
  EXPECT_FALSE(Command::wasCompleted(static_cast<Command::Result>(4)));
}

TEST(PlindorCommand, IdsCompareByteForByteAndPrintInBrackets) {
  EXPECT_EQ(Command("back"), Command::CMD_BACK);
  EXPECT_NE(Command("Back"), Command::CMD_BACK);
  EXPECT_EQ(Command::CMD_CURSOR_DOWN.getId(), "cursor.down");
  EXPECT_EQ(Command::CMD_FACE_LEFT_RELEASED.getId(), "face.left.released");
  std::ostringstream out;
  out << Command::CMD_BACK;
  EXPECT_EQ(out.str(), "[back]");
  EXPECT_EQ(out.str().size(), 6u);
}
