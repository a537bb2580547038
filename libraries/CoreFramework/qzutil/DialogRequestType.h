#pragma once

namespace qzutil {

// Passed unchanged from the caller to the module; a backend may give further values a meaning.
enum DialogRequestType : int {
  // A prompt that is due: the rate-me backend shows only when not rated and the next prompt
  // time has come.
  DIALOG_REQUEST_DUE = 0,
  // A prompt not yet done: rate-me shows while the player has not rated.
  DIALOG_REQUEST_NOT_DONE = 1,
  // Shown without further condition; every backend answers yes.
  DIALOG_REQUEST_ALWAYS = 2,
};

}  // namespace qzutil
