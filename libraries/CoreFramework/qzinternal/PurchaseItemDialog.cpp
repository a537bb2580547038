/*
 * Supplies the default texts of the purchase dialog. updateBackendData first loads the translated
 * texts into the static defaults, then hands them to fillMissing together with the current
 * settings.
 */
#include "qzinternal/PurchaseItemDialog.h"

#include "qzutil/Language.h"

namespace qzinternal {

const std::string PurchaseItemDialog::BACKEND_KEY_TITLE = "purchase.title";
const std::string PurchaseItemDialog::BACKEND_KEY_MESSAGE = "purchase.message";
const std::string PurchaseItemDialog::BACKEND_KEY_BACK_BUTTON = "purchase.back.button";
const std::string PurchaseItemDialog::BACKEND_KEY_STORE_BUTTON = "purchase.store.button";
// The store item and module have no default here; updateBackendData fills in only the title, the
// message and the two buttons.
const std::string PurchaseItemDialog::BACKEND_KEY_STORE_ITEM = "purchase.store.item";
const std::string PurchaseItemDialog::BACKEND_KEY_STORE_MODULE = "purchase.store.module";

std::string PurchaseItemDialog::defaultTitle;
std::string PurchaseItemDialog::defaultMessage;
std::string PurchaseItemDialog::defaultBackButton;
std::string PurchaseItemDialog::defaultStoreButton;

void PurchaseItemDialog::generateDefaultValues() {
  // The title doubles as the loaded mark: once it is set, all four texts stay as they are, even if
  // the language changes later. An empty title makes the next call load them again.
  if (!defaultTitle.empty()) return;
  using qzutil::Language;
  defaultTitle = Language::getString("T_REMOVE_ADS_HEADER");
  defaultMessage = Language::getString("T_REMOVE_ADS_TEXT");
  defaultBackButton = Language::getString("T_REMOVE_ADS_NO");
  defaultStoreButton = Language::getString("T_REMOVE_ADS_PAY");
}

void PurchaseItemDialog::updateBackendData() {
  generateDefaultValues();
  fillMissing(currentSettings(), {{BACKEND_KEY_TITLE, defaultTitle},
                                  {BACKEND_KEY_MESSAGE, defaultMessage},
                                  {BACKEND_KEY_BACK_BUTTON, defaultBackButton},
                                  {BACKEND_KEY_STORE_BUTTON, defaultStoreButton}});
}

}  // namespace qzinternal
