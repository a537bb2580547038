/*
 * Drives start-up in steps: update() runs the one that state_ names and sets the state for the
 * next frame, so the screen can be drawn between slow steps. The order is label, services, global
 * sounds, menu sounds, sheets, start-up work, next scene. The services step also copies
 * config.plist into the player profile, and the start-up work loads the levels that the
 * achievement migration looks up. openNextScene() then chooses between a pending online match, the
 * static start request and the main menu. stopServices() is static and undoes the services step
 * without needing a scene.
 */
#include "scenes/SplashScene.h"

#include <cstdlib>
#include <map>
#include <string>

#include "2d/LayerColor.h"
#include "2d/Sprite.h"
#include "2d/Transition.h"
#include "AppDelegate.h"
#include "base/Dictionary.h"
#include "base/String.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "base/Log.h"
#include "cocos2dextensions/CustomLabel.h"
#include "gamedata/LevelData.h"
#include "gamedata/LevelSides.h"
#include "gamedata/OnlineMapConfig.h"
#include "gamedata/PlayerProfile.h"
#include "platforms/mobile/util/ImagesLoader.h"
#include "qzutil/AdManager.h"
#include "qzutil/AnalyticsManager.h"
#include "qzutil/BillingManager.h"
#include "qzutil/Framework.h"
#include "qzutil/FrameworkConstants.h"
#include "qzutil/InputManager.h"
#include "qzutil/Language.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/SocialGamingManager.h"
#include "qzutil/SoundEngine.h"
#include "gamedata/GameMode.h"
#include "scenes/LoadingSceneGame.h"
#include "scenes/MainMenu.h"
#include "sound/SoundSystem.h"
#include "util/AdBannerManager.h"
#include "util/ControllerKeys.h"
#include "util/LanguageConfig.h"
#include "util/OnlineMatchLaunch.h"
#include "util/PurchaseDelegate.h"
#include "wrapper/StandInSettings.h"

using dunefront::GAME_MODE_LOBBY_MULTIPLAYER;
using dunefront::GAME_MODE_ONLINE_TURN_BASED;
using dunefront::GAME_MODE_PASS_AND_PLAY;
using dunefront::GAME_MODE_SINGLE_PLAYER;

namespace {

constexpr float kNextSceneFade = 2.0f;
constexpr float kLabelY = 0.05f;
constexpr float kSecondsPerDay = 86400;
constexpr int kMigratedSaveVersion = 4;
// Days count from 1, so the keys read are reward.amount1 to reward.amount7.
constexpr int kRewardDays = 7;

// The implicit constructor here is public while SplashScene's is protected; create() builds its
// scenes through this type.
struct Made : SplashScene {};

}  // namespace

// Static, so it can be set before a splash exists. openNextScene() reads it without clearing it;
// empty means the menus.
std::optional<SplashScene::StartRequest> SplashScene::startRequest_;

namespace {

// The inner dictionary under key, or null.
cocos2d::__Dictionary* section(cocos2d::__Dictionary* config, const char* key) {
  // The cast gives null both for a missing key and for a value of another type. readInt() and
  // forEachEntry() accept that null, so callers pass the result on unchecked.
  return dynamic_cast<cocos2d::__Dictionary*>(config->objectForKey(key));
}

// The integer of an inner value; 0 for text that is not a number, as the format has it.
bool readInt(cocos2d::__Dictionary* inner, const std::string& key, int* value) {
  // On false the output is left as it was, so a caller may reuse one variable for many keys as
  // long as it acts only on true.
  if (inner == nullptr) return false;
  auto* text = dynamic_cast<cocos2d::__String*>(inner->objectForKey(key));
  if (text == nullptr) return false;
  *value = std::atoi(text->getCString());
  // Text that is present counts as read whatever it holds: "12abc" gives 12 and "abc" gives 0,
  // both with true.
  return true;
}

template <typename Apply>
void forEachEntry(cocos2d::__Dictionary* inner, Apply apply) {
  if (inner == nullptr) return;
  for (cocos2d::DictElement* e = inner->firstElement(); e != nullptr; e = e->next()) {
    int value = 0;
    // The value is looked up again by its key so that readInt() applies its type check; an entry
    // that is not a string, such as a nested dictionary, is passed over.
    if (readInt(inner, e->getStrKey(), &value)) apply(e->getStrKey(), value);
  }
}

}  // namespace

