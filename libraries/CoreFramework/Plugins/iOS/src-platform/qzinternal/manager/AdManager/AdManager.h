/*
 * Gives the ad functions a static face over BackendBridge: the calls down to the backend and the
 * fireOn calls up from it share the module id as their key, so callers need no AdManager object.
 */
#pragma once

#include <string>

#include "qzinternal/manager/AdManager/AdBackend.h"
#include "qzinternal/manager/BackendBridge.h"

namespace qzbridge {

// The ad manager's bridge: requests go to the module's banner backend, its results come back
// as native callbacks 0 to 5.
class AdManager : public BackendBridge<AdBackend> {
 public:
  // The position is the number sent, kAdReceived 0 to kRemoveAdButtonPressed 5, so the order must
  // stay and a new message belongs at the end.
  enum Message { kAdReceived, kAdFailed, kPresentAd, kDismissAd, kLeaveApplication, kRemoveAdButtonPressed };

  static void initModule(const std::string& moduleId) { setupBackend(moduleId); }

  static void requestAd(const std::string& moduleId);
  static void setAdVisibility(const std::string& moduleId, bool visible);
  static int getAdWidth(const std::string& moduleId);
  static int getAdHeight(const std::string& moduleId);
  static void startRemoveAdButtonAnimation(const std::string& moduleId);
  static void stopRemoveAdButtonAnimation(const std::string& moduleId, bool enableButton);

  static void fireOnRequestAdSuccess(const std::string& moduleId);
  static void fireOnRequestAdFailure(const std::string& moduleId, int errorCode);
  static void fireOnPresentAd(const std::string& moduleId);
  static void fireOnDismissAd(const std::string& moduleId);
  static void fireOnLeaveApplication(const std::string& moduleId);
  static void fireOnPressRemoveAdButton(const std::string& moduleId);
};

}  // namespace qzbridge
