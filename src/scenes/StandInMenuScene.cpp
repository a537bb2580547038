/*
 * Builds a plain menu of level buttons and starts matches from them. The create functions turn
 * their parameters into a list of ints and go through make, which allocates the scene, and initAs,
 * which stores target and arguments before initMenu fills the scene. initMenu walks the level data
 * from the top of the window down, and a click builds a LoadingSceneGame and hands it to
 * startScene, which fades over to it.
 */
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

// A scene that could not be created arrives here as null and leaves the menu on screen.
void startScene(cocos2d::Scene* scene) {
  if (scene == nullptr) return;
  cocos2d::Director::getInstance()->replaceScene(cocos2d::TransitionFade::create(kMatchFade, scene));
}

}  // namespace

StandInMenuScene* StandInMenuScene::make(Target target, std::vector<int> arguments) {
  auto* scene = new StandInMenuScene();
  if (!scene->initAs(target, std::move(arguments))) {
    // The scene is not autoreleased yet, so a failed one is deleted directly; after autorelease
    // the pool owns that reference.
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

bool StandInMenuScene::initAs(Target target, std::vector<int> arguments) {
  target_ = target;
  arguments_ = std::move(arguments);
  return initMenu();
}

StandInMenuScene* StandInMenuScene::createMainMenu(bool first, bool second, bool third) {
  // The bools are stored as 0 or 1: createMainMenu(true, false, true) gives the arguments 1, 0, 1.
  return make(kMainMenu, {first, second, third});
}

StandInMenuScene* StandInMenuScene::createLevelSelectionSP(int campaignId, int selectedLevel, int selectedFaction,
                                                           bool flag) {
  return make(kLevelSelectionSP, {campaignId, selectedLevel, selectedFaction, flag});
}

StandInMenuScene* StandInMenuScene::createLevelSelectionLocalMP(bool flag) { return make(kLevelSelectionLocalMP, {flag}); }

StandInMenuScene* StandInMenuScene::createLevelSelectionOnlineMP(bool flag) {
  return make(kLevelSelectionOnlineMP, {flag});
}

// initMenu takes the -1 of an unknown or all-neutral level as the sign to leave that level out.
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
  // Depth -1 keeps the backdrop behind the buttons and labels, which are added at the default
  // depth 0.
  addChild(cocos2d::LayerColor::create(cocos2d::Color4B(214, 168, 96, 255), win.width, win.height), -1);
  float y = win.height - kRowHeight;
  for (const std::unique_ptr<dunefront::LevelData>& level : dunefront::LevelData::levelData) {
    const int id = level->getId();
    const int faction = firstFaction(id);
    if (faction < 0) continue;
    const std::string title = level->nameMacro.empty() ? level->name : qzutil::Language::getString(level->nameMacro);
    // The callback copies id and faction because it runs after this loop's variables are gone.
    addLevelButton(title, y, [id, faction] {
      StartSettings settings;
      settings.mode = GAME_MODE_SINGLE_PLAYER;
      settings.faction = faction;
      startScene(LoadingSceneGame::create(id, settings, false));
    });
    if (hasSavegame(id)) {
      addLevelButton(qzutil::Language::getString("T_GAME_ONLINE_CONTINUE"), y - kRowHeight,
                     [id] { startScene(LoadingSceneGame::createWithSavegame(id, 0, GAME_MODE_SINGLE_PLAYER, false)); });
      // The continue button takes a row of its own: with the first start button at height - 44,
      // continue sits at height - 88 and the next level starts at height - 132.
      y -= kRowHeight;
    }
    y -= kRowHeight;
  }
  return true;
}

void StandInMenuScene::addLevelButton(const std::string& text, float y, std::function<void()> onClick) {
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  auto* button = MenuButtonSprite::createWithFrame<MenuButtonSprite>(
      "ButtonLSPlay", "ButtonLSPlayPressed", "ButtonLSPlaySelect",
      [onClick = std::move(onClick)](MenuButton*) { onClick(); });
  button->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
  button->setPosition(cocos2d::Vec2(win.width * 0.3f, y));
  addChild(button);
  levelButtons_.push_back(button);
  cocos2d::Label* label = CustomLabel::createCustomLabel(
      text, LanguageConfig::getFontName(FONT_TYPE_BOLD), LanguageConfig::getFontSize(FONT_SIZE_3), cocos2d::Size::ZERO,
      cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::CENTER);
  if (label == nullptr) return;
  label->setColor(cocos2d::Color3B::BLACK);
  label->setAnchorPoint(cocos2d::Vec2(0.0f, 0.5f));
  // The button is centred on 30% of the width, so adding its full width leaves a gap of half a
  // button: centre 300 and width 100 end the button at 350 and start the label at 400.
  label->setPosition(cocos2d::Vec2(win.width * 0.3f + button->getContentSize().width, y));
  addChild(label);
}
