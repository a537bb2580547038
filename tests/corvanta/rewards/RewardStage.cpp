#include "RewardStage.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "AppDelegate.h"
#include "SharedData.h"
#include "ads/AdsStandIn.h"
#include "2d/Node.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/AchievementManager.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/ProfileEnvironment.h"
#include "gamedata/Utility.h"
#include "qzinternal/BackendTypeRegistration.h"
#include "qzinternal/InterstitialBackendUnityAds.h"
#include "qzinternal/InterstitialBridge.h"
#include "qzinternal/ManagerConfiguration.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzinternal/PluginConfiguration.h"
#include "qzinternal/manager/BackendRegistry.h"
#include "qzutil/AdManager.h"
#include "qzutil/DialogManager.h"
#include "qzutil/Framework.h"
#include "qzutil/InterstitialManager.h"
#include "qzutil/Language.h"
#include "qzutil/LanguageParserOSXStrings.h"
#include "qzutil/Locale.h"
#include "ui/NotificationManager.h"
#include "ui/PauseOverlay.h"
#include "ui/popups/Popup.h"
#include "util/LibraryDelegate.h"
#include "wrapper/LocalNotifications.h"
#include "wrapper/UrlOpener.h"
#include "wrapper/UserDefaults.h"
#include "wrapper/WrapperHooks.h"

