/*
 * Checks how the array container treats order, identity, bad arguments and object references. The
 * tests fill arrays with the fixture's objects, then compare positions and reference counts with
 * what the calls should have left. The fixture's objects are plain members that start with one
 * reference of their own, so a count above one shows what the arrays hold. Most arrays come from
 * create() and stay alive until the pool is cleared in TearDown.
 */
#include <gtest/gtest.h>

#include <vector>

#include "LogCapture.h"
#include "Probe.h"
#include "base/Array.h"
#include "base/AutoreleasePool.h"
#include "base/String.h"

using basetest::Probe;
using cocos2d::__Array;
using cocos2d::__String;
using cocos2d::Ref;

namespace {

// The objects outlive the drain in TearDown, which releases the autoreleased arrays holding them.
class ArrayTest : public testing::Test {
 protected:
  void TearDown() override { cocos2d::PoolManager::getInstance()->getCurrentPool()->clear(); }

  Probe a, b, c;
  // Two separate objects with equal text: a lookup that compared contents would find twin in an
  // array that holds first.
  __String first{"range"};
  __String twin{"range"};
};

TEST_F(ArrayTest, LookupsCompareIdentityNotContents) {
  __Array* array = __Array::create();
  array->addObject(&first);

  EXPECT_TRUE(array->containsObject(&first));
  EXPECT_FALSE(array->containsObject(&twin));
  EXPECT_EQ(array->getIndexOfObject(&twin), __Array::kInvalidIndex);
  array->removeObject(&twin);
  EXPECT_EQ(array->count(), 1);
}

TEST_F(ArrayTest, IndexLookupsFindTheFirstOccurrence) {
  __Array* array = __Array::create();
  for (Ref* r : std::vector<Ref*>{&a, &b, &a}) array->addObject(r);
  EXPECT_EQ(array->getIndexOfObject(&a), 0);
  EXPECT_EQ(array->getIndexOfObject(&b), 1);
  EXPECT_EQ(array->getIndexOfObject(nullptr), __Array::kInvalidIndex);

  // Takes out the first match and leaves the other, so a, b, a becomes b, a.
  array->removeObject(&a);
  EXPECT_EQ(array->count(), 2);
  EXPECT_EQ(array->getObjectAtIndex(0), &b);
  EXPECT_EQ(array->getObjectAtIndex(1), &a);
  EXPECT_EQ(array->getObjectAtIndex(2), nullptr);
  EXPECT_EQ(array->getObjectAtIndex(-1), nullptr);
}

TEST_F(ArrayTest, RetainsWhatItHoldsUntilRemovedOrDestroyed) {
  auto* array = new __Array();
  array->addObject(&a);
  array->addObject(&a);
  array->addObject(&b);
  // One reference is the test's own and the two entries for a add one apiece, which makes 3.
  EXPECT_EQ(a.getReferenceCount(), 3u);
  array->removeObjectAtIndex(0);
  EXPECT_EQ(a.getReferenceCount(), 2u);
  array->removeAllObjects();
  EXPECT_EQ(a.getReferenceCount(), 1u);
  EXPECT_EQ(b.getReferenceCount(), 1u);
  array->addObject(&b);
  array->release();
  EXPECT_EQ(b.getReferenceCount(), 1u);
}

TEST_F(ArrayTest, BadArgumentsAreRefusedWithALogLine) {
  dftest::LogCapture log;
  __Array* array = __Array::create();
  array->addObject(nullptr);
  array->insertObject(&a, 5);
  array->insertObject(&a, -1);
  // Replacing needs an existing entry, so index 0 is out of range while the array is empty.
  array->setObject(&a, 0);
  EXPECT_EQ(array->count(), 0);
  EXPECT_EQ(a.getReferenceCount(), 1u);
  EXPECT_TRUE(log.contains("__Array: refused"));

  array->insertObject(&a, 0);  // at count() is an append
  EXPECT_EQ(array->count(), 1);
}

TEST_F(ArrayTest, ForeachVisitsInOrderAndCopiesShareObjects) {
  __Array* array = __Array::create();
  for (Ref* r : std::vector<Ref*>{&a, &b, &c}) array->addObject(r);

  std::vector<Ref*> seen;
  Ref* object = nullptr;
  CCARRAY_FOREACH(array, object) { seen.push_back(object); }
  EXPECT_EQ(seen, (std::vector<Ref*>{&a, &b, &c}));

  seen.clear();
  CCARRAY_FOREACH_REVERSE(array, object) { seen.push_back(object); }
  EXPECT_EQ(seen, (std::vector<Ref*>{&c, &b, &a}));

  __Array* copy = __Array::createWithArray(array);
  EXPECT_TRUE(copy->isEqualToArray(array));
  // The test's own reference plus one from either array: the copy shares the objects and does not
  // clone them.
  EXPECT_EQ(a.getReferenceCount(), 3u);

  __Array* none = nullptr;
  int visits = 0;
  CCARRAY_FOREACH(none, object) { ++visits; }
  EXPECT_EQ(visits, 0);
}

}  // namespace
