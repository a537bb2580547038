/*
 * Runs the pause menu as a set of pages over one plate: each page replaces the content node, adds
 * its own buttons and calls updateButtons(). mainContentNode_ remembers the main page, and
 * onExitCancel() compares it with the current content to choose between closing and going back.
 * Exit and surrender both pass through closePlate(), which sets leaving_; from then on the page
 * and confirm handlers return at once. After that, exit sends its event and asks for the scene
 * change, while surrender announces the loss and changes no scene itself.
 */
#include "ui/popups/PausePopup.h"

#include "2d/Label.h"
#include "2d/Transition.h"
#include "BackgroundMap/HexMap.h"
#include "actions/ActionEase.h"
#include "actions/CallFunc.h"
#include "actions/Sequence.h"
#include "actions/TransformActions.h"
#include "base/Director.h"
#include "cocos2dextensions/CustomLabel.h"
#include "core/Context.h"
#include "gamedata/GameMode.h"
#include "gamedata/LevelData.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/PlayerMessage.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/TurnHandler.h"
#include "qzutil/Language.h"
#include "qzutil/TurnbasedMatch.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingSceneMenu.h"
#include "scripts/MissionManager.h"
#include "sound/SoundSystem.h"
#include "ui/MissionLog.h"
#include "ui/buttons/MenuButton.h"
#include "ui/popups/nodes/BasicSettingsNode.h"
#include "util/LanguageConfig.h"

namespace {

constexpr float kTitleSize = 20.0f;
constexpr float kCloseSeconds = 0.3f;
constexpr float kExitFadeSeconds = 0.5f;
// The confirmation questions wrap inside the plate.
const cocos2d::Size kConfirmationDimensions(220.0f, 0.0f);

void send(GameEvent event, int first, int second) {
  GameEventDispatcher::sharedInstance()->sendMessage(Message(event, first, second));
}

// Null whenever the running scene is something else, such as a transition, so callers test the
// result.
GameScene* runningGameScene() {
  return dynamic_cast<GameScene*>(cocos2d::Director::getInstance()->getRunningScene());
}

Player* activePlayer() {
  return dynamic_cast<Player*>(dunefront::Utility::getApplicationContext()->get("active.player"));
}

cocos2d::Node* titlePage() {
  cocos2d::Node* page = cocos2d::Node::create();
  cocos2d::Label* title = CustomLabel::createCustomLabel(
      qzutil::Language::getString("T_GAME_PAUSE_MENU"), LanguageConfig::getFontName(FONT_TYPE_BOLD), kTitleSize,
      cocos2d::Size::ZERO, cocos2d::TextHAlignment::CENTER, cocos2d::TextVAlignment::CENTER);
  if (title != nullptr) {
    page->setContentSize(title->getContentSize());
    title->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    title->setPosition(page->getContentSize().width / 2, page->getContentSize().height / 2);
    page->addChild(title);
  }
  return page;
}

}  // namespace

PausePopup* PausePopup::create(bool showTitleWithoutMissions) {
  auto* popup = new PausePopup();
  if (!popup->initPausePopup(showTitleWithoutMissions)) {
    delete popup;
    return nullptr;
  }
  popup->autorelease();
  return popup;
}

bool PausePopup::initPausePopup(bool showTitleWithoutMissions) {
  if (!initPopup(nullptr, POPUP_SIZE_LARGE)) return false;
  GameScene* scene = runningGameScene();
  surrenderAllowed_ = scene != nullptr && !scene->isTutorial() &&
                      scene->getGameMode() != dunefront::GAME_MODE_PASS_AND_PLAY &&
                      scene->getGameMode() != dunefront::GAME_MODE_LOBBY_MULTIPLAYER;
  showTitleWithoutMissions_ = showTitleWithoutMissions;
  // Builds the first page, which reads surrenderAllowed_ and showTitleWithoutMissions_, so both
  // have to be set before this call.
  onMainNodeClicked(nullptr);
  setBackKeyBehaviour([this](MenuButton* button) { onExitCancel(button); }, this);
  return true;
}

