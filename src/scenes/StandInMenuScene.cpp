#include "scenes/StandInMenuScene.h"

#include <functional>
#include <string>

#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/Transition.h"
#include "base/Director.h"
#include "cocos2dextensions/CustomLabel.h"
#include "gamedata/GameMode.h"
#include "gamedata/LevelData.h"
#include "gamedata/Utility.h"
#include "qzutil/Language.h"
#include "scenes/LoadingSceneGame.h"
#include "scenes/MainMenu.h"
#include "scenes/StartSettings.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "util/LanguageConfig.h"

using dunefront::GAME_MODE_LOBBY_MULTIPLAYER;
using dunefront::GAME_MODE_ONLINE_TURN_BASED;
using dunefront::GAME_MODE_PASS_AND_PLAY;
using dunefront::GAME_MODE_SINGLE_PLAYER;

namespace {

constexpr float kMatchFade = 0.5f;
constexpr float kRowHeight = 44.0f;
const char* const kNeutralSuffix = "N";

void startScene(cocos2d::Scene* scene) {
  if (scene == nullptr) return;
  cocos2d::Director::getInstance()->replaceScene(cocos2d::TransitionFade::create(kMatchFade, scene));
}

}  // namespace

bool StandInMenuScene::initAs(Target target, std::vector<int> arguments) {
  target_ = target;
  arguments_ = std::move(arguments);
  return initMenu();
}

StandInMenuScene* StandInMenuScene::createMainMenu(bool first, bool second, bool third) {
  return MainMenu::create(first, second, third);
}

int StandInMenuScene::firstFaction(int levelId) {
  const dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(levelId);
  if (level == nullptr) return -1;
  for (const dunefront::LevelDataPlayer& entry : level->getPlayerData()) {
    if (dunefront::Utility::getFactionSuffix(entry.factionId) != kNeutralSuffix) return entry.factionId;
  }
  return -1;
}

bool StandInMenuScene::hasSavegame(int levelId) { return dunefront::Utility::isAnySavegameAvailable(levelId); }

bool StandInMenuScene::initMenu() {
  if (!cocos2d::Scene::init()) return false;
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  addChild(cocos2d::LayerColor::create(cocos2d::Color4B(214, 168, 96, 255), win.width, win.height), -1);
  float y = win.height - kRowHeight;
  for (const std::unique_ptr<dunefront::LevelData>& level : dunefront::LevelData::levelData) {
    const int id = level->getId();
    const int faction = firstFaction(id);
    if (faction < 0) continue;
    const std::string title = level->nameMacro.empty() ? level->name : qzutil::Language::getString(level->nameMacro);
    levelButtons_.push_back(addLevelButton(title, win.width * 0.3f, y, [id, faction] {
      StartSettings settings;
      settings.mode = GAME_MODE_SINGLE_PLAYER;
      settings.faction = faction;
      startScene(LoadingSceneGame::create(id, settings, false));
    }));
    if (hasSavegame(id)) {
      levelButtons_.push_back(
          addLevelButton(qzutil::Language::getString("T_GAME_ONLINE_CONTINUE"), win.width * 0.3f, y - kRowHeight,
                         [id] { startScene(LoadingSceneGame::createWithSavegame(id, 0, GAME_MODE_SINGLE_PLAYER, false)); }));
      y -= kRowHeight;
    }
    y -= kRowHeight;
  }
  return true;
}

MenuButton* StandInMenuScene::addLevelButton(const std::string& text, float x, float y, std::function<void()> onClick) {
  auto* button = MenuButtonSprite::createWithFrame<MenuButtonSprite>(
      "ButtonLSPlay", "ButtonLSPlayPressed", "ButtonLSPlaySelect",
      [onClick = std::move(onClick)](MenuButton*) { onClick(); });
  button->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  button->setPosition(cocos2d::Vec2(x, y));
  addChild(button);
  cocos2d::Label* label = CustomLabel::createCustomLabel(
      text, LanguageConfig::getFontName(FONT_TYPE_BOLD), LanguageConfig::getFontSize(FONT_SIZE_3), cocos2d::Size::ZERO,
      cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::CENTER);
  if (label == nullptr) return button;
  label->setColor(cocos2d::Color3B::BLACK);
  label->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
  label->setPosition(cocos2d::Vec2(x + button->getContentSize().width, y));
  addChild(label);
  return button;
}
