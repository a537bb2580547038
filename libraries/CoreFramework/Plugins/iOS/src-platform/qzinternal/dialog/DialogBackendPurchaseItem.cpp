/*
 * Offers an item in an alert and, on the positive button, hands the store module and item named in
 * the settings to BillingManager. No state of earlier presses or purchases is kept, so every
 * request type may show it again.
 */
#include "qzinternal/dialog/DialogBackendPurchaseItem.h"

#include "qzinternal/manager/BillingManager/BillingManager.h"

namespace qzbridge {

std::shared_ptr<DialogBackend> DialogBackendPurchaseItem::create(const std::string& moduleId,
                                                                 const BackendData& data) {
  return madeIfComplete(std::make_shared<DialogBackendPurchaseItem>(moduleId, data));
}

DialogBackendPurchaseItem::DialogBackendPurchaseItem(const std::string& moduleId, const BackendData& data)
    : DialogBackendBase("DialogBackendPurchaseItem", moduleId, data, "purchase.debug.logs", "purchase.title",
                        "purchase.message", "purchase.back.button") {
  mPositiveButton = required(data, "purchase.store.button",
                             "\n    Missing store button text, use %@ to set the store button text");
  mDialogPurchaseStore = required(data, "purchase.store.module", "\n    Missing store module, use %@ to set the store module");
  mDialogPurchaseItem =
      required(data, "purchase.store.item", "\n    Missing item identifier, use %@ to set the item identifier");
}

// The press is reported before the purchase is requested, so the report tells that the button was
// pressed and nothing of how the purchase went.
void DialogBackendPurchaseItem::onPositiveButtonClicked() {
  report(0);
  BillingManager::requestPurchase(mDialogPurchaseStore, mDialogPurchaseItem);
}

std::string DialogBackendPurchaseItem::setupLines() const {
  return "    Back Button: " + mCancelButton + "\n    Store Button: " + mPositiveButton + "\n    Store Module: " +
         mDialogPurchaseStore + "\n    Store Item: " + mDialogPurchaseItem + "\n";
}

}  // namespace qzbridge
