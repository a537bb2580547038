/*
 * Carries the player from an ended match back to a menu through a state machine that update()
 * advances by at most one step per call. The two factories differ only in the fields they fill in;
 * both go through init(), which prepares the lists of sheets to drop and to load. The steps
 * release game resources before loading the menu's, so the two sets need not be in memory
 * together. At the end leave() asks createTargetScene() for the menu that fits those fields and
 * fades to it.
 */
#include "scenes/LoadingSceneMenu.h"

#include <algorithm>

#include "2d/Sprite.h"
#include "2d/Transition.h"
#include "AppDelegate.h"
#include "base/Director.h"
#include "base/Log.h"
#include "gamedata/Analytics.h"
#include "gamedata/GameMode.h"
#include "platforms/mobile/util/ImagesLoader.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneLocalMP.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneOnlineMP.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneSP.h"
#include "qzutil/Language.h"
#include "scenes/MainMenu.h"
#include "ui/Subtitle.h"
#include "sound/SoundSystem.h"

using dunefront::GAME_MODE_LOBBY_MULTIPLAYER;
using dunefront::GAME_MODE_ONLINE_TURN_BASED;
using dunefront::GAME_MODE_PASS_AND_PLAY;
using dunefront::GAME_MODE_SINGLE_PLAYER;

