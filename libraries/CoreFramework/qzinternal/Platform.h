#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace cocos2d {
class __Dictionary;
class Image;
}  // namespace cocos2d

namespace qzinternal {

// The per-platform half of the framework facade: device and application facts read once at
// start-up, the framework's own settings file "framework.plist" in the writable directory, and
// every other platform service handed to the platform wrapper. Main thread only.
class Platform {
 public:
  using TimePoint = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;
  using GalleryCallback = std::function<void(bool success, const std::string& text)>;

  // Lifecycle. onStartApplication runs once, before the service configuration is registered.
  static void onStartApplication();
  static void onPauseApplication() {}
  static void onResumeApplication() {}
  static void onCloseApplication();

  // Cached facts; empty or zero (canvas scale 1) before start-up.
  static std::string getPackageName() { return sPackageName; }
  static std::string getVersionNumber() { return sVersionNumber; }
  static std::string getUniqueInstallationID() { return sInstallationId; }
  static std::string getVendorName() { return sVendorName; }
  static std::string getModelName() { return sModelName; }
  static std::string getExternalStorageDirectory() { return sExternalStorageDirectory; }
  static std::string getExternalImageDirectory() { return sExternalImageDirectory; }
  static int32_t getDisplayDensity() { return sDisplayDensity; }
  static int64_t getSystemMemory() { return sSystemMemory; }
  static int32_t getSDKVersion() { return sSdkVersion; }
  static float getCanvasScaleFactor() { return sCanvasScaleFactor; }
  static float getSafeAreaInsetBottom() { return sSafeAreaInsetBottom; }

  static int getPlatform();
  static bool isFeatureSupported(int feature) { return (feature & sSupportedFeatures) != 0; }
  static std::string getRandomUUID();
  static std::string getCurrentLocale();
  static int compareSDKVersion(const std::string& version);
  static std::string getNotificationData();
  static bool hasPendingNotification();
  static bool isVibraSupported();
  static bool hasTrackingAuth();
  static bool hasRequestedTrackingAuth();
  static bool checkPermission(const std::string&) { return true; }

  // Forwarded to the wrapper.
  static void setKeepScreenOn(bool keepOn);
  static void displaySystemDialog(int receiver, int message, const std::string& title, const std::string& text,
                                  const std::string& button1, const std::string& button2);
  static void displayToast(const std::string& text, int duration);
  static void openURL(const std::string& link);
  static void openRateMe(const std::string& storeApplicationId);
  static void httpGetRequest(int receiver, int message, const std::string& link);
  static void requestNotificationPermission();
  static void scheduleNotification(const std::string& text1, const std::string& alertText, const std::string& soundName,
                                   const std::string& text4, bool badge, int delaySeconds, const std::string& data);
  static void removeAllNotifications();
  static void vibrate(float seconds);
  static void showNewsPage(int receiver, int message, std::string platformName, std::string baseAddress);
  static void checkNewsItems(int receiver, int message, std::string platformName, std::string baseAddress);
  static void share(const std::string& title, const std::string& text, const std::string& picturePath);
  static void requestTrackingAuth();
  static std::string formatTimestampToLocalizedDate(TimePoint when);
  static std::string formatTimestampToLocalizedDateLong(TimePoint when);

  // Answered here.
  static void updateDeviceGallery(const std::string&) {}
  // Granted at once; the answer (permission, "1") arrives on a later frame.
  static void requestPermission(int receiver, int message, const std::string& permission, const std::string& rationale);
  // Takes ownership of image; the callback runs on a later frame with the wrapper's answer.
  static void saveToGallery(const std::string& name, const std::string& description, cocos2d::Image* image,
                            const GalleryCallback& callback);
  // Creates every directory of path up to its last "/"; what follows it is not created.
  static bool createDictory(const std::string& path);

  // The settings store. A key read before it is set is stored with its default, so the next
  // save writes it; nothing is written until saveConfiguration or the next start.
  static std::string getConfigurationKey(const std::string& key, const std::string& defaultValue);
  static void setConfigurationKey(const std::string& key, const std::string& value);
  static void saveConfiguration();
  static std::string getConfigurationPath() { return sConfigurationPath; }

  // Forgets everything start-up cached (tests start from a fresh process state).
  static void resetForTesting();

 private:
  static void connectWrapper();
  static void loadConfiguration();

  static std::string sPackageName;
  static std::string sVersionNumber;
  static std::string sVendorName;
  static std::string sModelName;
  static int32_t sDisplayDensity;
  static int64_t sSystemMemory;
  static int32_t sSdkVersion;
  static float sCanvasScaleFactor;
  static float sSafeAreaInsetBottom;
  static std::string sExternalStorageDirectory;
  static std::string sExternalImageDirectory;
  static std::string sInstallationId;
  static std::string sConfigurationPath;
  static cocos2d::__Dictionary* sConfigurationData;
  static int32_t sSupportedFeatures;
};

}  // namespace qzinternal
