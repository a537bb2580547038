// The shipped campaigns of each side open one after the other: on a fresh profile each later
// campaign is locked, and winning the last level of the one before unlocks it with its first
// level; a lost last level unlocks nothing.
#include <gtest/gtest.h>

#include <map>

#include "LevelTestSupport.h"
#include "WritableDir.h"
#include "gamedata/CampaignData.h"
#include "gamedata/PlayerProfile.h"
#include "platforms/mobile/scenes/EndSceneResults.h"
#include "scripts/ScriptMission.h"

namespace {

using dunefront::CampaignData;
using dunefront::PlayerProfile;

class ShippedCampaignUnlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tables are shared by the whole process, so whatever an earlier test left is cleared
    // before the shipped data is loaded.
    battlefield::resetTables();
    battlefield::loadShipped();
  }
  void TearDown() override {
    // Covers a test that stops early. The tests set the pointer to null after their own release,
    // so nothing is released twice.
    if (objective_ != nullptr) objective_->release();
    battlefield::resetTables();
  }

  // An id missing from the table counts as locked. A campaign open by default needs no entry in
  // the profile.
  static bool locked(const PlayerProfile& profile, int campaignId) {
    const CampaignData* c = CampaignData::getCampaignDataById(campaignId);
    return c == nullptr || (!c->unlockedByDefault && !profile.hasUnlockedCampaign(campaignId));
  }

  // The last level of the campaign finished, its only objective as given.
  void finishLastLevel(PlayerProfile& profile, int campaignId, bool won) {
    const CampaignData* c = CampaignData::getCampaignDataById(campaignId);
    ASSERT_NE(c, nullptr);
    ASSERT_FALSE(c->levelIds.empty());
    // The objective is held here and released by the calling test, which must do so before the
    // next call overwrites the pointer.
    objective_ = ScriptMission::createByFactory(1, true, "T_OBJECTIVE", {}, -1);
    objective_->retain();
    objective_->setIsPrimary(true);
    objective_->setStatus(won ? ScriptMission::kCompleted : ScriptMission::kFailed);
    EndSceneMatch match;
    match.levelId = c->levelIds.back();
    // The one primary objective decides the match: completed makes it a win, failed a defeat.
    match.missions = {{1, objective_}};
    EndSceneResults r = EndSceneResults::settle(match, profile, {});
    r.unlock(profile, {});
  }

  ScriptMission* objective_ = nullptr;
  dftest::WritableDir dir_;
};

TEST_F(ShippedCampaignUnlockTest, EachCampaignOpensWhenTheOneBeforeIsWon) {
  // Two separate chains, of three links and then four. Within a chain the campaign opened by one
  // link is the one finished by the next; 1897321355 and 1721963770 do not connect.
  const struct {
    int finished;
    int opened;
  } chain[] = {
      {455140792, 1044464752},
      {1044464752, 1895287800},
      {1895287800, 1897321355},
      {1721963770, 1989968792},
      {1989968792, 1495373628},
      {1495373628, 1814081407},
      {1814081407, 1957116481},
  };
  for (const auto& link : chain) {
    SCOPED_TRACE(link.opened);
    PlayerProfile fresh{dunefront::ProfileEnvironment::systemDefaults()};
    EXPECT_TRUE(locked(fresh, link.opened));
    const CampaignData* opened = CampaignData::getCampaignDataById(link.opened);
    ASSERT_NE(opened, nullptr);
    const int first = opened->levelIds.front();
    EXPECT_FALSE(fresh.hasUnlockedLevel(first));

    // The defeat gets its own profile, and so does the win below, so an unlock seen after the win
    // cannot stem from an earlier step.
    PlayerProfile lost{dunefront::ProfileEnvironment::systemDefaults()};
    finishLastLevel(lost, link.finished, false);
    EXPECT_TRUE(locked(lost, link.opened));
    EXPECT_FALSE(lost.hasUnlockedLevel(first));
    objective_->release();
    objective_ = nullptr;

    PlayerProfile won{dunefront::ProfileEnvironment::systemDefaults()};
    finishLastLevel(won, link.finished, true);
    EXPECT_FALSE(locked(won, link.opened));
    EXPECT_TRUE(won.hasUnlockedLevel(first));
    objective_->release();
    objective_ = nullptr;
  }
}

TEST_F(ShippedCampaignUnlockTest, TheLastCampaignOfASideWonOpensNoOther) {
  // These are the ends of the two chains above, the ids that no link there lists as finished.
  for (int last : {1897321355, 1957116481}) {
    SCOPED_TRACE(last);
    PlayerProfile profile{dunefront::ProfileEnvironment::systemDefaults()};
    finishLastLevel(profile, last, true);
    // The whole table is checked, so an unlock on the other side would show up as well.
    for (const CampaignData& c : dunefront::sCampaignData) {
      EXPECT_EQ(profile.hasUnlockedCampaign(c.id), false) << c.id;
    }
    objective_->release();
    objective_ = nullptr;
  }
}

}  // namespace