namespace rewardtest {

namespace {

// Removed both before a video starts and after the stage ends, including the keys startVideo does
// not set, so a value left in the defaults cannot change a later test.
const char* const kStandInKeys[] = {"standin.ads.fail", "standin.ads.load", "standin.ads.latency", "standin.ads.show"};

using RequestFunction = void (*)(const char*);
// The bridge's own request function, kept while noteRequest sits in its place; null while no video
// is started.
RequestFunction gPlatformRequest = nullptr;
int gDailyRequests = 0;

// The bridge holds a plain function pointer, which cannot carry a stage, so the counter and the
// saved function are globals. Only the daily module is counted, but every request is passed on. A
// null id is forwarded uncounted, as a std::string must not be built from null.
void noteRequest(const char* moduleId) {
  if (moduleId && std::string(moduleId) == "UnityAdsDailyRewardInterstitial") ++gDailyRequests;
  if (gPlatformRequest) gPlatformRequest(moduleId);
}

}  // namespace

ScopedTimeZone::ScopedTimeZone(const char* zone) {
  const char* saved = std::getenv("TZ");
  // Remembers an unset variable separately from an empty one, so the destructor can unset it
  // again. The value is copied at once because setenv may invalidate the pointer from getenv.
  hadValue_ = saved != nullptr;
  if (hadValue_) saved_ = saved;
  ::setenv("TZ", zone, 1);
  ::tzset();
}

ScopedTimeZone::~ScopedTimeZone() {
  if (hadValue_) {
    ::setenv("TZ", saved_.c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
}

int64_t localTime(int year, int month, int day, int hour, int minute) {
  std::tm parts{};
  // std::tm counts years from 1900 and months from 0, so 9 June 2026 becomes 126, 5 and 9. The -1
  // below lets mktime find out itself whether daylight saving applies.
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&parts));
}

RewardStage::RewardStage(float width, float height, bool offscreenGL)
    : ui_(std::make_unique<dftest::UiStage>(width, height, offscreenGL)) {
  {
    // The block ends the parser's life right after the setup call.
    qzutil::LanguageParserOSXStrings parser;
    qzutil::Language::setup(&parser, "l10n", qzutil::Locale::ENGLISH);
  }
  ui_->loadSheet("gfx/hud_Global");
  ui_->loadSheet("gfx/playMore");
  AppDelegate::fillSharedMenuData();
  NotificationManager::sharedInstance();
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
  qzinternal::NativeMessageHandler::startup();
  qzinternal::installConfigurationReaders();

  // The old instance is dropped first, then a new one takes over a profile built on this stage's
  // clock. That clock refers to the stage, so the destructor purges the profile again before the
  // stage goes.
  dunefront::PlayerProfile::purgeInstance();
  *dunefront::PlayerProfile::sharedInstance() = dunefront::PlayerProfile(environment());

  dunefront::Utility::getApplicationContext()->setInt("game.tutorial", 0);
  PauseOverlay::setIgnoreFlag(false);
  dfplatform::LocalNotifications::removeAll();
  dfplatform::UrlOpener::clearRecorded();
  gDailyRequests = 0;
}

RewardStage::~RewardStage() {
  for (Popup* popup : held_) popup->release();
  // hasInstance is asked first so that a singleton the test never used is not created merely to be
  // purged.
  if (qzutil::InterstitialManager::hasInstance()) qzutil::InterstitialManager::purgeInstance();
  if (LibraryDelegate::hasInstance()) LibraryDelegate::purgeInstance();
  if (qzutil::DialogManager::hasInstance()) qzutil::DialogManager::purgeInstance();
  if (qzutil::AdManager::hasInstance()) qzutil::AdManager::purgeInstance();
  dunefront::PlayerProfile::purgeInstance();
  ui_->step(2);
  // Without this condition a stage that started no video would write the null gPlatformRequest
  // into the bridge and lose the real function.
  if (video_) {
    qzbridge::InterstitialBackendUnityAds::resetShared();
    dfplatform::AdsStandIn::reset();
    dfplatform::WrapperHooks::reset();
    for (const char* key : kStandInKeys) dfplatform::UserDefaults::standard().remove(key);
    qzinternal::InterstitialBridge::current().requestInterstitial = gPlatformRequest;
    gPlatformRequest = nullptr;
  }
  PauseOverlay::setIgnoreFlag(false);
  dunefront::Utility::getApplicationContext()->setInt("game.tutorial", 0);
  dfplatform::LocalNotifications::removeAll();
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
  // Reset by hand because members are destroyed only after this body, and the interface has to go
  // before the shared data and the texts.
  ui_.reset();
  corvanta::SharedData::purgeInstance();
  qzutil::Language::setup(nullptr, "", qzutil::Locale::ENGLISH);
}

// Rounds up to whole frames, so at least the asked time passes: with a frame of 0.1 s, 0.25 s
// would run three frames.
void RewardStage::seconds(float s) { ui_->step(static_cast<int>(std::ceil(s / cocos2d::HeadlessDriver::DEFAULT_DT))); }

void RewardStage::tapCentre(const cocos2d::Node* button) {
  const cocos2d::Size size = button->getContentSize();
  ui_->tap(button, {size.width / 2.0f, size.height / 2.0f});
}

void RewardStage::startVideo(const std::string& load, const std::string& show) {
  video_ = true;
  for (const char* key : kStandInKeys) dfplatform::UserDefaults::standard().remove(key);
  dfplatform::UserDefaults::standard().setString("standin.ads.load", load);
  dfplatform::UserDefaults::standard().setString("standin.ads.show", show);
  dfplatform::WrapperHooks::setMainQueue(
      [](std::function<void()> function) { qzutil::Framework::runOnGLThread(std::move(function)); });
  // The resets follow the new settings and precede the delegate, so the network starts afresh with
  // the answers chosen above.
  qzbridge::InterstitialBackendUnityAds::resetShared();
  dfplatform::AdsStandIn::reset();
  qzbridge::registerBackendClasses();
  qzinternal::registerBackendTypes(qzinternal::backendTypeRegistrations());
  qzinternal::InterstitialBridge& bridge = qzinternal::InterstitialBridge::current();
  // Call startVideo once per stage. A second call would store noteRequest as the platform's
  // function, and it would then call itself without end. The swap comes before the delegate
  // starts, so even its first request is counted.
  gPlatformRequest = bridge.requestInterstitial;
  bridge.requestInterstitial = &noteRequest;
  LibraryDelegate::sharedInstance();
  // The network's initialisation answers within a few frames.
  ui_->step(4);
}

dunefront::ProfileEnvironment RewardStage::environment() {
  dunefront::ProfileEnvironment environment = dunefront::ProfileEnvironment::systemDefaults();
  // Reads now at each call, so a test moves the profile's time just by assigning to it. Seconds
  // become microseconds: 1700000000 gives 1700000000000000.
  environment.nowMicros = [this] { return now * 1000000; };
  return environment;
}

// Loads into a separate profile and assigns the result, so pointers to the shared instance stay
// valid.
void RewardStage::reloadProfile() {
  dunefront::PlayerProfile loaded(environment());
  loaded.loadFrom(writable_.path(), *dunefront::AchievementManager::sharedInstance());
  *dunefront::PlayerProfile::sharedInstance() = loaded;
}

dunefront::PlayerProfile RewardStage::savedProfile() {
  dunefront::PlayerProfile saved(environment());
  saved.loadFrom(writable_.path(), *dunefront::AchievementManager::sharedInstance());
  return saved;
}

int RewardStage::dailyRequests() { return gDailyRequests; }

Popup* RewardStage::showLarge(cocos2d::Node* content) {
  Popup* popup = Popup::createWithNodeLarge(content);
  // The extra reference keeps the popup valid after it has left the screen, so a test can still
  // pass it to isShown; the destructor releases it.
  popup->retain();
  held_.push_back(popup);
  popup->show(true);
  return popup;
}

Popup* RewardStage::showSmall(cocos2d::Node* content) {
  Popup* popup = Popup::createWithNode(content);
  popup->retain();
  held_.push_back(popup);
  popup->show(true);
  return popup;
}

// A popup that is closing still counts as shown until it is taken off the notification node.
bool RewardStage::isShown(const Popup* popup) const {
  return popup->getParent() == NotificationManager::sharedInstance();
}

}  // namespace rewardtest
