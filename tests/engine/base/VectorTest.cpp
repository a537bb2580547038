/*
 * Checks that cocos2d's Vector holds one reference for each slot, using Probe objects whose counts
 * can be read. A table of small operations runs against a vector that starts with one element; the
 * counts are checked right after the operation and again once the vectors are gone. The other
 * tests cover release order on erase, lookup, iteration and reordering.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Probe.h"
#include "base/Vector.h"

using basetest::Probe;
using cocos2d::Vector;

namespace {

struct VectorCase {
  const char* name;
  // Starts from v = [a] and an empty second vector; a and b each also hold the test's own
  // reference.
  std::function<void(Vector<Probe*>& v, Vector<Probe*>& other, Probe* a, Probe* b)> act;
  // Expected count after act: 1 for the test's own reference plus 1 for each slot holding the
  // object, in v or in other.
  unsigned int countA;
  unsigned int countB;
  ssize_t size;
};

// In the self-append row v goes from [a] to [a, a], so a counts 3: the test's reference and two
// slots. Replacing a with itself must end at 2, which fails if the old reference is dropped
// without a new one being taken.
const VectorCase kVectorCases[] = {
    {"PushBackRetains", [](auto& v, auto&, auto*, auto* b) { v.pushBack(b); }, 2, 2, 2},
    {"TheSameObjectTwiceIsRetainedTwice", [](auto& v, auto&, auto* a, auto*) { v.pushBack(a); }, 3, 1, 2},
    {"EraseObjectReleases", [](auto& v, auto&, auto* a, auto*) { v.eraseObject(a); }, 1, 1, 0},
    {"EraseObjectTakesOnlyTheFirst",
     [](auto& v, auto&, auto* a, auto*) {
       v.pushBack(a);
       v.eraseObject(a);
     },
     2, 1, 1},
    {"EraseObjectCanTakeEveryOccurrence",
     [](auto& v, auto&, auto* a, auto* b) {
       v.pushBack(b);
       v.pushBack(a);
       v.eraseObject(a, true);
     },
     1, 2, 1},
    {"EraseByIndexReleases", [](auto& v, auto&, auto*, auto*) { v.erase(0); }, 1, 1, 0},
    {"EraseByIteratorReleases", [](auto& v, auto&, auto*, auto*) { v.erase(v.begin()); }, 1, 1, 0},
    {"EraseRangeReleasesEach",
     [](auto& v, auto&, auto*, auto* b) {
       v.pushBack(b);
       v.pushBack(b);
       // Takes the first two of [a, b, b]. The b left in the vector plus the test's reference make
       // b's count 2, and a falls back to 1.
       v.erase(v.begin(), v.begin() + 2);
     },
     1, 2, 1},
    {"EraseOfAnAbsentObjectChangesNothing", [](auto& v, auto&, auto*, auto* b) { v.eraseObject(b); }, 2, 1, 1},
    {"ClearReleasesAll",
     [](auto& v, auto&, auto*, auto* b) {
       v.pushBack(b);
       v.clear();
     },
     1, 1, 0},
    {"PopBackReleases",
     [](auto& v, auto&, auto*, auto* b) {
       v.pushBack(b);
       v.popBack();
     },
     2, 1, 1},
    {"InsertRetains", [](auto& v, auto&, auto*, auto* b) { v.insert(0, b); }, 2, 2, 2},
    {"ReplaceSwapsTheReferences", [](auto& v, auto&, auto*, auto* b) { v.replace(0, b); }, 1, 2, 1},
    {"ReplaceWithItselfKeepsIt", [](auto& v, auto&, auto* a, auto*) { v.replace(0, a); }, 2, 1, 1},
    {"CopyRetainsAgain", [](auto& v, auto& other, auto*, auto*) { other = v; }, 3, 1, 1},
    {"ACopyGivesItsReferencesBackWhenDestroyed", [](auto& v, auto&, auto*, auto*) { Vector<Probe*> copy(v); }, 2, 1, 1},
    {"MoveTransfersWithoutRetaining",
     [](auto& v, auto&, auto*, auto*) {
       Vector<Probe*> moved(std::move(v));
       // Moving out and back leaves v as it began, so a retain without its release, or the
       // reverse, would show in a's count.
       v = std::move(moved);
     },
     2, 1, 1},
    {"AssignmentReleasesWhatWasHeld",
     [](auto& v, auto& other, auto*, auto* b) {
       other.pushBack(b);
       // The a held by v is released, and b ends at 3: the test, other and v.
       v = other;
     },
     1, 3, 1},
    {"SelfAssignmentKeepsEverything",
     [](auto& v, auto&, auto*, auto*) {
       Vector<Probe*>& same = v;
       // Both sides are the same object, so an assignment that cleared the target before copying
       // would lose a.
       v = same;
     },
     2, 1, 1},
    {"AppendingAVectorToItselfDoublesIt", [](auto& v, auto&, auto*, auto*) { v.pushBack(v); }, 3, 1, 2},
};

class VectorRetains : public testing::TestWithParam<VectorCase> {};

TEST_P(VectorRetains, HoldsOneReferencePerElement) {
  const VectorCase& c = GetParam();
  // The probes live on the stack and outlast the vectors in the inner block, so their counts can
  // still be read after both vectors are destroyed.
  Probe a;
  Probe b;
  {
    Vector<Probe*> v;
    Vector<Probe*> other;
    v.pushBack(&a);
    c.act(v, other, &a, &b);
    EXPECT_EQ(a.getReferenceCount(), c.countA);
    EXPECT_EQ(b.getReferenceCount(), c.countB);
    EXPECT_EQ(v.size(), c.size);
  }
  EXPECT_EQ(a.getReferenceCount(), 1u) << "destruction gives every reference back";
  EXPECT_EQ(b.getReferenceCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Vector, VectorRetains, testing::ValuesIn(kVectorCases),
                         [](const testing::TestParamInfo<VectorCase>& info) { return std::string(info.param.name); });

TEST(Vector, AnElementOwnedOnlyByTheVectorDiesWhenErasedAndNoLongerSeesItselfInside) {
  int deaths = 0;
  Vector<Probe*> v;
  auto* probe = new Probe(&deaths);
  // Starts as true so that the test also fails if onDestroy never runs.
  bool stillInside = true;
  probe->onDestroy = [&](Probe* self) { stillInside = v.contains(self); };
  v.pushBack(probe);
  // Gives up the reference from new, leaving the vector as the only owner.
  probe->release();
  // The slot has to be gone before the reference is released: the release destroys the probe, and
  // its onDestroy searches this same vector.
  v.eraseObject(probe);
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(stillInside);
}

TEST(Vector, LooksUpByIdentityAndWalksBothWays) {
  Probe a, b, c;
  Vector<Probe*> v{&a, &b, &c};
  EXPECT_EQ(v.getIndex(&b), 1);
  EXPECT_EQ(v.getIndex(nullptr), -1);
  EXPECT_TRUE(v.contains(&c));
  EXPECT_EQ(v.at(2), &c);
  EXPECT_EQ(v.front(), &a);
  EXPECT_EQ(v.back(), &c);

  std::vector<Probe*> forward(v.begin(), v.end());
  std::vector<Probe*> backward(v.rbegin(), v.rend());
  EXPECT_EQ(forward, (std::vector<Probe*>{&a, &b, &c}));
  EXPECT_EQ(backward, (std::vector<Probe*>{&c, &b, &a}));
}

TEST(Vector, SwapAndReverseKeepTheReferences) {
  Probe a, b;
  Vector<Probe*> v{&a, &b};
  // Swaps by object, not index: [a, b] becomes [b, a], and reverse then restores [a, b]. The slots
  // only change places, so each count stays at 2.
  v.swap(&a, &b);
  EXPECT_EQ(v.at(0), &b);
  v.reverse();
  EXPECT_EQ(v.at(0), &a);
  EXPECT_EQ(a.getReferenceCount(), 2u);
  EXPECT_EQ(b.getReferenceCount(), 2u);
}

}  // namespace
