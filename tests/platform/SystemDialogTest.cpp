/*
 * Checks which buttons a system dialog offers, which answer a press gives and who hears it: the
 * framework's receiver, or the callback passed to ask(). The choice comes from the script first,
 * then from the stored default, and otherwise button one is pressed. Answers wait for runFrame(),
 * so the tests open dialogs, run a frame and then look at what arrived.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "WrapperFixture.h"
#include "wrapper/FrameworkWrapper.h"
#include "wrapper/StandInSettings.h"
#include "wrapper/SystemDialog.h"
#include "wrapper/UserDefaults.h"

namespace {

using dfplatform::SystemDialog;

class SystemDialogTest : public dftest::WrapperFixture {};

// The answer belongs to the parameter, not to the position: button1 gives "1" and button2 gives
// "0", even when it is the only one. An empty text drops its button, so two empty texts leave no
// buttons.
TEST_F(SystemDialogTest, ButtonsAreListedCancelFirst) {
  struct Case {
    const char* button1;
    const char* button2;
    std::vector<std::pair<std::string, std::string>> expected;  // text, answer
  };
  const Case cases[] = {
      {"Rate", "Later", {{"Later", "0"}, {"Rate", "1"}}},
      {"OK", "", {{"OK", "1"}}},
      {"", "Close", {{"Close", "0"}}},
      {"", "", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<std::string, std::string>> got;
    for (const auto& button : SystemDialog::buttonsFor(c.button1, c.button2))
      got.emplace_back(button.text, button.answer);
    EXPECT_EQ(got, c.expected) << c.button1 << "/" << c.button2;
  }
}

TEST_F(SystemDialogTest, ScriptedAnswersFollowTheButtonMapping) {
  struct Case {
    const char* button1;
    const char* button2;
    const char* choice;
    std::vector<std::string> expected;  // no entry: no answer
  };
  // A choice counts buttons from 1, while the answers are "1" and "0": choice "2" on Yes/No gives
  // "0". With OK alone, choice "2" falls back to the button that exists and gives "1".
  const Case cases[] = {
      {"Yes", "No", "1", {"1"}}, {"Yes", "No", "2", {"0"}}, {"Yes", "No", "none", {}}, {"OK", "", "1", {"1"}},
      {"OK", "", "2", {"1"}},    {"", "Close", "1", {"0"}}, {"", "", "1", {}},
  };
  for (const Case& c : cases) {
    // The fixture collects answers across rows; without this the size check would count those of
    // earlier rows.
    answers.clear();
    SystemDialog::scriptAnswers({c.choice});
    FrameworkWrapper_displaySystemDialog(4, 9, "Title", "Text", c.button1, c.button2);
    EXPECT_TRUE(answers.empty()) << "a dialog answers no earlier than after the current frame";
    runFrame();
    if (c.expected.empty()) {
      EXPECT_TRUE(answers.empty()) << c.button1 << "/" << c.button2 << " " << c.choice;
      continue;
    }
    ASSERT_EQ(answers.size(), 1u) << c.button1 << "/" << c.button2 << " " << c.choice;
    EXPECT_EQ(answers[0].receiver, 4);
    EXPECT_EQ(answers[0].message, 9);
    EXPECT_EQ(answers[0].arguments, c.expected);
  }
}

TEST_F(SystemDialogTest, WithoutScriptButtonOneIsPressedAndScriptIsUsedInOrder) {
  // One entry for two dialogs: the first takes "2" and answers "0", the second finds the script
  // empty and answers "1". Both arrive in the same frame, in the order shown.
  SystemDialog::scriptAnswers({"2"});
  FrameworkWrapper_displaySystemDialog(1, 1, "A", "", "Yes", "No");
  FrameworkWrapper_displaySystemDialog(1, 2, "B", "", "Yes", "No");
  runFrame();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].arguments, std::vector<std::string>{"0"});
  EXPECT_EQ(answers[1].arguments, std::vector<std::string>{"1"});
}

TEST_F(SystemDialogTest, ReceiverZeroIsShownButNeverAnswered) {
  FrameworkWrapper_displaySystemDialog(0, 3, "Title", "Text", "OK", "");
  runFrame();
  EXPECT_TRUE(answers.empty());
}

TEST_F(SystemDialogTest, FailingStandInAnswersWithTheCancelButton) {
  // Without the failure button one would be pressed and give "1". The answer still arrives, so the
  // receiver is not left waiting.
  dfplatform::StandInSettings::setFails(dfplatform::StandInSettings::Service::Dialog, true);
  dftest::LogCapture log;
  FrameworkWrapper_displaySystemDialog(2, 5, "Title", "Text", "Yes", "No");
  runFrame();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].arguments, std::vector<std::string>{"0"});
  EXPECT_TRUE(log.contains("set to fail"));
}

}  // namespace

namespace {

TEST_F(SystemDialogTest, StoredDefaultChoiceAnswersWhenTheScriptIsEmpty) {
  dfplatform::UserDefaults::standard().setString("standin.dialog.answer", "2");
  // The script goes before the stored choice: A uses "1" from the script, B the stored "2", which
  // gives "0".
  SystemDialog::scriptAnswers({"1"});
  FrameworkWrapper_displaySystemDialog(1, 1, "A", "", "Yes", "No");
  FrameworkWrapper_displaySystemDialog(1, 2, "B", "", "Yes", "No");
  runFrame();
  // Changed only after A and B were answered. C then gets no answer, so the count stays at two.
  dfplatform::UserDefaults::standard().setString("standin.dialog.answer", "none");
  FrameworkWrapper_displaySystemDialog(1, 3, "C", "", "Yes", "No");
  runFrame();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].arguments, std::vector<std::string>{"1"});
  EXPECT_EQ(answers[1].arguments, std::vector<std::string>{"0"});
}

// The platform's own services ask through the same dialog and hear the answer themselves;
// nothing goes to the framework.
TEST_F(SystemDialogTest, AnAskedDialogAnswersItsCallbackOnly) {
  struct Case {
    const char* button1;
    const char* button2;
    const char* choice;
    std::vector<std::string> expected;
  };
  const Case cases[] = {{"Buy", "Cancel", "1", {"1"}}, {"Buy", "Cancel", "2", {"0"}}, {"Buy", "Cancel", "none", {}},
                        {"", "", "1", {}}};
  for (const Case& c : cases) {
    std::vector<std::string> heard;
    SystemDialog::scriptAnswers({c.choice});
    // heard is captured by reference and must live until the frame has run. With "none" or without
    // buttons the callback is not called at all, so an asker cannot count on hearing back.
    SystemDialog::ask("Store", "Buy?", c.button1, c.button2, [&heard](const std::string& a) { heard.push_back(a); });
    EXPECT_TRUE(heard.empty());
    runFrame();
    EXPECT_EQ(heard, c.expected) << c.button1 << " " << c.choice;
    EXPECT_TRUE(answers.empty());
  }
}

}  // namespace
