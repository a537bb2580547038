/*
 * Builds small trees of contexts and checks how a value is found, changed and let go, and what
 * happens to children when a context moves or dies. A read climbs towards the root and stops at
 * the first context that holds the key. New contexts are autoreleased, so the fixture retains them
 * before it clears the pool; in the other order a root without an owner would be gone. Once the
 * pool is empty, reference counts are exact and can be compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "base/AutoreleasePool.h"
#include "base/String.h"
#include "core/Context.h"
#include "core/Float.h"
#include "core/Integer.h"

namespace {

// Releases the autoreleased objects at once. No frame loop runs here that would do it.
void drainPool() { cocos2d::PoolManager::getInstance()->getCurrentPool()->clear(); }

// Tracks its own death, so a test can see when a context lets go of a value.
class Probe : public cocos2d::Ref {
 public:
  explicit Probe(bool& destroyed) : destroyed_(destroyed) {}
  ~Probe() override { destroyed_ = true; }

 private:
  // The destructor writes through this reference, so the test's flag must outlive the probe.
  bool& destroyed_;
};

// A root, a map below it and a unit below the map; the test holds one reference to each.
class ContextTest : public testing::Test {
 protected:
  // After the pool is cleared, root has one reference, the test's. The map and the unit have two
  // each, the test's and their parent's.
  ContextTest() {
    root = Context::createWithParent(nullptr);
    root->retain();
    map = Context::createWithParent(root);
    map->retain();
    unit = Context::createWithParent(map);
    unit->retain();
    drainPool();
  }
  ~ContextTest() override {
    for (Context* context : {unit, map, root}) {
      // A test that releases a context early sets its pointer to null, otherwise it would be
      // released a second time here.
      if (context) {
        context->release();
      }
    }
    drainPool();
  }

  Context* root;
  Context* map;
  Context* unit;
};

TEST(ContextLookupTest, TypedReadsStopAtTheNearestHolder) {
  using Arrange = std::function<void(Context * root, Context * map, Context * unit)>;
  struct Case {
    const char* what;
    Arrange arrange;
    // All three typed reads run for each row, so a row that stores an int also shows that reading
    // the same key as float or string gives 0 and an empty text.
    int expectedInt;
    float expectedFloat;
    std::string expectedString;
  };
  const Case cases[] = {
      {"own value", [](Context*, Context*, Context* unit) { unit->setInt("k", 3); }, 3, 0.0f, ""},
      {"climbs to root", [](Context* root, Context*, Context*) { root->setInt("k", 5); }, 5, 0.0f, ""},
      {"nearest wins",
       [](Context* root, Context* map, Context*) {
         root->setInt("k", 5);
         map->setInt("k", 6);
       },
       6, 0.0f, ""},
      {"null hides parent",
       [](Context* root, Context*, Context* unit) {
         root->setInt("k", 5);
         // A stored null still makes the unit the holder, so the read ends here with 0 and does
         // not reach the root's 5.
         unit->set("k", nullptr);
       },
       0, 0.0f, ""},
      {"other type does not climb",
       [](Context* root, Context* map, Context*) {
         root->setInt("k", 5);
         // The nearest holder has a string, so the int read gives 0: it neither converts the "9"
         // nor climbs on to the 5.
         map->setString("k", "9");
       },
       0, 0.0f, "9"},
      {"float", [](Context*, Context* map, Context*) { map->setFloat("k", 1.5f); }, 0, 1.5f, ""},
      {"held nowhere", [](Context*, Context*, Context*) {}, 0, 0.0f, ""},
      {"null text", [](Context*, Context* map, Context*) { map->setString("k", nullptr); }, 0, 0.0f, ""},
  };
  for (const Case& c : cases) {
    // Nothing is retained here. The pool keeps the tree alive until it is cleared at the end of
    // the row, so the next row starts with new contexts.
    Context* root = Context::createWithParent(nullptr);
    Context* map = Context::createWithParent(root);
    Context* unit = Context::createWithParent(map);
    c.arrange(root, map, unit);
    EXPECT_EQ(unit->getInt("k"), c.expectedInt) << c.what;
    EXPECT_EQ(unit->getFloat("k"), c.expectedFloat) << c.what;
    EXPECT_EQ(unit->getString("k"), c.expectedString) << c.what;
    drainPool();
  }
}

TEST_F(ContextTest, NullValueIsHeldAndHidesTheParent) {
  root->setInt("hp", 5);
  unit->set("hp", nullptr);

  EXPECT_EQ(unit->get("hp"), nullptr);
  EXPECT_EQ(unit->getContextForKey("hp"), unit);
  EXPECT_EQ(map->getInt("hp"), 5);
  EXPECT_EQ(unit->getContextForKey("missing"), nullptr);
}

TEST_F(ContextTest, ModifyWritesToTheHolderOrHere) {
  root->setInt("animation.speed", 1);
  // The root holds this key, so the new value goes there and the unit gets no entry. The next key
  // is held nowhere and is therefore stored on the unit itself.
  unit->modify("animation.speed", Integer::createWithValue(2));
  unit->modify("unit.path", Integer::createWithValue(7));

  EXPECT_EQ(root->getInt("animation.speed"), 2);
  EXPECT_FALSE(unit->hasOwnKey("animation.speed"));
  EXPECT_EQ(unit->getContextForKey("unit.path"), unit);
  EXPECT_FALSE(map->hasOwnKey("unit.path"));
}

TEST_F(ContextTest, ModifyDoesNotDependOnDeclaration) {
  // The declaration is made on the class and not on a context. It changes only what
  // isDeclaredModifiable answers: both keys below are written at the root alike.
  Context::declareModifiable("declared.key");
  root->setInt("declared.key", 1);
  root->setInt("undeclared.key", 1);
  unit->modify("declared.key", Integer::createWithValue(2));
  unit->modify("undeclared.key", Integer::createWithValue(3));

  EXPECT_TRUE(Context::isDeclaredModifiable("declared.key"));
  EXPECT_FALSE(Context::isDeclaredModifiable("undeclared.key"));
  EXPECT_EQ(root->getInt("declared.key"), 2);
  EXPECT_EQ(root->getInt("undeclared.key"), 3);
}

TEST_F(ContextTest, ValuesLiveExactlyAsLongAsTheyAreHeld) {
  bool destroyed = false;
  auto* probe = new Probe(destroyed);
  unit->set("probe", probe);
  // The count went from 1 to 2 when the value was set and is back at 1, so the context is now the
  // only owner.
  probe->release();

  // If the old value were released before the new one is retained, the count would reach 0 and the
  // probe would die while being stored again.
  unit->set("probe", probe);
  EXPECT_FALSE(destroyed) << "setting the value a key already holds must keep it alive";
  EXPECT_EQ(unit->get("probe"), probe);
  EXPECT_EQ(probe->getReferenceCount(), 1u);

  unit->setInt("probe", 4);
  EXPECT_TRUE(destroyed);
}

TEST_F(ContextTest, ClearValuesKeepsTheKeys) {
  bool destroyed = false;
  auto* probe = new Probe(destroyed);
  root->set("selection", probe);
  map->set("selection", probe);
  probe->release();

  // Both contexts hold the probe, so clearing the map drops one reference and the root's keeps it
  // alive. The map keeps the key with a null value, which goes on hiding the root's probe from the
  // unit.
  map->clearValues();

  EXPECT_FALSE(destroyed);
  EXPECT_EQ(unit->get("selection"), nullptr);
  EXPECT_EQ(unit->getContextForKey("selection"), map);
  root->clearValues();
  EXPECT_TRUE(destroyed);
}

TEST_F(ContextTest, DyingContextHandsItsChildrenToItsParentInOrder) {
  Context* second = Context::createWithParent(map);
  map->setInt("map.only", 8);
  root->setInt("root.only", 9);

  // This drops the root's reference, so the release after it is the last one and destroys the map.
  // Its children must still reach the root, although the map is off the root's list by then.
  root->removeChildContext(map);
  map->release();
  map = nullptr;

  EXPECT_EQ(root->getChildContexts(), (std::vector<Context*>{unit, second}));
  EXPECT_EQ(unit->getParentContext(), root);
  EXPECT_EQ(second->getParentContext(), root);
  EXPECT_EQ(unit->getInt("root.only"), 9);
  EXPECT_EQ(unit->getInt("map.only"), 0);
  drainPool();
  // The test never retained this one. With the pool empty, the one reference left is the root's,
  // so the handover neither lost nor leaked a count.
  EXPECT_EQ(second->getReferenceCount(), 1u);
}

TEST_F(ContextTest, DyingRootDetachesItsChildren) {
  root->release();
  root = nullptr;
  // The map's only owner was the test's reference now that its parent is gone.
  EXPECT_EQ(map->getParentContext(), nullptr);
  EXPECT_EQ(map->getReferenceCount(), 1u);
  EXPECT_EQ(unit->getParentContext(), map);
}

TEST_F(ContextTest, ReparentingMovesTheChildBetweenLists) {
  Context* other = Context::createWithParent(root);
  // The unit must leave the map's list as it joins the new one. Later, with no parent at all, it
  // lives on through the test's own reference.
  unit->setParentContext(other);

  EXPECT_TRUE(map->getChildContexts().empty());
  EXPECT_EQ(other->getChildContexts(), (std::vector<Context*>{unit}));
  unit->setParentContext(nullptr);
  EXPECT_TRUE(other->getChildContexts().empty());
  EXPECT_EQ(unit->getParentContext(), nullptr);

  // Adding null and removing a context that is not a child must both leave the list as it was.
  map->addChildContext(nullptr);
  map->removeChildContext(other);
  EXPECT_TRUE(map->getChildContexts().empty());
}

TEST_F(ContextTest, RefusesAParentThatWouldCloseALoop) {
  dftest::LogCapture capture;
  // The unit lies below the map, and the map is itself, so either as parent would close a ring.
  // The old parent has to stay in place after each refusal.
  for (Context* loopParent : {unit, map}) {
    map->setParentContext(loopParent);
    EXPECT_EQ(map->getParentContext(), root);
  }
  EXPECT_TRUE(capture.contains("refused a parent"));
  EXPECT_EQ(root->getChildContexts(), (std::vector<Context*>{map}));
  // A key held nowhere makes the read climb all the way up; in a ring it would never come back.
  EXPECT_EQ(unit->getInt("missing"), 0);
}

TEST(ContextBoxTest, BoxesHoldTheirValue) {
  // The smallest int is written as a subtraction because 2147483648, without its sign, does not
  // fit an int.
  const int ints[] = {0, -1, 2147483647, -2147483647 - 1};
  for (int value : ints) {
    EXPECT_EQ(Integer::createWithValue(value)->getValue(), value);
  }
  const float floats[] = {0.0f, -0.5f, 1e30f};
  // Exact comparison is right even for floats here, since the value is only stored and read back.
  for (float value : floats) {
    EXPECT_EQ(Float::createWithValue(value)->getValue(), value);
  }
  drainPool();
}

}  // namespace
