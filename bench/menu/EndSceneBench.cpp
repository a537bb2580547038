// One frame of the debriefing while a star bursts: the sparks fly, the bar's bullets fly off
// and the count-up runs on. The figure is update plus draw submission per frame; the allocation
// counter covers the frames in which only the count-up moves.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "TempDir.h"
#include "UiStage.h"
#include "base/Director.h"
#include "gamedata/PlayerProfile.h"
#include "platform/FileUtils.h"
#include "platforms/mobile/scenes/EndScene.h"
#include "qzutil/Language.h"
#include "qzutil/LanguageParserOSXStrings.h"

namespace {

std::atomic<long long> allocations{0};

}  // namespace

// Counts every allocation of the process.
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
#pragma GCC diagnostic pop

namespace {

// A result whose first plate crosses a star of rank 0 at once and counts on for many frames.
EndScene* showBurst(dftest::UiStage& stage) {
  dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  profile->setReceivedFacebookLikeReward();
  EndSceneMatch match;
  match.levelId = 1;
  match.surrendered = true;
  match.startXp = 95;
  match.matchXp = 60000;
  StartSettings settings;
  EndScene* scene = EndScene::createWithMatch(match, settings, 0);
  cocos2d::Director::getInstance()->replaceScene(scene);
  // The opening, the first plate's drop and the first frames of its count-up, up to the star.
  stage.driver().runUntil([scene] { return scene->getStars() > 0; }, 60 * 10);
  stage.step(20);
  return scene;
}

void BM_EndSceneFrame(benchmark::State& state) {
  dftest::UiStage stage(960, 640);
  // The profile the debriefing saves goes to a scratch folder.
  dftest::TempDir scratch;
  const std::string writable = cocos2d::FileUtils::getInstance()->getWritablePath();
  cocos2d::FileUtils::getInstance()->setWritablePath(scratch.path() + "/");
  for (const char* sheet : {"gfx/hud_Global", "gfx/hud_Menu", "gfx/LoadingScreen"}) stage.loadSheet(sheet);
  // The texts as the game reads them: a label's group separator is a short string then.
  qzutil::LanguageParserOSXStrings parser;
  qzutil::Language::setup(&parser, "l10n", qzutil::Locale::ENGLISH);
  stage.scene()->retain();
  // Frames of plain counting: no plate, star or spark is added in them.
  EndScene* scene = showBurst(stage);
  stage.driver().runUntil([scene] { return scene->getStars() > 1; }, 60 * 10);
  stage.step(100);
  long long counted = 0;
  int countingFrames = 0;
  for (int i = 0; i < 20; ++i) {
    const int before = scene->getShownXp();
    const int stars = scene->getStars();
    const int bullets = scene->getBulletCount();
    const long long start = allocations.load();
    stage.step(1);
    if (scene->getShownXp() != before && scene->getStars() == stars && scene->getBulletCount() == bullets) {
      counted += allocations.load() - start;
      ++countingFrames;
    }
  }
  state.counters["countup_frames"] = countingFrames;
  state.counters["allocs_per_countup_frame"] = countingFrames ? static_cast<double>(counted) / countingFrames : 0.0;
  scene = showBurst(stage);
  int frames = 0;
  for (auto _ : state) {
    stage.step(1);
    benchmark::DoNotOptimize(scene->getShownXp());
    if (++frames == 90) {
      state.PauseTiming();
      scene = showBurst(stage);
      frames = 0;
      state.ResumeTiming();
    }
  }
  cocos2d::Director::getInstance()->replaceScene(stage.scene());
  stage.step(2);
  stage.scene()->release();
  qzutil::Language::setup(nullptr, "", qzutil::Locale::ENGLISH);
  cocos2d::FileUtils::getInstance()->setWritablePath(writable);
}

}  // namespace

BENCHMARK(BM_EndSceneFrame)->Unit(benchmark::kMicrosecond);
