/*
 * Decides when a rating alert may appear and remembers the outcome across starts. The constructor
 * reads the timeouts, settles the review URL and then loads the rated flag, timeout index and next
 * due time, arming the first timeout if none is running. mayShow checks that state, a positive
 * press sets the flag, and a cancel press moves the due time on; both presses save before they
 * report.
 */
#include "qzinternal/dialog/DialogBackendRateMe.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "wrapper/BackendDictionary.h"
#include "wrapper/FrameworkWrapper.h"
#include "wrapper/StandInSettings.h"
#include "wrapper/UserDefaults.h"

namespace qzbridge {

namespace {

constexpr const char* kRatedKey = "dialog.rateme.has.rated";
constexpr const char* kNextTimeKey = "dialog.rateme.next.notification.time";
constexpr const char* kIndexKey = "dialog.rateme.timeout.index";

// An empty function, the starting state, makes now() fall back to the system clock.
DialogBackendRateMe::Clock& clock() {
  static DialogBackendRateMe::Clock current;
  return current;
}

// "30;120" in minutes; absent gives the 15 minutes, one, three and seven days of a new player.
std::vector<long long> readTimeouts(const BackendData& data) {
  std::vector<long long> seconds;
  auto found = data.find("rateme.timeout");
  if (found != data.end()) {
    const std::string& text = found->second;
    size_t start = 0;
    // Each round takes one piece, so "30;120" gives 1800 and 7200 seconds. A piece without a
    // leading number counts as 0. At least one entry is pushed whenever the key is present, so the
    // defaults below serve an absent key.
    while (true) {
      const size_t end = text.find(';', start);
      const std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
      seconds.push_back(std::strtoll(piece.c_str(), nullptr, 10) * 60);
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  if (seconds.empty()) seconds = {900, 86400, 259200, 604800};
  // The index just steps upwards, so ascending order is what makes each wait at least as long as
  // the one before.
  std::sort(seconds.begin(), seconds.end());
  return seconds;
}

}  // namespace

// The parameter hides the function of the same name, hence the qualified call.
void DialogBackendRateMe::setClock(Clock clock) { qzbridge::clock() = std::move(clock); }

double DialogBackendRateMe::now() {
  if (clock()) return clock()();
  using namespace std::chrono;
  return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}

std::shared_ptr<DialogBackend> DialogBackendRateMe::create(const std::string& moduleId, const BackendData& data) {
  return madeIfComplete(std::make_shared<DialogBackendRateMe>(moduleId, data));
}

DialogBackendRateMe::DialogBackendRateMe(const std::string& moduleId, const BackendData& data)
    : DialogBackendBase("DialogBackendRateme", moduleId, data, "rateme.debug.logs", "rateme.title", "rateme.message",
                        "rateme.later.button") {
  mPositiveButton = required(data, "rateme.rate.button", "\n    Missing rateme button text, use %@ to set a dialog title");
  const std::string appId = dfplatform::BackendDictionary::getString("rateme.application.identifier", data, "");
  // Has to come before loadPreferencesData, which may arm the first timeout and indexes mTimeouts
  // to do so.
  mTimeouts = readTimeouts(data);
  const bool hasUrlSetting = data.count("rateme.url") > 0;
  mRateMeUrl = dfplatform::BackendDictionary::getString("rateme.url", data, "");
  // A URL from the settings wins; otherwise one is built by appending the application identifier
  // to a review page, chosen by whether the system is older than 7.0.
  if (mRateMeUrl.empty() && !appId.empty()) {
    const bool older = FrameworkWrapper_compareSDKVersion("7.0") < 0;
    mRateMeUrl = (older ? dfplatform::StandInSettings::storeReviewListPage()
                        : dfplatform::StandInSettings::storeReviewPage()) +
                 appId;
  }
  loadPreferencesData(data);
  // Either key is enough, so the backend counts as incomplete only when both are lacking.
  if (!hasUrlSetting && appId.empty()) {
    noteMissing("\n    Missing application identifier, use %@ to set an url", "rateme.application.identifier");
  }
}

void DialogBackendRateMe::loadPreferencesData(const BackendData& data) {
  dfplatform::UserDefaults& defaults = dfplatform::UserDefaults::standard();
  mHasRated = defaults.getBool(kRatedKey, false);
  mNextNotificationTime = defaults.getDouble(kNextTimeKey, 0.0);
  mTimeoutIndex = defaults.getInteger(kIndexKey, 0);
  if (!mHasRated && mTimeoutIndex == 0 && mNextNotificationTime == 0.0) {
    // Nothing stored yet: an older release may have left its state in the settings.
    mHasRated = dfplatform::BackendDictionary::getBoolean("rateme.has.rated", data, false);
    mTimeoutIndex = dfplatform::BackendDictionary::getInteger("rateme.timeout.index", data, -1);
    mNextNotificationTime =
        static_cast<double>(dfplatform::BackendDictionary::getLong("rateme.next.notification.time", data, 0));
    if (mHasRated || mTimeoutIndex != 0 || mNextNotificationTime != 0.0) savePreferencesData();
  }
  // A first start with no settings arrives with index -1 and time 0. The update makes the index 0
  // and the time now plus the first timeout: at 1000 with the default list, 1900. Later starts
  // find a time other than 0 and leave the running wait alone.
  if (mNextNotificationTime == 0.0 && mTimeoutIndex <= 0) {
    mTimeoutIndex = -1;
    updateNextNotificationTime();
    savePreferencesData();
  }
}

void DialogBackendRateMe::savePreferencesData() const {
  dfplatform::UserDefaults& defaults = dfplatform::UserDefaults::standard();
  defaults.setBool(kRatedKey, mHasRated);
  defaults.setDouble(kNextTimeKey, mNextNotificationTime);
  defaults.setInteger(kIndexKey, mTimeoutIndex);
  defaults.synchronize();
}

void DialogBackendRateMe::updateNextNotificationTime() {
  // The wait counts from now, not from the previous due time: a "later" at 2000 on index 0 of the
  // default list gives index 1 and 88400. The min holds the index at the last entry, also when a
  // stored index exceeds a list that has since become shorter.
  const int last = static_cast<int>(mTimeouts.size()) - 1;
  mTimeoutIndex = std::min(mTimeoutIndex + 1, last);
  mNextNotificationTime = now() + static_cast<double>(mTimeouts[static_cast<size_t>(std::max(mTimeoutIndex, 0))]);
}

bool DialogBackendRateMe::mayShow(int requestType) {
  // Type 0 is the timed prompt and needs the due time to have passed; type 1 ignores the timer but
  // still respects the rated flag.
  if (requestType == 0) return !mHasRated && now() >= mNextNotificationTime;
  if (requestType == 1) return !mHasRated;
  return true;
}

void DialogBackendRateMe::onPositiveButtonClicked() {
  // The press alone counts as rated, and it is saved before the report and before the URL is
  // opened.
  mHasRated = true;
  savePreferencesData();
  report(0);
  FrameworkWrapper_openURL(mRateMeUrl.c_str());
}

void DialogBackendRateMe::onCancelButtonClicked() {
  updateNextNotificationTime();
  savePreferencesData();
  report(1);
}

std::string DialogBackendRateMe::setupLines() const {
  return "    Rate Later Button: " + mCancelButton + "\n    Rate Now Button: " + mPositiveButton +
         "\n    RateMe URL: " + mRateMeUrl + "\n";
}

}  // namespace qzbridge
