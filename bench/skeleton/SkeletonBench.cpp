// What skeletons cost a frame: many small looping unit skeletons, the menu's artwork layers, and
// loading every shipped skeleton from nothing.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "SkeletonFixture.h"
#include "SkeletonList.h"
#include "TreePaths.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "renderer/Renderer.h"
#include "renderer/TextureCache.h"
#include "spine/CCSpineSkeletonNode.h"
#include "util/ResourceManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A socket-sized unit: 13 bones (a body, two arms of four, a head, a gun), four slots, one looping
// animation with three timelines.
std::string socketRecipe() {
  // Root, body, head and gun come first, the loop adds eight arm bones, and the barrel makes 13.
  std::string recipe = "bone root\nbone body parent=root y=10\nbone head parent=body y=20\nbone gun parent=body x=8\n";
  for (const char* side : {"l", "r"}) {
    std::string parent = "body";
    for (int i = 0; i < 4; ++i) {
      // Each bone hangs from the one before it: l0 from the body, l1 from l0, up to l3. A turn of
      // l0 therefore moves the whole left arm, and the transforms have to be worked out down a
      // chain.
      const std::string name = std::string(side) + std::to_string(i);
      recipe += "bone " + name + " parent=" + parent + " x=" + (side[0] == 'l' ? "-4" : "4") + " rotation=10\n";
      parent = name;
    }
  }
  recipe += "bone barrel parent=gun x=6\n";
  recipe += "slot body bone=body show=body\nattach body body\nslot head bone=head show=head\nattach head head\n";
  recipe += "slot gun bone=gun show=gun\nattach gun gun\nslot arm bone=l3 show=arm\nattach arm arm\n";
  // The first and last keys of each timeline are equal, so the one-second loop closes without a
  // jump.
  recipe +=
      "animation idle\n  rotate l0 0:0 0.5:20 1:0\n  translate body 0:0,0 0.5:0,2 1:0,0\n"
      "  colour head 0:ffffffff 0.5:ffdddddd 1:ffffffff\n";
  return recipe;
}

// Measures the update alone; nothing is drawn. All 150 nodes come from the one recipe, which must
// be written before the first node is asked for.
void BM_Update150SocketSkeletons(benchmark::State& state) {
  spinetest::SkeletonFixture files;
  if (!files.write("socket", socketRecipe(), "body 20x30\nhead 12x12\ngun 16x6\narm 6x14\n")) {
    state.SkipWithError(files.error().c_str());
    return;
  }
  std::vector<spine::CCSpineSkeletonNode*> nodes;
  for (int i = 0; i < 150; ++i) {
    spine::CCSpineSkeletonNode* node = files.node("socket");
    node->retain();
    node->setAnimation("idle", true);
    // Spreads the nodes over the loop: node 0 starts at 0 s, node 30 at half a second, node 59 at
    // 59/60 s, and node 60 at 0 again. Without this all of them would sit between the same keys in
    // every frame.
    node->update(kFrame * static_cast<float>(i % 60));
    nodes.push_back(node);
  }
  for (auto _ : state) {
    for (spine::CCSpineSkeletonNode* node : nodes) node->update(kFrame);
  }
  for (spine::CCSpineSkeletonNode* node : nodes) node->release();
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
}
BENCHMARK(BM_Update150SocketSkeletons)->Unit(benchmark::kMillisecond);

// Puts the shipped resources on the search path for one benchmark and takes them off again. The
// old paths have to be copied before the new one goes in at the front, and the resource manager is
// purged before they are restored, so skeletons it cached do not reach the next benchmark.
struct ShippedResources {
  ShippedResources() {
    searchPaths = cocos2d::FileUtils::getInstance()->getSearchPaths();
    cocos2d::FileUtils::getInstance()->addSearchPath(dftest::resourceDir(), true);
    std::string error;
    skeletons::SkeletonList::load(dftest::sourceDir() + "/content/names/skeletons.txt", entries, error);
  }
  ~ShippedResources() {
    velmora::ResourceManager::purgeInstance();
    cocos2d::FileUtils::getInstance()->setSearchPaths(searchPaths);
  }
  std::vector<std::string> searchPaths;
  std::vector<skeletons::SkeletonListEntry> entries;
};