void PausePopup::onMainNodeClicked(MenuButton*) {
  if (leaving_) return;
  cocos2d::Node* page = nullptr;
  // The mission log is skipped only when the flag is set and no mission has started; a log that
  // cannot be created falls back to the title as well.
  if (!showTitleWithoutMissions_ || MissionManager::sharedInstance()->getCountStartedMissions() > 0) {
    page = MissionLog::create(getPlateScale(), activePlayer());
  }
  if (page == nullptr) page = titlePage();
  // Forgets the options page before it is replaced, so getSettingsNode() does not hand out a node
  // that is no longer shown.
  if (settingsNode_ != nullptr && settingsNode_ == getCurrentContentNode()) settingsNode_ = nullptr;
  replaceContentNode(page);
  mainContentNode_ = page;
  addButtonRight([this](MenuButton* button) { onCancelClicked(button); }, "IconCancel");
  addButtonLeft([this](MenuButton* button) { onMenuClicked(button); }, "IconMenu");
  addButtonLeft([this](MenuButton* button) { onOptionsClicked(button); }, "IconSettings");
  if (surrenderAllowed_) addButtonLeft([this](MenuButton* button) { onSurrenderClicked(button); }, "IconSurrender");
  updateButtons();
}

// Shared body of both questions. Cancel leads to onExitCancel(), which finds content other than
// the main page and returns there. The member pointer is captured by value because the press comes
// after this call has returned.
void PausePopup::setConfirmation(const std::string& key, const cocos2d::Size& dimensions,
                                 void (PausePopup::*confirm)(MenuButton*)) {
  cocos2d::Label* text = CustomLabel::createCustomLabel(
      qzutil::Language::getString(key), LanguageConfig::getFontName(FONT_TYPE_BOLD),
      static_cast<float>(labelFontSize_), dimensions, cocos2d::TextHAlignment::CENTER, cocos2d::TextVAlignment::TOP);
  if (text != nullptr) text->setColor(TEXT_COLOR_DEFAULT);
  replaceContentNode(text);
  addButtonRight([this](MenuButton* button) { onExitCancel(button); }, "IconCancel");
  addButtonLeft([this, confirm](MenuButton* button) { (this->*confirm)(button); }, "IconConfirm");
  updateButtons();
}

void PausePopup::onMenuClicked(MenuButton* button) {
  if (leaving_) return;
  if (button != nullptr) button->setIsEnabled(false);
  // No dimensions set would draw the question on one line, past the plate's edges.
  const cocos2d::Size dimensions = labelDimensions_.width > 0.0f ? labelDimensions_ : kConfirmationDimensions;
  setConfirmation("T_CONFIRM_EXIT", dimensions, &PausePopup::onExitConfirm);
}

void PausePopup::onOptionsClicked(MenuButton* button) {
  if (leaving_) return;
  if (button != nullptr) button->setIsEnabled(false);
  settingsNode_ = BasicSettingsNode::create(true);
  replaceContentNode(settingsNode_);
  addButtonRight([this](MenuButton* b) { onExitCancel(b); }, "IconCancel");
  updateButtons();
}

void PausePopup::onSurrenderClicked(MenuButton* button) {
  if (leaving_) return;
  if (button != nullptr) button->setIsEnabled(false);
  GameScene* scene = runningGameScene();
  const bool online = scene != nullptr && scene->getGameMode() == dunefront::GAME_MODE_ONLINE_TURN_BASED;
  setConfirmation(online ? "T_MULTIPLAYER_FORFEIT_WARNING" : "T_CONFIRM_SURRENDER", kConfirmationDimensions,
                  &PausePopup::onSurrenderConfirm);
}

void PausePopup::onExitCancel(MenuButton*) {
  if (isDismissing() || leaving_) return;
  if (getCurrentContentNode() == mainContentNode_) {
    dismiss();
  } else {
    onMainNodeClicked(nullptr);
  }
}

void PausePopup::closePlate() {
  leaving_ = true;
  send(EVENT_POPUP_DISMISSED, 0, 0);
  cocos2d::Node* plate = getPlateNode();
  if (plate == nullptr) {
    dismiss();
    return;
  }
  plate->runAction(cocos2d::Sequence::create(
      cocos2d::EaseSineInOut::create(cocos2d::ScaleTo::create(kCloseSeconds, 0.0f)),
      cocos2d::CallFunc::create([this] { dismiss(); }), nullptr));
}