SplashScene::~SplashScene() {
  // Covers a scene that was created but never entered. After onExit() the pointer is null, so the
  // listener is not released twice.
  if (splashResizeListener_ != nullptr) {
    getEventDispatcher()->removeEventListener(splashResizeListener_);
    splashResizeListener_->release();
  }
}

SplashScene* SplashScene::create(const char* text) {
  auto* scene = new Made();
  if (!scene->init(text)) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

bool SplashScene::init(const char* text) {
  if (!LoadingScene::init()) return false;
  // The list depends on graphicsSet_ as it stands now, so the graphics set has to be chosen before
  // the splash is created.
  textureList_ = ImagesLoader::getMenuAndGlobalImages(AppDelegate::graphicsSet_);
  // A listener added this way is not tied to the node's lifetime. It captures this, so it has to
  // be removed by hand before the scene is destroyed.
  splashResizeListener_ = getEventDispatcher()->addCustomEventListener(
      qzutil::FrameworkConstants::WINDOW_RESIZE_EVENT, [this](cocos2d::EventCustom*) { resizeScreen(); });
  // Keeps the pointer valid for the later removal even if the dispatcher lets go of the listener
  // first; onExit() or the destructor gives this reference back.
  if (splashResizeListener_ != nullptr) splashResizeListener_->retain();
  initLoadingUi(text);
  return true;
}

void SplashScene::addWhiteLayer() {
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  // Covers the window as it is at the time of the call, which is why resizeScreen() calls this
  // again. Order -1 puts the layer behind the picture and the label, which use the default 0.
  addChild(cocos2d::LayerColor::create(cocos2d::Color4B(255, 255, 255, 255), win.width, win.height), -1);
}

void SplashScene::initLoadingUi(const char*) {
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  addWhiteLayer();
  backgroundSprite_ = cocos2d::Sprite::create(kPicture);
  if (backgroundSprite_ != nullptr) {
    backgroundSprite_->retain();
    backgroundSprite_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    backgroundSprite_->setPosition(cocos2d::Vec2(win.width / 2, win.height / 2));
    // The picture is drawn in points in both graphics sets, so it covers the same share of the
    // frame at every window size; halving it on tall windows left it small in a white frame.
    addChild(backgroundSprite_);
  } else {
    // A missing picture does not stop the start: the splash goes on in plain white, and
    // resizeScreen() checks for the null sprite.
    cocos2d::log("SplashScene: the picture %s is missing", kPicture);
  }
  loadingLabel_ = CustomLabel::createCustomLabel("", LanguageConfig::getFontName(FONT_TYPE_BOLD),
                                                 LanguageConfig::getFontSize(FONT_SIZE_10), cocos2d::Size::ZERO,
                                                 cocos2d::TextHAlignment::CENTER, cocos2d::TextVAlignment::BOTTOM);
  if (loadingLabel_ != nullptr) {
    loadingLabel_->retain();
    loadingLabel_->setColor(cocos2d::Color3B::BLACK);
    // Anchored at the middle of its lower edge, the text grows upwards from 5% of the window
    // height: at a height of 640 its bottom stays at 32.
    loadingLabel_->setAnchorPoint(cocos2d::Vec2(0.5f, 0.0f));
    loadingLabel_->setPosition(cocos2d::Vec2(win.width / 2, win.height * kLabelY));
    addChild(loadingLabel_);
  }
}

// Goes straight to Scene, past LoadingScene, so start-up work put into LoadingScene's onEnter
// would not run for the splash. onExit() does the same.
void SplashScene::onEnter() { cocos2d::Scene::onEnter(); }

void SplashScene::onExit() {
  cocos2d::Scene::onExit();
  unscheduleUpdate();
  AppDelegate::setApplicationStarted(true);
  if (splashResizeListener_ != nullptr) {
    // Removed here rather than left to the destructor, because the scene object may outlive its
    // time on screen and must not react to resizes then.
    getEventDispatcher()->removeEventListener(splashResizeListener_);
    splashResizeListener_->release();
    splashResizeListener_ = nullptr;
  }
}

void SplashScene::resizeScreen() {
  addWhiteLayer();
  if (backgroundSprite_ == nullptr) return;
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  backgroundSprite_->setPosition(cocos2d::Vec2(win.width / 2, win.height / 2));
}

void SplashScene::update(float dt) {
  LoadingScene::update(dt);
  velmora::SoundSystem* sound = velmora::SoundSystem::sharedInstance();
  // The cases follow the running order, not the numbers of the enum: global sounds (5) come before
  // menu sounds (4). Each case names its successor, so a new step has to be linked in by hand.
  switch (state_) {
    case kStateEntered:
      state_ = kStateLabel;
      break;
    case kStateLabel:
      // Set one frame ahead of the services, so the text is already on screen while they start up.
      if (loadingLabel_ != nullptr) loadingLabel_->setString(qzutil::Language::getString("T_GAME_LOADING"));
      state_ = kStateServices;
      break;
    case kStateServices:
      startServices();
      state_ = kStateGlobalSounds;
      break;
    case kStateGlobalSounds:
      sound->allocateGlobalSounds();
      state_ = kStateMenuSounds;
      break;
    case kStateMenuSounds:
      sound->allocateMenuSounds();
      state_ = kStateSheets;
      break;
    case kStateSheets:
      // Called once per frame until it reports that it is finished; the state does not move on
      // before that.
      if (doTextureLoading()) state_ = kStateStartupWork;
      break;
    case kStateStartupWork:
      // This state lasts for several frames while the timer runs, so the flag keeps the work to a
      // single run.
      if (!startupWorkDone_) {
        startupWorkDone_ = true;
        runStartupWork();
      }
      // Time counts only in this state, and the timer starts at 1.0, so about two more seconds
      // pass before the limit of 3.0. With frames of 0.5 s it goes 1.5, 2.0, 2.5, 3.0 and leaves
      // on the fourth.
      splashTimer_ += dt;
      if (splashTimer_ >= kMinimumTime) state_ = kStateNextScene;
      break;
    case kStateNextScene:
      openNextScene();
      // Set whether or not a scene could be opened, so a failure is logged once and not repeated
      // every frame.
      state_ = kStateDone;
      break;
    // The splash is still updated while the transition fades it out, so the profile's volumes are
    // applied again on each of those frames.
    case kStateDone: {
      const dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
      qzutil::SoundEngine* engine = qzutil::SoundEngine::sharedInstance();
      engine->setVolume(qzutil::AUDIO_TYPE_MUSIC, profile->getMusicVolume());
      engine->setVolume(qzutil::AUDIO_TYPE_SFX, profile->getSoundVolume());
      break;
    }
    default:
      break;
  }
  updateLabel();
}

// stopServices() relies on this order. A manager added here needs its counterpart at the mirrored
// place there.
void SplashScene::startServices() {
  qzutil::SocialGamingManager::sharedInstance()->init();
  qzutil::Framework::setAdsRequired(false);
  qzutil::AdManager::sharedInstance()->init();
  AdBannerManager::sharedInstance()->init();
  qzutil::InputManager::sharedInstance()->init();
  dunefront::ControllerKeys::shared().listen();
  qzutil::BillingManager* billing = qzutil::BillingManager::sharedInstance();
  billing->init();
  // Registered before availability is requested, so the delegate is in place when the request is
  // made.
  billing->addDelegate(PurchaseDelegate::sharedInstance(), "");
  billing->requestInAppPurchaseAvailable("");
  // Matches between two seats of this machine come through the match service only when it is
  // asked for; otherwise the manager keeps its dummy and is made when first needed.
  if (dfplatform::StandInSettings::usesLocalMatches()) qzutil::MultiplayerManager::sharedInstance()->init();
  // A file that cannot be read leaves the profile's values as they are. This runs before the next
  // scene is made, so the menus find the configuration already applied.
  receiveGameConfigData(cocos2d::__Dictionary::createWithContentsOfFile("config.plist"));
}

namespace {

template <typename Singleton>
void purge() {
  // Without the check, asking for the instance could create a manager just to destroy it, for
  // instance the match manager when nothing has needed it yet.
  if (Singleton::hasInstance()) Singleton::purgeInstance();
}

}  // namespace

void SplashScene::stopServices() {
  purge<qzutil::MultiplayerManager>();
  // The billing manager holds the purchase delegate, and the ad manager the banner manager.
  purge<qzutil::BillingManager>();
  purge<PurchaseDelegate>();
  // The controller keys are not purged like the others; stop() is the counterpart of the listen()
  // in startServices().
  dunefront::ControllerKeys::shared().stop();
  purge<qzutil::InputManager>();
  purge<qzutil::AdManager>();
  purge<AdBannerManager>();
  purge<qzutil::SocialGamingManager>();
}

void SplashScene::receiveGameConfigData(cocos2d::Ref* data) {
  auto* config = dynamic_cast<cocos2d::__Dictionary*>(data);
  if (config == nullptr) return;
  dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  int value = 0;
  if (readInt(section(config, "analytics"), "popup.interval", &value)) {
    // The configuration gives days and the profile gets seconds: 7 becomes 604800.
    profile->setAnalyticsTimeout(static_cast<int>(static_cast<float>(value) * kSecondsPerDay));
  }
  forEachEntry(section(config, "offerwall"),
               [profile](const std::string& key, int weight) { profile->addOfferwallWeight(key, weight); });
  forEachEntry(section(config, "interstitial.manager"),
               [profile](const std::string& key, int weight) { profile->addInterstitialWeight(key, weight); });
  cocos2d::__Dictionary* interstitial = section(config, "interstitial");
  if (readInt(interstitial, "interstitial.refresh", &value)) profile->setInterstitialRefreshTime(value);
  if (readInt(interstitial, "supersonic.timer", &value)) profile->setSupersonicTimer(value);
  forEachEntry(section(config, "rateme"),
               [profile](const std::string& key, int timeout) { profile->addRateMeTimeout(key, timeout); });
  // Unlike the analytics interval of the same key name, this number is passed on unconverted.
  if (readInt(section(config, "social.gaming"), "popup.interval", &value)) profile->setRequestSocialInterval(value);
  cocos2d::__Dictionary* rewards = section(config, "daily.reward");
  for (int day = 1; day <= kRewardDays; ++day) {
    // Days are independent: a missing amount leaves that day's value in the profile and the loop
    // goes on.
    if (readInt(rewards, "reward.amount" + std::to_string(day), &value)) profile->setDailyRewardAmount(day, value);
  }
  if (readInt(section(config, "facebook.like"), "facebook.timeout", &value)) profile->setFacebookLikeTimeout(value);
}

void SplashScene::migrateAchievements() {
  namespace fc = qzutil::FrameworkConstants;
  dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  // Exactly this version is migrated; profiles with a lower or higher one are left alone.
  if (profile->getLastSaveGameVersion() != kMigratedSaveVersion) return;
  // Maps a campaign's id to the achievement for completing it. Campaigns not listed here unlock
  // nothing.
  static const std::map<int, const std::string*> kCampaigns = {
      {455140792, &fc::ACHIEVEMENT_CAMPAIGN_L1},
      {1044464752, &fc::ACHIEVEMENT_CAMPAIGN_L2},
      {1721963770, &fc::ACHIEVEMENT_CAMPAIGN_X1},
      {1989968792, &fc::ACHIEVEMENT_CAMPAIGN_X2},
  };
  for (int levelId : profile->getFinishedMaps()) {
    const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(levelId);
    // Finished maps may name levels that are no longer known, which are skipped. Finishing the
    // last level stands for the whole campaign: the last one of 1044464752 unlocks
    // ACHIEVEMENT_CAMPAIGN_L2, an earlier one nothing.
    if (level == nullptr || !level->isLastLevelOfCampaign()) continue;
    auto found = kCampaigns.find(level->getCampaignId());
    if (found == kCampaigns.end()) continue;
    qzutil::SocialGamingManager::sharedInstance()->unlockAchievement(*found->second, false, "");
  }
}

void SplashScene::runStartupWork() {
  // A second read would add every level again.
  if (dunefront::LevelData::getLevelCount() == 0 && !dunefront::LevelData::loadLevelData()) {
    // A refused level file is logged and start-up goes on, so the menus can still open.
    cocos2d::log("SplashScene: the level file was refused");
  }
  dunefront::OnlineMapConfig::init();
  qzutil::AnalyticsManager::sharedInstance()->enterView("SplashScene", "");
  // Has to follow the level loading, since it looks up the finished maps in the level data.
  migrateAchievements();
  dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  qzutil::SoundEngine* engine = qzutil::SoundEngine::sharedInstance();
  engine->setVolume(qzutil::AUDIO_TYPE_MUSIC, profile->getMusicVolume());
  engine->setVolume(qzutil::AUDIO_TYPE_SFX, profile->getSoundVolume());
  profile->increaseAppstartCount();
  qzutil::Framework::requestNotificationPermission();
}

void SplashScene::openNextScene() {
  cocos2d::Scene* next = nullptr;
  // A waiting match comes first. If its scene cannot be made, next stays null and the start
  // request and then the menu get their turn.
  if (qzutil::TurnbasedMatch* match = qzutil::MultiplayerManager::sharedInstance()->getPendingMatch("")) {
    next = createOnlineMatchLoadingScene(match);
  }
  if (next == nullptr && startRequest_) {
    // makeScene outranks both level cases, and continueSavegame decides between resuming the level
    // and starting it afresh with its first playable faction.
    if (startRequest_->makeScene) {
      next = startRequest_->makeScene();
    } else if (startRequest_->continueSavegame) {
      next = LoadingSceneGame::createWithSavegame(startRequest_->levelId, 0, GAME_MODE_SINGLE_PLAYER, false);
    } else {
      StartSettings settings;
      settings.mode = GAME_MODE_SINGLE_PLAYER;
      settings.faction = dunefront::firstPlayableFaction(startRequest_->levelId);
      next = LoadingSceneGame::create(startRequest_->levelId, settings, false);
    }
  }
  // Reached with null only when the request itself failed; a request passed over for an online
  // match is not reported.
  if (next == nullptr && startRequest_) {
    cocos2d::log("Error: SplashScene: the scene the start asked for (level %d) cannot be made; the main menu instead",
                 startRequest_->levelId);
  }
  if (next == nullptr) next = MainMenu::create(false, false, true);
  if (next == nullptr) {
    cocos2d::log("Error: SplashScene: the main menu cannot be made; the game cannot go on from the splash");
    return;
  }
  // The fade keeps the splash alive until it ends, and the splash's onExit() runs then.
  cocos2d::Director::getInstance()->replaceScene(
      cocos2d::TransitionFade::create(kNextSceneFade, next, cocos2d::Color3B(255, 255, 255)));
}
