/*
 * Answers the framework's questions about the application, the machine, the user's language and
 * dates. Machine facts come from DeviceFacts, while language and date forms come from the process
 * environment at the time of the call. The bundle information is held in memory and reads as empty
 * until it is set; the installation id is kept in UserDefaults. Several answers are constants for
 * this desktop.
 */
#include <SDL.h>
#include <locale.h>

#include <clocale>
#include <cstdlib>
#include <ctime>

#include "platform/FileUtils.h"
#include "wrapper/DeviceFacts.h"
#include "wrapper/FrameworkWrapper.h"
#include "wrapper/LocaleMapping.h"
#include "wrapper/RandomUuid.h"
#include "wrapper/UserDefaultKeys.h"
#include "wrapper/UserDefaults.h"
#include "wrapper/VersionCompare.h"

using dfplatform::UserDefaults;

namespace {

struct BundleInfo {
  std::string packageName;
  std::string versionNumber;
};

// A function-local static is built on first use, so the entry points do not depend on the order in
// which other globals are initialised.
BundleInfo& bundle() {
  static BundleInfo info;
  return info;
}

std::string text(const char* value) { return value ? value : ""; }

// Rejects the locales that say nothing about the user: "C", "POSIX" and names starting with "C.",
// such as "C.UTF-8". "de_DE.UTF-8" passes. Unset and empty variables are rejected as well, so
// callers can hand over the result of getenv directly.
bool isRealPosixLocale(const char* value) {
  if (!value || !*value) return false;
  const std::string name = value;
  return name != "C" && name != "POSIX" && name.rfind("C.", 0) != 0;
}

// The user's first preferred language. LC_ALL and LC_MESSAGES win, as they do for every other
// desktop program; otherwise SDL's list (LANGUAGE and LANG).
std::string preferredLanguageTag() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES"}) {
    const char* value = std::getenv(name);
    if (isRealPosixLocale(value)) return value;
  }
  // The list ends with an entry whose language is null, so looking at the first entry is valid
  // even for an empty list. Its language and country are joined as "de-DE", whereas the variables
  // above return their raw form, such as "de_DE.UTF-8".
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return "";
  std::string tag;
  if (locales[0].language) {
    tag = locales[0].language;
    if (locales[0].country) tag += std::string("-") + locales[0].country;
  }
  // One SDL_free releases the array together with its strings, so tag must have copied them by
  // now.
  SDL_free(locales);
  return tag;
}

// The first variable naming a real locale decides, and later ones are not consulted. With LC_ALL
// set to "C" and LANG to "de_AT.UTF-8", LC_ALL is passed over and LANG supplies the country.
std::string systemCountry() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (isRealPosixLocale(value)) return dfplatform::countryOfPosixLocale(value);
  }
  return "";
}

// Formats in the local time zone. The result is empty when the time cannot be broken down or the
// text does not fit the buffer.
std::string formatTime(int64_t seconds, const char* format) {
  const std::time_t when = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (!localtime_r(&when, &local)) return "";
  // A locale object of its own gives the user's month names and date order without touching the
  // process-wide locale, on which number parsing and printing elsewhere depend. An environment
  // naming an uninstalled locale makes this fail, and "C" takes its place.
  locale_t userLocale = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
  if (!userLocale) userLocale = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
  char out[128] = {};
  const size_t length = userLocale ? strftime_l(out, sizeof out, format, &local, userLocale)
                                   : std::strftime(out, sizeof out, format, &local);
  if (userLocale) freelocale(userLocale);
  // Built from the returned length, which is 0 when the output did not fit and the buffer's
  // contents are unspecified. The loop below strips the blank that %e puts before one-digit days,
  // so " 5 March" becomes "5 March".
  std::string result(out, length);
  while (!result.empty() && result.front() == ' ') result.erase(result.begin());
  return result;
}

}  // namespace

