// Every function of the mission API is called by a shipped script, except those listed below: a
// function that no mission calls any more has lost the only flow that met it in a real match. The
// list only shrinks: a function on it that a script now calls must come off it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "TreePaths.h"
#include "scripts/ScriptBindingTable.h"

namespace {

using dunefront::BindingCall;
using dunefront::BindingRow;
using dunefront::BindingRows;

// "Class.name" of the functions no shipped script calls yet; one a line, so that missions taking
// names off it in parallel merge cleanly.
const std::set<std::string> kNotCalled = {
    "Array.count",
    "Array.indexOfObject",
    "Array.objectAtIndex",
    "HexTile.getMapPositionX",
    "HexTile.getMapPositionY",
    "HexTile.getTileAt",
    "HexTile.hasSmoke",
    "OrderMessageData.getError",
    "OrderMessageData.getErrorCount",
    "OrderMessageData.getOrderId",
    "OrderMessageData.getOrderType",
    "ScriptManager.activateInteractionButton",
    "ScriptManager.activateSwitchButton",
    "ScriptManager.addOnBridgeDetonateTrigger",
    "ScriptManager.addOnBridgeRepairTrigger",
    "ScriptManager.addOnDropUnitTrigger",
    "ScriptManager.addOnGameStartTrigger",
    "ScriptManager.addOnInteractionButtonDeselectedTrigger",
    "ScriptManager.addOnInteractionButtonSelectedTrigger",
    "ScriptManager.addOnMineDetectedTrigger",
    "ScriptManager.addOnMineTriggeredTrigger",
    "ScriptManager.addOnOrderCantCaptureTrigger",
    "ScriptManager.addOnOrderDefendHelpTrigger",
    "ScriptManager.addOnPlayerSquadDestroyedTrigger",
    "ScriptManager.addOnSmokeTrigger",
    "ScriptManager.addOnSpawnUnitTrigger",
    "ScriptManager.addOnSquadDestroyedTrigger",
    "ScriptManager.addOnSwitchTrigger",
    "ScriptManager.addOnTileDeselectedTrigger",
    "ScriptManager.addOnTileSelectedTrigger",
    "ScriptManager.addOnTransformedTrigger",
    "ScriptManager.addOnUnitBySonarDetectedTrigger",
    "ScriptManager.addOnUnitCreatedTrigger",
    "ScriptManager.addOnUnitDeselectedTrigger",
    "ScriptManager.addOnUnitInstantSuppliedTrigger",
    "ScriptManager.addOnUnitMovedTrigger",
    "ScriptManager.addOnUnitOccupiedTrigger",
    "ScriptManager.addOnUnitRotatedTrigger",
    "ScriptManager.addPopupTextParameter",
    "ScriptManager.addReinforcementsToBase",
    "ScriptManager.addTriggerLine",
    "ScriptManager.addTriggerRadius",
    "ScriptManager.addTriggerTile",
    "ScriptManager.blockGlobalAbilityButton",
    "ScriptManager.blockGlobalAbilityMenu",
    "ScriptManager.blockInputOnce",
    "ScriptManager.blockInteractionButton",
    "ScriptManager.blockUI",
    "ScriptManager.canSeeTile",
    "ScriptManager.captureUnit",
    "ScriptManager.clearAiAttackPriorities",
    "ScriptManager.clickFinger",
    "ScriptManager.closeGlobalAbilityMenu",
    "ScriptManager.createMissionForFaction",
    "ScriptManager.deleteIntArray",
    "ScriptManager.deleteValue",
    "ScriptManager.disableAICalculation",
    "ScriptManager.disableComponent",
    "ScriptManager.disableGlobalAbilityButton",
    "ScriptManager.disableGlobalAbilityMenu",
    "ScriptManager.disableInteractionButton",
    "ScriptManager.disableOrderFlag",
    "ScriptManager.disableSkipCutsceneButton",
    "ScriptManager.disableSkipReplayButton",
    "ScriptManager.dismissSubtitle",
    "ScriptManager.displaySubtitle",
    "ScriptManager.enableAICalculation",
    "ScriptManager.enableComponent",
    "ScriptManager.enableGlobalAbilityMenu",
    "ScriptManager.enableSkipCutsceneButton",
    "ScriptManager.enableSkipReplayButton",
    "ScriptManager.endMultiplayerGame",
    "ScriptManager.endMultiplayerGameByFaction",
    "ScriptManager.endTurn",
    "ScriptManager.gainXP",
    "ScriptManager.getAiAttackPriorityTemplateId",
    "ScriptManager.getAiAttackPriorityUnitId",
    "ScriptManager.getCurrentCameraPosition",
    "ScriptManager.getCurrentRound",
    "ScriptManager.getCurrentTurn",
    "ScriptManager.getNearestFogArea",
    "ScriptManager.getPlayerByFactionID",
    "ScriptManager.getSquadOrderCount",
    "ScriptManager.getSquadUnits",
    "ScriptManager.hasSmoke",
    "ScriptManager.isVisibleTargetToAttackInArea",
    "ScriptManager.setAnimationSpeed",
    "ScriptManager.setMissionInfinitCount",
    "ScriptManager.smokeTile",
    "Unit.getActionPoints",
    "Unit.getAmmo",
    "Unit.getCurrentHexTile",
    "Unit.getFuel",
    "Unit.getHealth",
    "Unit.getIsEntrenched",
    "Unit.getIsHidden",
    "Unit.getLoadedUnitAt",
    "Unit.getMineAt",
    "Unit.getPlaneTurns",
    "Unit.getRotation",
    "Unit.getSquadId",
    "Unit.getSupplyLoad",
    "Unit.getTransporterUnit",
    "Unit.hasAttacksLeft",
    "Unit.setHealth",
    "Unit.setMaxPlaneTurns",
    "Unit.setPlaneTurns",
};

// Functions that read their arguments and change nothing on this platform: a mission calling
// them would meet no flow at all, so none has to.
const std::set<std::string> kNoOpByDesign = {
    // Squads are never merged by a script; the call only takes its two numbers.
    "ScriptManager.mergeSquads",
    // Opening the shop from a script finds the active player's dealers and stops there.
    "ScriptManager.openShop",
    // Spawning onto a carrier takes its five numbers and spawns nothing.
    "ScriptManager.spawnUnitOnAC",
};

// The shipped scripts with their comments taken out, one text.
std::string shippedScripts() {
  std::string all;
  const std::filesystem::path root = std::filesystem::path(dftest::sourceDir()) / "Resources" / "shared" / "lua";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".lua") continue;
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      const size_t comment = line.find("--");
      all += line.substr(0, comment) + '\n';
    }
  }
  return all;
}

