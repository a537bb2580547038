/*
 * Builds the result screen of a finished match, settles its gold and runs the ways out of it.
 * initScene takes hold of the match and the players, pays out and only then builds the widgets, so
 * any gold due is in the profile before something is shown. While the scene is on stage, answers
 * and notices from the multiplayer manager feed one counter, openGames_, and through it the badge.
 * The menu, lobby and restart buttons and the back key pass through leaveWith, which lets the
 * first of them play the exit animation and act when it ends.
 */
#include "scenes/MultiplayerEndScene.h"

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/Transition.h"
#include "actions/Actions.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerKeyboard.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/achievements/Achievements.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/SocialGamingManager.h"
#include "qzutil/TurnbasedMatch.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingSceneGame.h"
#include "scenes/LoadingSceneMenu.h"
#include "sound/SoundSystem.h"
#include "ui/NumberLabel.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/buttons/MenuButtonSpriteWithLabel.h"
#include "ui/popups/nodes/EndSceneBackgroundLayer.h"

namespace {

// The service answers the open-games question for the module the game addresses by default.
const std::string kDefaultModule;
// The participant state at which the service reports that a side left the match.
constexpr int kParticipantLeft = 3;
constexpr float kRequestSeconds = 15.0f;
constexpr float kRestartFadeSeconds = 1.0f;
constexpr float kMusicFadeSeconds = 1.3f;
constexpr float kBadgeSeconds = 0.083f;
constexpr int kKeyboardPriority = 1;

void playSound(const char* name) {
  if (velmora::SoundSystem::hasInstance()) velmora::SoundSystem::sharedInstance()->playSound(name);
}

bool resultMusicPlaying() {
  if (!velmora::SoundSystem::hasInstance()) return false;
  velmora::SoundSystem* sound = velmora::SoundSystem::sharedInstance();
  return sound->isBackgroundLoopPlaying("music_game_won") || sound->isBackgroundLoopPlaying("music_game_lost");
}

// The field's old value is overwritten without a release, so this is only for fields that are
// still null. A null player is stored as null.
void retainInto(Player** field, Player* player) {
  if (player) player->retain();
  *field = player;
}

}  // namespace

const std::vector<MultiplayerEndScene::Statistic>& MultiplayerEndScene::statistics() {
  // The lambdas capture nothing, so each converts to the plain function pointer in Statistic. A
  // null player gives 0, which covers a result without an opponent.
  static const std::vector<Statistic> rows = {
      {"T_MULTIPLAYER_ENDSCREEN_UNITS_KILLED", [](const Player* p) { return p ? p->getKills() : 0; }},
      {"T_MULTIPLAYER_ENDSCREEN_UNITS_BOUGHT", [](const Player* p) { return p ? p->getBoughtUnits() : 0; }},
      {"T_MULTIPLAYER_ENDSCREEN_BUILDINGS_CAPTURED", [](const Player* p) { return p ? p->getCapturedBuildings() : 0; }},
      {"T_MULTIPLAYER_ENDSCREEN_GOLD_SPENT", [](const Player* p) { return p ? p->getSpentGold() : 0; }},
  };
  return rows;
}

