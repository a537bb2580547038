// The tutorial finger on the stepped headless clock.
#include <string>

#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BackgroundMap/HexMap.h"
#include "CutsceneMatch.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "headless/HeadlessDriver.h"
#include "scripts/ScriptManager.h"

namespace {

// Drives the tutorial finger through Lua calls on the script host and checks what then stands on
// the hex map at each moment. A test acts with `lua`, lets time pass with `advance` or `step`, and
// reads the result from the opacity of the finger and its shadow or from a count of the map's
// sprites by frame. Rings have no accessor here, so taps are recognised by new ring sprites. The
// step of 0.01 s is the finest time these tests can tell apart, which is why the tap times are
// compared with a tolerance of 0.02.
constexpr float kDt = 0.01f;

class Finger : public CutsceneMatch {
 protected:
  // The base set-up must come first, since `run_` is used right after it. A missing map fails
  // fatally here, and the test body is then not run.
  void SetUp() override {
    CutsceneMatch::SetUp();
    run_->driver()->setDeltaTime(kDt);
    map_ = HexMap::currentMap;
    ASSERT_NE(map_, nullptr);
  }

  // Sprites of the frame on the map; only the visible ones with `visibleOnly`.
  int spritesOf(const std::string& frame, bool visibleOnly = true) const {
    // Sprites are matched by the frame object itself, not by name, so a sprite counts only if it
    // holds the very frame that the cache returns.
    cocos2d::SpriteFrame* wanted = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    int n = 0;
    // Only direct children of the map are looked at; a sprite nested under another node is not
    // counted.
    for (cocos2d::Node* child : map_->getChildren()) {
      auto* sprite = dynamic_cast<cocos2d::Sprite*>(child);
      if (sprite != nullptr && sprite->getSpriteFrame() == wanted && (!visibleOnly || sprite->isVisible())) ++n;
    }
    return n;
  }
  // Needs a shown finger: after `hideFinger` the host returns null for both nodes, so these two
  // helpers must not be used then.
  int fingerOpacity() const { return host()->getFinger()->getOpacity(); }
  int shadowOpacity() const { return host()->getFingerShadow()->getOpacity(); }
  // The times, from now, at which a tap begins over the next `seconds`: each tap lays out its
  // rings as it begins.
  std::vector<float> tapStarts(float seconds) {
    std::vector<float> starts;
    // Hidden rings are counted too, because a tap adds its ring sprites before the first one
    // becomes visible.
    int rings = spritesOf("ring1", false);
    for (float t = 0; t < seconds; t += kDt) {
      step(1);
      const int now = spritesOf("ring1", false);
      // Only a rise in the count marks a tap; a fall, when rings are removed, just sets the new
      // base. The step has already moved the clock, so the tap is dated at the end of the step, t
      // + 0.01.
      if (now > rings) starts.push_back(t + kDt);
      rings = now;
    }
    return starts;
  }

  HexMap* map_ = nullptr;
};

TEST_F(Finger, ADelayedFingerFadesInWithItsShadowAfterTheDelay) {
  lua("ScriptManager:showFingerAtTile(4, 6, 2)");
  ASSERT_NE(host()->getFinger(), nullptr);
  const cocos2d::Vec2 tile = map_->getPixelCoordinates(4, 6);
  EXPECT_EQ(host()->getFinger()->getPosition(), tile + cocos2d::Vec2(0, 40));
  EXPECT_EQ(host()->getFingerShadow()->getPosition(), tile);
  EXPECT_EQ(host()->getFinger()->getLocalZOrder(), map_->calculateZOrderForTile(4, 6, ScriptManager::kFingerLayer));
  // Stops at 1.98 s of the 2 s delay, just before the fade. The next 0.1 s leads to 2.08 s, inside
  // the fade, and another 0.7 s to 2.78 s, when it is complete.
  advance(1.98f);
  EXPECT_EQ(fingerOpacity(), 0);
  EXPECT_EQ(shadowOpacity(), 0);
  advance(0.1f);
  EXPECT_GT(fingerOpacity(), 0);
  EXPECT_LT(fingerOpacity(), 255);
  EXPECT_GT(shadowOpacity(), 0);
  advance(0.7f);
  EXPECT_EQ(fingerOpacity(), 255);
}

TEST_F(Finger, ATapShowsItsThreeRingsInTurn) {
  // With no finger on the map a click lays out no rings.
  lua("ScriptManager:clickFinger()");
  EXPECT_EQ(spritesOf("ring1", false), 0);
  lua("ScriptManager:showFingerAtTile(4, 6, 0)");
  advance(1.0f);
  lua("ScriptManager:clickFinger()");
  struct Moment {
    float at;
    int ring1, ring2, ring3;
  };
  // Times count from the click. At 0.33 only the first ring is visible, at 0.41 only the second,
  // at 0.49 only the third.
  const Moment moments[] = {
      {0.28f, 0, 0, 0}, {0.33f, 1, 0, 0}, {0.41f, 0, 1, 0}, {0.49f, 0, 0, 1}, {0.60f, 0, 0, 0},
  };
  float now = 0;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.at);
    // Advances by the difference to the previous moment, for example 0.33 - 0.28 = 0.05 s.
    advance(m.at - now);
    now = m.at;
    EXPECT_EQ(spritesOf("ring1"), m.ring1);
    EXPECT_EQ(spritesOf("ring2"), m.ring2);
    EXPECT_EQ(spritesOf("ring3"), m.ring3);
  }
  // Hidden sprites count here, so the rings must have been removed and not merely made invisible.
  EXPECT_EQ(spritesOf("ring1", false) + spritesOf("ring2", false) + spritesOf("ring3", false), 0);
}

