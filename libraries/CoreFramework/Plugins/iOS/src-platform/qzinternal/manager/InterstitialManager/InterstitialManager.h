/*
 * Declares the static surface between the interstitial manager and its ad backends, addressed by
 * module id: calls go down to a backend, and the fireOn methods send its events up as Message
 * values.
 */
#pragma once

#include <string>

#include "qzinternal/manager/BackendBridge.h"
#include "qzinternal/manager/InterstitialManager/InterstitialBackend.h"

namespace qzbridge {

// The interstitial manager's bridge. Its backends are set up only once the tracking question
// has an answer.
class InterstitialManager : public BackendBridge<InterstitialBackend> {
 public:
  // Values follow declaration order, from 0 for kInterstitialReceived to 6 for kLeaveApplication,
  // so an entry inserted in the middle renumbers those after it.
  enum Message {
    kInterstitialReceived,
    kRewardedInterstitialReceived,
    kRewardedInterstitialFinished,
    kFailedToReceiveInterstitial,
    kPresentInterstitial,
    kInterstitialDismissed,
    kLeaveApplication,
  };

  // Declared here so that a call through InterstitialManager finds the version that asks the
  // tracking question first.
  static void initModule(const std::string& moduleId);

  static void requestInterstitial(const std::string& moduleId);
  static bool isInterstitialReady(const std::string& moduleId);
  static void showInterstitial(const std::string& moduleId);

  static void fireOnInterstitialReceived(const std::string& moduleId);
  static void fireOnRewardedInterstitialReceived(const std::string& moduleId, int amount);
  static void fireOnRewardedInterstitialFinished(const std::string& moduleId, int amount);
  static void fireOnFailedToReceiveInterstitial(const std::string& moduleId, int errorCode);
  static void fireOnPresentInterstitial(const std::string& moduleId);
  static void fireOnInterstitialDismissed(const std::string& moduleId);
  static void fireOnLeaveApplication(const std::string& moduleId);
};

}  // namespace qzbridge
