/*
 * Loads the built sprite sheets and holds their frames to measurable limits of opacity, margin,
 * outline, hue, brightness and size. Frame names carry the links between pictures, so small
 * helpers cut or swap parts of a name to find a unit's role, its twin in the other army or the
 * unit behind a wreck. Comparisons pass over frames listed as placeholders, while separate tests
 * demand that whole families have none. Since a comparison that finds no partners would pass
 * silently, several tests count what they compared and require a minimum.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "NameList.h"
#include "SheetChecks.h"

namespace {

using arttest::expectNoPlaceholders;
using arttest::loadSheet;

// The frames of these sheets must be a quarter opaque and keep clear of their borders. Markers,
// tiles and map objects are held to the size limit alone, so they stand just in the longer list
// below.
const char* const kUnitSheets[] = {"L_Units", "X_Units", "barriers", "Destroyed"};
// Sheets whose frames are drawn on the map, over one tile.
const char* const kMapSheets[] = {"L_Units", "X_Units", "barriers", "Destroyed", "marker", "tileset", "mapobjects"};

bool endsWith(const std::string& text, const std::string& tail) {
  // The length test must come first: with a tail longer than the text the unsigned subtraction
  // would wrap round and compare would throw.
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Cuts one facing, an underscore and a digit from 1 to 6, and tells whether it did. The underscore
// keeps digits that belong to the role: "TankMedium1_1" becomes "TankMedium1" and is then left
// alone. A name of two characters is not touched, so the result is never empty.
bool stripFacing(std::string& name) {
  if (name.size() > 2 && name[name.size() - 2] == '_' && name.back() >= '1' && name.back() <= '6') {
    name.resize(name.size() - 2);
    return true;
  }
  return false;
}

// Cuts at most one look per call and returns true so that the caller tries again on the shorter
// name.
bool stripLook(std::string& name) {
  for (const char* look : {"_Camouflaged", "_Wreck", "_Shadow"}) {
    if (endsWith(name, look)) {
      name.resize(name.size() - std::string(look).size());
      return true;
    }
  }
  return false;
}

// "L_TankHeavy_3" → "TankHeavy", "X_InfantryMG_Camouflaged" → "InfantryMG", "L_GunAT_1_Camouflaged" → "GunAT":
// what the unit is, whatever its faction, facing or look.
std::string roleOf(std::string name) {
  if (name.size() > 2 && name[1] == '_') name = name.substr(2);
  // Facing and look come in either order, so both are tried until neither fits:
  // "GunAT_1_Camouflaged" loses its look, then its facing. Each round that goes on has shortened
  // the name, so the loop ends.
  while (stripFacing(name) || stripLook(name)) {
  }
  return name;
}

// The cases cover both orders of facing and look, a role that ends in a digit of its own, and a
// prefix that belongs to neither army.
TEST(SheetArt, RolesAreNamedWithoutFactionFacingOrLook) {
  const std::pair<const char*, const char*> cases[] = {
      {"L_TankHeavy_3", "TankHeavy"},       {"X_InfantryMG_Camouflaged", "InfantryMG"},
      {"L_Mortar_Wreck_6", "Mortar"},       {"N_Crates", "Crates"},
      {"X_TankMedium1_1", "TankMedium1"},   {"L_HQ_Wreck", "HQ"},
      {"L_GunAT_1_Camouflaged", "GunAT"},   {"X_BomberDive_1_Shadow", "BomberDive"},
      {"X_LeaderCar_Wreck_2", "LeaderCar"},
  };
  for (const auto& [name, role] : cases) EXPECT_EQ(roleOf(name), role) << name;
}

TEST(SheetArt, EveryDrawnUnitFrameIsAtLeastAQuarterOpaque) {
  for (const char* name : kUnitSheets) {
    const arttest::BuiltSheet sheet = loadSheet(name);
    for (const std::string& frame : sheet.drawn()) {
      // A quarter of a 64×74 frame, for example, is 1184 pixels; fainter ones below half opacity
      // do not add to the share.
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
      // The untrimmed frame is needed here, since a frame cut tight to its drawing would reach its
      // own border.
      EXPECT_FALSE(arttest::touchesBorder(sheet.frames.untrimmed(frame))) << name << " " << frame;
    }
  }
}

// Every unit type of either army must be told apart from every other by its outline alone, within one army
// and across the two (each role drawn once serves both, so a role is compared by its first drawn frame).
TEST(SheetArt, DifferentRolesHaveDifferentSilhouettes) {
  std::map<std::string, std::pair<std::string, content::RgbaImage>> firstOfRole;
  std::set<std::string> listedRoles;
  for (const char* name : {"L_Units", "X_Units"}) {
    const arttest::BuiltSheet sheet = loadSheet(name);
    for (const content::AtlasFrame& entry : sheet.frames.atlas().frames) {
      const std::string& frame = entry.name;
      // A transporter's cargo picture is that transporter, loaded.
      if (frame.find("Load") != std::string::npos) continue;
      // The role is noted before the placeholder check, so that a role with nothing but
      // placeholders is reported below instead of vanishing.
      listedRoles.insert(roleOf(frame));
      if (sheet.placeholders.count(frame)) continue;
      // emplace keeps the entry already there, so the first drawn frame stands for the role.
      // L_Units is read first; X_Units adds the roles still lacking.
      firstOfRole.emplace(roleOf(frame), std::make_pair(frame, sheet.frames.untrimmed(frame)));
    }
  }
  for (const std::string& role : listedRoles) EXPECT_EQ(firstOfRole.count(role), 1u) << role << " is not drawn";
  ASSERT_GE(firstOfRole.size(), 10u);
  for (auto a = firstOfRole.begin(); a != firstOfRole.end(); ++a) {
    // Starting after a compares each pair once, which is enough because the overlap is the same in
    // both orders. Two outlines of 100 pixels that share 88 give 88 / 112, about 0.79, and pass;
    // sharing 89 gives 89 / 111, about 0.80, just over the limit.
    for (auto b = std::next(a); b != firstOfRole.end(); ++b) {
      const double overlap = arttest::maskOverlap(a->second.second, b->second.second);
      EXPECT_LT(overlap, 0.8) << a->second.first << " and " << b->second.first;
    }
  }
}

TEST(SheetArt, TheTwoFactionsDifferInHue) {
  const arttest::BuiltSheet lSheet = loadSheet("L_Units");
  const arttest::BuiltSheet xSheet = loadSheet("X_Units");
  int pairs = 0;
  for (const std::string& frame : lSheet.drawn()) {
    // A shadow is the same dark tone for every faction.
    if (endsWith(frame, "_Shadow")) continue;
    // The twin differs in its first letter alone: "L_TankHeavy_3" looks for "X_TankHeavy_3", the
    // same facing and look.
    const std::string twin = "X_" + frame.substr(2);
    // A twin that is absent or still a placeholder has no faction colour to compare, so it does
    // not add to the count either.
    if (!xSheet.frames.find(twin) || xSheet.placeholders.count(twin)) continue;
    const double hueL = arttest::meanHue(lSheet.frames.untrimmed(frame));
    const double hueX = arttest::meanHue(xSheet.frames.untrimmed(twin));
    // The distance is measured round the circle: hues of 350 and 20 are 30 apart, not 330, and
    // would fail.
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
      // A null here ends the test before the pointer is used below.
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
  // A sheet may hold several families, so it can appear in more than one pair.
  for (const auto& [sheetName, family] : families) expectNoPlaceholders(sheetName, family);
}

TEST(SheetArt, TheWholeBattlefieldHasNoPlaceholders) {
  const std::pair<const char*, const char*> families[] = {
      {"L_Units", "unitsL_more"}, {"X_Units", "unitsX_more"}, {"Destroyed", "wrecks_more"},
      {"factions", "factions"},   {"explosions", "effects"},  {"explosions2", "effects"},
  };
  // One family may also spread over sheets: "effects" is checked against both explosion sheets.
  for (const auto& [sheetName, family] : families) expectNoPlaceholders(sheetName, family);
}

// A frame animation whose next frame looks the same as the last stands still on screen.
TEST(SheetArt, FrameAnimationsMoveFromEveryFrameToTheNext) {
  std::string text;
  ASSERT_TRUE(content::readWholeFile(std::string(DF_ART_NAMES_DIR) + "/../animations.txt", text));
  std::vector<arttest::BuiltSheet> sheets;
  for (const char* name : {"explosions", "explosions2"}) sheets.push_back(loadSheet(name));
  // Finds the sheet on which a name is drawn, or null if it is absent or a placeholder. The result
  // points into sheets, which must therefore not grow once this is in use. A name drawn on both
  // comes from the first.
  auto frameOf = [&](const std::string& name) -> const arttest::BuiltSheet* {
    for (const arttest::BuiltSheet& sheet : sheets) {
      if (sheet.frames.find(name) && sheet.placeholders.count(name) == 0) return &sheet;
    }
    return nullptr;
  };
  std::istringstream lines(text);
  std::string line;
  int animations = 0;
  while (std::getline(lines, line)) {
    const size_t eq = line.find(" = ");
    // An animation line reads "name = frame frame ..."; comments and lines without the spaced
    // equals sign are skipped.
    if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
    // The 3 steps over the separator itself, and the stream splits the rest at white space.
    std::istringstream words(line.substr(eq + 3));
    std::vector<std::string> frames{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
    ++animations;
    for (size_t k = 0; k < frames.size(); ++k) {
      const arttest::BuiltSheet* sheet = frameOf(frames[k]);
      // Stopping here also covers the next round, which uses the sheet of this frame as previous
      // without a check of its own.
      ASSERT_NE(sheet, nullptr) << frames[k] << " is not drawn";
      // The first frame has no predecessor, so three frames give two comparisons; the step from
      // the last back to the first is not measured.
      if (k == 0) continue;
      const arttest::BuiltSheet* previous = frameOf(frames[k - 1]);
      const double changed =
          arttest::changedShare(previous->frames.untrimmed(frames[k - 1]), sheet->frames.untrimmed(frames[k]));
      EXPECT_GE(changed, 0.02) << frames[k - 1] << " to " << frames[k];
    }
  }
  EXPECT_GE(animations, 5);
}

// A shadow on the ground is its airplane's outline in one translucent dark tone, whatever the faction.
TEST(SheetArt, ShadowsAreTheirAirplanesOutlineInADarkTone) {
  int shadows = 0;
  for (const char* name : {"L_Units", "X_Units"}) {
    const arttest::BuiltSheet sheet = loadSheet(name);
    for (const std::string& frame : sheet.drawn()) {
      if (!endsWith(frame, "_Shadow")) continue;
      ++shadows;
      const content::RgbaImage shadow = sheet.frames.untrimmed(frame);
      // The facing stays in the name: "X_BomberDive_1_Shadow" is held against "X_BomberDive_1",
      // since another facing would have another outline.
      const std::string plane = frame.substr(0, frame.size() - std::string("_Shadow").size());
      ASSERT_TRUE(sheet.frames.find(plane)) << frame;
      // The limit applies to the most opaque pixel, so no spot of the shadow may hide the ground
      // entirely.
      EXPECT_LE(arttest::maxAlpha(shadow), 180) << frame;
      EXPECT_LE(arttest::meanLuminance(shadow), 0.2) << frame;
      EXPECT_GE(arttest::maskOverlap(shadow, sheet.frames.untrimmed(plane)), 0.85) << frame;
    }
  }
  EXPECT_GE(shadows, 10);
}

// "L_TankHeavy_Wreck_3" → "L_TankHeavy_3", "N_Crates_Wreck" → "N_Crates".
std::string livingTwin(std::string wreck) {
  // Cutting out the middle keeps the facing behind it. A name without "_Wreck" gives an empty
  // string.
  const size_t at = wreck.find("_Wreck");
  return at == std::string::npos ? "" : wreck.erase(at, std::string("_Wreck").size());
}

TEST(SheetArt, WrecksAreBurntDarkerThanTheirUnits) {
  // The three sheets are loaded once, ahead of the loop, because each wreck is looked up in all of
  // them.
  std::vector<arttest::BuiltSheet> living;
  for (const char* name : {"L_Units", "X_Units", "barriers"}) living.push_back(loadSheet(name));
  const arttest::BuiltSheet wrecks = loadSheet("Destroyed");
  int compared = 0;
  for (const std::string& frame : wrecks.drawn()) {
    const std::string twin = livingTwin(frame);
    for (const arttest::BuiltSheet& sheet : living) {
      if (!sheet.frames.find(twin) || sheet.placeholders.count(twin)) continue;
      const double burnt = arttest::meanLuminance(wrecks.frames.untrimmed(frame));
      const double alive = arttest::meanLuminance(sheet.frames.untrimmed(twin));
      // The limit is relative, so dark units need darker wrecks: a unit at 0.40 asks for a wreck
      // below 0.34.
      EXPECT_LT(burnt, alive * 0.85) << frame << " " << burnt << " vs " << twin << " " << alive;
      ++compared;
    }
  }
  EXPECT_GE(compared, 300);
}

}  // namespace
