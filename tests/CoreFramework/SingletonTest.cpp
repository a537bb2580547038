/*
 * Checks the lifetime of lazily created singletons and of the registry that releases them.
 * sharedInstance() creates an instance, adds it to the process-wide registry and, if the class
 * asks for it, runs init(); purgeInstance() undoes this early. The registry releases whatever is
 * left, newest first. Destructors report to a shared list, or to stderr where the release happens
 * at process exit and a parent process has to read it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "qzinternal/SingletonRegistry.h"
#include "qzutil/CCSingleton.h"

namespace {

// Keeps the order of destruction after the objects themselves are gone.
std::vector<std::string>& destroyed() {
  static std::vector<std::string> names;
  return names;
}

class Named : public cocos2d::Ref {
 public:
  explicit Named(std::string name) : name_(std::move(name)) {}
  ~Named() override { destroyed().push_back(name_); }

 private:
  std::string name_;
};

// The false template argument means that sharedInstance() does not call init(); initCalls would
// reveal it if it did.
class Plain : public qzutil::CCSingleton<Plain, false>, public cocos2d::Ref {
 public:
  ~Plain() override { destroyed().push_back("Plain"); }
  int initCalls = 0;
  void init() { ++initCalls; }
};

// Records what init() could see, to check that the instance is published before init runs.
class WithInit : public qzutil::CCSingleton<WithInit, true>, public cocos2d::Ref {
 public:
  void init() {
    ++initCalls;
    visibleDuringInit =
        CCSingleton<WithInit, true>::hasInstance() && CCSingleton<WithInit, true>::sharedInstance() == this;
  }
  int initCalls = 0;
  bool visibleDuringInit = false;
};

// A singleton whose init gives up on itself, as a manager does when its set-up fails.
class PurgesInInit : public qzutil::CCSingleton<PurgesInInit, true>, public cocos2d::Ref {
 public:
  void init() { purgeInstance(); }
};

// Purges itself from inside one of its own operations and must not be touched afterwards.
class SelfPurging : public qzutil::CCSingleton<SelfPurging, false>, public cocos2d::Ref {
 public:
  ~SelfPurging() override { destroyed().push_back("SelfPurging"); }
  void finish() { purgeInstance(); }
};

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override { destroyed().clear(); }
  // Counts entries by address and never dereferences the object, so it may also be asked about an
  // instance that was already deleted.
  static size_t registered(cocos2d::Ref* object) {
    size_t count = 0;
    for (cocos2d::Ref* entry : qzinternal::SingletonRegistry::instance.getSingletons()) {
      if (entry == object) ++count;
    }
    return count;
  }
};

// The inner block ends the registry's life, and its destructor releases the entries. Removing B
// only takes it off the list without releasing it, so the test deletes it by hand, and it is the
// first name recorded. D, C and A follow in reverse order of registration, and removing null does
// nothing.
TEST_F(SingletonTest, RegistryReleasesNewestFirstAndSkipsRemovedEntries) {
  {
    qzinternal::SingletonRegistry registry;
    auto* a = new Named("A");
    auto* b = new Named("B");
    auto* c = new Named("C");
    auto* d = new Named("D");
    registry.addSingleton(a);
    registry.addSingleton(b);
    registry.addSingleton(c);
    registry.addSingleton(d);
    registry.removeSingleton(b);
    registry.removeSingleton(nullptr);
    delete b;
  }
  EXPECT_EQ(destroyed(), (std::vector<std::string>{"B", "D", "C", "A"}));
}

TEST_F(SingletonTest, ReleaseOnlyDeletesWhatNobodyElseHolds) {
  auto* shared = new Named("shared");
  // Raises the count to 2. The registry gives back only the one reference it took over, which
  // leaves 1 for the test to release.
  shared->retain();
  {
    qzinternal::SingletonRegistry registry;
    registry.addSingleton(shared);
  }
  EXPECT_TRUE(destroyed().empty());
  EXPECT_EQ(shared->getReferenceCount(), 1u);
  shared->release();
  EXPECT_EQ(destroyed(), std::vector<std::string>{"shared"});
}

TEST_F(SingletonTest, RemoveAllEmptiesTheList) {
  qzinternal::SingletonRegistry registry;
  registry.addSingleton(new Named("x"));
  registry.addSingleton(new Named("y"));
  // The list must be empty afterwards, or the registry's destructor would release the same objects
  // again at the end of the test.
  registry.removeAllSingletons();
  EXPECT_TRUE(registry.getSingletons().empty());
  EXPECT_EQ(destroyed(), (std::vector<std::string>{"y", "x"}));
}

// A registry of its own ending is no process exit: the framework's queue keeps working after it.
TEST_F(SingletonTest, OnlyTheProcessWideRegistryMarksTheExit) {
  {
    qzinternal::SingletonRegistry registry;
    registry.addSingleton(new Named("own"));
  }
  EXPECT_EQ(destroyed(), std::vector<std::string>{"own"});
  EXPECT_FALSE(qzinternal::SingletonRegistry::isExiting());
}

// Another object's destructor that runs after the registry has released the singleton (a
// static torn down at exit) must not be handed the freed instance.
TEST_F(SingletonTest, ARegistryReleaseLeavesNoInstanceBehind) {
  Plain::sharedInstance();
  ASSERT_TRUE(Plain::hasInstance());
  // Acts on the process-wide registry, so any other singleton alive at this point is released as
  // well.
  qzinternal::SingletonRegistry::instance.removeAllSingletons();
  EXPECT_FALSE(Plain::hasInstance());
  EXPECT_EQ(destroyed(), std::vector<std::string>{"Plain"});
}

TEST_F(SingletonTest, CreatedLazilyOnceAndRegistered) {
  EXPECT_FALSE(Plain::hasInstance());
  Plain* first = Plain::sharedInstance();
  EXPECT_EQ(Plain::sharedInstance(), first);
  EXPECT_EQ(first->initCalls, 0);
  // The second sharedInstance() call must not register the instance again, since two entries would
  // mean two releases.
  EXPECT_EQ(registered(first), 1u);
  Plain::purgeInstance();
  EXPECT_EQ(destroyed(), std::vector<std::string>{"Plain"});
}

TEST_F(SingletonTest, PurgeThenSharedInstanceRegistersAFreshOneAsNewest) {
  Plain* old = Plain::sharedInstance();
  Plain::purgeInstance();
  EXPECT_FALSE(Plain::hasInstance());
  // Compared before the new instance exists, because that one may be given the same address.
  EXPECT_EQ(registered(old), 0u);
  Plain* fresh = Plain::sharedInstance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(qzinternal::SingletonRegistry::instance.getSingletons().back(), fresh);
  Plain::purgeInstance();
}

TEST_F(SingletonTest, PurgeWithoutInstanceIsHarmless) {
  // Compares sizes instead of expecting zero, as other singletons may be registered in the same
  // process.
  const size_t before = qzinternal::SingletonRegistry::instance.getSingletons().size();
  Plain::purgeInstance();
  Plain::purgeInstance();
  EXPECT_EQ(qzinternal::SingletonRegistry::instance.getSingletons().size(), before);
}

TEST_F(SingletonTest, InitRunsOnceAfterTheInstanceIsVisible) {
  WithInit* instance = WithInit::sharedInstance();
  WithInit::sharedInstance();
  EXPECT_EQ(instance->initCalls, 1);
  EXPECT_TRUE(instance->visibleDuringInit);
  WithInit::purgeInstance();
}

TEST_F(SingletonTest, PurgeInsideInitLeavesNothingRegistered) {
  const size_t before = qzinternal::SingletonRegistry::instance.getSingletons().size();
  // init() has already deleted the instance, so the caller gets null and not a dangling pointer.
  EXPECT_EQ(PurgesInInit::sharedInstance(), nullptr);
  EXPECT_FALSE(PurgesInInit::hasInstance());
  EXPECT_EQ(qzinternal::SingletonRegistry::instance.getSingletons().size(), before);
}

TEST_F(SingletonTest, PurgeFromOwnOperationDeletesOnce) {
  // The object is deleted while finish() is still on the stack, which works because finish()
  // touches no member after the purge. The second purge finds no instance and does nothing.
  SelfPurging::sharedInstance()->finish();
  SelfPurging::purgeInstance();
  EXPECT_EQ(destroyed(), std::vector<std::string>{"SelfPurging"});
  EXPECT_FALSE(SelfPurging::hasInstance());
}

}  // namespace

namespace {

// Each character makes its own class and therefore its own singleton, which gives several
// distinguishable instances from one definition.
template <char Name>
class Letter : public qzutil::CCSingleton<Letter<Name>, false>, public cocos2d::Ref {
 public:
  ~Letter() override { std::fprintf(stderr, "released %c\n", Name); }
};

class Inner : public qzutil::CCSingleton<Inner, false>, public cocos2d::Ref {
 public:
  ~Inner() override { std::fprintf(stderr, "released Inner\n"); }
};

// Uses another singleton while it is being built, so that one registers first.
class Outer : public qzutil::CCSingleton<Outer, true>, public cocos2d::Ref {
 public:
  void init() { Inner::sharedInstance(); }
  ~Outer() override { std::fprintf(stderr, "released Outer\n"); }
};

TEST(SingletonExitTest, ASingletonMadeDuringAnothersInitOutlivesIt) {
  // In this style the child process runs the test binary anew, so it does not inherit singletons
  // left by other tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Outer::sharedInstance();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "released Outer\nreleased Inner\n");
}

// Making B again moves it behind C, so the registry holds A, C, B and releases them from the back.
// The purge prints "released B" once before that; the pattern still fits because it may match any
// part of the output.
TEST(SingletonExitTest, SurvivorsAreReleasedNewestFirstAtProcessExit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Letter<'A'>::sharedInstance();
        Letter<'B'>::sharedInstance();
        Letter<'C'>::sharedInstance();
        Letter<'B'>::purgeInstance();
        Letter<'B'>::sharedInstance();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "released B\nreleased C\nreleased A\n");
}

}  // namespace
