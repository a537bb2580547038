/*
 * Passes each call straight on to the static platform layer and returns its answer within the same
 * call, unlike the services that take a callback. Nothing is stored or cached here, so repeated
 * queries reach the platform layer every time. Arguments go through unchanged except in the short
 * scheduleNotification, which fills in the values its caller cannot give.
 */
#include "qzinternal/Platform.h"
#include "qzutil/Framework.h"

// The facade's platform facts and fire-and-forget services: each is the platform layer's
// operation of the same meaning.
namespace qzutil {

using PlatformLayer = qzinternal::Platform;

// Leaves isInitialized as it is, so once startup has completed, calling it again after a shutdown
// does nothing.
void Framework::shutdown() { PlatformLayer::onCloseApplication(); }

bool Framework::isFeatureSupported(Feature feature) { return PlatformLayer::isFeatureSupported(feature); }

std::string Framework::getPackageName() { return PlatformLayer::getPackageName(); }

std::string Framework::getVersionNumber() { return PlatformLayer::getVersionNumber(); }

std::string Framework::getUniqueInstallationID() { return PlatformLayer::getUniqueInstallationID(); }

std::string Framework::getRandomUUID() { return PlatformLayer::getRandomUUID(); }

std::string Framework::getVendorName() { return PlatformLayer::getVendorName(); }

std::string Framework::getExternalStorageDirectory() { return PlatformLayer::getExternalStorageDirectory(); }

// The device name is the platform layer's model name.
std::string Framework::getDeviceName() { return PlatformLayer::getModelName(); }

int Framework::getPlatform() { return PlatformLayer::getPlatform(); }

int32_t Framework::getDisplayDensity() { return PlatformLayer::getDisplayDensity(); }

int32_t Framework::getSDKVersion() { return PlatformLayer::getSDKVersion(); }

int Framework::compareSDKVersion(const std::string& version) { return PlatformLayer::compareSDKVersion(version); }

float Framework::getCanvasScaleFactor() { return PlatformLayer::getCanvasScaleFactor(); }

float Framework::getSafeAreaInsetBottom() { return PlatformLayer::getSafeAreaInsetBottom(); }

// The figure is the platform layer's system memory, passed on in whatever unit that layer uses; no
// conversion happens here.
int64_t Framework::getMemorySize() { return PlatformLayer::getSystemMemory(); }

void Framework::setKeepScreenOn(bool keepOn) { PlatformLayer::setKeepScreenOn(keepOn); }

void Framework::displayToast(const std::string& text, ToastDuration duration) {
  PlatformLayer::displayToast(text, duration);
}

void Framework::openURL(const std::string& link) { PlatformLayer::openURL(link); }

void Framework::openRateMe(const std::string& storeApplicationId) { PlatformLayer::openRateMe(storeApplicationId); }

void Framework::requestNotificationPermission() { PlatformLayer::requestNotificationPermission(); }

void Framework::removeAllNotifications() { PlatformLayer::removeAllNotifications(); }

bool Framework::hasPendingNotification() { return PlatformLayer::hasPendingNotification(); }

std::string Framework::getNotificationData() { return PlatformLayer::getNotificationData(); }

bool Framework::isVibraSupported() { return PlatformLayer::isVibraSupported(); }

void Framework::vibrate(float seconds) { PlatformLayer::vibrate(seconds); }

void Framework::share(const std::string& title, const std::string& text, const std::string& picturePath) {
  PlatformLayer::share(title, text, picturePath);
}

void Framework::updateDeviceGallery(const std::string& path) { PlatformLayer::updateDeviceGallery(path); }

// TimePoint counts in microseconds. A std::chrono time with finer ticks does not convert to it
// implicitly, so the caller has to apply time_point_cast first.
std::string Framework::formatTimestampToLocalizedDate(TimePoint when) {
  return PlatformLayer::formatTimestampToLocalizedDate(when);
}

std::string Framework::formatTimestampToLocalizedDateLong(TimePoint when) {
  return PlatformLayer::formatTimestampToLocalizedDateLong(when);
}

bool Framework::checkPermission(const std::string& permission) { return PlatformLayer::checkPermission(permission); }

bool Framework::hasTrackingAuth() { return PlatformLayer::hasTrackingAuth(); }

// Gives back neither a result nor a callback; the state is read through the two queries around it.
void Framework::requestTrackingAuth() { PlatformLayer::requestTrackingAuth(); }

bool Framework::hasRequestedTrackingAuth() { return PlatformLayer::hasRequestedTrackingAuth(); }

// Five of the arguments are strings, so a swapped pair would still compile; their order here has
// to match the platform layer's.
void Framework::scheduleNotification(const std::string& a, const std::string& b, const std::string& c,
                                     const std::string& d, bool badge, int delaySeconds, const std::string& e) {
  PlatformLayer::scheduleNotification(a, b, c, d, badge, delaySeconds, e);
}

void Framework::scheduleNotification(const std::string& a, const std::string& b, int delaySeconds, const std::string& e,
                                     bool) {
  // The third and fourth texts are empty and the badge is off: ("x", "y", 60, "z", true) becomes
  // ("x", "y", "", "", false, 60, "z"). The caller's flag does not end up in the badge.
  PlatformLayer::scheduleNotification(a, b, "", "", false, delaySeconds, e);
}

}  // namespace qzutil

// A plain function without arguments, of the same shape as qzutil_process_framework_updates, so it
// can be passed where a bare function pointer is wanted.
void qzutil_framework_shutdown() { qzutil::Framework::shutdown(); }