namespace {

constexpr float kMenuFade = 0.5f;
constexpr float kMessageFontSize = 14.0f;
constexpr float kMessageWidth = 0.8f;
constexpr float kMessageY = 0.18f;
constexpr int kMessageZOrder = 15;

// Adds no members; its implicit constructor reaches the protected one of the base.
struct Made : LoadingSceneMenu {};

// Ends both factories. A failed scene is deleted at once, which works through the base pointer
// because the destructor is virtual; a good one is handed to the autorelease pool, so the caller
// must retain it or run it.
LoadingSceneMenu* finish(LoadingSceneMenu* scene, bool ok) {
  if (!ok) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

}  // namespace

LoadingSceneMenu::~LoadingSceneMenu() {
  // Gives up the scene's own reference to the sprite. The pointer is still null when init() failed
  // before the sprite was made.
  if (loadingScreenSprite_ != nullptr) loadingScreenSprite_->release();
}

LoadingSceneMenu* LoadingSceneMenu::create(int gameMode, int selectedFaction, int campaignId, int selectedLevel) {
  auto* scene = new Made();
  return finish(scene, scene->initWith(gameMode, selectedFaction, campaignId, selectedLevel));
}

LoadingSceneMenu* LoadingSceneMenu::createFromeMPEndscene(bool toMainMenu, bool mainMenuFlag) {
  auto* scene = new Made();
  return finish(scene, scene->initFromMPEndscene(toMainMenu, mainMenuFlag));
}

bool LoadingSceneMenu::initWith(int gameMode, int selectedFaction, int campaignId, int selectedLevel) {
  gameMode_ = gameMode;
  selectedFaction_ = selectedFaction;
  campaignId_ = campaignId;
  selectedLevel_ = selectedLevel;
  toMainMenu_ = true;
  fromMultiplayerEndScene_ = false;
  mainMenuFlag_ = true;
  return init();
}

// Level, campaign and faction get neutral values, since the online branch of createTargetScene()
// reads only the two flags.
bool LoadingSceneMenu::initFromMPEndscene(bool toMainMenu, bool mainMenuFlag) {
  gameMode_ = GAME_MODE_ONLINE_TURN_BASED;
  selectedFaction_ = 0;
  campaignId_ = -1;
  selectedLevel_ = -1;
  toMainMenu_ = toMainMenu;
  fromMultiplayerEndScene_ = true;
  mainMenuFlag_ = mainMenuFlag;
  return init();
}

bool LoadingSceneMenu::init() {
  if (!LoadingScene::init()) return false;
  const int set = AppDelegate::graphicsSet_;
  textureUnloadList_ = ImagesLoader::getGameImages(set);
  textureList_ = ImagesLoader::getMenuImages(set);
  loadingScreenSprite_ = addLoadingScreenSprite("LoadingSceneMenu");
  return true;
}

void LoadingSceneMenu::onEnter() {
  LoadingScene::onEnter();
  dunefront::Analytics::enterView("LoadingSceneMenu");
  playMenuMusic();
}

void LoadingSceneMenu::resizeScreen() {
  if (loadingScreenSprite_ == nullptr) return;
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  loadingScreenSprite_->setPosition(cocos2d::Vec2(win.width / 2, win.height / 2));
}

// A menu that cannot be made must not leave the player on the loading picture for good: the main
// menu stands in for it, and when not even that can be made the picture says so.
void LoadingSceneMenu::leave() {
  cocos2d::Scene* target = createTargetScene();
  if (target == nullptr) {
    cocos2d::log("Error: LoadingSceneMenu: the menu of game mode %d cannot be made; the main menu instead", gameMode_);
    target = MainMenu::create(true, true, true);
  }
  if (target == nullptr) {
    cocos2d::log("Error: LoadingSceneMenu: the main menu cannot be made either; the game stays on the loading screen");
    showErrorMessage();
    // update() moves on to its final state after this return too, so the attempt is not repeated
    // each frame.
    return;
  }
  cocos2d::Director::getInstance()->replaceScene(cocos2d::TransitionFade::create(kMenuFade, target));
}

void LoadingSceneMenu::showErrorMessage() {
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  Subtitle* warning =
      Subtitle::createWithWarning(qzutil::Language::getString("T_MENU_ERROR_LOADING"), kMessageFontSize,
                                  kMessageWidth * win.width);
  if (warning == nullptr) return;
  warning->setPosition(cocos2d::Vec2(win.width / 2, kMessageY * win.height));
  warning->setTag(kErrorTag);
  addChild(warning, kMessageZOrder);
}

cocos2d::Scene* LoadingSceneMenu::createTargetScene() const {
  switch (gameMode_) {
    case GAME_MODE_LOBBY_MULTIPLAYER:
      return MainMenu::create(true, false, true);
    case GAME_MODE_PASS_AND_PLAY:
      return LevelSelectionSceneLocalMP::create(true);
    case GAME_MODE_SINGLE_PLAYER:
      return LevelSelectionSceneSP::create(campaignId_, selectedLevel_, static_cast<SelectedFaction>(selectedFaction_),
                                           true);
    default:
      // The online mode ends up here. After an online match, toMainMenu_ false gives the online
      // level selection, and true gives the main menu with mainMenuFlag_ passed along. A scene
      // made with create() gets the main menu with its default flags.
      if (!fromMultiplayerEndScene_) return MainMenu::create(true, true, true);
      if (toMainMenu_) return MainMenu::create(true, mainMenuFlag_, true);
      return LevelSelectionSceneOnlineMP::create(true);
  }
}

void LoadingSceneMenu::update(float dt) {
  LoadingScene::update(dt);
  velmora::SoundSystem* sound = velmora::SoundSystem::sharedInstance();
  switch (state_) {
    // This state and the next do no work of their own, which gives the loading picture two frames
    // before the first slow step.
    case kStateEntered:
      state_ = kStatePreparing;
      break;
    case kStatePreparing:
      state_ = kStateSounds;
      break;
    case kStateSounds:
      // The loop is stopped before the game sounds are freed, so nothing is still playing from
      // them.
      sound->stopBackgroundLoop();
      sound->deallocateGameSounds();
      state_ = kStateMenuSounds;
      break;
    case kStateMenuSounds:
      sound->allocateMenuSounds();
      state_ = kStateGameSheets;
      break;
    case kStateGameSheets:
      // The state stays put until the call returns true, so the sheets can be spread over many
      // frames. Loading works the same way and starts only after unloading has finished.
      if (doTextureUnloading()) state_ = kStateMenuSheets;
      break;
    case kStateMenuSheets:
      if (doTextureLoading()) state_ = kStateLeave;
      break;
    case kStateLeave:
      leave();
      // The final state falls into the default branch, so leave() runs once even though update()
      // may still be called while the fade is running.
      state_ = kStateDone;
      break;
    default:
      break;
  }
}
