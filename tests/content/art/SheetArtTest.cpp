#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BuiltSheet.h"
#include "NameList.h"

namespace {

const char* const kUnitSheets[] = {"L_Units", "X_Units", "barriers", "Destroyed"};
// Sheets whose frames are drawn on the map, over one tile.
const char* const kMapSheets[] = {"L_Units", "X_Units", "barriers", "Destroyed", "marker", "tileset", "mapobjects"};

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// "L_TankHeavy_3" → "TankHeavy", "X_InfantryMG_Camouflaged" → "InfantryMG": what the unit is, whatever
// its faction, facing or look.
std::string roleOf(std::string name) {
  if (name.size() > 2 && name[1] == '_') name = name.substr(2);
  if (name.size() > 2 && name[name.size() - 2] == '_' && name.back() >= '1' && name.back() <= '6') {
    name.resize(name.size() - 2);
  }
  for (const char* look : {"_Camouflaged", "_Wreck"}) {
    if (endsWith(name, look)) name.resize(name.size() - std::string(look).size());
  }
  return name;
}

arttest::BuiltSheet loadSheet(const std::string& name) {
  arttest::BuiltSheet sheet;
  std::string error;
  EXPECT_TRUE(sheet.load(name, error)) << error;
  return sheet;
}

TEST(SheetArt, RolesAreNamedWithoutFactionFacingOrLook) {
  const std::pair<const char*, const char*> cases[] = {
      {"L_TankHeavy_3", "TankHeavy"}, {"X_InfantryMG_Camouflaged", "InfantryMG"}, {"L_Mortar_Wreck_6", "Mortar"},
      {"N_Crates", "Crates"},         {"X_TankMedium1_1", "TankMedium1"},         {"L_HQ_Wreck", "HQ"},
  };
  for (const auto& [name, role] : cases) EXPECT_EQ(roleOf(name), role) << name;
}

TEST(SheetArt, EveryDrawnUnitFrameIsAtLeastAQuarterOpaque) {
  for (const char* name : kUnitSheets) {
    const arttest::BuiltSheet sheet = loadSheet(name);
    for (const std::string& frame : sheet.drawn()) {
      EXPECT_GE(arttest::opaqueShare(sheet.frames.untrimmed(frame)), 0.25) << name << " " << frame;
    }
  }
}

// A drawing that reaches the edge of its frame has been cut off there, most often in a turned facing
// whose corners swing out of the frame.
TEST(SheetArt, UnitDrawingsStayInsideTheirFrames) {
  for (const char* name : kUnitSheets) {
    const arttest::BuiltSheet sheet = loadSheet(name);
    for (const std::string& frame : sheet.drawn()) {
      EXPECT_FALSE(arttest::touchesBorder(sheet.frames.untrimmed(frame))) << name << " " << frame;
    }
  }
}

TEST(SheetArt, DifferentRolesHaveDifferentSilhouettes) {
  for (const char* name : {"L_Units", "X_Units"}) {
    const arttest::BuiltSheet sheet = loadSheet(name);
    // Each role by its first frame: the primary one, or facing 1.
    std::map<std::string, std::string> firstOfRole;
    for (const std::string& frame : sheet.drawn()) {
      // A transporter's cargo picture is that transporter, loaded.
      if (frame.find("Load") != std::string::npos) continue;
      firstOfRole.emplace(roleOf(frame), frame);
    }
    ASSERT_GE(firstOfRole.size(), 10u) << name;
    for (auto a = firstOfRole.begin(); a != firstOfRole.end(); ++a) {
      for (auto b = std::next(a); b != firstOfRole.end(); ++b) {
        const double overlap =
            arttest::maskOverlap(sheet.frames.untrimmed(a->second), sheet.frames.untrimmed(b->second));
        EXPECT_LT(overlap, 0.8) << a->second << " and " << b->second;
      }
    }
  }
}

TEST(SheetArt, TheTwoFactionsDifferInHue) {
  const arttest::BuiltSheet lSheet = loadSheet("L_Units");
  const arttest::BuiltSheet xSheet = loadSheet("X_Units");
  int pairs = 0;
  for (const std::string& frame : lSheet.drawn()) {
    const std::string twin = "X_" + frame.substr(2);
    if (!xSheet.frames.find(twin) || xSheet.placeholders.count(twin)) continue;
    const double hueL = arttest::meanHue(lSheet.frames.untrimmed(frame));
    const double hueX = arttest::meanHue(xSheet.frames.untrimmed(twin));
    EXPECT_GE(arttest::hueDistance(hueL, hueX), 40.0) << frame << " " << hueL << " vs " << twin << " " << hueX;
    ++pairs;
  }
  EXPECT_GE(pairs, 10) << "faction twins compared";
}

TEST(SheetArt, DrawnFramesFitTheTileAtGameScale) {
  for (const char* name : kMapSheets) {
    const arttest::BuiltSheet sheet = loadSheet(name);
    for (const std::string& frame : sheet.drawn()) {
      const content::AtlasFrame* f = sheet.frames.find(frame);
      ASSERT_NE(f, nullptr);
      EXPECT_LE(f->origWidth, 64) << name << " " << frame;
      EXPECT_LE(f->origHeight, 74) << name << " " << frame;
    }
  }
}

TEST(SheetArt, TheFirstMatchFamiliesHaveNoPlaceholders) {
  const std::pair<const char*, const char*> families[] = {
      {"L_Units", "unitsL"},    {"X_Units", "unitsX"},        {"Destroyed", "wrecks"},   {"barriers", "crates"},
      {"barriers", "barriers"}, {"marker", "marker"},         {"tileset", "tileset"},    {"hud_Game", "tileframe"},
      {"hud_Game", "unithud"},  {"hud_Game", "interaction"},  {"hud_Game", "pricetags"}, {"hud_Game", "abilities"},
      {"hud_Game", "replay"},   {"mapobjects", "mapobjects"},
  };
  for (const auto& [sheetName, family] : families) {
    content::NameList list;
    ASSERT_TRUE(list.load(std::string(DF_ART_NAMES_DIR) + "/" + sheetName + ".txt", sheetName)) << list.error();
    int listed = 0;
    for (const content::NameEntry& entry : list.entries()) listed += entry.family == family ? 1 : 0;
    EXPECT_GT(listed, 0) << sheetName << " has no family " << family;
    const arttest::BuiltSheet sheet = loadSheet(sheetName);
    EXPECT_EQ(sheet.placeholderFamilies.count(family), 0u) << sheetName << " still has placeholders in " << family;
  }
}

}  // namespace
