#include "ui/popups/PausePopup.h"

#include "2d/Label.h"
#include "2d/Transition.h"
#include "base/Director.h"
#include "cocos2dextensions/CustomLabel.h"
#include "gamedata/GameMode.h"
#include "gamedata/LevelData.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "qzutil/Language.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingSceneMenu.h"
#include "ui/buttons/MenuButton.h"
#include "util/LanguageConfig.h"

namespace {

constexpr float kTitleSize = 20.0f;

void send(GameEvent event, int first, int second) {
  GameEventDispatcher::sharedInstance()->sendMessage(Message(event, first, second));
}

GameScene* runningGameScene() {
  return dynamic_cast<GameScene*>(cocos2d::Director::getInstance()->getRunningScene());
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

bool PausePopup::initPausePopup(bool) {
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
  if (!initPopup(page, POPUP_SIZE_LARGE)) return false;
  addButtonRight([this](MenuButton* button) { onCancelClicked(button); }, "IconCancel");
  addButtonLeft([this](MenuButton* button) { onExitConfirm(button); }, "IconMenu");
  updateButtons();
  return true;
}

void PausePopup::onExitConfirm(MenuButton* button) {
  if (button != nullptr) button->setIsEnabled(false);
  send(EVENT_POPUP_DISMISSED, 0, 0);
  dismiss();
  send(EVENT_GAME_EXIT, 1, 0);
  handleExitConfirm();
}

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
  } else if (mode != dunefront::GAME_MODE_PASS_AND_PLAY) {
    return;
  }
  cocos2d::Director::getInstance()->replaceScene(
      cocos2d::TransitionFade::create(0.5f, LoadingSceneMenu::create(mode, faction, campaign, -1)));
}
