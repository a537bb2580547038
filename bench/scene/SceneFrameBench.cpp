/*
 * Times one frame of a crowd of animated nodes: the director's scheduler advances their actions,
 * then a visit from the root recomputes transforms and hands the tree to the renderer. One
 * benchmark runs both halves and the other only the step, so their difference is the cost of the
 * visit. Each builds its own crowd and destroys the director with it, so no actions carry over.
 */
#include <benchmark/benchmark.h>

#include "2d/Node.h"
#include "actions/Actions.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/Scheduler.h"

using namespace cocos2d;

namespace {

// 2,000 nodes, each moving and spinning, under a chain of four parents, so every transform
// is dirty in every frame.
class MovingCrowd {
 public:
  explicit MovingCrowd(int count) {
    _root = Node::create();
    _root->retain();
    Node* parent = _root;
    for (int depth = 0; depth < 4; ++depth) {
      Node* link = Node::create();
      link->setPosition(1.0f, 1.0f);
      parent->addChild(link);
      parent = link;
    }
    for (int i = 0; i < count; ++i) {
      Node* leaf = Node::create();
      leaf->setContentSize(Size(8, 8));
      leaf->setAnchorPoint(Vec2(0.5f, 0.5f));
      leaf->setPosition(static_cast<float>(i % 64), static_cast<float>(i / 64));
      parent->addChild(leaf, i % 3);
      // One unit per second for a million seconds, so the move cannot run out while measuring. The
      // spin below adds 6 degrees per step.
      leaf->runAction(MoveBy::create(1.0e6f, Vec2(1.0e6f, 0.0f)));
      leaf->runAction(RepeatForever::create(RotateBy::create(1.0f, 360.0f)));
    }
    // No scene runs here, so the tree is entered by hand; until then the actions stay paused.
    _root->onEnter();
    PoolManager::getInstance()->getCurrentPool()->clear();
  }
  ~MovingCrowd() {
    _root->onExit();
    // Stops the actions, which hold references to the nodes, before the root goes.
    _root->cleanup();
    _root->release();
    Director::destroyInstance();
  }

  void step() { Director::getInstance()->getScheduler()->update(1.0f / 60.0f); }
  void visit() { _root->visit(Director::getInstance()->getRenderer(), _identity, 0); }

 private:
  Node* _root = nullptr;
  const Mat4 _identity;
};

// The figure to hold: scheduler step (actions first) plus a visit into the null renderer.
void BM_SceneFrame(benchmark::State& state) {
  MovingCrowd crowd(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    crowd.step();
    crowd.visit();
  }
}

void BM_ActionStepOnly(benchmark::State& state) {
  MovingCrowd crowd(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    crowd.step();
  }
}

BENCHMARK(BM_SceneFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ActionStepOnly)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
