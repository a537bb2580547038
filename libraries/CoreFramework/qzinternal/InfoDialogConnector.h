#pragma once

#include <string>

#include "qzinternal/WrappedDialogConnector.h"

namespace qzinternal {

// The information and privacy dialog: a platform dialog whose texts and policy address default
// to the localised ones.
class InfoDialogConnector : public WrappedDialogConnector {
 public:
  static const std::string BACKEND_KEY_ENABLE_DEBUG_LOGS;
  static const std::string BACKEND_KEY_TITLE;
  static const std::string BACKEND_KEY_MESSAGE;
  static const std::string BACKEND_KEY_BACK_BUTTON;
  static const std::string BACKEND_KEY_POLICY_BUTTON;
  static const std::string BACKEND_KEY_POLICY_URL;
  static const std::string BACKEND_KEY_CUSOM_TEXT;
  static const std::string BACKEND_KEY_USE_PAGE;

  // Computed by the first creation and kept for the rest of the run.
  static std::string defaultTitle;
  static std::string defaultBackButton;
  static std::string defaultPolicyButton;
  static std::string defaultPolicyUrl;

  using WrappedDialogConnector::WrappedDialogConnector;

  void updateBackendData() override;
  static void generateDefaultValues();
  // page?app=<package>&lng=<locale>, both values percent-encoded.
  static std::string buildPolicyUrl(const std::string& page, const std::string& packageName, const std::string& locale);
};

}  // namespace qzinternal
