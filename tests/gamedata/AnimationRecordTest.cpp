// Frame animations from a level file go into the engine's animation cache; bad records are
// refused or trimmed with a log line instead of freezing a flag or dividing by zero.
#include <gtest/gtest.h>

#include "2d/Animation.h"
#include "2d/AnimationCache.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "LogCapture.h"
#include "gamedata/AnimationRecord.h"

namespace {

// Records name their frames, and addToCache looks those names up in the shared frame cache, so the
// fixture registers wave1 and wave2 there first. Both caches are process-wide, hence the clean-up
// after the test.
class AnimationRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"wave1", "wave2"}) {
      cocos2d::SpriteFrameCache::getInstance()->addSpriteFrame(
          cocos2d::SpriteFrame::createWithTexture(nullptr, cocos2d::Rect(0, 0, 4, 4)), name);
    }
  }
  void TearDown() override {
    cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrames();
    cocos2d::AnimationCache::getInstance()->removeAnimation("flag");
  }
};

TEST_F(AnimationRecordTest, RecordsGoIntoTheCacheWithTheirRateAndKnownFrames) {
  struct Case {
    int framesPerSecond;
    std::vector<std::string> frames;
    bool added;
    size_t framesKept;
    // A null here means the record must log nothing at all.
    const char* logged;
  } cases[] = {
      {4, {"wave1", "wave2"}, true, 2, nullptr},
      {4, {"wave1", "gone", "wave2"}, true, 2, "frame \"gone\" is not loaded"},
      {0, {"wave1"}, false, 0, "0 frames per second"},
      {-3, {"wave1"}, false, 0, "-3 frames per second"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.framesPerSecond);
    // The cache outlives a case. Without this, the animation added by the second case would still
    // be found by the refused third one, which expects null.
    cocos2d::AnimationCache::getInstance()->removeAnimation("flag");
    // Has to exist before addToCache runs to catch its lines, and is new for each case so earlier
    // lines do not count.
    dftest::LogCapture logs;
    dunefront::AnimationRecord record;
    record.name = "flag";
    record.framesPerSecond = c.framesPerSecond;
    record.frames = c.frames;
    EXPECT_EQ(record.addToCache(), c.added);
    cocos2d::Animation* animation = cocos2d::AnimationCache::getInstance()->getAnimation("flag");
    if (!c.added) {
      EXPECT_EQ(animation, nullptr);
    } else {
      // Fatal, because the next lines dereference the pointer.
      ASSERT_NE(animation, nullptr);
      EXPECT_EQ(animation->getFrames().size(), c.framesKept);
      // Four frames per second must become a delay of 0.25 seconds.
      EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 1.0f / static_cast<float>(c.framesPerSecond));
    }
    if (c.logged) {
      EXPECT_TRUE(logs.contains(c.logged)) << c.logged;
    } else {
      EXPECT_TRUE(logs.lines().empty());
    }
  }
}

}  // namespace
