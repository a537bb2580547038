#pragma once

#include <string>

#include "qzinternal/WrappedDialogConnector.h"

namespace qzinternal {

// The prompt that asks the player to rate the game. Takes over the state that older versions
// kept in "rateme.cfg" (rated, next prompt time, timeout index) once, into the settings the
// platform backend reads.
class RateMeDialog : public WrappedDialogConnector {
 public:
  static const std::string BACKEND_KEY_TITLE;
  static const std::string BACKEND_KEY_MESSAGE;
  static const std::string BACKEND_KEY_RATE_NOW_BUTTON;
  static const std::string BACKEND_KEY_RATE_LATER_BUTTON;
  static const std::string BACKEND_KEY_PROPERTY_HAS_RATED;
  static const std::string BACKEND_KEY_PROPERTY_NEXT_NOTIFICATION_TIME;
  static const std::string BACKEND_KEY_PROPERTY_TIMEOUT_INDEX;
  static const std::string BACKEND_KEY_ENABLE_DEBUG_LOGS;
  static const std::string BACKEND_KEY_APPLICATION_ID;
  static const std::string BACKEND_KEY_RATE_URL;
  static const std::string BACKEND_KEY_RATE_TIMEOUT;
  static const char* const LEGACY_FILE_NAME;

  static std::string defaultTitle;
  static std::string defaultMessage;
  static std::string defaultRateNowButton;
  static std::string defaultRateLaterButton;

  using WrappedDialogConnector::WrappedDialogConnector;

  void updateBackendData() override;
  static void generateDefaultValues();
};

}  // namespace qzinternal
