// The way back to the menus: which menu each mode leads to, and one step a frame even with
// nothing to swap.
#include <gtest/gtest.h>

#include <vector>

#include "2d/Sprite.h"
#include "LoadingStage.h"
#include "gamedata/GameMode.h"
#include "scenes/LoadingSceneMenu.h"
#include "scenes/MainMenu.h"
#include "scenes/StandInMenuScene.h"

namespace {

using Menu = StandInMenuScene;

TEST(LoadingSceneMenuTargetTest, EachModeAndEndScreenFlagLeadsToItsMenu) {
  loadingtest::LoadingStage stage;
  struct Case {
    const char* name;
    LoadingSceneMenu* (*make)();
    Menu::Target target;
    std::vector<int> arguments;
  };
  const Case cases[] = {
      {"lobby", [] { return LoadingSceneMenu::create(dunefront::GAME_MODE_LOBBY_MULTIPLAYER, 0, -1, -1); },
       Menu::kMainMenu, {1, 0, 1}},
      {"pass and play", [] { return LoadingSceneMenu::create(dunefront::GAME_MODE_PASS_AND_PLAY, 0, -1, -1); },
       Menu::kLevelSelectionLocalMP, {1}},
      {"single player", [] { return LoadingSceneMenu::create(dunefront::GAME_MODE_SINGLE_PLAYER, 2, 77, 90001); },
       Menu::kLevelSelectionSP, {77, 90001, 2, 1}},
      {"single player, no faction", [] { return LoadingSceneMenu::create(dunefront::GAME_MODE_SINGLE_PLAYER, 0, -1, -1); },
       Menu::kLevelSelectionSP, {-1, -1, 0, 1}},
      {"online, not from its end screen",
       [] { return LoadingSceneMenu::create(dunefront::GAME_MODE_ONLINE_TURN_BASED, 0, -1, -1); }, Menu::kMainMenu,
       {1, 1, 1}},
      {"end screen to the main menu", [] { return LoadingSceneMenu::createFromeMPEndscene(true, false); },
       Menu::kMainMenu, {1, 0, 1}},
      {"end screen to the main menu, flag", [] { return LoadingSceneMenu::createFromeMPEndscene(true, true); },
       Menu::kMainMenu, {1, 1, 1}},
      {"end screen to the online levels", [] { return LoadingSceneMenu::createFromeMPEndscene(false, true); },
       Menu::kLevelSelectionOnlineMP, {1}},
      {"end screen to the online levels, no flag", [] { return LoadingSceneMenu::createFromeMPEndscene(false, false); },
       Menu::kLevelSelectionOnlineMP, {1}},
  };
  for (const Case& c : cases) {
    LoadingSceneMenu* scene = c.make();
    ASSERT_NE(scene, nullptr) << c.name;
    if (c.target == Menu::kMainMenu) {
      // The real menu: its own background always; the second flag skips the intro.
      auto* menu = dynamic_cast<MainMenu*>(scene->createTargetScene());
      ASSERT_NE(menu, nullptr) << c.name;
      EXPECT_NE(menu->getBackground(), nullptr) << c.name;
      ASSERT_NE(menu->getLogo(), nullptr) << c.name;
      EXPECT_EQ(menu->getLogo()->getOpacity() == 255, c.arguments[1] == 1) << c.name;
      continue;
    }
    auto* target = dynamic_cast<Menu*>(scene->createTargetScene());
    ASSERT_NE(target, nullptr) << c.name;
    EXPECT_EQ(target->getTarget(), c.target) << c.name;
    EXPECT_EQ(target->getArguments(), c.arguments) << c.name;
  }
}

// Its lists emptied: each sheet state still takes its own frame.
class EmptyListsScene : public LoadingSceneMenu {
 public:
  static EmptyListsScene* make() {
    auto* scene = new EmptyListsScene();
    scene->initWith(dunefront::GAME_MODE_SINGLE_PLAYER, 0, -1, -1);
    scene->textureList_.clear();
    scene->textureUnloadList_.clear();
    scene->autorelease();
    return scene;
  }
};

TEST(LoadingSceneMenuStatesTest, OneStateAFrameThenAFadeToTheMenu) {
  loadingtest::LoadingStage stage;
  EmptyListsScene* scene = EmptyListsScene::make();
  stage.run(scene);
  std::vector<int> seen;
  for (int frame = 0; frame < 12 && seen.size() < 9; ++frame) {
    seen.push_back(scene->getState());
    if (scene->getState() == LoadingSceneMenu::kStateDone) break;
    stage.stage().step();
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 3, 4, 6, 7, 9, 13}));
  ASSERT_GE(stage.framesUntil([&] { return dynamic_cast<Menu*>(stage.running()) != nullptr; }, 60), 1)
      << "after the half-second fade";
}

}  // namespace
