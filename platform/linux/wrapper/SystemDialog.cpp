/*
 * Shows an alert of one or two buttons and passes on the answer of the pressed one. display and
 * ask build the button list and queue present through WrapperHooks::later; present then takes the
 * press from the failure switch, the script or an SDL message box. These paths return a pointer
 * into the button list, or null for no answer. The script is one queue shared by all dialogs, so
 * scripted choices are used up in the order the dialogs are presented.
 */
#include "wrapper/SystemDialog.h"

#include <SDL.h>

#include "base/Log.h"
#include "wrapper/StandInSettings.h"
#include "wrapper/UserDefaults.h"
#include "wrapper/WrapperHooks.h"

namespace dfplatform {

std::deque<std::string>& SystemDialog::script() {
  static std::deque<std::string> choices;
  return choices;
}

std::vector<SystemDialog::Button> SystemDialog::buttonsFor(const std::string& button1, const std::string& button2) {
  std::vector<Button> buttons;
  // Each button carries its own answer, so the list order can change without altering what
  // receivers get. Empty texts are left out: with only button 1 the list is a single entry
  // answering "1".
  if (!button2.empty()) buttons.push_back({button2, "0"});
  if (!button1.empty()) buttons.push_back({button1, "1"});
  return buttons;
}

void SystemDialog::scriptAnswers(const std::vector<std::string>& choices) {
  // assign replaces choices left over from an earlier script instead of adding to them.
  script().assign(choices.begin(), choices.end());
}

void SystemDialog::clearScript() { script().clear(); }

void SystemDialog::display(int receiver, int message, const std::string& title, const std::string& text,
                           const std::string& button1, const std::string& button2) {
  const std::vector<Button> buttons = buttonsFor(button1, button2);
  if (buttons.empty()) return;
  // The captures are copies because the caller's strings may be gone by the time the queued
  // function runs.
  WrapperHooks::later([receiver, message, title, text, buttons]() {
    present(title, text, buttons, [receiver, message](const std::string& answer) {
      WrapperHooks::answer({receiver, message, {answer}, {}});
    });
  });
}

void SystemDialog::ask(const std::string& title, const std::string& text, const std::string& button1,
                       const std::string& button2, Answered answered) {
  const std::vector<Button> buttons = buttonsFor(button1, button2);
  // An empty Answered would throw when called, so such a dialog is dropped before it is queued.
  if (buttons.empty() || !answered) return;
  WrapperHooks::later([title, text, buttons, answered]() { present(title, text, buttons, answered); });
}

void SystemDialog::present(const std::string& title, const std::string& text, const std::vector<Button>& buttons,
                           const Answered& answered) {
  const Button* pressed = nullptr;
  if (StandInSettings::fails(StandInSettings::Service::Dialog)) {
    // A dialog that cannot be shown counts as dismissed: the cancel button answers.
    cocos2d::log("Dialog \"%s\" not shown: the dialog stand-in is set to fail", title.c_str());
    pressed = &buttons.front();
  } else if (StandInSettings::isHeadless()) {
    pressed = scriptedPress(buttons);
  } else {
    bool shown = false;
    pressed = windowPress(title, text, buttons, &shown);
    // A message box that SDL could not open uses up a scripted choice just as a headless dialog
    // does. The separate flag is needed because a null press alone also stands for "none".
    if (!shown) pressed = scriptedPress(buttons);
  }
  if (!pressed) return;
  answered(pressed->answer);
}

const SystemDialog::Button* SystemDialog::scriptedPress(const std::vector<Button>& buttons) {
  // The user default applies only while the queue is empty; a queued choice replaces it and is
  // removed.
  std::string choice = UserDefaults::standard().getString("standin.dialog.answer", "1");
  if (!script().empty()) {
    choice = script().front();
    script().pop_front();
  }
  if (choice == "none") return nullptr;
  // Choices number the buttons while answers are "1" and "0", so "2" looks for answer "0". Any
  // other text, such as "yes", means button 1.
  const std::string wanted = choice == "2" ? "0" : "1";
  for (const Button& button : buttons) {
    if (button.answer == wanted) return &button;
  }
  // Reached when the wanted button does not exist: choice "2" with only button 1 presses that one.
  return &buttons.front();
}

const SystemDialog::Button* SystemDialog::windowPress(const std::string& title, const std::string& text,
                                                      const std::vector<Button>& buttons, bool* shown) {
  std::vector<SDL_MessageBoxButtonData> data;
  for (size_t i = 0; i < buttons.size(); ++i) {
    SDL_MessageBoxButtonData button{};
    // The id is the index in buttons, which lets the result be turned back into a button below.
    button.buttonid = static_cast<int>(i);
    // SDL gets pointers into the strings of buttons, which must stay alive and unchanged until the
    // box closes.
    button.text = buttons[i].text.c_str();
    if (i == 0) button.flags = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    // Escape goes to the first button and Return to the last. A lone button is both, hence |= to
    // keep the flag set before.
    if (i + 1 == buttons.size()) button.flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    data.push_back(button);
  }
  SDL_MessageBoxData box{};
  box.flags = SDL_MESSAGEBOX_INFORMATION;
  box.window = SDL_GL_GetCurrentWindow();
  box.title = title.c_str();
  box.message = text.c_str();
  box.numbuttons = static_cast<int>(data.size());
  // Taken only after the loop, since push_back can move the vector's storage.
  box.buttons = data.data();
  int pressed = -1;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) {
    cocos2d::log("Dialog \"%s\" could not be shown (%s); answering from the script", title.c_str(), SDL_GetError());
    *shown = false;
    return nullptr;
  }
  *shown = true;
  // Closing the box without a button counts as the cancel button.
  if (pressed < 0 || pressed >= static_cast<int>(buttons.size())) return &buttons.front();
  return &buttons[static_cast<size_t>(pressed)];
}

}  // namespace dfplatform
