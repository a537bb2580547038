#pragma once

#include <functional>
#include <string>

namespace dfplatform {

// How the store stand-in asks the person at the window about a payment. The game installs a
// presenter that shows the question as its own popup; a question nobody can show is a payment
// nobody agreed to, so the caller cancels it. Main thread only.
class StoreQuestion {
 public:
  // Called once with true for the buy button, false for cancel (or the popup closed unanswered).
  using Answered = std::function<void(bool buy)>;
  // Shows the question with a buy and a cancel button; false when it cannot be shown, and then
  // answered is never called.
  using Presenter = std::function<bool(const std::string& text, Answered answered)>;

  static void setPresenter(Presenter presenter);
  static bool hasPresenter();
  // False when no presenter is installed or it could not show the question.
  static bool ask(const std::string& text, Answered answered);
};

}  // namespace dfplatform
