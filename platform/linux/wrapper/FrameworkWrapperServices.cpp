/*
 * Carries out the framework's service requests by handing them to dialogs, the URL opener, local
 * notifications and the settings dictionary. Incoming C texts become std::string first, with null
 * read as empty. Toasts and shares are put off through WrapperHooks::later, so their lambdas own
 * copies of what they need. Services that a desktop lacks are empty functions.
 */
#include <SDL.h>

#include <ctime>

#include "base/Log.h"
#include "wrapper/BackendDictionary.h"
#include "wrapper/FrameworkWrapper.h"
#include "wrapper/LocalNotifications.h"
#include "wrapper/StandInSettings.h"
#include "wrapper/SystemDialog.h"
#include "wrapper/UrlOpener.h"
#include "wrapper/UserDefaultKeys.h"
#include "wrapper/UserDefaults.h"
#include "wrapper/WrapperHooks.h"

using dfplatform::StandInSettings;
using dfplatform::UserDefaults;
using dfplatform::WrapperHooks;

namespace {

std::string text(const char* value) { return value ? value : ""; }

std::string nowSeconds() { return std::to_string(static_cast<long long>(std::time(nullptr))); }

}  // namespace

// Fills in the news marks only where they are missing, so a fresh installation counts as having
// seen the news now and in this version, while later starts keep the recorded visit. The bundle
// information must already be set, or an empty version would be stored and then kept.
void FrameworkWrapper_startup() {
  UserDefaults& defaults = UserDefaults::standard();
  if (!defaults.hasKey(dfplatform::kNewsLastViewedKey)) {
    defaults.setString(dfplatform::kNewsLastViewedKey, nowSeconds());
  }
  if (!defaults.hasKey(dfplatform::kNewsLastViewedVersionKey)) {
    defaults.setString(dfplatform::kNewsLastViewedVersionKey, FrameworkWrapper_getVersionNumber());
  }
  defaults.synchronize();
}

void FrameworkWrapper_displaySystemDialog(int receiver, int message, const char* title, const char* body,
                                          const char* button1, const char* button2) {
  dfplatform::SystemDialog::display(receiver, message, text(title), text(body), text(button1), text(button2));
}

// A duration of 1 shows the toast for 5000 ms; every other value, including 0 and negative ones,
// gives 3000 ms.
void FrameworkWrapper_displayToast(const char* message, int duration) {
  const std::string shown = text(message);
  const int milliseconds = duration == 1 ? 5000 : 3000;
  WrapperHooks::later([shown, milliseconds]() {
    // Asked when the toast is due, not when it was requested, so a change of the setting in
    // between still counts. A failing service neither logs nor shows the toast.
    if (StandInSettings::fails(StandInSettings::Service::Toast)) return;
    cocos2d::log("Toast (%d ms): %s", milliseconds, shown.c_str());
    WrapperHooks::presentToast(shown, milliseconds);
  });
}

void FrameworkWrapper_setKeepScreenOn(bool keepOn) {
  // The screen saver calls belong to SDL's video subsystem. A request made before it is up is
  // dropped, not remembered, and has to be repeated later.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (keepOn) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

// A desktop window has no status bar to hide.
void FrameworkWrapper_showStatusBar(bool) {}

// Nothing on a desktop can vibrate.
void FrameworkWrapper_vibrate(float) {}

void FrameworkWrapper_openURL(const char* address) { dfplatform::UrlOpener::open(text(address)); }

// The id is appended as it is, so the product page setting must end exactly where the id begins. A
// null id opens the bare page.
void FrameworkWrapper_openRateMe(const char* storeApplicationId) {
  dfplatform::UrlOpener::open(StandInSettings::storeProductPage() + text(storeApplicationId));
}

// There is no share sheet on this desktop: the share is noted and the sheet "closes" at once.
void FrameworkWrapper_share(int receiver, int message, const char* title, const char*, const char* picturePath) {
  const std::string subject = text(title);
  // An empty path counts as no picture, like null. Just this flag is kept, since the log line
  // needs nothing more.
  const bool withPicture = picturePath && *picturePath;
  WrapperHooks::later([receiver, message, subject, withPicture]() {
    if (!StandInSettings::fails(StandInSettings::Service::Share)) {
      cocos2d::log("Shared \"%s\"%s", subject.c_str(), withPicture ? " with a picture" : "");
    }
    // Outside the check above, so the receiver is answered even when the share service is set to
    // fail.
    WrapperHooks::answer({receiver, message, {}, {}});
  });
}

void FrameworkWrapper_requestNotificationPermission() {}

// The first and fourth texts are ignored; the alert text, sound, badge flag, delay and data are
// passed on.
void FrameworkWrapper_scheduleSystemNotification(const char*, const char* alertText, const char* soundName, const char*,
                                                 bool badge, int delaySeconds, const char* data) {
  dfplatform::LocalNotifications::schedule(text(alertText), text(soundName), badge, delaySeconds, text(data));
}

void FrameworkWrapper_removeAllSystemNotifications() { dfplatform::LocalNotifications::removeAll(); }

// Like a phone from before the tracking prompt existed: nothing is asked, so nothing is noted.
void FrameworkWrapper_requestTrackingAuth() {}

// Opens the dictionary for the inserts that follow; inserts made before this call or after the
// clear have no effect. An HTTP request that uses the dictionary must be made before the clear.
void FrameworkWrapper_initDictionary() { dfplatform::BackendDictionary::init(); }

void FrameworkWrapper_insertInDictionary(const char* key, const char* value) {
  dfplatform::BackendDictionary::insert(key, value);
}

void FrameworkWrapper_clearDictionary() { dfplatform::BackendDictionary::clear(); }