void FrameworkWrapper_setBundleInfo(const char* packageName, const char* versionNumber) {
  bundle().packageName = text(packageName);
  bundle().versionNumber = text(versionNumber);
}

std::string FrameworkWrapper_getPackageName() { return bundle().packageName; }

std::string FrameworkWrapper_getVersionNumber() { return bundle().versionNumber; }

std::string FrameworkWrapper_getVendorName() { return dfplatform::DeviceFacts::vendorName(); }

std::string FrameworkWrapper_getDeviceName() { return dfplatform::DeviceFacts::modelName(); }

// The density follows the current GL window: 160 without one, 320 when the window has two pixels
// per point.
int FrameworkWrapper_getDisplayDensity() {
  return dfplatform::DeviceFacts::displayDensity(dfplatform::DeviceFacts::screenScale());
}

int64_t FrameworkWrapper_getMemorySize() { return dfplatform::DeviceFacts::memoryBytes(); }

int FrameworkWrapper_getSDKVersion() { return 0; }

float FrameworkWrapper_getCanvasScaleFactor() { return 1.0f; }

// A desktop window has no notch and no home indicator.
float FrameworkWrapper_getSafeAreaInsetBottom() { return 0.0f; }

// The phone's per-application documents folder is, on this desktop, the game's data directory.
std::string FrameworkWrapper_getExternalStorageDirectory() {
  return cocos2d::FileUtils::getInstance()->getWritablePath();
}

// The result always ends in a slash, so a file name can be appended directly. An unset or empty
// TMPDIR gives "/tmp/"; the fallback also keeps path non-empty, which back() requires.
std::string FrameworkWrapper_getTempDirectory() {
  const char* dir = std::getenv("TMPDIR");
  std::string path = dir && *dir ? dir : "/tmp";
  if (path.back() != '/') path += '/';
  return path;
}

// The first call creates the id and writes it out at once; later calls return the stored one.
// Removing the stored value gives the installation a new identity.
std::string FrameworkWrapper_getUniqueInstallationID() {
  UserDefaults& defaults = UserDefaults::standard();
  const std::string stored = defaults.getString(dfplatform::kUserIdentifierKey);
  if (!stored.empty()) return stored;
  const std::string created = dfplatform::randomUuid();
  defaults.setString(dfplatform::kUserIdentifierKey, created);
  defaults.synchronize();
  return created;
}

std::string FrameworkWrapper_getRandomUUID() { return dfplatform::randomUuid(); }

std::string FrameworkWrapper_getCurrentLocale() {
  return dfplatform::localeFromLanguageTag(preferredLanguageTag(), systemCountry());
}

// The left side is the kernel release, so version is measured against numbers like "6.1", not
// against a distribution's version. A null version is compared as empty text.
int FrameworkWrapper_compareSDKVersion(const char* version) {
  return dfplatform::compareVersionTexts(dfplatform::DeviceFacts::systemVersion(), text(version));
}

int FrameworkWrapper_getViewState() { return 0; }

// A prefix test on uname's machine field; "x86_64" answers false.
bool FrameworkWrapper_isVibraSupported() { return dfplatform::DeviceFacts::modelName().rfind("iPhone", 0) == 0; }

// The game is never launched from a notification here: no notification centre delivers them.
bool FrameworkWrapper_hasPendingNotification() { return false; }

const char* FrameworkWrapper_getNotificationData() { return nullptr; }

// Like a phone from before the tracking prompt existed, this desktop has no tracking
// authorisation to withhold.
bool FrameworkWrapper_hasTrackingAuth() { return true; }

bool FrameworkWrapper_hasRequestedTrackingAuth() {
  return UserDefaults::standard().getBool(dfplatform::kTrackingRequestedKey, false);
}

std::string FrameworkWrapper_formatTimestampToLocalizedDate(int64_t seconds) { return formatTime(seconds, "%x"); }

std::string FrameworkWrapper_formatTimestampToLocalizedDateLong(int64_t seconds) {
  return formatTime(seconds, "%e %B %Y, %X");
}
