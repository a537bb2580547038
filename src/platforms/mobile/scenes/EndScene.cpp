/*
 * Settles a finished match into the profile, builds the debriefing that replays the result, and
 * leads on to the next level, a restart or the menu. Both factories end in initWithMatch, which
 * settles first, copies the starting values for the count-up, builds the screen and then unlocks
 * what follows. The profile therefore holds the final XP and gold while the screen still counts
 * towards them. Buttons and the back key share the same handlers, which disable the buttons before
 * a scene change and enable them again if no scene could be made.
 */
#include "platforms/mobile/scenes/EndScene.h"

#include "platforms/mobile/util/ImagesLoader.h"
#include "renderer/TextureCache.h"
#include "scenes/LoadingScene.h"
#include "AppDelegate.h"

#include <algorithm>

#include "2d/LayerColor.h"
#include "2d/Transition.h"
#include "Popup.h"
#include "actions/Actions.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerKeyboard.h"
#include "base/Log.h"
#include "gamedata/Analytics.h"
#include "gamedata/CampaignData.h"
#include "gamedata/GameMode.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gamedata/achievements/Achievements.h"
#include "qzutil/AudioPlayer.h"
#include "qzutil/DialogManager.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingSceneGame.h"
#include "scenes/LoadingSceneMenu.h"
#include "scripts/MissionManager.h"
#include "scripts/ScriptMission.h"
#include "ui/MissionLog.h"
#include "2d/Sprite.h"
#include "sound/SoundSystem.h"
#include "ui/NotificationManager.h"
#include "ui/buttons/MenuButton.h"
#include "ui/popups/nodes/FacebookLikeNode.h"

using dunefront::PlayerProfile;
using dunefront::Utility;

namespace {

// Fixed-priority listeners need a priority other than 0, which cocos2d reserves for listeners
// bound to the scene graph.
constexpr int kBackKeyPriority = 1;
constexpr float kFadeSeconds = 1.0f;

void playSound(const char* name) {
  if (velmora::SoundSystem::hasInstance()) velmora::SoundSystem::sharedInstance()->playSound(name);
}

}  // namespace

