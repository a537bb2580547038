/*
 * Writes a small Lua tree to a temporary folder, runs ScriptChecks over it and compares the
 * problems it reports. The library and the mission script pass together, and cases() breaks one
 * rule at a time by a text edit, so an extra problem fails a case just as a missing one does. The
 * last test hands two levels to one check and relies on the order of their problems.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ScriptChecks.h"
#include "TempDir.h"

namespace {

// A library with a trigger function, and a level script that uses it: clean as written. Each case
// changes one file and names the problem the check must report.
const char kLibrary[] =
    "missionlib = {}\n"
    "function missionlib.playOpening() end\n"
    "function missionlib_onTurn() end\n"
    "return missionlib\n";

// The cases search this text for exact fragments, so rewording a line means changing the edits
// that quote it. T_NOT_A_KEY is not in the key set, so the Clean case also proves that comments
// are skipped.
const char kMission[] =
    "require \"lua.missionlib\"\n"
    "-- \"T_NOT_A_KEY\" in a comment is no key\n"
    "function startMission()\n"
    "  ScriptManager:createMission(1, true, \"T_OBJ\")\n"
    "  ScriptManager:addOnTurnStartTrigger(-1, -1, -1, \"missionlib_onTurn\", \"turn\")\n"
    "  ScriptManager:displayPopup(\"T_POPUP\", \"onOk\", \"\")\n"
    "  missionlib.playOpening(1, 2)\n"
    "end\n"
    "function onOk() end\n"
    "function onHeadquartersDestroyed(unit) end\n";

struct Case {
  const char* name;
  std::string library;
  std::string mission;
  std::vector<std::string> expected;  // fragments, one problem each; none for a clean tree
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Replaces the first match only. A fragment that is not found fails the expectation and leaves the
// text as it was, so a stale edit is reported by its own text.
std::string edit(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// LoadInTheLibrary merely stores load in a local without calling it, and KeyOutsideAHostCall puts
// its key in a plain assignment; both must still be reported.
std::vector<Case> cases() {
  return {
      {"Clean", kLibrary, kMission, {}},
      {"SyntaxError", kLibrary, edit(kMission, "function onOk() end", "function onOk( end"),
       {"does not compile"}},
      {"NoRequireFirst", kLibrary, edit(kMission, "require \"lua.missionlib\"\n", "x = 1\nrequire \"lua.missionlib\"\n"),
       {"first statement"}},
      {"RequiresAnotherModule", kLibrary, edit(kMission, "\"lua.missionlib\"", "\"lua.other\""), {"first statement"}},
      {"LoadString", kLibrary, edit(kMission, "function onOk() end", "function onOk() loadstring(\"x\")() end"),
       {"loadstring makes code"}},
      {"LoadInTheLibrary", edit(kLibrary, "return missionlib", "local f = load\nreturn missionlib"), kMission,
       {"load makes code"}},
      {"UndefinedPopupFunction", kLibrary, edit(kMission, "function onOk() end", ""), {"no function onOk"}},
      {"UndefinedTriggerFunction", edit(kLibrary, "function missionlib_onTurn() end\n", ""), kMission,
       {"no function missionlib_onTurn"}},
      {"LevelRecordFunctionMissing", kLibrary, edit(kMission, "function onHeadquartersDestroyed(unit) end\n", ""),
       {"onHeadquartersDestroyed, which"}},
      {"UnknownTextKey", kLibrary, edit(kMission, "\"T_OBJ\"", "\"T_OBJ_MISSING\""), {"no text T_OBJ_MISSING"}},
      {"KeyOutsideAHostCall", kLibrary, edit(kMission, "function onOk() end", "function onOk() local k = \"T_GONE\" end"),
       {"no text T_GONE"}},
  };
}

class ScriptChecksTest : public testing::TestWithParam<Case> {};

TEST_P(ScriptChecksTest, ReportsExactlyTheBrokenRule) {
  const Case& c = GetParam();
  dftest::TempDir dir;
  dir.write("lua/missionlib.lua", c.library);
  dir.write("lua/mission_7.lua", c.mission);
  // The level checked below has id 7, so the texts of its opening are T_M7_SUB_1 and T_M7_POPUP_1.
  // Without them every case would report more than its own problem.
  const std::set<std::string> keys = {"T_OBJ", "T_POPUP", "T_M7_SUB_1", "T_M7_POPUP_1"};
  contentlint::ScriptChecks checks(dir.path() + "/lua", keys);
  // The last list holds the functions the level record names; LevelRecordFunctionMissing removes
  // one of them from the script.
  checks.check({{7, "mission_7.lua", {"startMission", "onHeadquartersDestroyed"}}});

  // The library and the mission both count, even in SyntaxError, where the mission does not
  // compile.
  EXPECT_EQ(checks.scriptsChecked(), 2u);
  ASSERT_EQ(checks.problems().size(), c.expected.size()) << testing::PrintToString(checks.problems());
  for (size_t i = 0; i < c.expected.size(); ++i) {
    EXPECT_NE(checks.problems()[i].find(c.expected[i]), std::string::npos) << checks.problems()[i];
  }
}

// The case name becomes part of the test name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Rules, ScriptChecksTest, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The texts an opening builds from the level id must exist; a missing script is named by level.
TEST(ScriptChecksLevelTest, NamesTheOpeningsTextsAndAMissingScript) {
  dftest::TempDir dir;
  dir.write("lua/missionlib.lua", kLibrary);
  dir.write("lua/mission_7.lua", kMission);
  // T_M7_POPUP_1 is left out on purpose, and mission_8.lua is never written. The empty function
  // lists below add no problems of their own, which leaves exactly two, level 7 before level 8.
  contentlint::ScriptChecks checks(dir.path() + "/lua", {"T_OBJ", "T_POPUP", "T_M7_SUB_1"});
  checks.check({{7, "mission_7.lua", {}}, {8, "mission_8.lua", {}}});
  ASSERT_EQ(checks.problems().size(), 2u) << testing::PrintToString(checks.problems());
  EXPECT_NE(checks.problems()[0].find("T_M7_POPUP_1"), std::string::npos);
  EXPECT_NE(checks.problems()[1].find("level 8: its script mission_8.lua is missing"), std::string::npos);
}

}  // namespace
