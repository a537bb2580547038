/*
 * Supplies the information dialog's texts and policy address where the module's settings lack
 * them. The title, buttons and address are computed once and shared by all such dialogs, while the
 * message is worked out at each update because it depends on the module's own custom text.
 */
#include "qzinternal/InfoDialogConnector.h"

#include <curl/curl.h>

#include "qzutil/Framework.h"
#include "qzutil/FrameworkConstants.h"
#include "qzutil/Language.h"
#include "qzutil/Locale.h"

namespace qzinternal {

namespace {

// Percent-encoded, so that a value cannot add or change parameters of the address.
std::string queryValue(const std::string& value) {
  // curl allocates the result, so it has to go back through curl_free(). A failed call gives an
  // empty value and the address is still built. For example "de&x=1" becomes "de%26x%3D1" and
  // stays a single value.
  char* escaped = curl_easy_escape(nullptr, value.c_str(), static_cast<int>(value.size()));
  if (!escaped) return std::string();
  std::string text(escaped);
  curl_free(escaped);
  return text;
}

}  // namespace

const std::string InfoDialogConnector::BACKEND_KEY_ENABLE_DEBUG_LOGS = "info.debug.logs";
const std::string InfoDialogConnector::BACKEND_KEY_TITLE = "info.title";
const std::string InfoDialogConnector::BACKEND_KEY_MESSAGE = "info.message";
const std::string InfoDialogConnector::BACKEND_KEY_BACK_BUTTON = "info.back.button";
const std::string InfoDialogConnector::BACKEND_KEY_POLICY_BUTTON = "info.policy.button";
const std::string InfoDialogConnector::BACKEND_KEY_POLICY_URL = "info.policy.url";
const std::string InfoDialogConnector::BACKEND_KEY_CUSOM_TEXT = "info.custom.text";
const std::string InfoDialogConnector::BACKEND_KEY_USE_PAGE = "info.use.page";

std::string InfoDialogConnector::defaultTitle;
std::string InfoDialogConnector::defaultBackButton;
std::string InfoDialogConnector::defaultPolicyButton;
std::string InfoDialogConnector::defaultPolicyUrl;

void InfoDialogConnector::generateDefaultValues() {
  // A filled title means the other defaults are filled too. The policy address therefore keeps the
  // locale that was current at the first call.
  if (!defaultTitle.empty()) return;
  using qzutil::Language;
  defaultTitle = Language::getString("T_INFO_HEADER");
  defaultBackButton = Language::getString("T_INFO_OK");
  defaultPolicyButton = Language::getString("T_INFO_PRIVACY_POLICY");
  defaultPolicyUrl =
      buildPolicyUrl(qzutil::FrameworkConstants::FRAMEWORK_PRIVACY_POLICY_URL, qzutil::Framework::getPackageName(),
                     qzutil::Framework::getCurrentLocale().toString());
}

std::string InfoDialogConnector::buildPolicyUrl(const std::string& page, const std::string& packageName,
                                                const std::string& locale) {
  // The page must not carry a query of its own, since "?" is added unconditionally. Package
  // com.example.app and locale en_US append "?app=com.example.app&lng=en_US".
  return page + "?app=" + queryValue(packageName) + "&lng=" + queryValue(locale);
}

void InfoDialogConnector::updateBackendData() {
  generateDefaultValues();
  const Settings settings = currentSettings();
  // The custom text only shapes the default message; a message already present in the settings is
  // left as it is.
  const auto custom = settings.find(BACKEND_KEY_CUSOM_TEXT);
  const std::string customText = custom == settings.end() ? std::string() : custom->second;
  fillMissing(settings, {{BACKEND_KEY_TITLE, defaultTitle},
                         {BACKEND_KEY_MESSAGE, qzutil::Framework::getDefaultInfoText(customText)},
                         {BACKEND_KEY_POLICY_BUTTON, defaultPolicyButton},
                         {BACKEND_KEY_POLICY_URL, defaultPolicyUrl},
                         {BACKEND_KEY_BACK_BUTTON, defaultBackButton}});
}

}  // namespace qzinternal