// The game scene is tested before init because init reads it at once. A scene that fails is
// deleted directly, as it has not been handed to the autorelease pool yet.
EndScene* EndScene::create(GameScene* gameScene, bool surrendered) {
  auto* scene = new EndScene();
  if (gameScene == nullptr || !scene->init(gameScene, surrendered)) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

// Also runs for a scene whose init failed: the containers are then still empty and the pointers
// null, so nothing is released that was not retained. Both counters are stopped first, while the
// rest of the scene still exists.
EndScene::~EndScene() {
  stopXpCounter(false);
  stopGoldCounter();
  for (auto& entry : missions_) entry.second->release();
  for (MissionLog* plate : pendingItems_) plate->release();
  for (MissionLog* plate : shownItems_) plate->release();
  if (insignia_) insignia_->release();
  if (keyboardListener_) keyboardListener_->release();
}

// Calls the base init itself, because initWithMatch leaves that to its callers. The null game
// scene makes the saver below write to the profile directly.
EndScene* EndScene::createWithMatch(const EndSceneMatch& match, const StartSettings& startSettings, int gameMode) {
  auto* scene = new EndScene();
  if (!scene->cocos2d::Scene::init() || !scene->initWithMatch(match, startSettings, gameMode, nullptr)) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

bool EndScene::init(GameScene* gameScene, bool surrendered) {
  if (!cocos2d::Scene::init()) return false;
  // Everything the debriefing needs is copied out of the game scene and the mission manager here,
  // so that settling works on plain values and createWithMatch can supply the same ones.
  EndSceneMatch match;
  match.levelId = gameScene->getLevelId();
  match.tutorial = gameScene->isTutorial();
  match.surrendered = surrendered;
  match.startXp = gameScene->loadXp();
  match.startGold = gameScene->loadGold();
  match.matchXp = gameScene->getXp();
  match.localGold = gameScene->getLocalGold();
  match.kills = gameScene->getKills();
  MissionManager* missions = MissionManager::sharedInstance();
  match.missions = missions->getMissions();
  match.medalXpOverride = missions->getMedalXPOverride();
  return initWithMatch(match, gameScene->getStartSettings(), gameScene->getGameMode(), gameScene);
}

bool EndScene::initWithMatch(const EndSceneMatch& match, const StartSettings& startSettings, int gameMode,
                             GameScene* gameScene) {
  // A match runs without the menu sheets; the debriefing draws its shades and panels from them,
  // and the menus it leads to keep them. The global ones are loaded at start and stay.
  for (const ImagesLoader::Entry& sheet : ImagesLoader::getMenuAndGlobalImages(AppDelegate::graphicsSet_)) {
    // Textures are cached under the sheet's name with .png added; a sheet found there is skipped,
    // so only the missing ones cost loading time.
    if (cocos2d::TextureCache::getInstance()->getTextureForKey(sheet.first + ".png") == nullptr) {
      LoadingScene::loadSheet(sheet);
    }
  }
  surrendered_ = match.surrendered;
  missions_ = match.missions;
  // The map copies only pointers, so each objective is retained here to outlive the match; the
  // destructor releases them.
  for (auto& entry : missions_) entry.second->retain();
  startSettings_ = startSettings;
  gameMode_ = gameMode;
  factionId_ = startSettings_.faction;

  PlayerProfile* profile = PlayerProfile::sharedInstance();
  EndSceneResults::Savers savers;
  // The raw game scene pointer is safe to capture only because the savers are locals used within
  // this call. With a game scene, saving is left to it; without one the profile is written here,
  // except in pass and play, which saves nothing.
  savers.saveXpAndGold = [gameScene, gameMode, profile](int xp, int gold) {
    if (gameScene) {
      gameScene->saveNewXPAndGold(xp, gold);
    } else if (gameMode != dunefront::GAME_MODE_PASS_AND_PLAY) {
      profile->setGold(gold);
      profile->setXp(xp);
      profile->save();
    }
  };
  savers.saveProfile = [profile] { profile->save(); };
  // Must come before everything below: the analytics, the achievements, the shown values and
  // unlock all read results_. From here on the profile has changed, so no later step may fail the
  // init.
  results_ = EndSceneResults::settle(match, *profile, savers);
  dunefront::Analytics::onMapFinished(!results_.defeat, match.surrendered, results_.levelId,
                                      static_cast<dunefront::GameMode>(gameMode_));
  dunefront::Achievements::onFinishMap(gameScene, !results_.defeat);

  // The counters begin at the values from before the match, not at the saved totals, so that the
  // screen has something to count.
  shownXp_ = results_.startXp;
  shownGold_ = results_.startGold;
  goldToCount_ = results_.localGold;
  progress_ = results_.startProgress;
  // At the top nothing further is counted: the bar stands full at the last threshold.
  if (!progress_.canClimb()) progress_.nextStarXp = progress_.starStartXp;
  allObjectivesDone_ = results_.allObjectivesDone;

  buildScreen();
  buildButtons();
  buildPlates();
  startOpening();
  // Fills in the unlocked level and campaign ids that popEndScene later hands to the menu, and
  // saves the profile after a victory.
  results_.unlock(*profile, savers);

  playSound("sfx_endscreen_close");
  // Only created and retained here; it receives keys between onEnter and onExit, which add and
  // remove it. The retain keeps it alive while it is not registered.
  keyboardListener_ = cocos2d::EventListenerKeyboard::create();
  keyboardListener_->retain();
  keyboardListener_->onKeyPressed = [this](cocos2d::EventKeyboard::KeyCode code, cocos2d::Event* event) {
    onKeyPressed(code, event);
  };
  return true;
}

void EndScene::onEnter() {
  cocos2d::Scene::onEnter();
  // Paired with the removal in onExit, so the dialog manager does not keep a pointer to a scene
  // that has left.
  qzutil::DialogManager::sharedInstance()->addDelegate(this, "");
  dunefront::Analytics::enterView("EndSceneSingleplayer");
  if (keyboardListener_) getEventDispatcher()->addEventListenerWithFixedPriority(keyboardListener_, kBackKeyPriority);
  scheduleUpdate();
}

void EndScene::onExit() {
  cocos2d::Scene::onExit();
  qzutil::DialogManager::sharedInstance()->removeDelegate(this, "");
  if (keyboardListener_) getEventDispatcher()->removeEventListener(keyboardListener_);
}

void EndScene::onDialogButtonClicked(const std::string&, int32_t) {}

// A notification gets the key first; only a key it does not take can reach the screen's own
// buttons.
void EndScene::onKeyPressed(cocos2d::EventKeyboard::KeyCode keyCode, cocos2d::Event*) {
  if (NotificationManager::sharedInstance()->handleConfirmKey(keyCode)) return;
  if (keyCode == cocos2d::EventKeyboard::KeyCode::KEY_ESCAPE) keyBackClicked();
}

// Presses whichever button is usable now: skip while the replay runs, afterwards next, which means
// restart after a defeat. With both disabled, as during a scene change, the key does nothing here.
void EndScene::keyBackClicked() {
  if (NotificationManager::sharedInstance()->handleBackKey()) return;
  if (skipButton_ && skipButton_->getIsEnabled()) onSkipClicked();
  if (nextButton_ && nextButton_->getIsEnabled()) {
    if (results_.defeat) {
      onRestartLevelClicked();
    } else {
      onNextLevelClicked();
    }
  }
}

void EndScene::onSkipClicked() {
  // Disabled before the flash starts, so a second tap or back key cannot queue another skip.
  if (skipButton_) skipButton_->setIsEnabled(false);
  const cocos2d::Size size = cocos2d::Director::getInstance()->getWinSize();
  auto* flash = cocos2d::LayerColor::create(cocos2d::Color4B(255, 255, 255, 255), size.width, size.height);
  flash->setOpacity(0);
  flash->setPosition(cocos2d::Vec2::ZERO);
  addChild(flash, 1000);
  // The jump happens at 0.2 seconds, when the white layer is opaque and hides the sudden change;
  // the layer then fades for another 0.2 seconds and removes itself.
  flash->runAction(cocos2d::Sequence::create(cocos2d::FadeIn::create(0.2f),
                                             cocos2d::CallFunc::create([this] { skip(); }),
                                             cocos2d::FadeOut::create(0.2f), cocos2d::RemoveSelf::create(), nullptr));
}

// Leaves the skip button as it is, since it belongs to the replay and not to the ways out.
void EndScene::enableButtons() {
  if (nextButton_) nextButton_->setIsEnabled(true);
  if (menuButton_) menuButton_->setIsEnabled(true);
}

void EndScene::disableAllButtons() {
  for (MenuButton* button : {skipButton_, nextButton_, menuButton_})
    if (button) button->setIsEnabled(false);
}

void EndScene::replaceWithLoading(cocos2d::Scene* loading) {
  if (loading == nullptr) {
    // Nothing to go to: the player keeps the screen and its buttons.
    cocos2d::log("EndScene: no loading scene for level %d, the buttons stay usable", results_.levelId);
    enableButtons();
    return;
  }
  cocos2d::Director::getInstance()->replaceScene(cocos2d::TransitionFade::create(kFadeSeconds, loading));
}

void EndScene::onNextLevelClicked() {
  // Comes first in each way out, so that a second press cannot start another transition.
  disableAllButtons();
  const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(results_.levelId);
  const dunefront::CampaignData* campaign =
      level ? dunefront::CampaignData::getCampaignDataById(level->getCampaignId()) : nullptr;
  if (campaign != nullptr) {
    const std::vector<int>& ids = campaign->levelIds;
    const auto at = std::find(ids.begin(), ids.end(), results_.levelId);
    // Only a level with a successor in its campaign goes straight on: with levels 4, 5 and 6,
    // level 5 starts 6, while 6 falls through to the menu.
    if (at != ids.end() && at + 1 != ids.end()) {
      // Only mode and faction carry over; the other settings go back to their defaults. A restart
      // passes the old settings whole.
      StartSettings next;
      next.mode = startSettings_.mode;
      next.faction = startSettings_.faction;
      replaceWithLoading(LoadingSceneGame::create(*(at + 1), next, false));
      return;
    }
  }
  // Set before leaving, because popEndScene reads it to choose the menu entry: 0 after going on
  // from the tutorial, 1 after leaving it by the menu button.
  if (results_.tutorial) tutorialFinished_ = true;
  onBackToMainMenuClicked();
}

void EndScene::onRestartLevelClicked() {
  disableAllButtons();
  if (velmora::SoundSystem::hasInstance()) {
    velmora::SoundSystem* sound = velmora::SoundSystem::sharedInstance();
    // Fades only the loops that belong to the result, so other background sound is left alone.
    if (sound->isBackgroundLoopPlaying("music_game_won") || sound->isBackgroundLoopPlaying("music_game_lost"))
      sound->fadeOutBackgroundLoop(1.3f);
  }
  replaceWithLoading(LoadingSceneGame::create(results_.levelId, startSettings_, false));
}

void EndScene::onBackToMainMenuClicked() {
  disableAllButtons();
  // The wait of 0.5 seconds outlasts the 0.4 second slide below, so the four containers have left
  // the screen before the menu replaces it.
  runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(0.5f),
                                      cocos2d::CallFunc::create([this] { popEndScene(); }), nullptr));
  const cocos2d::Size size = cocos2d::Director::getInstance()->getWinSize();
  const std::pair<cocos2d::Node*, cocos2d::Vec2> moves[] = {
      {top_, {0, size.height}}, {bottom_, {0, -size.height}}, {left_, {-size.width, 0}}, {right_, {size.width, 0}}};
  for (const auto& move : moves)
    if (move.first) move.first->runAction(cocos2d::MoveBy::create(0.4f, move.second));
  playSound("sfx_popup_switch");
}

