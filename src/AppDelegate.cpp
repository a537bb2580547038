#include "AppDelegate.h"

#include <vector>

#include "SharedData.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/Log.h"
#include "gamedata/AchievementManager.h"
#include "gamedata/CampaignData.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "ios/DeviceUtils.h"
#include "platform/FileUtils.h"
#include "platform/GLView.h"
#include "qzutil/CCSingleton.h"
#include "qzutil/ExpansionFileManager.h"
#include "qzutil/Framework.h"
#include "qzutil/FrameworkConstants.h"
#include "qzutil/Language.h"
#include "qzutil/LanguageParserOSXStrings.h"
#include "qzutil/Locale.h"
#include "qzutil/MoreGamesManager.h"
#include "qzutil/PluginRegistry.h"
#include "qzutil/SoundEngine.h"
#include "scenes/GameScene.h"
#include "scenes/SplashScene.h"
#include "sound/SoundSystem.h"
#include "ui/NotificationManager.h"
#include "ui/PauseOverlay.h"
#include "util/DeepLinkHandler.h"
#include "util/LanguageConfig.h"

int32_t AppDelegate::graphicsSet_ = 0;
bool AppDelegate::applicationStarted_ = false;

namespace velmora {
float FONT_SIZE_FACTOR_NUMBER = 2.0f;
int32_t FONT_SIZE_FACTOR = 1;
}  // namespace velmora

namespace {

constexpr float kDesignWidth = 480.0f;
constexpr float kDesignHeight = 320.0f;
// High-definition art is drawn for 960 x 640.
constexpr float kHdResourceHeight = 640.0f;
constexpr double kFrameInterval = 1.0 / 60.0;
// A return this soon after leaving takes the pause overlay away at once; a longer absence leaves
// it up, so the player finds the game paused.
constexpr double kQuickReturnSeconds = 1.0;

}  // namespace

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() {
  // The more-games page outlives the launch until its answer arrives; it must not call back
  // into a destroyed application.
  if (qzutil::CCSingleton<qzutil::MoreGamesManager, false>::hasInstance()) {
    qzutil::CCSingleton<qzutil::MoreGamesManager, false>::sharedInstance()->removeDelegate(this, "");
  }
}

void AppDelegate::initGLContextAttrs() {
  cocos2d::GLContextAttrs attrs;
  attrs.redBits = 5;
  attrs.greenBits = 6;
  attrs.blueBits = 5;
  attrs.alphaBits = 0;
  attrs.depthBits = 0;
  attrs.stencilBits = 0;
  attrs.multisamplingCount = 0;
  cocos2d::GLView::setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
  qzutil::Framework::setUseOldConsentHandling(true);
  // Resources are plain files in this configuration; the archive route stays for editions
  // that pack them.
  static_assert(!qzutil::FrameworkConstants::RESOURCE_PACKAGE_ENABLED,
                "a packed edition must register its archive before the texts are read");
  {
    qzutil::LanguageParserOSXStrings parser;
    qzutil::Language::setup(&parser, "l10n", qzutil::Locale::getDefault());
  }
  qzutil::PluginRegistry::dumpRegistry();
  fillSharedMenuData();
  forwardWindowResizes();
  onExpansionFileAvailable("", "");
  return true;
}

void AppDelegate::onExpansionFileAvailable(const std::string&, const std::string&) {
  qzutil::CCSingleton<qzutil::ExpansionFileManager, false>::sharedInstance();
  qzutil::CCSingleton<qzutil::ExpansionFileManager, false>::purgeInstance();

  // The dummy more-games page answers "play" through a native callback, so the first scene
  // starts on the first frame of the main loop, not inside the launch.
  qzutil::MoreGamesManager* moreGames = qzutil::CCSingleton<qzutil::MoreGamesManager, false>::sharedInstance();
  moreGames->init();
  moreGames->addDelegate(this, "");
  moreGames->displayMoreGames("");

  setUpScreenAndResources();
}

void AppDelegate::setUpScreenAndResources() {
  cocos2d::Director* director = cocos2d::Director::getInstance();
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  graphicsSet_ = 0;
  velmora::FONT_SIZE_FACTOR_NUMBER = 2.0f;
  velmora::FONT_SIZE_FACTOR = 1;

  std::vector<std::string> searchPaths = {"shared"};
  files->setSearchPaths(searchPaths);
  if (checkHDSupport(false)) {
    graphicsSet_ = 2;
    velmora::FONT_SIZE_FACTOR_NUMBER = 1.0f;
    searchPaths.push_back("shared/gfx-hd");
    searchPaths.push_back("gfx-hd");
    director->setContentScaleFactor(kHdResourceHeight / kDesignHeight);
  }
  files->setSearchPaths(searchPaths);

  if (cocos2d::GLView* view = director->getOpenGLView()) {
    // Chosen once per run: a window resized later keeps it, so say which one this run has.
    cocos2d::log("Graphics: the %s set for a frame %d pixels tall", graphicsSet_ == 2 ? "HD" : "1x",
                 static_cast<int>(view->getFrameSize().height));
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, cocos2d::ResolutionPolicy::FIXED_HEIGHT);
  }
  director->setDisplayStats(false);
  director->setProjection(cocos2d::Director::Projection::_2D);
  director->setAnimationInterval(kFrameInterval);
}

