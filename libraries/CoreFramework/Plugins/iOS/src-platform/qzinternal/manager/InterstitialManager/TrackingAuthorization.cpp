/*
 * Answers the tracking question from the framework wrapper unless a hook is installed; the status
 * hook and the request hook are checked independently.
 */
#include "qzinternal/manager/InterstitialManager/TrackingAuthorization.h"

#include <utility>

#include "wrapper/FrameworkWrapper.h"

namespace qzbridge {
namespace {

std::function<TrackingAuthorization::Status()>& statusHook() {
  static std::function<TrackingAuthorization::Status()> hook;
  return hook;
}

TrackingAuthorization::Request& requestHook() {
  static TrackingAuthorization::Request hook;
  return hook;
}

}  // namespace

TrackingAuthorization::Status TrackingAuthorization::status() {
  if (statusHook()) return statusHook()();
  // The wrapper gives a plain yes or no, so no becomes kNotDetermined; kDenied and kRestricted can
  // come only from a hook.
  return FrameworkWrapper_hasTrackingAuth() ? kAuthorised : kNotDetermined;
}

void TrackingAuthorization::request(Completion completion) {
  if (requestHook()) {
    requestHook()(std::move(completion));
    return;
  }
  FrameworkWrapper_requestTrackingAuth();
  // Without a request hook the completion runs on the caller's thread before request returns.
  completion(status());
}

void TrackingAuthorization::setForTesting(std::function<Status()> status, Request request) {
  statusHook() = std::move(status);
  requestHook() = std::move(request);
}

}  // namespace qzbridge
