// One frame of the online result screen of a won match while its prize pops: fifty sparks
// burst from the pot and the prize flies to the balance. The figure is update plus draw
// submission per frame, and the draw calls that frame submits.
#include <benchmark/benchmark.h>

#include <string>

#include "WritableDir.h"
#include "TestPlayer.h"
#include "UiStage.h"
#include "2d/Sprite.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/CCPlayerList.h"
#include "qzutil/Language.h"
#include "qzutil/LanguageParserOSXStrings.h"
#include "renderer/Renderer.h"
#include "scenes/MultiplayerEndScene.h"

namespace {

// The first frame of the burst comes 1.328 s into the intro; the measured frames follow it.
constexpr float kBurstSeconds = 1.35f;
constexpr int kFramesPerScreen = 30;
constexpr float kFrame = 1.0f / 60;

// The screen up to the burst; past the scene change the clock runs without drawing, which the
// figure does not need.
MultiplayerEndScene* showBurst(dftest::UiStage& stage, Player* local) {
  MultiplayerEndScene* scene = MultiplayerEndScene::create(nullptr, nullptr, true, local, 1, StartSettings(), 99.5f,
                                                           false);
  cocos2d::Director::getInstance()->replaceScene(scene);
  stage.step(2);
  cocos2d::Scheduler* scheduler = cocos2d::Director::getInstance()->getScheduler();
  for (int i = 0; i < 120 && !scene->isIntroStarted(); ++i) scheduler->update(kFrame);
  for (int i = 0; i < static_cast<int>(kBurstSeconds / kFrame); ++i) scheduler->update(kFrame);
  return scene;
}

void BM_EndSceneIntro(benchmark::State& state) {
  // With GL the sheets have their textures, so every sprite is submitted; the dry run builds and
  // counts the batches without drawing them.
  dftest::UiStage stage(960, 640, true);
  const dftest::WritableDir scratch;
  for (const char* sheet : {"gfx/hud_Global", "gfx/hud_Menu", "gfx/LoadingScreen"}) stage.loadSheet(sheet);
  qzutil::LanguageParserOSXStrings parser;
  qzutil::Language::setup(&parser, "l10n", qzutil::Locale::ENGLISH);
  stage.scene()->retain();
  CCPlayerList* players = CCPlayerList::create();
  players->retain();
  players->addPlayer(battlefield::TestPlayer::create(1, 0));
  players->addPlayer(battlefield::TestPlayer::create(2, 1));
  Context* context = dunefront::Utility::getApplicationContext();
  context->set(Context::CONTEXT_KEY_PLAYER_LIST, players);

  cocos2d::Renderer* renderer = cocos2d::Director::getInstance()->getRenderer();
  renderer->setDryRun(true);
  MultiplayerEndScene* scene = showBurst(stage, players->getPlayer(0));
  uint64_t drawCalls = 0;
  long long frames = 0;
  int onScreen = 0;
  cocos2d::Director* director = cocos2d::Director::getInstance();
  for (auto _ : state) {
    // A frame's update and its draw submission, without the window's clear and present.
    renderer->resetStats();
    director->getScheduler()->update(kFrame);
    scene->visit(renderer, cocos2d::Mat4::IDENTITY, 0);
    renderer->render();
    drawCalls += renderer->getDrawCalls();
    ++frames;
    benchmark::DoNotOptimize(scene->getGoldPot()->getChildrenCount());
    if (++onScreen == kFramesPerScreen) {
      state.PauseTiming();
      scene = showBurst(stage, players->getPlayer(0));
      onScreen = 0;
      state.ResumeTiming();
    }
  }
  state.counters["sparks"] = static_cast<double>(scene->getGoldPot()->getChildrenCount());
  state.counters["drawCalls"] = frames ? static_cast<double>(drawCalls) / static_cast<double>(frames) : 0.0;
  renderer->setDryRun(false);
  cocos2d::Director::getInstance()->replaceScene(stage.scene());
  stage.step(2);
  stage.scene()->release();
  context->set(Context::CONTEXT_KEY_PLAYER_LIST, nullptr);
  players->release();
  qzutil::Language::setup(nullptr, "", qzutil::Locale::ENGLISH);
}

}  // namespace

BENCHMARK(BM_EndSceneIntro)->Unit(benchmark::kMicrosecond);
