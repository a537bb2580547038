// Every function of the mission API is called by a shipped script, except those listed below: a
// function that no mission calls any more has lost the only flow that met it in a real match. The
// list only shrinks: a function on it that a script now calls must come off it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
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
    "Array.objectAtIndex",
    "ScriptManager.activateInteractionButton",
    "ScriptManager.enableAICalculation",
    "ScriptManager.endMultiplayerGame",
    "ScriptManager.endMultiplayerGameByFaction",
    "ScriptManager.endTurn",
    "ScriptManager.setAnimationSpeed",
    "ScriptManager.smokeTile",
    "Unit.setHealth",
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
    // Always answers -1, whatever the list holds.
    "Array.indexOfObject",
    // Stored and saved, but the match runs only the level file's game-start records, and the
    // script's main chunk, where such a call would stand, runs before them.
    "ScriptManager.addOnGameStartTrigger",
    // No happening of the match fires a unit-rotated record.
    "ScriptManager.addOnUnitRotatedTrigger",
    // No unit of the game detects by sonar, so no sonar-detected record is ever fired.
    "ScriptManager.addOnUnitBySonarDetectedTrigger",
    // Sets a switch of every player that is saved and read back, and that nothing else reads.
    "ScriptManager.disableAICalculation",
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
