#pragma once

#include <cstdint>
#include <string>

// The platform wrapper's entry points, as the framework's platform layer calls them: texts
// arrive as zero-terminated UTF-8 (null reads as empty), texts go back as std::string copies,
// and asynchronous answers travel through WrapperHooks as native messages. Main thread only,
// unless an entry says otherwise.

// The application's identity, which a phone reads from its bundle; the framework hands it over
// before FrameworkWrapper_startup.
void FrameworkWrapper_setBundleInfo(const char* packageName, const char* versionNumber);

// Device and application facts.
std::string FrameworkWrapper_getPackageName();
std::string FrameworkWrapper_getVersionNumber();
std::string FrameworkWrapper_getVendorName();
std::string FrameworkWrapper_getDeviceName();
int FrameworkWrapper_getDisplayDensity();
int64_t FrameworkWrapper_getMemorySize();
int FrameworkWrapper_getSDKVersion();
float FrameworkWrapper_getCanvasScaleFactor();
float FrameworkWrapper_getSafeAreaInsetBottom();
std::string FrameworkWrapper_getExternalStorageDirectory();
std::string FrameworkWrapper_getTempDirectory();
std::string FrameworkWrapper_getUniqueInstallationID();
std::string FrameworkWrapper_getRandomUUID();
std::string FrameworkWrapper_getCurrentLocale();
int FrameworkWrapper_compareSDKVersion(const char* version);
int FrameworkWrapper_getViewState();
bool FrameworkWrapper_isVibraSupported();
bool FrameworkWrapper_hasPendingNotification();
// Null when the application was not started from a notification (never, on this desktop).
const char* FrameworkWrapper_getNotificationData();
bool FrameworkWrapper_hasTrackingAuth();
bool FrameworkWrapper_hasRequestedTrackingAuth();
std::string FrameworkWrapper_formatTimestampToLocalizedDate(int64_t seconds);
std::string FrameworkWrapper_formatTimestampToLocalizedDateLong(int64_t seconds);

// Services.
void FrameworkWrapper_startup();
void FrameworkWrapper_displaySystemDialog(int receiver, int message, const char* title, const char* text,
                                          const char* button1, const char* button2);
void FrameworkWrapper_displayToast(const char* text, int duration);
void FrameworkWrapper_setKeepScreenOn(bool keepOn);
void FrameworkWrapper_showStatusBar(bool show);
void FrameworkWrapper_vibrate(float seconds);
void FrameworkWrapper_openURL(const char* address);
void FrameworkWrapper_openRateMe(const char* storeApplicationId);
void FrameworkWrapper_share(int receiver, int message, const char* title, const char* text, const char* picturePath);
void FrameworkWrapper_showNewsPage(int receiver, int message, const char* platformName, const char* baseAddress);
void FrameworkWrapper_checkNewsItems(int receiver, int message, const char* platformName, const char* baseAddress);
void FrameworkWrapper_httpGetRequest(int receiver, int message, const char* address);
void FrameworkWrapper_httpRequest(int receiver, int message, const char* address, const char* method,
                                  int64_t bodyLength, const char* body, bool useDictionary);
void FrameworkWrapper_requestNotificationPermission();
void FrameworkWrapper_scheduleSystemNotification(const char* text1, const char* alertText, const char* soundName,
                                                 const char* text4, bool badge, int delaySeconds, const char* data);
void FrameworkWrapper_removeAllSystemNotifications();
void FrameworkWrapper_saveToGalleryWithRawData(int receiver, int message, const unsigned char* pixels,
                                               int64_t byteCount, int width, int height, int bitsPerPixel,
                                               const char* name, const char* description);
void FrameworkWrapper_saveToGalleryWithData(int receiver, int message, const unsigned char* bytes, int64_t length,
                                            const char* name, const char* description);
void FrameworkWrapper_saveToGalleryWithFile(int receiver, int message, const char* path, const char* name,
                                            const char* description);
void FrameworkWrapper_requestTrackingAuth();
void FrameworkWrapper_initDictionary();
void FrameworkWrapper_insertInDictionary(const char* key, const char* value);
void FrameworkWrapper_clearDictionary();
