#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "math/Size.h"

namespace cocos2d {
class Node;
class RenderTexture;
}  // namespace cocos2d

namespace qzutil {

class CCData;
class Locale;

// The framework's static facade. This part owns the main-thread queue: any thread posts work
// with runOnGLThread, and once per unpaused frame the engine calls processFrameworkUpdates on
// the main thread, which runs what was posted before the frame began, then the input and the
// sound hooks.
class Framework {
 public:
  using Function = std::function<void()>;

  // One-time start-up, in this order: file-utilities override, platform layer, main-thread
  // queues, plug-ins and service back-ends, native messages. Later calls do nothing.
  static void startup();
  static bool isStarted() { return isInitialized; }
  // Sees the name of each start-up step as it begins (diagnostics and tests); empty removes it.
  static void setStartupObserver(const std::function<void(const char* step)>& observer);
  // Dispatches the engine event "orientation_changed" whose user data is a std::string
  // holding the orientation in decimal, alive only during the dispatch.
  static void applicationOrientationChanged(int orientation);

  // Callable from any thread. An empty function is refused with a log line.
  static void runOnGLThread(const Function& function);
  static void processFrameworkUpdates();

  // An empty function removes the hook. Main thread only.
  static void setSoundUpdateFunction(const Function& function);
  static void setInputUpdateFunction(const Function& function);

  // How many functions wait for the next frame (diagnostics and tests).
  static size_t getPendingFunctionCount();

  // The platform's current locale ("de_AT" style), read afresh at every call.
  static Locale getCurrentLocale();

  // Platform services, forwarded to the platform layer (qzinternal::Platform). Main thread only.
  // Platform codes of service declarations. This build answers PLATFORM_IOS: its configuration
  // is the one shipped for that target, so its modules apply here unchanged.
  enum Platform { PLATFORM_IOS = 2, PLATFORM_ALL = 9 };
  enum ToastDuration { TOAST_SHORT = 0, TOAST_LONG = 1 };
  enum Feature { FEATURE_PLATFORM_SERVICES = 32 };
  using TimePoint = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

  static void shutdown();
  static bool isFeatureSupported(Feature feature);
  static std::string getPackageName();
  static std::string getVersionNumber();
  static std::string getUniqueInstallationID();
  static std::string getRandomUUID();
  static std::string getVendorName();
  static std::string getExternalStorageDirectory();
  static std::string getDeviceName();
  static int getPlatform();
  static int32_t getDisplayDensity();
  static int32_t getSDKVersion();
  static int compareSDKVersion(const std::string& version);
  static float getCanvasScaleFactor();
  static float getSafeAreaInsetBottom();
  static int64_t getMemorySize();
  static void setKeepScreenOn(bool keepOn);
  static void displayToast(const std::string& text, ToastDuration duration);
  static void openURL(const std::string& link);
  static void openRateMe(const std::string& storeApplicationId);
  static void requestNotificationPermission();
  static void removeAllNotifications();
  static bool hasPendingNotification();
  static std::string getNotificationData();
  static bool isVibraSupported();
  static void vibrate(float seconds);
  static void share(const std::string& title, const std::string& text, const std::string& picturePath);
  static void updateDeviceGallery(const std::string& path);
  static std::string formatTimestampToLocalizedDate(TimePoint when);
  static std::string formatTimestampToLocalizedDateLong(TimePoint when);
  static bool checkPermission(const std::string& permission);
  static bool hasTrackingAuth();
  static void requestTrackingAuth();
  static bool hasRequestedTrackingAuth();
  static void scheduleNotification(const std::string& a, const std::string& b, const std::string& c,
                                   const std::string& d, bool badge, int delaySeconds, const std::string& e);
  // The short form's flag is not used.
  static void scheduleNotification(const std::string& a, const std::string& b, int delaySeconds, const std::string& e,
                                   bool flag);

  static int getViewState() { return 0; }
  static bool getAdsRequired() { return false; }
  static bool getGDPRGeneralConsent() { return true; }
  static void setAdsRequired(bool) {}
  static void setHasRewardedAds(bool) {}
  static void setUseOldConsentHandling(bool) {}
  static void displayTripletGDPRDialog() {}
  static void openAppDetailsSettings() {}
  // A desktop has no live tiles.
  static void updateLiveTiles(cocos2d::Node*, cocos2d::Node*, const std::string&, bool) {}
  static cocos2d::Size getLargeLiveTileSize() { return cocos2d::Size(0, 0); }
  static cocos2d::Size getMediumLiveTileSize() { return cocos2d::Size(0, 0); }

  // Services that answer on a later frame, through the lambda receiver.
  static void displaySystemDialog(const std::string& title, const std::string& message, const std::string& button1,
                                  const Function& function1, const std::string& button2, const Function& function2);
  static void displaySystemDialog(const std::string& title, const std::string& message);
  static void displaySystemDialog(const std::string& title, const std::string& message, const std::string& button,
                                  const Function& function);
  static void httpGetRequest(const std::string& link, const std::function<void(int, CCData*)>& function);
  static void checkNewsItems(const std::function<void(int, int)>& function, const std::string& platformName,
                             const std::string& baseAddress);
  static void showNewsPage(const Function& function, const std::string& platformName, const std::string& baseAddress);
  static void requestPermission(const std::string& permission, const std::string& rationale,
                                const std::function<void(const std::string&, bool)>& function);
  static void displayGDPRDialog(bool first, bool second, const std::function<void(bool)>& function);
  static void saveToGallery(cocos2d::RenderTexture* texture, const std::string& name, const std::string& description,
                            const std::function<void(bool, const std::string&)>& function);
  static std::string getDefaultInfoText(const std::string& customText);

 private:
  static bool isInitialized;
  static std::mutex selectorBufferLock;
  static std::vector<Function> selectorBuffer01;
  static std::vector<Function> selectorBuffer02;
  static std::vector<Function>* selectorQueryBuffer;
  static std::vector<Function>* selectorPushBuffer;
  static Function sSoundUpdateFunc;
  static Function sInputUpdateFunc;
};

}  // namespace qzutil

void qzutil_process_framework_updates();
void qzutil_framework_shutdown();