void PausePopup::onExitConfirm(MenuButton* button) {
  if (isDismissing() || leaving_) return;
  if (button != nullptr) button->setIsEnabled(false);
  // The scene change below may drop the last other reference.
  retain();
  closePlate();
  send(EVENT_GAME_EXIT, 1, 0);
  handleExitConfirm();
  release();
}

void PausePopup::onSurrenderConfirm(MenuButton* button) {
  if (isDismissing() || leaving_) return;
  GameScene* scene = runningGameScene();
  // An online match without a profile player is left through the exit path instead. The test
  // stands before closePlate() because onExitConfirm() does nothing once leaving_ is set.
  if (scene != nullptr && scene->getGameMode() == dunefront::GAME_MODE_ONLINE_TURN_BASED &&
      scene->getProfilePlayer() == nullptr) {
    onExitConfirm(button);
    return;
  }
  if (button != nullptr) button->setIsEnabled(false);
  retain();
  closePlate();
  velmora::SoundSystem::sharedInstance()->playMusicBeforeMusicLoop("music_game_lost", "music_menu", 0.0f);
  // Taken from the current map's context, not from the application context that activePlayer()
  // reads. Without a map or a matching entry the player stays null and both messages still go out.
  Player* player = nullptr;
  if (HexMap::currentMap != nullptr && HexMap::currentMap->getContext() != nullptr) {
    player = dynamic_cast<Player*>(HexMap::currentMap->getContext()->get("active.player"));
  }
  GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_SURRENDER, 0, 0, player));
  send(EVENT_GAME_OVER, 0, 0);
  release();
}

// A tutorial level gives 1 even without player data, because that test comes first. Otherwise the
// first player's suffix decides: "L" gives 2 and "X" gives 3, while an unknown level, an empty
// player list or another suffix gives 0.
int PausePopup::factionSelectionFor(int levelId) {
  const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(levelId);
  if (level == nullptr) return 0;
  if (level->isTutorial()) return 1;
  if (level->getPlayerData().empty()) return 0;
  const std::string suffix = dunefront::Utility::getFactionSuffix(level->getPlayerData().front().factionId);
  if (suffix == "L") return 2;
  if (suffix == "X") return 3;
  return 0;
}

void PausePopup::handleExitConfirm() {
  GameScene* scene = runningGameScene();
  if (scene == nullptr) return;
  const int mode = scene->getGameMode();
  int faction = 0;
  int campaign = 0;
  if (mode == dunefront::GAME_MODE_SINGLE_PLAYER) {
    faction = factionSelectionFor(scene->getLevelId());
    const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(scene->getLevelId());
    campaign = level != nullptr ? level->getCampaignId() : 0;
  } else if (mode == dunefront::GAME_MODE_ONLINE_TURN_BASED) {
    qzutil::TurnbasedMatch* match = scene->getTBMPMatchData();
    // Stats and turn data are handled before the scene is replaced, because both are reached
    // through it. A completed match skips both, and a missing turn handler or match record skips
    // only the turn data.
    if (!scene->isCompletedTBMPMatch()) {
      scene->savePlayerStats();
      if (scene->getTurnHandler() != nullptr && match != nullptr) {
        scene->getTurnHandler()->sendTurnData(false, match->getActiveParticipantID());
      }
    }
  } else if (mode != dunefront::GAME_MODE_PASS_AND_PLAY) {
    // Lobby multiplayer, for example, ends here: the plate is closing but the battle scene stays.
    return;
  }
  // Faction and campaign stay 0 outside single player; a single-player tutorial level, for
  // example, passes 1 and its campaign id.
  LoadingSceneMenu* menu = LoadingSceneMenu::create(mode, faction, campaign, -1);
  if (menu == nullptr) return;
  cocos2d::Director::getInstance()->replaceScene(cocos2d::TransitionFade::create(kExitFadeSeconds, menu));
}
