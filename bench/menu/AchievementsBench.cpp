// One frame of the achievements list scrolled by the wheel: the wheel step moves the bar, the bar
// moves the list, and the frame is updated and its draw submitted. The full shipped list, at the
// HD frame size.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ScrollBar.h"
#include "TempDir.h"
#include "UiStage.h"
#include "base/Director.h"
#include "gamedata/AchievementManager.h"
#include "platform/FileUtils.h"
#include "ui/achievements/AchievementScrollLayer.h"
#include "ui/achievements/AchievementsScene.h"

namespace {

void BM_AchievementsScroll(benchmark::State& state) {
  dftest::UiStage stage(960, 640);
  dftest::TempDir scratch;
  const std::string writable = cocos2d::FileUtils::getInstance()->getWritablePath();
  cocos2d::FileUtils::getInstance()->setWritablePath(scratch.path() + "/");
  for (const char* sheet : {"gfx/hud_Global", "gfx/hud_Menu"}) stage.loadSheet(sheet);
  stage.scene()->retain();
  AchievementsScene* scene = AchievementsScene::create();
  if (scene == nullptr) {
    state.SkipWithError("no achievements scene");
    return;
  }
  scene->setBackground(nullptr, true);
  cocos2d::Director::getInstance()->replaceScene(scene);
  stage.step(150);  // past the intro
  AchievementScrollLayer* list = scene->getList();
  stage.mouseMove(list, {10, 10});
  float direction = 1.0f;
  for (auto _ : state) {
    // Down to the end and back up, a step every frame.
    if (ScrollBar* bar = scene->getScrollBar()) {
      if (bar->getHandlePosition() <= 0.0f) direction = -1.0f;
      if (bar->getHandlePosition() >= 1.0f) direction = 1.0f;
    }
    stage.driver().scroll(0, direction);
    stage.step(1);
    benchmark::DoNotOptimize(list->getRelativeContentPosition());
  }
  state.counters["entries"] = static_cast<double>(list->getItems().size());
  cocos2d::Director::getInstance()->replaceScene(stage.scene());
  stage.step(2);
  stage.scene()->release();
  cocos2d::FileUtils::getInstance()->setWritablePath(writable);
  dunefront::AchievementManager::purgeInstance();
}

}  // namespace

BENCHMARK(BM_AchievementsScroll)->Unit(benchmark::kMicrosecond);
