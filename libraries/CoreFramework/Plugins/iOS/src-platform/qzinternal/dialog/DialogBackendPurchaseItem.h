#pragma once

#include <memory>
#include <string>

#include "qzinternal/dialog/DialogBackendBase.h"

namespace qzbridge {

// An alert offering one store item; its store button buys the item from the store module.
// Button numbers: 0 the store button, 1 back.
class DialogBackendPurchaseItem : public DialogBackendBase {
 public:
  static std::shared_ptr<DialogBackend> create(const std::string& moduleId, const BackendData& data);
  DialogBackendPurchaseItem(const std::string& moduleId, const BackendData& data);

 protected:
  bool mayShow(int) override { return true; }
  void onPositiveButtonClicked() override;
  void onCancelButtonClicked() override { report(1); }
  std::string setupLines() const override;

 private:
  std::string mDialogPurchaseItem;
  std::string mDialogPurchaseStore;
};

}  // namespace qzbridge
