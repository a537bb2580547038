/*
 * Declares the listener interface for banner events, which AdManager::onNativeCallback calls with
 * the id of the reporting module.
 */
#pragma once

#include <string>

namespace qzutil {

// A code the ad backend chooses.
using AdError = int;

class AdDelegate {
 public:
  virtual ~AdDelegate() {}
  virtual void onAdReceived(const std::string& moduleId) = 0;
  // The only event with a code; AdManager passes 0 when the message carries no usable number.
  virtual void onAdFailed(const std::string& moduleId, AdError error) = 0;
  virtual void onPresentAd(const std::string& moduleId) = 0;
  virtual void onAdDismissed(const std::string& moduleId) = 0;
  virtual void onLeaveApplication(const std::string& moduleId) = 0;
  virtual void onRemoveAdButtonPressed(const std::string& moduleId) = 0;
};

}  // namespace qzutil
