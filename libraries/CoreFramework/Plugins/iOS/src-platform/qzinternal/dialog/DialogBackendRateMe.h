#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qzinternal/dialog/DialogBackendBase.h"

namespace qzbridge {

// The rate-me alert. Timed prompts come due one timeout after the first start; each "later"
// moves on to the next, longer timeout and stays at the last; once rated, only a forced
// request shows it. The state lives in the user defaults. Button numbers: 0 rate now, 1 later.
class DialogBackendRateMe : public DialogBackendBase {
 public:
  using Clock = std::function<double()>;  // seconds since 1970

  static std::shared_ptr<DialogBackend> create(const std::string& moduleId, const BackendData& data);
  DialogBackendRateMe(const std::string& moduleId, const BackendData& data);

  // Tests: null brings the system clock back.
  static void setClock(Clock clock);

  const std::vector<long long>& timeouts() const { return mTimeouts; }
  int timeoutIndex() const { return mTimeoutIndex; }
  double nextNotificationTime() const { return mNextNotificationTime; }
  bool hasRated() const { return mHasRated; }
  const std::string& rateMeUrl() const { return mRateMeUrl; }

 protected:
  bool mayShow(int requestType) override;
  void onPositiveButtonClicked() override;
  void onCancelButtonClicked() override;
  std::string setupLines() const override;

 private:
  void loadPreferencesData(const BackendData& data);
  void savePreferencesData() const;
  void updateNextNotificationTime();
  static double now();

  std::string mRateMeUrl;
  std::vector<long long> mTimeouts;
  bool mHasRated = false;
  int mTimeoutIndex = -1;
  double mNextNotificationTime = 0.0;
};

}  // namespace qzbridge
