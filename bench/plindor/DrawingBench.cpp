/*
 * Times two drawing paths of the widget code: rebuilding a bitmap label's quads, and one frame of
 * a scrolling image list. Each benchmark creates its own headless driver before it asks the
 * Director for textures, a scene or the renderer. The label loop only sets texts and reads the
 * size, while the list loop calls update, visit and render itself. Both drop their widgets before
 * a last driver step.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "2d/Scene.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "TreePaths.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "plindor/cocos/BitmapFont.h"
#include "plindor/cocos/BitmapLabel.h"
#include "plindor/ui/RootLayer.h"
#include "plindor/ui/WidgetFactory.h"
#include "plindor/ui/layout/LinearLayoutWidget.h"
#include "plindor/ui/widgets/ImageWidget.h"
#include "plindor/ui/widgets/ScrollLayerWidget.h"
#include "renderer/Renderer.h"
#include "renderer/TextureAtlas.h"
#include "renderer/TextureCache.h"

namespace {

using namespace plindor::ui;

// Returns the page's texture and writes the sheet's path, without extension, into the argument,
// because BitmapFont::create() needs both.
cocos2d::Texture2D* glyphPage(std::string& sheet) {
  sheet = dftest::resourceDir() + "/gfx/testGlyphs";
  return cocos2d::Director::getInstance()->getTextureCache()->addImage(sheet + ".png");
}

// Rebuilding the quads of a 40-character label whose text changes every time (digits and
// mapped signs, one inline image).
void BM_BitmapLabelRebuild(benchmark::State& state) {
  cocos2d::HeadlessDriver driver(480, 320);
  std::string sheet;
  cocos2d::Texture2D* texture = glyphPage(sheet);
  CCPtr<plindor::BitmapFont> font = plindor::BitmapFont::create(sheet, texture);
  font->setCharacterSpacing(1);
  const std::string texts[2] = {"12:30 / 45% + 6.789 = {p_infinite} 0123456",
                                "98:76 / 54% - 3.210 = {p_x} 9876543210-12"};
  // The label starts with the second text, so the first pass, which sets texts[0], is already a
  // change. Setting the same text twice in a row could measure less than a rebuild.
  CCPtr<plindor::BitmapLabel> label = plindor::BitmapLabel::create(texts[1], font.get(), "p");
  int flip = 0;
  for (auto _ : state) {
    label->setString(texts[flip]);
    flip ^= 1;
    benchmark::DoNotOptimize(label->getContentSize());
  }
  state.counters["quads"] = static_cast<double>(label->getTextureAtlas()->getTotalQuads());
  label = nullptr;
  font = nullptr;
  driver.step(1);
}
BENCHMARK(BM_BitmapLabelRebuild)->Unit(benchmark::kMicrosecond);

// One frame of a 100-item image list scrolling inside its clip: the scroll layer's update, the
// layout it dirties and the visit that submits the drawing (counted, not issued).
void BM_ScrollListFrame(benchmark::State& state) {
  cocos2d::HeadlessDriver driver(480, 320);
  std::string sheet;
  cocos2d::Texture2D* texture = glyphPage(sheet);
  // Registered under a name before the items are built, since setImage() finds the frame by that
  // name.
  cocos2d::SpriteFrameCache::getInstance()->addSpriteFrame(
      cocos2d::SpriteFrame::createWithTexture(texture, cocos2d::Rect(0, 0, 40, 24)), "bench_item");

  CCPtr<LinearLayoutWidget> list = Create<LinearLayoutWidget>();
  for (int i = 0; i < 100; ++i) {
    CCPtr<ImageWidget> item = Create<ImageWidget>();
    item->setImage("bench_item");
    list->addItem(item.get());
  }
  CCPtr<ScrollLayerWidget> scroll = Create<ScrollLayerWidget>();
  scroll->setContent(list.get());
  cocos2d::Scene* scene = cocos2d::Scene::create();
  cocos2d::Director::getInstance()->runWithScene(scene);
  scene->addChild(RootLayer::create(CCPtr<Widget>(scroll.get())));
  driver.step(2);

  cocos2d::Renderer* renderer = cocos2d::Director::getInstance()->getRenderer();
  // The renderer belongs to the Director, so the mode has to be switched back before the driver
  // steps again.
  renderer->setDryRun(true);
  uint64_t drawCalls = 0;
  int frames = 0;
  float target = 0.0f;
  for (auto _ : state) {
    // Back and forth over the whole list, so the displayed offset is always moving.
    if (scroll->getDisplayedScrollOffset() == scroll->getScrollOffset()) {
      // The target alternates between the far end and 0. It turns only when the displayed offset
      // equals the set one exactly.
      target = target == 0.0f ? scroll->getMaxScrollOffset() : 0.0f;
      scroll->setScrollOffset(target);
    }
    renderer->resetStats();
    scroll->update(1.0f / 60);
    scene->visit(renderer, cocos2d::Mat4::IDENTITY, 0);
    renderer->render();
    drawCalls += renderer->getDrawCalls();
    ++frames;
  }
  renderer->setDryRun(false);
  // The stats are reset on each pass, so drawCalls is a sum over frames; the test avoids dividing
  // by zero when no frame ran.
  state.counters["drawCalls"] = frames ? static_cast<double>(drawCalls) / frames : 0.0;
  scroll = nullptr;
  list = nullptr;
  driver.step(1);
}
BENCHMARK(BM_ScrollListFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
