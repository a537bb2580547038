// The way back to the menus: which menu each mode leads to, and one step a frame even with
// nothing to swap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Sprite.h"
#include "LoadingStage.h"
#include "LogCapture.h"
#include "gamedata/GameMode.h"
#include "scenes/LoadingSceneMenu.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneLocalMP.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneOnlineMP.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneSP.h"
#include "scenes/MainMenu.h"

namespace {


// What a player would tell apart: which menu it is and what it opens on.
std::string describe(cocos2d::Scene* scene) {
  // Full opacity, 255, is what counts as a skipped intro. A logo still fading in gives the plain
  // "main menu", so the two ways into that menu read differently in the table below.
  if (auto* menu = dynamic_cast<MainMenu*>(scene)) {
    std::string text = "main menu";
    if (menu->getLogo() != nullptr && menu->getLogo()->getOpacity() == 255) text += " intro skipped";
    return text + (menu->getBackground() != nullptr ? " own background" : "");
  }
  if (auto* sp = dynamic_cast<LevelSelectionSceneSP*>(scene)) {
    return "single player side " + std::to_string(sp->getSelectedFaction()) + " campaign " +
           std::to_string(sp->getPendingCampaignId()) + (sp->getSharedBackground() != nullptr ? " own background" : "");
  }
  if (auto* local = dynamic_cast<LevelSelectionSceneLocalMP*>(scene)) {
    return std::string("pass and play") + (local->getSharedBackground() != nullptr ? " own background" : "");
  }
  if (auto* online = dynamic_cast<LevelSelectionSceneOnlineMP*>(scene)) {
    return std::string("online") + (online->getSharedBackground() != nullptr ? " own background" : "");
  }
  // A null scene fails each cast above and ends here as "none", so a menu that was not made shows
  // up as a wrong text, not as a crash.
  return scene != nullptr ? "another scene" : "none";
}

TEST(LoadingSceneMenuTargetTest, EachModeAndEndScreenFlagLeadsToItsMenu) {
  // The stage comes first: the scenes made below need its sheets and level data.
  loadingtest::LoadingStage stage;
  struct Case {
    const char* name;
    LoadingSceneMenu* (*make)();
    const char* target;
  };
  // The first flag of createFromeMPEndscene picks the main menu or the online levels. The second
  // only decides whether the main menu's intro is skipped, so both online rows expect the same
  // text. Online mode through plain create leads to the main menu instead.
  const Case cases[] = {
      {"lobby", [] { return LoadingSceneMenu::create(dunefront::GAME_MODE_LOBBY_MULTIPLAYER, 0, -1, -1); },
       "main menu own background"},
      {"pass and play", [] { return LoadingSceneMenu::create(dunefront::GAME_MODE_PASS_AND_PLAY, 0, -1, -1); },
       "pass and play own background"},
      {"single player", [] { return LoadingSceneMenu::create(dunefront::GAME_MODE_SINGLE_PLAYER, 2, 77, 90001); },
       "single player side 2 campaign 77 own background"},
      {"single player, no faction", [] { return LoadingSceneMenu::create(dunefront::GAME_MODE_SINGLE_PLAYER, 0, -1, -1); },
       "single player side 0 campaign -1 own background"},
      {"online, not from its end screen",
       [] { return LoadingSceneMenu::create(dunefront::GAME_MODE_ONLINE_TURN_BASED, 0, -1, -1); }, "main menu intro skipped own background"},
      {"end screen to the main menu", [] { return LoadingSceneMenu::createFromeMPEndscene(true, false); },
       "main menu own background"},
      {"end screen to the main menu, flag", [] { return LoadingSceneMenu::createFromeMPEndscene(true, true); },
       "main menu intro skipped own background"},
      {"end screen to the online levels", [] { return LoadingSceneMenu::createFromeMPEndscene(false, true); },
       "online own background"},
      {"end screen to the online levels, no flag", [] { return LoadingSceneMenu::createFromeMPEndscene(false, false); },
       "online own background"},
  };
  for (const Case& c : cases) {
    LoadingSceneMenu* scene = c.make();
    ASSERT_NE(scene, nullptr) << c.name;
    // The target is asked for directly and no frame is stepped, so neither the loading states nor
    // the fade play a part here.
    EXPECT_EQ(describe(scene->createTargetScene()), c.target) << c.name;
  }
}

// Its lists emptied: each sheet state still takes its own frame.
class EmptyListsScene : public LoadingSceneMenu {
 public:
  static EmptyListsScene* make() {
    auto* scene = new EmptyListsScene();
    scene->initWith(dunefront::GAME_MODE_SINGLE_PLAYER, 0, -1, -1);
    // Cleared after initWith, so that nothing it put into the lists is left when the first state
    // runs.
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
  // The state is read before each step, so kStateDone is recorded before the loop ends. Eight
  // entries are expected and nine allowed: a state that lasts two frames gives a repeated number
  // and fails the comparison.
  for (int frame = 0; frame < 12 && seen.size() < 9; ++frame) {
    seen.push_back(scene->getState());
    if (scene->getState() == LoadingSceneMenu::kStateDone) break;
    stage.stage().step();
  }
  // It starts at 0 although run has already stepped a frame: the frame that brings the scene in
  // must not use up a state.
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 3, 4, 6, 7, 9, 13}));
  // While the fade runs, the transition is the running scene, so the cast succeeds only after it.
  // A result of 0 would mean a menu without any fade, -1 that none came within 60 frames.
  ASSERT_GE(stage.framesUntil([&] { return dynamic_cast<LevelSelectionSceneSP*>(stage.running()) != nullptr; }, 60), 1)
      << "after the half-second fade";
}

// A menu that cannot be made: the loading picture does not stay for good.
class NoMenuScene : public LoadingSceneMenu {
 public:
  static NoMenuScene* make() {
    auto* scene = new NoMenuScene();
    // The sheet lists stay as initWith leaves them, unlike in EmptyListsScene, so the test below
    // allows more frames.
    scene->initWith(dunefront::GAME_MODE_PASS_AND_PLAY, 0, -1, -1);
    scene->autorelease();
    return scene;
  }
  cocos2d::Scene* createTargetScene() const override { return nullptr; }
};

TEST(LoadingSceneMenuStatesTest, AMenuThatCannotBeMadeLogsAndLeadsToTheMainMenu) {
  loadingtest::LoadingStage stage;
  dftest::LogCapture log;
  NoMenuScene* scene = NoMenuScene::make();
  stage.run(scene);
  ASSERT_GE(stage.framesUntil([&] { return dynamic_cast<MainMenu*>(stage.running()) != nullptr; }, 300), 1)
      << "the player was left on the loading picture";
  // The 2 is the value of GAME_MODE_PASS_AND_PLAY given to initWith in make; another mode there
  // changes this text.
  EXPECT_TRUE(log.contains("Error: LoadingSceneMenu: the menu of game mode 2 cannot be made"));
}

}  // namespace