bool called(const std::string& scripts, const BindingRow& row) {
  const std::regex call(std::string("[:.]") + row.name + "\\s*\\(");
  return std::regex_search(scripts, call);
}

TEST(ShippedScriptUseTest, EveryApiFunctionButTheListedOnesIsCalledByAShippedScript) {
  if (dftest::sourceDir().empty()) GTEST_SKIP() << dftest::sourceTreeMissing();
  const std::string scripts = shippedScripts();
  ASSERT_FALSE(scripts.empty());
  std::set<std::string> unused;
  std::set<std::string> nowCalled;
  std::set<std::string> listedRows;
  for (const BindingRows& group : dunefront::bindingGroups()) {
    for (const BindingRow& row : group) {
      // Placeholders that take anything and do nothing.
      if (row.call == BindingCall::Unchecked) continue;
      const std::string name = std::string(row.module) + "." + row.name;
      if (kNoOpByDesign.count(name) != 0) {
        listedRows.insert(name);
        continue;
      }
      const bool listed = kNotCalled.count(name) != 0;
      if (listed) listedRows.insert(name);
      const bool isCalled = called(scripts, row);
      if (!isCalled && !listed) unused.insert(name);
      if (isCalled && listed) nowCalled.insert(name);
    }
  }
  std::string text;
  for (const std::string& name : unused) text += " " + name;
  EXPECT_TRUE(unused.empty()) << "no shipped script calls:" << text;
  text.clear();
  for (const std::string& name : nowCalled) text += " " + name;
  EXPECT_TRUE(nowCalled.empty()) << "called now, take off the list:" << text;
  text.clear();
  for (const std::set<std::string>* list : {&kNotCalled, &kNoOpByDesign}) {
    for (const std::string& name : *list) {
      if (listedRows.count(name) == 0) text += " " + name;
    }
  }
  EXPECT_TRUE(text.empty()) << "listed, but not in the table:" << text;
  text.clear();
  for (const std::string& name : kNoOpByDesign) {
    if (kNotCalled.count(name) != 0) text += " " + name;
  }
  EXPECT_TRUE(text.empty()) << "on both lists:" << text;
}

}  // namespace
