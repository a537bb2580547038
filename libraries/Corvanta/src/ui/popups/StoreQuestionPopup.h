#pragma once

#include <string>

#include "store/StoreQuestion.h"

// The store's question about a payment, shown as the game's own popup over whatever scene is
// running: the question, the confirm button (buy) and the cancel button. Exactly one answer
// comes: the button pressed, or cancel when the popup goes away without a press (the back key,
// a scene torn down under it).
class StoreQuestionPopup {
 public:
  // Makes this the store's way of asking.
  static void install();
  // False when the popup cannot be built; then no answer comes.
  static bool show(const std::string& text, dfplatform::StoreQuestion::Answered answered);
};
