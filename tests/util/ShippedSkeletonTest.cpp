// Every skeleton the game loads by name, from the built resource tree through the cache, played to
// its end at 60 steps a second with the events the name list asks for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "SkeletonList.h"
#include "platform/FileUtils.h"
#include "spine/CCSpineAtlas.h"
#include "spine/CCSpineSkeletonData.h"
#include "spine/CCSpineSkeletonNode.h"
#include "util/ResourceManager.h"

namespace {

// A variable that is set but empty counts as unset and gives the fallback.
std::string envOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

// One listener call: the update step it came in, and either the event's string value or
// "complete". Frame 0 would mean it came before the first update.
struct Told {
  int frame;
  std::string what;
};

class ShippedSkeletons : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(
        skeletons::SkeletonList::load(envOr("DF_SOURCE_DIR", "..") + "/content/names/skeletons.txt", entries, error))
        << error;
    searchPaths = cocos2d::FileUtils::getInstance()->getSearchPaths();
    cocos2d::FileUtils::getInstance()->addSearchPath(envOr("DF_RES_DIR", "res"), true);
  }
  void TearDown() override {
    velmora::ResourceManager::purgeInstance();
    cocos2d::FileUtils::getInstance()->setSearchPaths(searchPaths);
  }

  // Plays the animation once; what the listeners were told, by frame.
  static std::vector<Told> play(spine::CCSpineSkeletonNode* node, const std::string& animation) {
    std::vector<Told> told;
    int frame = 0;
    // Both lambdas refer to locals of this call, so the node's updates belong inside it; the next
    // play on the same node sets fresh listeners.
    node->setEventListener([&](spTrackEntry*, spEvent* e) { told.push_back({frame, e->stringValue}); });
    node->setCompleteListener([&](spTrackEntry*) { told.push_back({frame, "complete"}); });
    spTrackEntry* entry = node->setAnimation(animation, false);
    if (!entry) return told;
    // An animation of 2.5 seconds gets 150 + 30 = 180 steps. The extra half second absorbs
    // rounding in the summed step times and would expose a second completion.
    const int frames = static_cast<int>(entry->animation->duration * 60) + 30;
    // The loop counts in the variable the listeners captured, which is how each entry gets its
    // step number.
    for (frame = 1; frame <= frames; ++frame) node->update(1.0f / 60);
    return told;
  }

  std::vector<skeletons::SkeletonListEntry> entries;
  std::vector<std::string> searchPaths;
};

TEST_F(ShippedSkeletons, EveryListedSkeletonLoadsAndPlaysItsAnimationsWithTheirEvents) {
  int skeletonsSeen = 0;
  for (const auto& entry : entries) {
    if (!entry.isSkeleton()) continue;
    SCOPED_TRACE(entry.file);
    ++skeletonsSeen;
    // An atlas named after the skeleton is passed as "", so for base name "Storm" and "Storm.txt"
    // the cache must find the atlas itself. Other names are handed over as listed.
    const std::string atlas = entry.atlas == entry.base() + ".txt" ? "" : entry.atlas;
    spine::CCSpineSkeletonData* data = velmora::ResourceManager::sharedInstance()->findSpineSkeleton(entry.file, atlas);
    ASSERT_NE(data, nullptr);
    spine::CCSpineSkeletonNode* node = spine::CCSpineSkeletonNode::createWithData(data);
    ASSERT_NE(node, nullptr);
    // Counts run over all animations of one skeleton, so a listed event may come from any of them.
    std::map<std::string, int> events;
    int keys = 0;
    for (const std::string& animation : entry.animations) {
      SCOPED_TRACE(animation);
      const std::vector<Told> told = play(node, animation);
      int completions = 0;
      for (const Told& t : told) {
        if (t.what == "complete") {
          ++completions;
        } else {
          ++events[t.what];
          ++keys;
        }
      }
      EXPECT_EQ(completions, 1);
      // Stops the test when nothing was told, as after an unknown animation, because back() needs
      // an element.
      ASSERT_FALSE(told.empty());
      EXPECT_EQ(told.back().what, "complete");
    }
    // Indexing the map gives 0 for an event that never fired, so it fails the comparison under its
    // own name.
    for (const std::string& event : entry.events) EXPECT_GE(events[event], 1) << event;
    EXPECT_GE(keys, entry.minimumEvents);
  }
  // Guards against a list that yields few or no skeletons, with which the loop would pass having
  // checked next to nothing.
  EXPECT_GE(skeletonsSeen, 14);
}

TEST_F(ShippedSkeletons, SmokeScreenLaysTheSmokeAtFourTenthsAndFinishesWithItsCompletionAtTwoAndAHalf) {
  spine::CCSpineSkeletonData* data =
      velmora::ResourceManager::sharedInstance()->findSpineSkeleton("SmokeScreen.json", "");
  ASSERT_NE(data, nullptr);
  spine::CCSpineSkeletonNode* node = spine::CCSpineSkeletonNode::createWithData(data);
  const std::vector<Told> told = play(node, "SmokeScreen");
  ASSERT_EQ(told.size(), 3u);
  // At 60 steps a second 0.4 s is step 24 and 2.5 s is step 150. The last event and the completion
  // share step 150, and the event must be told first.
  EXPECT_EQ(told[0].frame, 24);
  EXPECT_EQ(told[0].what, "Smoke");
  EXPECT_EQ(told[1].frame, 150);
  EXPECT_EQ(told[1].what, "SmokeFinished");
  EXPECT_EQ(told[2].frame, 150);
  EXPECT_EQ(told[2].what, "complete");
}

TEST_F(ShippedSkeletons, TheEmptyAtlasHasNoPages) {
  spine::CCSpineAtlas* atlas = spine::CCSpineAtlas::createFromFile("gfx/emptyAtlas.txt");
  ASSERT_NE(atlas, nullptr);
  // The atlas object exists but its page list is empty: having no pages is not a load failure.
  EXPECT_EQ(atlas->getAtlas()->pages, nullptr);
}

}  // namespace
