/*
 * Plays a scripted mission for a while, writes the savegame's script section to memory and reads
 * it back after the managers have been purged or cleared. The section holds the objectives, then
 * the triggers, then the host's own block if a host exists. Objectives, triggers and host live in
 * separate singletons, so purging the host alone leaves the other two in place, and each test
 * picks what to drop before it loads. Snapshots must be taken before the purge, since they are
 * read from those same objects.
 */
#include <map>
#include <string>
#include <vector>

#include "Popup.h"
#include "ScriptMatch.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "qzutil/Language.h"
#include "scripts/MissionManager.h"
#include "scripts/ScriptManager.h"
#include "scripts/ScriptMission.h"
#include "scripts/ScriptPopup.h"
#include "scripts/TriggerManager.h"

// The savegame's script section as a whole, on a mission that has played a few steps.

namespace {

// The tests share one played mission, whose state comes from mission_flow.lua and from the texts
// registered here.
class ScriptSection : public ScriptMatch {
 protected:
  void SetUp() override {
    qzutil::Language::sharedInstance.parserCallback("T_TEST_FLOW_OBJECTIVE", "Hold {TOWN}");
    qzutil::Language::sharedInstance.parserCallback("T_TEST_FLOW_BRIEFING", "Welcome, {PLAYERNAME}");
    qzutil::Language::sharedInstance.parserCallback("T_TEST_FLOW_SUBTITLE", "Go");
    ASSERT_TRUE(startMatch("mission_flow.lua"));
    ASSERT_TRUE(hostReady());
    // The host enters with the match's scene, as the game scene forwards its own entry.
    step(1);
    host()->onEnter();
  }
  // The objectives outlive the host, so they are purged separately or the next test would find
  // them.
  void TearDown() override {
    MissionManager::purgeInstance();
    ScriptMatch::TearDown();
  }
  static ScriptManager* host() { return ScriptManager::sharedInstance(); }
  // Sections are written and read with the same version number, 7, throughout these tests.
  static std::string section() {
    DataOutputStream* out = DataOutputStream::createInMemory();
    EXPECT_TRUE(ScriptManager::saveScriptSection(out, 7));
    return out->getBytes();
  }
  static std::string triggerBlock() {
    DataOutputStream* out = DataOutputStream::createInMemory();
    EXPECT_TRUE(TriggerManager::sharedInstance()->saveTriggers(*out));
    return out->getBytes();
  }
  // What the objectives hold, one line each.
  static std::vector<std::string> objectives() {
    std::vector<std::string> lines;
    for (const auto& entry : MissionManager::sharedInstance()->getMissions()) {
      const ScriptMission* m = entry.second;
      lines.push_back(std::to_string(m->getId()) + " " + std::to_string(m->getStatus()) + " " +
                      std::to_string(m->getProgress()) + "/" + std::to_string(m->getMaxProgress()) + " " +
                      std::to_string(m->getXp()) + " " + (m->getIsPrimary() ? "primary " : "secondary ") +
                      m->getMissionString(false));
    }
    return lines;
  }
  // Steps until the expression holds; false after the limit.
  bool stepUntil(const std::string& expression, int limit = 400) {
    for (int i = 0; i < limit; ++i) {
      if (holds(expression)) return true;
      step();
    }
    return holds(expression);
  }
  // Leaves the mission with the briefing answered, its subtitle finished and no task waiting. A
  // failed ASSERT here ends only this helper; the calling test carries on.
  void playTheMission() {
    ASSERT_TRUE(start("startMission()"));
    ScriptPopup* briefing = host()->getCurrentPopup();
    ASSERT_NE(briefing, nullptr);
    EXPECT_EQ(briefing->getScriptAcceptFuncname(), "onBriefingAccepted");
    briefing->getPopup()->onOkClicked(nullptr);
    EXPECT_EQ(host()->getCurrentPopup(), nullptr);
    EXPECT_TRUE(holds("ScriptManager:getValue('briefed') == 1"));
    // The subtitle's delay is the first of this host, hence number 0.
    ASSERT_EQ(host()->getTasks().count("sleep_0"), 1u);
    EXPECT_FALSE(holds("ScriptManager:getValue('subtitled') == 1")) << "the subtitle still shows";
    ASSERT_TRUE(stepUntil("ScriptManager:getValue('subtitled') == 1"));
    EXPECT_TRUE(host()->getTasks().empty());
  }
};

TEST_F(ScriptSection, APlayedMissionReadsIntoAFreshHostAsItWasWritten) {
  playTheMission();
  const std::vector<std::string> missions = objectives();
  // The {TOWN} in the registered text is already filled in, so the objective carries the finished
  // wording.
  EXPECT_EQ(missions, (std::vector<std::string>{"1 1 0/-1 0 primary Hold Qasr", "2 0 3/5 40 secondary Hold Qasr"}));
  const std::string triggers = triggerBlock();
  const std::map<std::string, int> values = host()->getStoredValues();
  const std::map<std::string, std::vector<int>> lists = host()->getIntArrays();
  // Fetched now because the purge below takes away the host it is read from.
  GameScene* scene = host()->getGameScene();
  const std::string bytes = section();

  // All three are emptied, so whatever the checks find afterwards can only come from the bytes.
  ScriptManager::purgeInstance();
  MissionManager::purgeInstance();
  TriggerManager::sharedInstance()->clearAllTriggers();
  DataInputStream* in = DataInputStream::createWithData(bytes.data(), bytes.size());
  // Given a scene and true, the load sets up a new host. The test for a level without script
  // passes nullptr and false and gets none.
  ASSERT_TRUE(ScriptManager::loadScriptSection(in, 7, scene, true));
  // The section must be read to its last byte, or a reader going on from here would start in the
  // wrong place.
  EXPECT_EQ(in->getRemaining(), 0u);
  ASSERT_NE(host(), nullptr);
  EXPECT_EQ(objectives(), missions);
  EXPECT_EQ(triggerBlock(), triggers);
  EXPECT_EQ(host()->getStoredValues(), values);
  EXPECT_EQ(host()->getIntArrays(), lists);
  EXPECT_TRUE(
      holds("ScriptManager:readFromDict('names')[2] == 'south' and ScriptManager:readFromDict('sizes')[3] == 8"));
  EXPECT_TRUE(holds("ScriptManager:readFromDict('seen')[1] == true and ScriptManager:readFromDict('wave') == 3"));
  // Writing the loaded state again also catches differences in content or order that the checks
  // above don't look at.
  EXPECT_EQ(section(), bytes);
  // The script's functions are back: the area trigger's function runs on the loaded objectives.
  ASSERT_TRUE(start("onEnteredArea()"));
  // Objective 2 was saved with status 0, so the script function has found and changed the loaded
  // objective.
  EXPECT_EQ(MissionManager::sharedInstance()->getMissionById(2)->getStatus(), ScriptMission::kCompleted);
}

TEST_F(ScriptSection, ALevelWithoutScriptHasNoHostBlock) {
  playTheMission();
  const std::string full = section();
  ScriptManager::purgeInstance();
  // Objectives and triggers are still there, so this section differs from the full one only by the
  // host's block.
  const std::string withoutHost = section();
  ASSERT_LT(withoutHost.size(), full.size());
  EXPECT_EQ(full.compare(0, withoutHost.size(), withoutHost), 0) << "the host's block comes last";
  // Without this the two objectives counted at the end could be the played ones and not the loaded
  // ones.
  MissionManager::purgeInstance();
  DataInputStream* in = DataInputStream::createWithData(withoutHost.data(), withoutHost.size());
  ASSERT_TRUE(ScriptManager::loadScriptSection(in, 7, nullptr, false));
  EXPECT_EQ(host(), nullptr);
  EXPECT_EQ(objectives().size(), 2u);
}

TEST_F(ScriptSection, ADamagedTriggerBlockFailsTheSection) {
  playTheMission();
  const std::string bytes = section();
  GameScene* scene = host()->getGameScene();
  ScriptManager::purgeInstance();
  MissionManager::purgeInstance();
  // The objectives' block ends where the trigger count starts; cut inside the first trigger.
  DataOutputStream* missions = DataOutputStream::createInMemory();
  // Measures the objectives' block: loading stops where the block ends, and saving the same
  // objectives again gives its length in bytes.
  ASSERT_TRUE(
      MissionManager::sharedInstance()->loadMissions(DataInputStream::createWithData(bytes.data(), bytes.size()), 7));
  MissionManager::sharedInstance()->saveMissions(missions, 7);
  // The measuring has filled the manager, so it is emptied again before the load under test.
  MissionManager::purgeInstance();
  // The ten extra bytes take in the trigger count and the beginning of the first trigger, so the
  // objectives read well and the failure comes from the triggers.
  const std::string cut = bytes.substr(0, missions->getBytes().size() + 10);
  DataInputStream* in = DataInputStream::createWithData(cut.data(), cut.size());
  EXPECT_FALSE(ScriptManager::loadScriptSection(in, 7, scene, true));
  EXPECT_EQ(host(), nullptr) << "no host is set up for a refused section";
}

}  // namespace
