/*
 * Exercises the helper macros for creating objects, binding member functions, handling pointers
 * that may be null, and counting draw calls. A small Ref subclass records its calls and its
 * destruction, so the effect of a macro can be read from its fields or from the death counter. Two
 * pieces of state are shared beyond a single test, the death counter and the draw counter, so
 * tests that read them reset them first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Probe.h"
#include "base/AutoreleasePool.h"
#include "base/Macros.h"

namespace {

int g_deaths = 0;

class Widget : public cocos2d::Ref {
 public:
  // Decides what init returns, and so whether create succeeds. It is static because create makes
  // the object itself; a test that turns it off must turn it on again.
  static bool s_initSucceeds;
  CREATE_FUNC(Widget)
  ~Widget() override { ++g_deaths; }
  bool init() { return s_initSucceeds; }

  void tick(float dt) { ticked += dt; }
  void tap(int x, int y) { last = std::to_string(x) + "," + std::to_string(y); }
  void tagged(int x, const std::string& tag) { last = tag + std::to_string(x); }
  int ping() { return ++pings; }

  float ticked = 0.0f;
  int pings = 0;
  std::string last;
};

bool Widget::s_initSucceeds = true;

TEST(CreateFunc, AutoreleasesOnSuccessAndDeletesOnRefusal) {
  auto* pool = cocos2d::PoolManager::getInstance()->getCurrentPool();
  pool->clear();
  g_deaths = 0;

  Widget::s_initSucceeds = true;
  Widget* made = Widget::create();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(pool->contains(made));
  // Autoreleasing queues a later release and does not lower the count now.
  EXPECT_EQ(made->getReferenceCount(), 1u);

  Widget::s_initSucceeds = false;
  EXPECT_EQ(Widget::create(), nullptr);
  EXPECT_EQ(g_deaths, 1) << "a refused object is deleted at once";

  pool->clear();
  EXPECT_EQ(g_deaths, 2);
  Widget::s_initSucceeds = true;
}

TEST(Callbacks, BindMembersWithPlaceholdersAndExtraArguments) {
  Widget w;
  std::function<int()> ping = CC_CALLBACK_0(Widget::ping, &w);
  std::function<void(int, int)> tap = CC_CALLBACK_2(Widget::tap, &w);
  // The number in the macro's name counts the arguments left open; extra ones are bound after
  // them. Calling tagged(9) thus runs the member with 9 and "#", giving "#9".
  std::function<void(int)> tagged = CC_CALLBACK_1(Widget::tagged, &w, std::string("#"));
  EXPECT_EQ(ping(), 1);
  tap(3, 4);
  EXPECT_EQ(w.last, "3,4");
  tagged(9);
  EXPECT_EQ(w.last, "#9");

  const cocos2d::SEL_SCHEDULE selector = CC_SCHEDULE_SELECTOR(Widget::tick);
  (w.*selector)(0.25f);
  EXPECT_FLOAT_EQ(w.ticked, 0.25f);
}

TEST(SafeMacros, ToleratesNullAndClearsThePointer) {
  int deaths = 0;
  basetest::Probe* p = new basetest::Probe(&deaths);
  basetest::Probe* none = nullptr;
  CC_SAFE_RETAIN(p);
  CC_SAFE_RETAIN(none);
  CC_SAFE_RELEASE(p);
  CC_SAFE_RELEASE(none);
  EXPECT_EQ(p->getReferenceCount(), 1u);
  // Brings the count from 1 to 0, which deletes the probe, and then clears the variable as well.
  CC_SAFE_RELEASE_NULL(p);
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(deaths, 1);

  int* number = new int(3);
  CC_SAFE_DELETE(number);
  EXPECT_EQ(number, nullptr);
}

TEST(DrawCounter, AccumulatesUntilReset) {
  cocos2d::resetGLDrawCounter();
  CC_INCREMENT_GL_DRAWN_BATCHES_AND_VERTICES(1, 6);
  CC_INCREMENT_GL_DRAWN_BATCHES_AND_VERTICES(2, 12);
  EXPECT_EQ(cocos2d::glDrawCounter().batches, 3u);
  EXPECT_EQ(cocos2d::glDrawCounter().vertices, 18u);
  cocos2d::resetGLDrawCounter();
  EXPECT_EQ(cocos2d::glDrawCounter().batches, 0u);
}

}  // namespace