void BM_MenuArtworkUpdateAndDraw(benchmark::State& state) {
  ShippedResources resources;
  cocos2d::Renderer renderer;
  renderer.setDryRun(true);
  // With culling off, a layer counts towards the draw calls wherever it lies, so the figure does
  // not depend on the view.
  renderer.setCullingEnabled(false);
  cocos2d::Node* menu = cocos2d::Node::create();
  menu->retain();
  std::vector<spine::CCSpineSkeletonNode*> layers;
  for (const auto& entry : resources.entries) {
    // Keeps just the skeletons that share the artwork atlas, which are the menu's layers.
    if (!entry.isSkeleton() || entry.atlas != "Artwork.txt") continue;
    spine::CCSpineSkeletonData* data =
        velmora::ResourceManager::sharedInstance()->findSpineSkeleton(entry.file, entry.atlas);
    spine::CCSpineSkeletonNode* layer = spine::CCSpineSkeletonNode::createWithData(data);
    if (!layer) {
      state.SkipWithError(("cannot load " + entry.file).c_str());
      menu->release();
      return;
    }
    // Plays the first animation listed, so an artwork entry must name at least one.
    layer->setAnimation(entry.animations.front(), true);
    menu->addChild(layer);
    layers.push_back(layer);
  }
  // From here the menu's child list keeps the layers alive; the vector holds plain pointers that
  // are valid only until the menu is released.
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
  uint64_t drawCalls = 0;
  for (auto _ : state) {
    for (spine::CCSpineSkeletonNode* layer : layers) layer->update(kFrame);
    // Reset in every frame, so the counter reports the draw calls of the last frame and not a
    // running total.
    renderer.resetStats();
    // The dirty flag makes the visit recompute the transforms below the menu, although the menu
    // itself never moves.
    menu->visit(&renderer, cocos2d::Mat4::IDENTITY, cocos2d::Node::FLAGS_TRANSFORM_DIRTY);
    renderer.render();
    drawCalls = renderer.getStats().drawCalls;
  }
  state.counters["layers"] = static_cast<double>(layers.size());
  state.counters["drawCalls"] = static_cast<double>(drawCalls);
  menu->release();
}
BENCHMARK(BM_MenuArtworkUpdateAndDraw)->Unit(benchmark::kMicrosecond);

void BM_ColdLoadOfEveryShippedSkeleton(benchmark::State& state) {
  ShippedResources resources;
  cocos2d::TextureCache* textures = cocos2d::Director::getInstance()->getTextureCache();
  for (auto _ : state) {
    int loaded = 0;
    for (const auto& entry : resources.entries) {
      if (!entry.isSkeleton()) continue;
      // An atlas that merely repeats the skeleton's own base name is not passed on by name; a
      // shared one such as Artwork.txt is.
      const std::string atlas = entry.atlas == entry.base() + ".txt" ? "" : entry.atlas;
      // The comparison adds 1 for a skeleton that was found and 0 for one that was not.
      loaded += velmora::ResourceManager::sharedInstance()->findSpineSkeleton(entry.file, atlas) != nullptr;
    }
    benchmark::DoNotOptimize(loaded);
    // Makes the next pass cold again, outside the timing. The order matters: a texture counts as
    // unused only when nothing but the cache refers to it, so the manager and the pool must let go
    // of theirs first.
    state.PauseTiming();
    velmora::ResourceManager::purgeInstance();
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    textures->removeUnusedTextures();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ColdLoadOfEveryShippedSkeleton)->Unit(benchmark::kMillisecond);

}  // namespace
