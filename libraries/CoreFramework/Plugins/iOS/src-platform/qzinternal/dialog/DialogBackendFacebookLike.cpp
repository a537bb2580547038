/*
 * Shows an alert that leads to a web page and keeps a lasting flag once its positive button is
 * pressed. The flag is read at construction, from the user defaults or else from the settings, and
 * mayShow then turns down request types 0 and 1. The press itself sets the flag, whatever the
 * player does on the page.
 */
#include "qzinternal/dialog/DialogBackendFacebookLike.h"

#include "wrapper/BackendDictionary.h"
#include "wrapper/FrameworkWrapper.h"
#include "wrapper/UserDefaults.h"

namespace qzbridge {

namespace {
constexpr const char* kLikedKey = "dialog.facebook.has.liked";
}

std::shared_ptr<DialogBackend> DialogBackendFacebookLike::create(const std::string& moduleId,
                                                                 const BackendData& data) {
  return madeIfComplete(std::make_shared<DialogBackendFacebookLike>(moduleId, data));
}

DialogBackendFacebookLike::DialogBackendFacebookLike(const std::string& moduleId, const BackendData& data)
    : DialogBackendBase("DialogBackendFacebook", moduleId, data, "facebook.debug.logs", "facebook.title",
                        "facebook.message", "facebook.back.button") {
  mPositiveButton = required(data, "facebook.like.button", "\n    Missing like button text, use %@ to set a dialog title");
  mFacebookUrl = required(data, "facebook.like.url", "\n    Missing facebook url, use %@ to set a dialog title");
  mHasLikeButtonPressed = loadPreferencesData(data);
}

bool DialogBackendFacebookLike::loadPreferencesData(const BackendData& data) {
  // The stored flag wins over the settings. A true setting is copied into the user defaults, so it
  // still holds on a later start whose settings lack it; a false or absent one writes nothing.
  if (dfplatform::UserDefaults::standard().getBool(kLikedKey, false)) return true;
  if (!dfplatform::BackendDictionary::getBoolean("facebook.has.liked", data, false)) return false;
  savePreferencesData(true);
  return true;
}

void DialogBackendFacebookLike::savePreferencesData(bool liked) {
  dfplatform::UserDefaults& defaults = dfplatform::UserDefaults::standard();
  defaults.setBool(kLikedKey, liked);
  defaults.synchronize();
}

bool DialogBackendFacebookLike::mayShow(int requestType) {
  if (requestType == 0 || requestType == 1) return !mHasLikeButtonPressed;
  return true;
}

void DialogBackendFacebookLike::onPositiveButtonClicked() {
  // Saved on the first press alone. Other request types can still bring the alert back, and a
  // press then just opens the page and reports.
  if (!mHasLikeButtonPressed) {
    mHasLikeButtonPressed = true;
    savePreferencesData(true);
  }
  FrameworkWrapper_openURL(mFacebookUrl.c_str());
  report(0);
}

std::string DialogBackendFacebookLike::setupLines() const {
  return "    Back Button: " + mCancelButton + "\n    Like Button: " + mPositiveButton + "\n    Like URL: " + mFacebookUrl +
         "\n";
}

}  // namespace qzbridge
