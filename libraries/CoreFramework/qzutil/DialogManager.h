#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qzinternal/AbstractManager.h"
#include "qzinternal/DialogConnector.h"
#include "qzutil/DialogDelegate.h"
#include "qzutil/DialogRequestType.h"

namespace qzutil {

// The framework's system dialogs (information and privacy, rate-me and others): shows them
// through the configured modules and tells delegates which button the player pressed.
class DialogManager : public qzinternal::AbstractManager<DialogManager, qzinternal::DialogConnector, DialogDelegate> {
 public:
  // The one native message: a pressed button, its index as decimal text.
  static constexpr int kMessageButtonPressed = 0;

  DialogManager();
  ~DialogManager() override;

  // False before init and for an unknown module (with the lookup's log line).
  bool requestDialog(DialogRequestType type, const std::string& moduleId);
  bool checkShowDialog(DialogRequestType type, const std::string& moduleId);
  void sendDialogButtonPressed(int button, const std::string& moduleId);

  qzinternal::DialogConnector* createDummyConnector(const std::string& moduleId) override;
  bool onNativeCallback(int messageId, const std::string& moduleId, const std::vector<std::string>& arguments,
                        unsigned long dataLength, char* data) override;

  // Expired from the moment this manager starts to go.
  std::weak_ptr<const void> lifetimeToken() const { return lifetime_; }

 private:
  // Expires when this manager starts to go, before its modules are destroyed: a delivery that
  // outlives the manager must not call a delegate that was one of its modules.
  std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

}  // namespace qzutil
