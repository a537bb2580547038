#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace dfplatform {

// The system alert: up to two buttons, the answer "1" for button 1 and "0" for button 2. With
// a window it is an SDL message box; headless, each dialog takes the next scripted choice.
class SystemDialog {
 public:
  struct Button {
    std::string text;
    std::string answer;
  };
  // Buttons in the order the alert lists them: the cancel button (button 2) first. No buttons
  // means nothing is shown and no answer ever comes.
  static std::vector<Button> buttonsFor(const std::string& button1, const std::string& button2);

  // Headless choices, used in order: "1" presses button 1, "2" button 2 (the only button when
  // there is one), "none" leaves the dialog unanswered. Without a script, the user default
  // "standin.dialog.answer" chooses, and button 1 is pressed when it is not set.
  static void scriptAnswers(const std::vector<std::string>& choices);
  static void clearScript();

  // Shows the dialog after the current frame and answers (receiver, message) when a button is
  // pressed; receiver 0 shows it without answering.
  static void display(int receiver, int message, const std::string& title, const std::string& text,
                      const std::string& button1, const std::string& button2);

  // The same dialog for the platform's own services: answered gets "1" or "0" on the main
  // thread once a button is pressed, and is never called for an unanswered dialog.
  using Answered = std::function<void(const std::string& answer)>;
  static void ask(const std::string& title, const std::string& text, const std::string& button1,
                  const std::string& button2, Answered answered);

 private:
  static void present(const std::string& title, const std::string& text, const std::vector<Button>& buttons,
                      const Answered& answered);
  static const Button* scriptedPress(const std::vector<Button>& buttons);
  static const Button* windowPress(const std::string& title, const std::string& text,
                                   const std::vector<Button>& buttons, bool* shown);
  static std::deque<std::string>& script();
};

}  // namespace dfplatform