MultiplayerEndScene* MultiplayerEndScene::create(GameScene* gameScene, qzutil::TurnbasedMatch* match, bool won,
                                                 Player* localPlayer, int levelId, const StartSettings& startSettings,
                                                 float prizePool, bool prizePoolClaimed) {
  auto* scene = new MultiplayerEndScene();
  if (!scene->initScene(gameScene, match, won, localPlayer, levelId, startSettings, prizePool, prizePoolClaimed)) {
    // initScene fails only in Scene::init, before anything is held, so the destructor finds null
    // fields and releases nothing.
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

MultiplayerEndScene::~MultiplayerEndScene() {
  // Each field owns its own retain. The winner is also the local player or the opponent, so the
  // same Player can stand here twice and must be released twice.
  for (cocos2d::Ref* held : std::initializer_list<cocos2d::Ref*>{
           backgroundLayer_, menuButton_, lobbyButton_, replayButton_, shareButton_, rematchButton_, resourceBar_,
           barLeftCap_, barRightCap_, barMiddle_, goldLabel_, goldIcon_, prizeLabel_, goldPot_, leftBanner_,
           rightBanner_, title_, openGamesBadge_, openGamesLabel_, keyboardListener_, winner_, loser_, localPlayer_,
           opponent_, match_}) {
    if (held) held->release();
  }
  for (const std::vector<cocos2d::Node*>* list : {&banners_, &avatarFrames_, &statisticRows_}) {
    for (cocos2d::Node* node : *list) node->release();
  }
}

bool MultiplayerEndScene::initScene(GameScene* gameScene, qzutil::TurnbasedMatch* match, bool won, Player* localPlayer,
                                    int levelId, const StartSettings& startSettings, float prizePool,
                                    bool prizePoolClaimed) {
  if (!cocos2d::Scene::init()) return false;
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  clock_ = [] { return std::time(nullptr); };
  prizePool_ = prizePool;
  // Rounds a pool that is not negative to the nearest whole number: 12.5 gives 13 and 0.4 gives 0,
  // which payOut then does not credit.
  prizeGold_ = static_cast<int>(prizePool + 0.5f);
  levelId_ = levelId;
  startSettings_ = startSettings;
  prizeClaimed_ = prizePoolClaimed;
  won_ = won;
  if (match) match->retain();
  match_ = match;
  retainInto(&localPlayer_, localPlayer);
  retainInto(&opponent_, localPlayer ? localPlayer->getOpponent() : nullptr);

  payOut();
  retainInto(&winner_, won ? localPlayer_ : opponent_);
  retainInto(&loser_, won ? opponent_ : localPlayer_);
  detachUnits(winner_);
  detachUnits(loser_);
  if (gameScene && !prizeClaimed_) dunefront::Achievements::onFinishMap(gameScene, won);

  backgroundLayer_ = EndSceneBackgroundLayer::create(window.height * (won ? 0.5f : 0.57f));
  backgroundLayer_->retain();
  addChild(backgroundLayer_);
  setupResourceBar();
  createHeader();
  createMiddleContent(localPlayer_, opponent_);
  createBasicLayout(window);

  keyboardListener_ = cocos2d::EventListenerKeyboard::create();
  keyboardListener_->retain();
  // The lambda holds a bare this, so the listener must be off the dispatcher before the scene
  // dies, which onExit sees to.
  keyboardListener_->onKeyPressed = [this](cocos2d::EventKeyboard::KeyCode code, cocos2d::Event* event) {
    onKeyPressed(code, event);
  };
  return true;
}

// Credits only a winner. With a pool of 100 and 250 gold spent, a match played to its end adds
// 100; a match some participant left adds the 250 back and sets the prize to 0. With the prize
// already claimed nothing is added, but the prize is still set to 0 when a side left, so the
// reopened screen agrees with the first.
void MultiplayerEndScene::payOut() {
  if (!won_) return;
  dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  if (match_) {
    for (const std::string& participant : match_->getParticipantsIDs()) {
      if (match_->getParticipantState(participant) != kParticipantLeft) continue;
      if (!prizeClaimed_ && localPlayer_) {
        profile->addGold(localPlayer_->getSpentGold());
        refund_ = true;
      }
      // One participant who left is enough; leaving the loop here keeps the refund from being
      // added twice.
      prizeGold_ = 0;
      break;
    }
  }
  if (prizeClaimed_) return;
  if (prizeGold_ >= 1) profile->addGold(prizeGold_);
  if (!profile->save()) cocos2d::log("MultiplayerEndScene: the profile could not be saved after the payout");
}

void MultiplayerEndScene::detachUnits(Player* player) {
  if (!player) return;
  for (Unit* unit : player->getActiveUnits()) player->removeUnit(unit, true);
}

void MultiplayerEndScene::onEnter() {
  cocos2d::Scene::onEnter();
  // Entering again while the result music still plays must not start it over. resultMusicPlaying
  // is also false without a sound system, hence the second test.
  if (!resultMusicPlaying() && velmora::SoundSystem::hasInstance()) {
    velmora::SoundSystem::sharedInstance()->playMusicBeforeMusicLoop(won_ ? "music_game_won" : "music_game_lost",
                                                                     "music_menu", 0.0f);
  }
  qzutil::MultiplayerManager* manager = qzutil::MultiplayerManager::sharedInstance();
  // Registered before anything is asked, so an answer that comes at once has a receiver. Without a
  // signed-in player this method only starts the login, and its next request is the timer's.
  manager->addDelegate(this, kDefaultModule);
  if (manager->getActivePlayer(kDefaultModule)) {
    requestResumableMatches(0);
  } else {
    manager->login(kDefaultModule);
  }
  // The timer first fires after 15 seconds, which is why a signed-in player's count is requested
  // directly above. The key makes a second onEnter update this timer instead of adding another.
  schedule([this](float dt) { requestResumableMatches(dt); }, kRequestSeconds, "requestResumableMatches");
  // A listener with a fixed priority is not bound to a node, so the engine does not drop it with
  // the scene and onExit has to. Priority 1 comes after listeners bound to scene nodes.
  getEventDispatcher()->addEventListenerWithFixedPriority(keyboardListener_, kKeyboardPriority);
}

void MultiplayerEndScene::onExit() {
  cocos2d::Scene::onExit();
  if (qzutil::MultiplayerManager::hasInstance()) {
    qzutil::MultiplayerManager::sharedInstance()->removeDelegate(this, kDefaultModule);
  }
  getEventDispatcher()->removeEventListener(keyboardListener_);
}

void MultiplayerEndScene::requestResumableMatches(float) {
  qzutil::MultiplayerManager::sharedInstance()->requestResumableMatches(kDefaultModule);
}

void MultiplayerEndScene::onKeyPressed(cocos2d::EventKeyboard::KeyCode keyCode, cocos2d::Event*) {
  if (keyCode == cocos2d::EventKeyboard::KeyCode::KEY_BACK) onMenuButtonClicked(nullptr);
}

bool MultiplayerEndScene::canRematch() const {
  return match_ && qzutil::MultiplayerManager::sharedInstance()->canRematch(match_->getMatchIdentifier(),
                                                                            kDefaultModule);
}

// Open games.

void MultiplayerEndScene::onResumableMatchesLoaded(const std::string&, int count) {
  // The same count comes back with repeated requests; without this test the badge would pulse each
  // time.
  if (count == openGames_) return;
  changeOpenGames(count);
}

void MultiplayerEndScene::onTurnbasedMatchReceived(const std::string&, qzutil::TurnbasedMatch*) {
  changeOpenGames(openGames_ + 1);
}

void MultiplayerEndScene::onTurnbasedMatchRemoved(const std::string&, const std::string&) {
  changeOpenGames(openGames_ - 1);
}

void MultiplayerEndScene::onInvitationReceived(const std::string&, qzutil::MultiplayerParticipant*) {
  changeOpenGames(openGames_ + 1);
}

void MultiplayerEndScene::onInvitationRemoved(const std::string&, const std::string&) {
  changeOpenGames(openGames_ - 1);
}

void MultiplayerEndScene::changeOpenGames(int count) {
  openGames_ = count;
  updateOpenGamesLabel();
}

void MultiplayerEndScene::updateOpenGamesLabel() {
  if (!openGamesBadge_ || !openGamesLabel_) return;
  openGamesLabel_->setString(std::to_string(openGames_));
  // Before the intro ends the badge is hidden; it shows the count it has then.
  if (!openGamesBadge_->isVisible()) return;
  // Opacity tells whether the badge is on screen, as it stays visible at opacity 0 when there are
  // no games. Going from 0 to 2 fades it in, 2 to 3 pulses it, and 3 to 0 fades it out.
  const bool shown = openGamesBadge_->getOpacity() != 0;
  if (openGames_ > 0) {
    if (shown) {
      openGamesBadge_->runAction(cocos2d::Sequence::create(cocos2d::ScaleTo::create(kBadgeSeconds, 1.1f),
                                                           cocos2d::ScaleTo::create(kBadgeSeconds, 1.0f), nullptr));
    } else {
      openGamesBadge_->runAction(cocos2d::FadeIn::create(kBadgeSeconds));
      openGamesLabel_->runAction(cocos2d::FadeIn::create(kBadgeSeconds));
    }
  } else if (shown) {
    openGamesBadge_->runAction(cocos2d::FadeOut::create(kBadgeSeconds));
    openGamesLabel_->runAction(cocos2d::FadeOut::create(kBadgeSeconds));
  }
}

// Rematch.

void MultiplayerEndScene::onFinishedMatch(const std::string&, qzutil::TurnbasedMatch*) { recheckRematch(true); }

// Gives a winner the replay button and a loser the rematch button, each created only while there
// is none. force skips the question to the service, since the notice of a finished match is taken
// as the answer.
void MultiplayerEndScene::recheckRematch(bool force) {
  if (!force && !canRematch()) return;
  if (won_) {
    if (!replayButton_) createReplayButton();
  } else if (!rematchButton_) {
    createRematchButton();
  }
  // Before the intro the button is only created; startIntroAnimation starts its animation, with
  // lowestRowY_ measured by then.
  if (!introStarted_) return;
  if (replayButton_) startReplayButtonAnimation();
  if (rematchButton_) startRematchButtonAnimation();
}

void MultiplayerEndScene::enableMenuButton(cocos2d::Node* node) {
  if (auto* button = dynamic_cast<MenuButton*>(node)) button->setIsEnabled(true);
}

// Ways on.

void MultiplayerEndScene::leaveWith(void (MultiplayerEndScene::*target)()) {
  // The first way out wins; a second key or button before the panels open changes nothing.
  if (leaving_) return;
  leaving_ = true;
  // Held until the panels are open: the target replaces this scene from their callback.
  retain();
  backgroundLayer_->startExitAnimation([this, target] {
    (this->*target)();
    // Comes last because the target still reads members such as match_ and startSettings_, and
    // this may be the final reference.
    release();
  });
  exitAnimated();
  playSound("sfx_popup_switch");
}

void MultiplayerEndScene::onMenuButtonClicked(MenuButton*) { leaveWith(&MultiplayerEndScene::goToMainMenu); }
void MultiplayerEndScene::onClickedMPLobby(MenuButton*) { leaveWith(&MultiplayerEndScene::goToLobby); }
void MultiplayerEndScene::onRestartButtonClicked(MenuButton*) { leaveWith(&MultiplayerEndScene::restartGame); }

void MultiplayerEndScene::stopSounds() {
  // Once the result music has given way to music_menu nothing is faded, so the menu music plays on
  // into the next scene. A true answer also means the sound system exists.
  if (resultMusicPlaying()) velmora::SoundSystem::sharedInstance()->fadeOutBackgroundLoop(kMusicFadeSeconds);
}

void MultiplayerEndScene::goToMainMenu() {
  stopSounds();
  if (LoadingSceneMenu* loading = LoadingSceneMenu::createFromeMPEndscene(true, false)) {
    cocos2d::Director::getInstance()->replaceScene(loading);
  }
}

void MultiplayerEndScene::goToLevelselection() {
  stopSounds();
  if (LoadingSceneMenu* loading = LoadingSceneMenu::createFromeMPEndscene(false, false)) {
    cocos2d::Director::getInstance()->replaceScene(loading);
  }
}

void MultiplayerEndScene::goToLobby() {
  stopSounds();
  qzutil::SocialGamingManager* social = qzutil::SocialGamingManager::sharedInstance();
  if (!social->getActivePlayer(kDefaultModule)) {
    social->login(kDefaultModule);
    return;
  }
  if (LoadingSceneGame* lobby = LoadingSceneGame::createWithTBMPLobby()) {
    cocos2d::Director::getInstance()->replaceScene(lobby);
  }
}

void MultiplayerEndScene::restartGame() {
  // The settings' text carries the match id; the loading scene asks the service for a rematch of it.
  if (match_) startSettings_.text = match_->getMatchIdentifier();
  LoadingSceneGame* loading = LoadingSceneGame::create(levelId_, startSettings_, false);
  if (!loading) return;
  cocos2d::Director::getInstance()->replaceScene(cocos2d::TransitionFade::create(kRestartFadeSeconds, loading));
}
