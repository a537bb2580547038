#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qzinternal/DialogConnector.h"
#include "qzutil/DialogManager.h"

namespace qzinternal {

// A dialog module written on this side around a platform dialog: before the inner module is
// created it completes the module's settings (default texts, answers of older versions), and
// every operation is the inner module's. The inner connector belongs to the wrapper.
class WrappedDialogConnector : public DialogConnector {
 public:
  WrappedDialogConnector(const std::string& moduleId, const std::string& backendType, DialogConnector* inner);

  bool create() override;
  void init() override;
  bool requestDialog(qzutil::DialogRequestType type) override;
  bool checkShowDialog(qzutil::DialogRequestType type) override;
  void sendDialogButtonPressed(int button) override;

  virtual void updateBackendData() = 0;

  DialogConnector* getInnerConnector() const { return inner_.get(); }

 protected:
  using Settings = std::map<std::string, std::string>;

  // The module's settings as the dialog manager holds them now.
  Settings currentSettings() const;
  // Sets the value for every platform.
  void store(const std::string& key, const std::string& value) const;
  // Stores each default, in order, whose key the settings lack; a present key keeps its value,
  // even an empty one.
  void fillMissing(const Settings& settings, const std::vector<std::pair<std::string, std::string>>& defaults) const;

 private:
  std::unique_ptr<DialogConnector> inner_;
};

}  // namespace qzinternal
