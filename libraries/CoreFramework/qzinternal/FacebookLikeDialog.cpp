/*
 * Supplies the like dialog's texts and address where the settings lack them, and carries a like
 * recorded in the legacy file over into the settings. updateBackendData() does both, with the
 * defaults computed first.
 */
#include "qzinternal/FacebookLikeDialog.h"

#include "qzinternal/LegacyDialogFile.h"
#include "qzutil/FrameworkConstants.h"
#include "qzutil/Language.h"

namespace qzinternal {

namespace {

// 4 bytes not read for meaning, then the liked flag.
constexpr size_t kLikedFlagOffset = 4;

}  // namespace

const std::string FacebookLikeDialog::BACKEND_KEY_ENABLE_DEBUG_LOGS = "facebook.debug.logs";
const std::string FacebookLikeDialog::BACKEND_KEY_TITLE = "facebook.title";
const std::string FacebookLikeDialog::BACKEND_KEY_MESSAGE = "facebook.message";
const std::string FacebookLikeDialog::BACKEND_KEY_BACK_BUTTON = "facebook.back.button";
const std::string FacebookLikeDialog::BACKEND_KEY_LIKE_BUTTON = "facebook.like.button";
const std::string FacebookLikeDialog::BACKEND_KEY_LIKE_URL = "facebook.like.url";
const std::string FacebookLikeDialog::BACKEND_KEY_PROPERTY_HAS_LIKED = "facebook.has.liked";
const char* const FacebookLikeDialog::LEGACY_FILE_NAME = "fb.cfg";

std::string FacebookLikeDialog::defaultTitle;
std::string FacebookLikeDialog::defaultMessage;
std::string FacebookLikeDialog::defaultBackButton;
std::string FacebookLikeDialog::defaultLikeButton;
std::string FacebookLikeDialog::defaultLikeUrl;

void FacebookLikeDialog::generateDefaultValues() {
  // The title stands for all five defaults: once it is filled, none is read again, so a later
  // change of language does not reach them.
  if (!defaultTitle.empty()) return;
  using qzutil::Language;
  defaultTitle = Language::getString("T_FACEBOOK_LIKE_HEADER");
  defaultMessage = Language::getString("T_FACEBOOK_LIKE_TEXT");
  defaultBackButton = Language::getString("T_FACEBOOK_LIKE_LATER");
  defaultLikeButton = Language::getString("T_FACEBOOK_LIKE_YES");
  defaultLikeUrl = qzutil::FrameworkConstants::FRAMEWORK_LIKE_PAGE_URL;
}

void FacebookLikeDialog::updateBackendData() {
  generateDefaultValues();
  const Settings settings = currentSettings();
  fillMissing(settings, {{BACKEND_KEY_TITLE, defaultTitle},
                         {BACKEND_KEY_MESSAGE, defaultMessage},
                         {BACKEND_KEY_BACK_BUTTON, defaultBackButton},
                         {BACKEND_KEY_LIKE_BUTTON, defaultLikeButton},
                         {BACKEND_KEY_LIKE_URL, defaultLikeUrl}});
  // fillMissing() is not given this key, so the copy of the settings taken before it still answers
  // correctly. A stored value of any kind keeps the file from being consulted.
  if (settings.count(BACKEND_KEY_PROPERTY_HAS_LIKED) != 0) return;
  // The flag is the fifth byte, hence 4 + 1. A file of 4 bytes fails the size test below before
  // index 4 is read.
  const auto bytes = takeLegacyDialogFile(LEGACY_FILE_NAME, kLikedFlagOffset + 1);
  // A file that ends before the flag records no like.
  if (bytes && bytes->size() > kLikedFlagOffset && (*bytes)[kLikedFlagOffset] != 0) {
    // Only a like is stored. Without one the key stays absent, and the next update looks for the
    // file again.
    store(BACKEND_KEY_PROPERTY_HAS_LIKED, "1");
  }
}

}  // namespace qzinternal
