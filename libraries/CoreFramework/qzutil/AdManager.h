#pragma once

#include <string>
#include <vector>

#include "math/Size.h"
#include "qzinternal/AbstractManager.h"
#include "qzinternal/AdConnector.h"
#include "qzutil/AdDelegate.h"

namespace cocos2d {
class Scheduler;
}

namespace qzutil {

// The banner-ad service: asks a module for a banner, shows or hides it, reports its size in
// design points and drives the busy animation of the remove-ad button beside the banner.
class AdManager : public qzinternal::AbstractManager<AdManager, qzinternal::AdConnector, AdDelegate> {
 public:
  // Native messages, in the order of the bridge's report functions.
  enum Message {
    kMessageAdReceived = 0,
    kMessageAdFailed = 1,
    kMessagePresentAd = 2,
    kMessageAdDismissed = 3,
    kMessageLeaveApplication = 4,
    kMessageRemoveAdButtonPressed = 5,
  };

  AdManager();

  void requestAd(const std::string& moduleId);
  // The visibility is kept even when no module takes it (before init, or an unknown id).
  void setAdVisibility(bool visible, const std::string& moduleId);
  bool getAdVisibility(const std::string& moduleId) const;
  // The module's banner in design points; 0 by 0 without a module or without a usable view.
  cocos2d::Size getAdDimension(const std::string& moduleId);
  void startRemoveAdButtonAnimation(const std::string& moduleId);
  // With enableButton false the backend hides the button instead of restoring it.
  void stopRemoveAdButtonAnimation(bool enableButton, const std::string& moduleId);

  // The horizontal scale of the director's view; 1 without a view or at scale 0.
  static float getScaleFactor();
  cocos2d::Scheduler* getScheduler() const;

  qzinternal::AdConnector* createDummyConnector(const std::string& moduleId) override;
  bool onNativeCallback(int messageId, const std::string& moduleId, const std::vector<std::string>& arguments,
                        unsigned long dataLength, char* data) override;

 private:
  bool adVisibility_ = false;
};

}  // namespace qzutil
