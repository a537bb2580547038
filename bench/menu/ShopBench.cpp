// The shop at 480x320 while a fling pages its strip back and forth: one frame of update plus the
// visit and render that submit its draws, offscreen, with the draw calls it takes.
#include <benchmark/benchmark.h>

#include <string>

#include "WritableDir.h"
#include "UiStage.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "gamedata/GameMode.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "platforms/mobile/scenes/ShopSceneMobile.h"
#include "platforms/mobile/ui/shop/ShopScrollLayerMobile.h"
#include "renderer/FrameStats.h"
#include "renderer/Renderer.h"
#include "ui/MenuBackground.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
// A finger's flick as the strip's velocity sees it, points per frame.
constexpr float kFling = 30.0f;

void BM_ShopPaging(benchmark::State& state) {
  dftest::UiStage ui(480, 320, true);
  // Kept to come back to, as the stage's scene goes when the shop replaces it.
  ui.scene()->retain();
  const dftest::WritableDir scratch;
  dunefront::PlayerProfile::purgeInstance();
  for (const char* sheet : {"gfx/hud_Global", "gfx/hud_Menu"}) ui.loadSheet(sheet);

  auto* shop = dynamic_cast<ShopSceneMobile*>(ShopScene::create(dunefront::GAME_MODE_PASS_AND_PLAY, false));
  if (shop == nullptr) {
    ui.scene()->release();
    state.SkipWithError("the shop could not be built");
    return;
  }
  shop->setBackground(MenuBackground::create(false, false));
  cocos2d::Director* director = cocos2d::Director::getInstance();
  director->replaceScene(shop);
  ui.step(90);
  auto* pager = dynamic_cast<ShopScrollLayerMobile*>(shop->getPager());
  cocos2d::Renderer* renderer = director->getRenderer();
  float direction = -1.0f;
  uint64_t draws = 0;
  int64_t pages = 0;
  for (auto _ : state) {
    // A new fling as soon as the last page has settled, the other way at either end.
    if (pager->getContentNode()->getNumberOfRunningActions() == 0 && pager->getVelocity().x == 0.0f) {
      if (pager->getCurrentColumn() == 0) direction = -1.0f;
      if (pager->getCurrentColumn() == pager->getColumnCount() - pager->getVisibleColumns()) direction = 1.0f;
      pager->setVelocity(cocos2d::Vec2(direction * kFling, 0.0f));
      ++pages;
    }
    const uint64_t before = cocos2d::frame_stats::current().drawCalls;
    director->getScheduler()->update(kStep);
    shop->visit(renderer, cocos2d::Mat4::IDENTITY, 0);
    renderer->render();
    draws += cocos2d::frame_stats::current().drawCalls - before;
  }
  state.counters["draw_calls"] =
      state.iterations() > 0 ? static_cast<double>(draws) / static_cast<double>(state.iterations()) : 0.0;
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["gl"] = ui.hasGL() ? 1 : 0;

  director->replaceScene(ui.scene());
  ui.step(2);
  ui.scene()->release();
  dunefront::Utility::resetBlockCount();
  dunefront::PlayerProfile::purgeInstance();
}

}  // namespace

BENCHMARK(BM_ShopPaging)->Unit(benchmark::kMicrosecond);