void EndScene::popEndScene() {
  int selected = 0;
  if (results_.tutorial) {
    selected = tutorialFinished_ ? 0 : 1;
  } else {
    const std::string suffix = Utility::getFactionSuffix(factionId_);
    // Outside the tutorial the entry follows the faction's suffix: L gives 2, X gives 3 and any
    // other 0.
    selected = suffix == "L" ? 2 : suffix == "X" ? 3 : 0;
  }
  cocos2d::Scene* menu = LoadingSceneMenu::create(dunefront::GAME_MODE_SINGLE_PLAYER, selected,
                                                  results_.unlockedCampaignId, results_.unlockedLevelId);
  if (menu == nullptr) {
    cocos2d::log("EndScene: no menu loading scene, the buttons stay usable");
    enableButtons();
    return;
  }
  cocos2d::Director::getInstance()->replaceScene(menu);
}

// Asks for at most one dialog, and only after a victory outside the tutorial. The dialog manager
// has precedence; the like popup follows only if the profile wants it and no other popup is open.
void EndScene::requestDialog() {
  if (results_.tutorial || results_.defeat) return;
  if (qzutil::DialogManager::sharedInstance()->requestDialog(qzutil::DIALOG_REQUEST_DUE, "DialogPool")) return;
  if (!PlayerProfile::sharedInstance()->showFacebookLikePopup()) return;
  if (NotificationManager::sharedInstance()->hasActivePopups()) return;
  // Raised before the popup is built, so each path must lower it again: the failure branch below
  // does so at once, otherwise onFacebookLikeFinished does when the popup ends.
  Utility::incrementBlockCount();
  FacebookLikeNode* like =
      FacebookLikeNode::create(this, static_cast<cocos2d::SEL_CallFunc>(&EndScene::onFacebookLikeFinished));
  Popup* popup = like ? Popup::createWithNodeLarge(like) : nullptr;
  if (popup == nullptr) {
    Utility::decrementBlockCount();
    return;
  }
  // Cancelling ends in the same callback as the like node, so the block count is lowered and the
  // profile updated either way.
  popup->addCancelButton(this, static_cast<cocos2d::SEL_CallFunc>(&EndScene::onFacebookLikeFinished));
  popup->setHandleBackKeyLikeCancel(true);
  popup->show(false);
}

void EndScene::onFacebookLikeFinished() {
  Utility::decrementBlockCount();
  PlayerProfile::sharedInstance()->updateLastFacebookLike();
}
