#include <benchmark/benchmark.h>

#include <vector>

#include "2d/Node.h"
#include "2d/Sprite.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"

using namespace cocos2d;

namespace {

constexpr int kSprites = 5000;
constexpr int kLevels = 3;

Texture2D* sheet(int pixels) {
  auto* texture = new Texture2D();
  texture->initEmpty(pixels, pixels, Texture2D::PixelFormat::RGBA8888);
  return texture;
}

// 5,000 sprites from two sheets on three global z levels, visited in an
// order that makes the renderer sort. interleaveSheets puts the two sheets
// in alternation within each level (the worst case for batching).
struct Field {
  explicit Field(bool interleaveSheets) {
    a = sheet(1024);
    b = sheet(512);
    root = Node::create();
    root->retain();
    for (int i = 0; i < kSprites; ++i) {
      const bool first = interleaveSheets ? (i / kLevels) % 2 == 0 : i < kSprites / 2;
      Sprite* s = Sprite::createWithTexture(first ? a : b, Rect(0, 0, 32, 32));
      s->setPosition(static_cast<float>(i % 100) * 10.0f, static_cast<float>(i / 100) * 10.0f);
      s->setGlobalZOrder(static_cast<float>(i % kLevels));
      root->addChild(s);
    }
    PoolManager::getInstance()->getCurrentPool()->clear();
    renderer.setDryRun(true);
    renderer.setCullingEnabled(false);
  }
  ~Field() {
    root->release();
    a->release();
    b->release();
  }

  uint64_t frame() {
    renderer.resetStats();
    root->visit(&renderer, Mat4::IDENTITY, 0);
    renderer.render();
    return renderer.getStats().drawCalls;
  }

  // Command building alone: the scene walk and each sprite's command.
  void visitOnly() {
    root->visit(&renderer, Mat4::IDENTITY, 0);
    renderer.clean();
  }

  Texture2D* a = nullptr;
  Texture2D* b = nullptr;
  Node* root = nullptr;
  Renderer renderer;
};

void runField(benchmark::State& state, bool interleave) {
  Field field(interleave);
  uint64_t draws = 0;
  for (auto _ : state) draws = field.frame();
  state.counters["draw_calls"] = static_cast<double>(draws);
  state.counters["sprites"] = kSprites;
}

// Visit (command building, filing by global z) plus batching; no GL.
void BM_FiveThousandSprites(benchmark::State& state) { runField(state, false); }
void BM_FiveThousandSpritesInterleavedSheets(benchmark::State& state) { runField(state, true); }

void BM_FiveThousandSpritesVisitOnly(benchmark::State& state) {
  Field field(false);
  for (auto _ : state) field.visitOnly();
}

BENCHMARK(BM_FiveThousandSprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FiveThousandSpritesVisitOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FiveThousandSpritesInterleavedSheets)->Unit(benchmark::kMicrosecond);

}  // namespace
