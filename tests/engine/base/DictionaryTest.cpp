/*
 * Covers the dictionary in memory: iteration order, reference counts, string and integer keys,
 * refused arguments, removal during iteration and copying. A table of set and remove steps drives
 * the order tests, which compare the final key order and the counts of the objects involved. The
 * remaining tests use a fixture whose probes are plain members with one reference of their own,
 * and whose TearDown clears the pool to let go of autoreleased dictionaries.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "Probe.h"
#include "base/Array.h"
#include "base/AutoreleasePool.h"
#include "base/Dictionary.h"
#include "base/Integer.h"
#include "base/String.h"

using basetest::Probe;
using cocos2d::__Array;
using cocos2d::__Dictionary;
using cocos2d::__String;
using cocos2d::DictElement;

namespace {

// Copies the key texts out while iterating, so the result stays valid after the dictionary
// changes. It reads string keys, so it suits dictionaries keyed by strings.
std::vector<std::string> keysInOrder(const __Dictionary* dict) {
  std::vector<std::string> keys;
  DictElement* element = nullptr;
  CCDICT_FOREACH(dict, element) { keys.push_back(element->getStrKey()); }
  return keys;
}

struct Set {
  const char* key;
  char object;  // names one of the test's objects; '-' removes the key instead
};

// One scripted run: the sets are applied from first to last, then the remaining keys must match
// order, and the objects named in counts must have those reference counts.
struct OrderCase {
  const char* name;
  std::vector<Set> sets;
  std::vector<std::string> order;
  // References each named object holds at the end, the test's own included.
  std::map<char, unsigned int> counts;
};

// Storing a different object under a key works like removal and insertion: x=a, y=b, x=c ends as
// y, x, with a back at 1. Storing the same object again leaves both place and count alone. An
// object under two keys has 3 references, the test's own and one per key.
const OrderCase kOrderCases[] = {
    {"InsertionOrder",
     {{"storm1", 'a'}, {"storm2", 'b'}, {"storm3", 'c'}},
     {"storm1", "storm2", "storm3"},
     {{'a', 2}, {'b', 2}, {'c', 2}}},
    {"NewObjectMovesTheKeyToTheEnd", {{"x", 'a'}, {"y", 'b'}, {"x", 'c'}}, {"y", "x"}, {{'a', 1}, {'b', 2}, {'c', 2}}},
    {"SameObjectChangesNothing", {{"x", 'a'}, {"y", 'b'}, {"x", 'a'}}, {"x", "y"}, {{'a', 2}, {'b', 2}}},
    {"AnObjectUnderSeveralKeys", {{"x", 'a'}, {"y", 'a'}}, {"x", "y"}, {{'a', 3}}},
    {"RemovalKeepsTheRestInOrder",
     {{"x", 'a'}, {"y", 'b'}, {"z", 'c'}, {"y", '-'}},
     {"x", "z"},
     {{'a', 2}, {'b', 1}, {'c', 2}}},
    {"ARemovedKeyComesBackAtTheEnd", {{"x", 'a'}, {"y", 'b'}, {"x", '-'}, {"x", 'a'}}, {"y", "x"}, {{'a', 2}}},
    {"RemovingAnAbsentKeyIsHarmless", {{"x", 'a'}, {"nope", '-'}}, {"x"}, {{'a', 2}}},
};

class DictionaryOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(DictionaryOrder, IteratesInInsertionOrder) {
  const OrderCase& c = GetParam();
  // Indexing creates a probe the first time its letter is used. Map nodes do not move when others
  // are added, so the addresses already given to the dictionary stay valid.
  std::map<char, Probe> objects;
  auto* dict = new __Dictionary();
  for (const Set& set : c.sets) {
    if (set.object == '-') {
      dict->removeObjectForKey(std::string(set.key));
    } else {
      dict->setObject(&objects[set.object], set.key);
    }
  }
  EXPECT_EQ(keysInOrder(dict), c.order);
  EXPECT_EQ(dict->count(), c.order.size());
  for (const auto& [name, count] : c.counts) EXPECT_EQ(objects[name].getReferenceCount(), count) << name;
  // Drops the sole reference to the dictionary, which must hand back what it holds. This has to
  // happen before the probes go out of scope.
  dict->release();
  for (auto& [name, probe] : objects) EXPECT_EQ(probe.getReferenceCount(), 1u) << name;
}

INSTANTIATE_TEST_SUITE_P(Dictionary, DictionaryOrder, testing::ValuesIn(kOrderCases),
                         [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

class DictionaryTest : public testing::Test {
 protected:
  void TearDown() override { cocos2d::PoolManager::getInstance()->getCurrentPool()->clear(); }
  Probe a, b, c;
};

// Releasing the old value first would destroy holder, and with it inner, before inner was stored.
// The replacement therefore has to retain the new object before it releases the old one.
TEST_F(DictionaryTest, ReplacingAKeyWhoseOldValueOwnsTheNewOneKeepsTheNewOneAlive) {
  int deaths = 0;
  auto* holder = new __Dictionary();
  auto* inner = new Probe(&deaths);
  holder->setObject(inner, "inner");
  inner->release();
  auto* dict = new __Dictionary();
  dict->setObject(holder, "k");
  holder->release();
  // The dictionary now owns the only reference to holder, and holder the only one to inner.
  dict->setObject(inner, "k");
  EXPECT_EQ(deaths, 0);
  EXPECT_EQ(dict->objectForKey("k"), inner);
  // After the replacement dict holds the last reference to inner, so inner dies here and not
  // earlier.
  dict->release();
  EXPECT_EQ(deaths, 1);
}

// The order rule is the same as for strings: 7=a, 3=b, 7=c replaces the object under 7 and moves
// that key behind 3. The key list wraps integer keys in Integer objects.
TEST_F(DictionaryTest, IntegerKeysWorkTheSameWay) {
  auto* dict = __Dictionary::create();
  dict->setObject(&a, 7);
  dict->setObject(&b, 3);
  dict->setObject(&c, 7);
  EXPECT_EQ(dict->objectForKey(7), &c);
  EXPECT_EQ(dict->objectForKey(99), nullptr);
  std::vector<intptr_t> keys;
  DictElement* element = nullptr;
  CCDICT_FOREACH(dict, element) { keys.push_back(element->getIntKey()); }
  EXPECT_EQ(keys, (std::vector<intptr_t>{3, 7}));
  __Array* all = dict->allKeys();
  ASSERT_EQ(all->count(), 2);
  EXPECT_EQ(static_cast<cocos2d::__Integer*>(all->getObjectAtIndex(0))->getValue(), 3);
}

// The first stored key settles the kind for the dictionary: after "name", the integer key 4 is
// refused and so is a lookup by integer. A refused object is not retained, so b stays at 1.
TEST_F(DictionaryTest, MixingKeyKindsOrStoringNullIsRefused) {
  dftest::LogCapture log;
  auto* dict = __Dictionary::create();
  dict->setObject(&a, "name");
  dict->setObject(&b, 4);
  dict->setObject(nullptr, "other");
  EXPECT_EQ(dict->count(), 1u);
  EXPECT_EQ(b.getReferenceCount(), 1u);
  EXPECT_EQ(dict->objectForKey(4), nullptr);
  EXPECT_TRUE(log.contains("__Dictionary: refused an integer key"));
  EXPECT_TRUE(log.contains("__Dictionary: refused a null object"));
}

TEST_F(DictionaryTest, ForeachMayRemoveTheCurrentEntry) {
  auto* dict = __Dictionary::create();
  dict->setObject(&a, "a");
  dict->setObject(&b, "b");
  dict->setObject(&c, "c");
  DictElement* element = nullptr;
  // The loop must be able to reach the next element without the current one, because the body may
  // have just removed it. Here the first and last entries go and b stays.
  CCDICT_FOREACH(dict, element) {
    if (element->getObject() != &b) dict->removeObjectForElement(element);
  }
  EXPECT_EQ(keysInOrder(dict), (std::vector<std::string>{"b"}));
  EXPECT_EQ(a.getReferenceCount(), 1u);
}

TEST_F(DictionaryTest, KeyListsAndValueLookups) {
  auto* dict = __Dictionary::create();
  // An empty dictionary gives null here and not an empty array, so callers must check before using
  // the list. The search by object does the same when nothing matches.
  EXPECT_EQ(dict->allKeys(), nullptr);
  dict->setObject(__String::create("12"), "count");
  dict->setObject(&a, "probe");
  dict->setObject(&a, "again");

  __Array* keys = dict->allKeys();
  ASSERT_EQ(keys->count(), 3);
  EXPECT_STREQ(static_cast<__String*>(keys->getObjectAtIndex(2))->getCString(), "again");
  EXPECT_EQ(dict->allKeysForObject(&a)->count(), 2);
  EXPECT_EQ(dict->allKeysForObject(&b), nullptr);

  EXPECT_EQ(dict->valueForKey("count")->intValue(), 12);
  // This lookup gives an empty string both for an object that is not a String and for an absent
  // key, so its result can be used without a null check.
  EXPECT_STREQ(dict->valueForKey("probe")->getCString(), "");
  EXPECT_STREQ(dict->valueForKey("missing")->getCString(), "");

  // The list holds "probe" and "again", the two keys of a, which leaves "count" as the one entry.
  dict->removeObjectsForKeys(dict->allKeysForObject(&a));
  EXPECT_EQ(dict->count(), 1u);
}

TEST_F(DictionaryTest, ShallowCopyKeepsOrderAndSharesObjects) {
  auto* dict = __Dictionary::create();
  dict->setObject(&b, "second");
  dict->setObject(&a, "first");
  __Dictionary* copy = __Dictionary::createWithDictionary(dict);
  // Insertion order runs against alphabetical order here, so a copy that sorted its keys would
  // fail.
  EXPECT_EQ(keysInOrder(copy), (std::vector<std::string>{"second", "first"}));
  EXPECT_EQ(copy->objectForKey("first"), &a);
  EXPECT_EQ(a.getReferenceCount(), 3u);
}

}  // namespace