void AppDelegate::onPlayButtonClicked(const std::string&) {
  qzutil::CCSingleton<qzutil::MoreGamesManager, false>::purgeInstance();
  cocos2d::Director::getInstance()->runWithScene(SplashScene::create(nullptr));
}

bool AppDelegate::isPauseOverlayPathOpen() const {
  return applicationStarted_ && !suppressPauseOverlay_ && !PauseOverlay::getIgnoreFlag();
}

void AppDelegate::applicationDidEnterBackground() {
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_APP_ENTERED_BACKGROUND, 0, 0));
  if (isPauseOverlayPathOpen()) {
    if (PauseOverlay* overlay = PauseOverlay::create()) overlay->show();
    NotificationManager::sharedInstance()->sendDailyRewardNotifications();
    backgroundTime_ = std::time(nullptr);
  }
  // Counted, so sound comes back only when every reason to pause it is gone. An engine that does
  // not exist yet has nothing playing; asking for it here would make an uninitialised one.
  if (qzutil::SoundEngine::hasInstance()) qzutil::SoundEngine::sharedInstance()->pause(true);
  dunefront::Utility::incrementSoundPauseCount();
  cocos2d::Director::getInstance()->stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
  if (qzutil::SoundEngine::hasInstance()) qzutil::SoundEngine::sharedInstance()->restore();
  dunefront::Utility::decrementSoundPauseCount();
  cocos2d::Director::getInstance()->startAnimation();
  if (!isPauseOverlayPathOpen()) {
    PauseOverlay::setIgnoreFlag(false);
    GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_APP_WILL_ENTER_FOREGROUND, 0, 0));
    return;
  }
  // Hiding the overlay sends the foreground event itself.
  PauseOverlay* overlay = NotificationManager::sharedInstance()->getPauseOverlayNode();
  if (!overlay) return;
  if (std::difftime(std::time(nullptr), backgroundTime_) <= kQuickReturnSeconds) {
    overlay->hide();
  } else {
    overlay->updateLabels();
  }
}

void AppDelegate::applicationWillTerminate() {
  DeepLinkHandler::purgeInstance();
  dunefront::LevelData::releaseLevelData();
  dunefront::CampaignData::releaseCampaignData();
  dunefront::Utility::purgeApplicationContext();
  dunefront::PlayerProfile::purgeInstance();
  velmora::SoundSystem::purgeInstance();
  dunefront::AchievementManager::purgeInstance();
  corvanta::SharedData::purgeInstance();
}

void AppDelegate::fillSharedMenuData() {
  corvanta::SharedData* data = corvanta::SharedData::sharedInstance();
  // There are no other games to advertise: the play-more page stays empty and is never added.
  data->setPlayMoreData(corvanta::PlayMoreData());
  corvanta::FactionData factions;
  factions.firstNameKey = "T_MULTIPLAYER_ARMYNAME_L";
  factions.secondNameKey = "T_MULTIPLAYER_ARMYNAME_X";
  factions.tutorialNameKey = "T_TUTORIAL_NAME";
  factions.firstFrame = "FactionL";
  factions.secondFrame = "FactionX";
  factions.firstCode = "L";
  factions.secondCode = "X";
  factions.firstFontSize = LanguageConfig::getFontSize(FONT_SIZE_1);
  factions.secondFontSize = factions.firstFontSize;
  data->setFactionData(factions);
  corvanta::PopupData popups;
  popups.leftNormalFrame = "ButtonRight1";
  popups.leftPressedFrame = "ButtonRightPressed1";
  popups.leftSelectedFrame = "ButtonRight1Select";
  popups.rightNormalFrame = "ButtonLeft1";
  popups.rightPressedFrame = "ButtonLeftPressed1";
  popups.rightSelectedFrame = "ButtonLeft1Select";
  data->setPopupData(popups);
  data->setWatchAI(true);
}

void AppDelegate::forwardWindowResizes() {
  cocos2d::EventDispatcher* events = cocos2d::Director::getInstance()->getEventDispatcher();
  // Lives with the dispatcher; a second launch on the same engine only repeats a harmless
  // re-centring.
  events->addCustomEventListener(cocos2d::GLView::EVENT_WINDOW_RESIZED, [](cocos2d::EventCustom*) {
    cocos2d::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        qzutil::FrameworkConstants::WINDOW_RESIZE_EVENT);
  });
}

bool AppDelegate::checkHDSupport(bool basicOnly) {
  dunefront::HdFacts facts;
  if (cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView()) {
    facts.viewHeight = view->getFrameSize().height;
    if (!basicOnly && view->isOpenGLReady())
      facts.textureQueryOk = dunefront::queryMaxTextureSize(&facts.maxTextureSize);
  }
  if (!basicOnly) facts.memoryBytes = getMemorySize();
  return dunefront::decideHdSupport(facts, basicOnly);
}

unsigned long AppDelegate::getMemorySize() { return static_cast<unsigned long>(dunefront::physicalMemoryBytes()); }

cocos2d::Application* create_application_instance() { return new AppDelegate(); }