TEST_F(Finger, TheTapLoopKeepsItsBeatUntilAMoveOrAStopEndsIt) {
  lua("ScriptManager:showFingerAtTile(4, 6, 0)");
  advance(1.0f);
  lua("ScriptManager:loopFingerClicks(0.5)");
  std::vector<float> starts = tapStarts(3.5f);
  ASSERT_EQ(starts.size(), 2u);
  // With an argument of 0.5 the beat is 1.7 s, and the first tap comes after a full beat, not at
  // once. The third would fall at 5.1 s, outside the window of 3.5 s.
  EXPECT_NEAR(starts[0], 1.7f, 0.02f);
  EXPECT_NEAR(starts[1], 3.4f, 0.02f);
  // Calling it again starts the beat anew.
  advance(1.0f);
  // By now 4.5 s of the old loop have passed, so its next tap would come 0.6 s into the new
  // window. A single tap at 1.7 s shows that the old beat is gone.
  lua("ScriptManager:loopFingerClicks(0.5)");
  starts = tapStarts(2.1f);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_NEAR(starts[0], 1.7f, 0.02f);

  for (const char* ending : {"ScriptManager:stopFingerClicks()", "ScriptManager:moveFingerToTile(5, 6)"}) {
    SCOPED_TRACE(ending);
    lua("ScriptManager:loopFingerClicks(0.5)");
    // One second is short of the first tap at 1.7 s, so the ending must cancel a tap that is still
    // pending.
    advance(1.0f);
    lua(ending);
    EXPECT_TRUE(tapStarts(4.0f).empty());
  }
  EXPECT_EQ(host()->getFingerShadow()->getPosition(), map_->getPixelCoordinates(5, 6));
}

TEST_F(Finger, AHiddenFingerFadesOutAndOnlyAMoveBringsItBack) {
  lua("ScriptManager:showFingerAtTile(4, 6, 0)");
  advance(1.0f);
  lua("ScriptManager:loopFingerClicks(0.5)");
  lua("ScriptManager:hideFinger()");
  // The host lets go of both nodes at once, while their sprites stay on the map for the fade.
  EXPECT_EQ(host()->getFinger(), nullptr);
  EXPECT_EQ(host()->getFingerShadow(), nullptr);
  // The copies left in place fade out and go.
  EXPECT_EQ(spritesOf("Finger"), 1);
  EXPECT_EQ(spritesOf("fingerShadow"), 1);
  lua("ScriptManager:clickFinger() ScriptManager:loopFingerClicks(0.1)");
  // This also lets 3 s pass, which the two checks below need for the fade-out to be over.
  EXPECT_TRUE(tapStarts(3.0f).empty());
  EXPECT_EQ(spritesOf("Finger"), 0);
  EXPECT_EQ(spritesOf("fingerShadow"), 0);

  lua("ScriptManager:moveFingerToTile(5, 6)");
  ASSERT_NE(host()->getFinger(), nullptr);
  advance(1.0f);
  EXPECT_EQ(fingerOpacity(), 255);
  EXPECT_EQ(host()->getFingerShadow()->getPosition(), map_->getPixelCoordinates(5, 6));
}

// The finger's loops call back into the host: a host that goes takes its finger along, so no
// tap runs on a host that is gone.
TEST_F(Finger, AHostThatGoesTakesItsTappingFingerAlong) {
  lua("ScriptManager:showFingerAtTile(4, 6, 0) ScriptManager:loopFingerClicks(0)");
  advance(0.5f);
  ScriptManager::purgeInstance();
  advance(3.0f);
  // Hidden sprites are included, so the nodes themselves must be gone. The checks go through the
  // map, which outlives the host.
  EXPECT_EQ(spritesOf("Finger", false), 0);
  EXPECT_EQ(spritesOf("fingerShadow", false), 0);
  EXPECT_EQ(spritesOf("ring1", false), 0);
}

TEST_F(Finger, TheHostHidesTheFingerWhenAReplayOrACutSceneStarts) {
  for (GameEvent event : {EVENT_REPLAY_START, EVENT_CUTSCENE_STARTED}) {
    lua("ScriptManager:showFingerAtUnit(3, 0)");
    ASSERT_NE(host()->getFinger(), nullptr);
    // No frame is stepped before the check, so the host must drop the finger while the message is
    // being sent.
    GameEventDispatcher::sharedInstance()->sendMessage(Message(event, 0, 0));
    EXPECT_EQ(host()->getFinger(), nullptr) << event;
  }
  // Nothing shows for a unit or a tile that is not there.
  lua("ScriptManager:showFingerAtUnit(999, 0) ScriptManager:showFingerAtTile(-1, 200, 0)");
  EXPECT_EQ(host()->getFinger(), nullptr);
}

}  // namespace
