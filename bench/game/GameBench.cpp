// What a player waits for and feels across the whole game, headless on the shipped resource
// tree: the start-up from the splash to the main menu's first frame with every engine cache
// empty, a level popup's opening and its Play to a match that takes the player's taps, a frame
// of the campaign's level selection as a new player first sees it (with its draw calls). The
// memory of a campaign run is measured by bench_game_memory, in a process of its own.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "MenuRoad.h"
#include "MenuWorld.h"
#include "SceneFrames.h"
#include "UiStage.h"
#include "2d/Scene.h"
#include "2d/SpriteFrameCache.h"
#include "base/Director.h"
#include "platforms/mobile/menulevelselection/levelselection/AbstractLevelSelectorNode.h"
#include "platforms/mobile/menulevelselection/levelselection/CampaignBox.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelButton.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelPopup.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneSP.h"
#include "renderer/TextureCache.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingSceneGame.h"
#include "scenes/MainMenu.h"
#include "scenes/SplashScene.h"
#include "sound/SoundSystem.h"
#include "ui/buttons/MenuButtonSprite.h"

namespace {


// The real scenes on a 480 x 320 headless stage with a fresh data directory.
class GameStage {
 public:
  GameStage() : world_(options()) {}
  // The sound system outlives the stage's engine; left standing, the next stage would find the
  // match's sounds still loaded and start its match without decoding them, as no player does
  // coming from the menus.
  ~GameStage() {
    cocos2d::Director::getInstance()->replaceScene(cocos2d::Scene::create());
    stage().step(2);
    if (velmora::SoundSystem::hasInstance()) velmora::SoundSystem::purgeInstance();
  }
  GameStage(const GameStage&) = delete;
  GameStage& operator=(const GameStage&) = delete;

  dftest::MenuHands hands() { return world_.hands(); }
  void tap(const cocos2d::Node* node) { world_.tap(node); }
  template <class S>
  S* waitFor(int frames) {
    return world_.waitFor<S>(frames);
  }
  // The splash, then the main menu's first frame.
  MainMenu* startUp() {
    SplashScene::setStartRequest(std::nullopt);
    cocos2d::Director::getInstance()->replaceScene(SplashScene::create(nullptr));
    return waitFor<MainMenu>(900);
  }
  // The menu to the campaign's level selection, its first side chosen and its page settled.
  LevelSelectionSceneSP* toCampaign(MainMenu* menu) {
    dftest::MenuHands hands = this->hands();
    if (!dftest::settleMainMenu(hands, menu)) return nullptr;
    LevelSelectionSceneSP* campaign = dftest::enterCampaign(hands, menu);
    if (campaign == nullptr || !dftest::chooseFirstSide(hands, campaign)) return nullptr;
    stage().step(90);
    return campaign;
  }
  dftest::UiStage& stage() { return *world_.stage(); }

 private:
  static dftest::MenuWorld::Options options() {
    dftest::MenuWorld::Options options;
    options.english = true;
    options.offscreenGL = true;
    return options;
  }
  dftest::MenuWorld world_;
};

void emptyEngineCaches() {
  cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrames();
  cocos2d::Director::getInstance()->getTextureCache()->removeAllTextures();
}

void BM_StartUpToMainMenu(benchmark::State& state) {
  GameStage game;
  for (auto _ : state) {
    state.PauseTiming();
    cocos2d::Director::getInstance()->replaceScene(cocos2d::Scene::create());
    game.stage().step(2);
    emptyEngineCaches();
    state.ResumeTiming();
    if (game.startUp() == nullptr) {
      state.SkipWithError("the main menu never came");
      return;
    }
  }
}

// The first level's button, then Play once its popup has faded in, as a player taps it when it
// stands there in full. False when no popup opened.
bool tapPlayInFirstLevelPopup(GameStage& game, LevelSelectionSceneSP* campaign) {
  auto* page = campaign->getLevelSelectorNode() != nullptr
                   ? dynamic_cast<CampaignBox*>(campaign->getLevelSelectorNode()->getCurrentCampaignBox())
                   : nullptr;
  if (page == nullptr || page->getLevelButtons().empty()) return false;
  game.tap(page->getLevelButtons().front());
  const bool shown = game.stage().driver().runUntil(
      [page] {
        const LevelPopup* popup = page->getLevelPopup();
        return page->isPopupOpen() && popup->getPlayButton() != nullptr && popup->getOpacity() == 255;
      },
      120);
  if (!shown) return false;
  game.tap(page->getLevelPopup()->getPlayButton());
  return true;
}

// From the level button's tap, through the popup's opening and Play, to a match that takes the
// player's taps: the loading scene, its play button tapped as soon as it takes taps, the match.
void BM_LevelPopupToPlayableMatch(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<GameStage>();
    MainMenu* menu = game->startUp();
    LevelSelectionSceneSP* campaign = menu != nullptr ? game->toCampaign(menu) : nullptr;
    if (campaign == nullptr) {
      state.SkipWithError("the campaign's level selection never came");
      return;
    }
    GameScene* match = nullptr;
    {
      benchsupport::FrameReadBackOff shownOnly;
      state.ResumeTiming();
      if (!tapPlayInFirstLevelPopup(*game, campaign)) {
        state.SkipWithError("the first level's popup never opened");
        return;
      }
      auto* loading = game->waitFor<LoadingSceneGame>(600);
      const bool ready =
          loading != nullptr && game->stage().driver().runUntil(
                                    [loading] {
                                      return loading->getState() == LoadingSceneGame::kStateWaitForPlay &&
                                             loading->isButtonActive() && loading->getMainButton() != nullptr;
                                    },
                                    1200);
      // Tapped again and again while the button fades in, as an impatient player taps it.
      for (int tries = 0; ready && match == nullptr && tries < 60; ++tries) {
        game->tap(loading->getMainButton());
        match = game->waitFor<GameScene>(10);
      }
      state.PauseTiming();
    }
    if (match == nullptr) {
      state.SkipWithError("no match came from the popup's Play");
      return;
    }
    game.reset();
    state.ResumeTiming();
  }
}

// The shipped campaign's selection at rest, reached through the menu as a player reaches it.
void BM_CampaignLevelSelectionFrame(benchmark::State& state) {
  GameStage game;
  MainMenu* menu = game.startUp();
  if (menu == nullptr || game.toCampaign(menu) == nullptr) {
    state.SkipWithError("the campaign's level selection never came");
    return;
  }
  game.stage().step(120);
  benchsupport::measureSceneFrames(state, [&] { game.stage().step(1); });
}

}  // namespace

BENCHMARK(BM_StartUpToMainMenu)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LevelPopupToPlayableMatch)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CampaignLevelSelectionFrame)->Unit(benchmark::kMicrosecond);
