#pragma once

#include <string>

#include "qzinternal/WrappedDialogConnector.h"

namespace qzinternal {

// Invites the player to like the maker's page and takes over the answer that older versions
// kept in "fb.cfg". No backend type of this configuration makes one.
class FacebookLikeDialog : public WrappedDialogConnector {
 public:
  static const std::string BACKEND_KEY_ENABLE_DEBUG_LOGS;
  static const std::string BACKEND_KEY_TITLE;
  static const std::string BACKEND_KEY_MESSAGE;
  static const std::string BACKEND_KEY_BACK_BUTTON;
  static const std::string BACKEND_KEY_LIKE_BUTTON;
  static const std::string BACKEND_KEY_LIKE_URL;
  static const std::string BACKEND_KEY_PROPERTY_HAS_LIKED;
  static const char* const LEGACY_FILE_NAME;

  static std::string defaultTitle;
  static std::string defaultMessage;
  static std::string defaultBackButton;
  static std::string defaultLikeButton;
  static std::string defaultLikeUrl;

  using WrappedDialogConnector::WrappedDialogConnector;

  void updateBackendData() override;
  static void generateDefaultValues();
};

}  // namespace qzinternal
