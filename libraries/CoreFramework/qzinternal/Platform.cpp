/*
 * Hooks the platform wrapper up to the engine and caches the device and application facts in
 * static members, so the getters never call the wrapper. Start-up runs in a fixed order: the
 * hooks, the wrapper's own start, the facts, then the settings store. The remaining queries go to
 * the wrapper on each call.
 */
#include "qzinternal/Platform.h"

#include "base/Log.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzinternal/ToastView.h"
#include "qzutil/Framework.h"
#include "qzutil/FrameworkConstants.h"
#include "wrapper/FrameworkWrapper.h"
#include "wrapper/ThreadInfo.h"
#include "wrapper/WrapperHooks.h"

namespace qzinternal {

std::string Platform::sPackageName;
std::string Platform::sVersionNumber;
std::string Platform::sVendorName;
std::string Platform::sModelName;
int32_t Platform::sDisplayDensity = 0;
int64_t Platform::sSystemMemory = 0;
int32_t Platform::sSdkVersion = 0;
float Platform::sCanvasScaleFactor = 1.0f;
float Platform::sSafeAreaInsetBottom = 0.0f;
std::string Platform::sExternalStorageDirectory;
std::string Platform::sExternalImageDirectory;
std::string Platform::sInstallationId;
std::string Platform::sConfigurationPath;
// Holds one retained reference, taken when the settings are loaded and given up on close. While it
// is null, reading a key returns the caller's default without storing it, and setting or saving
// does nothing.
cocos2d::__Dictionary* Platform::sConfigurationData = nullptr;
int32_t Platform::sSupportedFeatures = 0;

namespace {

// A single bit, tested with a bitwise and: feature 32 or 48 counts as supported, 16 does not.
constexpr int32_t kSupportedFeatureMask = 32;

}  // namespace

// The wrapper answers through hooks: its native answers become native callbacks, its deferred
// work runs on the main-thread queue and its diagnostics reach the engine log.
void Platform::connectWrapper() {
  // Records the calling thread as the main one, so this has to run on the main thread before the
  // hooks are used.
  dfplatform::ThreadInfo::markMainThread();
  FrameworkWrapper_setBundleInfo(qzutil::FrameworkConstants::FRAMEWORK_PACKAGE_NAME.c_str(),
                                 qzutil::FrameworkConstants::FRAMEWORK_BUILD_VERSION_NAME.c_str());
  dfplatform::WrapperHooks::setAnswerSink([](const dfplatform::NativeAnswer& answer) {
    // The handler takes ownership of a new[] block, while the answer is only borrowed here, so its
    // bytes are copied. A 5-byte answer gives a 5-byte block with no terminator; an empty one
    // gives null and length 0.
    char* data = nullptr;
    if (!answer.data.empty()) {
      data = new char[answer.data.size()];
      std::copy(answer.data.begin(), answer.data.end(), data);
    }
    NativeMessageHandler::fireNativeCallback(answer.receiver, answer.message, "", answer.arguments, answer.data.size(),
                                             data);
  });
  dfplatform::WrapperHooks::setMainQueue(
      [](std::function<void()> function) { qzutil::Framework::runOnGLThread(function); });
  dfplatform::WrapperHooks::setLogSink([](int level, const char* text) { printNativeLog(level, text); });
  dfplatform::WrapperHooks::setToastPresenter(&ToastView::present);
}

void Platform::onStartApplication() {
  // The hooks must be in place before the wrapper starts, or anything it answers, queues or logs
  // while starting would miss them.
  connectWrapper();
  FrameworkWrapper_startup();

  sPackageName = FrameworkWrapper_getPackageName();
  sVersionNumber = FrameworkWrapper_getVersionNumber();
  sVendorName = FrameworkWrapper_getVendorName();
  sModelName = FrameworkWrapper_getDeviceName();
  sDisplayDensity = FrameworkWrapper_getDisplayDensity();
  sSystemMemory = FrameworkWrapper_getMemorySize();
  sSdkVersion = FrameworkWrapper_getSDKVersion();
  sCanvasScaleFactor = FrameworkWrapper_getCanvasScaleFactor();
  sSafeAreaInsetBottom = FrameworkWrapper_getSafeAreaInsetBottom();
  sExternalStorageDirectory = FrameworkWrapper_getExternalStorageDirectory();
  // Pictures go to the same directory as other external files: both members are filled from the
  // same wrapper call.
  sExternalImageDirectory = FrameworkWrapper_getExternalStorageDirectory();

  // Loading creates the store that saveConfiguration writes. Without it the save below would
  // return at once and no file would be written.
  loadConfiguration();
  sInstallationId = FrameworkWrapper_getUniqueInstallationID();
  saveConfiguration();
  sSupportedFeatures = kSupportedFeatureMask;
}

// This build runs the configuration shipped for the phone target: its modules are declared for
// that target's platform code, so answering that code here lets the same real and dummy
// modules apply on Linux unchanged.
int Platform::getPlatform() { return qzutil::Framework::PLATFORM_IOS; }

std::string Platform::getRandomUUID() { return FrameworkWrapper_getRandomUUID(); }

std::string Platform::getCurrentLocale() { return FrameworkWrapper_getCurrentLocale(); }

int Platform::compareSDKVersion(const std::string& version) {
  return FrameworkWrapper_compareSDKVersion(version.c_str());
}

std::string Platform::getNotificationData() {
  // The wrapper may return null, from which a std::string must not be built; callers get an empty
  // string instead.
  const char* data = FrameworkWrapper_getNotificationData();
  return data ? data : "";
}

bool Platform::hasPendingNotification() { return FrameworkWrapper_hasPendingNotification(); }

bool Platform::isVibraSupported() { return FrameworkWrapper_isVibraSupported(); }

bool Platform::hasTrackingAuth() { return FrameworkWrapper_hasTrackingAuth(); }

bool Platform::hasRequestedTrackingAuth() { return FrameworkWrapper_hasRequestedTrackingAuth(); }

void Platform::resetForTesting() {
  // Closing drops the settings without saving them, so keys set since the last save are lost.
  onCloseApplication();
  sPackageName.clear();
  sVersionNumber.clear();
  sVendorName.clear();
  sModelName.clear();
  sDisplayDensity = 0;
  sSystemMemory = 0;
  sSdkVersion = 0;
  sCanvasScaleFactor = 1.0f;
  sSafeAreaInsetBottom = 0.0f;
  sExternalStorageDirectory.clear();
  sExternalImageDirectory.clear();
  sInstallationId.clear();
  sConfigurationPath.clear();
  sSupportedFeatures = 0;
  dfplatform::WrapperHooks::reset();
}

}  // namespace qzinternal
