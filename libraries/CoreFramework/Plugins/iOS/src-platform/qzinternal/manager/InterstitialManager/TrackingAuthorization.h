#pragma once

#include <functional>

namespace qzbridge {

// The app-tracking question asked before the ad networks are set up. The desktop wrapper
// answers "authorised" at once; a test installs another status and a request whose completion
// may come on any thread.
class TrackingAuthorization {
 public:
  enum Status { kNotDetermined = 0, kRestricted = 1, kDenied = 2, kAuthorised = 3 };
  using Completion = std::function<void(Status)>;
  using Request = std::function<void(Completion)>;

  static Status status();
  static void request(Completion completion);

  // Both empty puts the wrapper's answers back.
  static void setForTesting(std::function<Status()> status, Request request);
};

}  // namespace qzbridge
