#pragma once

#include <string>

#include "qzinternal/WrappedDialogConnector.h"

namespace qzinternal {

// Offers a store item, worded for removing ads. No backend type of this configuration makes
// one.
class PurchaseItemDialog : public WrappedDialogConnector {
 public:
  static const std::string BACKEND_KEY_TITLE;
  static const std::string BACKEND_KEY_MESSAGE;
  static const std::string BACKEND_KEY_BACK_BUTTON;
  static const std::string BACKEND_KEY_STORE_BUTTON;
  static const std::string BACKEND_KEY_STORE_ITEM;
  static const std::string BACKEND_KEY_STORE_MODULE;

  static std::string defaultTitle;
  static std::string defaultMessage;
  static std::string defaultBackButton;
  static std::string defaultStoreButton;

  using WrappedDialogConnector::WrappedDialogConnector;

  void updateBackendData() override;
  static void generateDefaultValues();
};

}  // namespace qzinternal
