#include "scenes/MainMenu.h"

#include "base/Director.h"
#include "gamedata/GameMode.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneLocalMP.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneOnlineMP.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneSP.h"
#include "qzutil/Language.h"
#include "ui/MenuBackground.h"

namespace {

constexpr int kBackgroundZ = -100;
constexpr float kModeRowHeight = 44.0f;

}  // namespace

MainMenu* MainMenu::create(bool first, bool second, bool third) {
  auto* menu = new MainMenu();
  if (!menu->initAs(kMainMenu, {first, second, third})) {
    delete menu;
    return nullptr;
  }
  menu->addModeButtons();
  menu->autorelease();
  return menu;
}

void MainMenu::setBackground(MenuBackground* background) {
  if (background == nullptr) return;
  background->retain();
  background->removeFromParentAndCleanup(false);
  addChild(background, kBackgroundZ);
  background->release();
  background_ = background;
}

void MainMenu::addModeButtons() {
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  const struct {
    const char* key;
    int mode;
  } modes[] = {{"T_GAMEMODE_CAMPAIGN", dunefront::GAME_MODE_SINGLE_PLAYER},
               {"T_GAMEMODE_PASS_AND_PLAY", dunefront::GAME_MODE_PASS_AND_PLAY},
               {"T_GAMEMODE_ONLINE", dunefront::GAME_MODE_ONLINE_TURN_BASED}};
  float y = win.height - kModeRowHeight;
  for (const auto& entry : modes) {
    const int mode = entry.mode;
    modeButtons_.push_back(
        addLevelButton(qzutil::Language::getString(entry.key), win.width * 0.7f, y, [this, mode] { openMode(mode); }));
    y -= kModeRowHeight;
  }
}

void MainMenu::openMode(int mode) {
  AbstractLevelSelectionScene* next = nullptr;
  if (mode == dunefront::GAME_MODE_SINGLE_PLAYER) next = LevelSelectionSceneSP::create(-1, -1, SELECTED_FACTION_NONE, false);
  if (mode == dunefront::GAME_MODE_PASS_AND_PLAY) next = LevelSelectionSceneLocalMP::create(false);
  if (mode == dunefront::GAME_MODE_ONLINE_TURN_BASED) next = LevelSelectionSceneOnlineMP::create(false);
  if (next == nullptr) return;
  next->setBackground(background_, false);
  cocos2d::Director::getInstance()->replaceScene(next);
}
