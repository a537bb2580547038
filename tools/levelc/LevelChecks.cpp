/*
 * Collects faults as text messages instead of stopping at the first one. loadNames fills the sets
 * of frame names and text keys in SourceLimits and has to run before checkNames, which otherwise
 * lets names pass unchecked. checkLevels walks the campaigns and their levels, handing placed
 * units to checkPlacedUnit and the players of a level to checkHeadquarters. Both look templates up
 * in the same SourceLimits, and checkPlacedUnit its tiles too, so the sources that define these
 * must be read earlier. The checks take the contents as const and append to an error list the
 * caller owns.
 */
#include "LevelChecks.h"

#include <filesystem>
#include <map>

#include "NameList.h"
#include "StringsText.h"

namespace levelc {

using nlohmann::json;
using namespace dunefront;

namespace {

// Faction "N" is the neutral side: its entry in a level's player list makes no player.
const char* const kNeutralSuffix = "N";

// Holds references to the file name, the limits and the error list, so an instance must not
// outlive them; checkNames keeps one as a local for a single pass.
class NameCheck {
 public:
  NameCheck(const std::string& file, const SourceLimits& limits, std::vector<std::string>& errors)
      : file_(file), limits_(limits), errors_(errors) {}

  void frame(const std::string& where, const std::string& name) {
    // An empty name passes, so a record may leave an optional frame blank.
    if (!limits_.namesLoaded || name.empty() || limits_.frameNames.count(name)) return;
    errors_.push_back(file_ + ":" + where + ": frame \"" + name + "\" is in no name list");
  }
  void text(const std::string& where, const std::string& key) {
    if (!limits_.textsLoaded || key.empty() || limits_.textKeys.count(key)) return;
    errors_.push_back(file_ + ":" + where + ": text key \"" + key + "\" is missing from the English texts");
  }
  // A frame whose "...Active"/"...Inactive" twin the game derives from it by name.
  void framePair(const std::string& where, const std::string& name) {
    frame(where, name);
    static const std::string kActive = "Active", kInactive = "Inactive";
    // The comparison is case-sensitive, so "fooInactive" does not also count as ending in
    // "Active". Its last 8 letters are cut and "fooActive" is checked as well; a name with neither
    // ending gets the plain check alone.
    if (endsWith(name, kInactive)) {
      frame(where, name.substr(0, name.size() - kInactive.size()) + kActive);
    } else if (endsWith(name, kActive)) {
      frame(where, name.substr(0, name.size() - kActive.size()) + kInactive);
    }
  }

 private:
  static bool endsWith(const std::string& s, const std::string& tail) {
    // The length test must come first: with a tail longer than s the unsigned subtraction would
    // wrap and compare would throw.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  }
  const std::string& file_;
  const SourceLimits& limits_;
  std::vector<std::string>& errors_;
};

// Indices count from 0 in file order: c = 0 and l = 2 give "/campaigns/0/levels/2".
std::string levelPointer(size_t c, size_t l) {
  return "/campaigns/" + std::to_string(c) + "/levels/" + std::to_string(l);
}

// The source index of a placed unit: the compiler sorts the units by cell, and a cell holds one.
std::string unitPointer(const json& source, size_t c, size_t l, const LevelDataUnit& u) {
  const json* units = nullptr;
  try {
    // at() throws on a missing key, an index past the end or a value of the wrong kind. The catch
    // turns that into the fallback below, which names the cell instead of an index.
    units = &source.at("campaigns").at(c).at("levels").at(l).at("units");
  } catch (const json::exception&) {
    units = nullptr;
  }
  if (units && units->is_array()) {
    for (size_t i = 0; i < units->size(); ++i) {
      const json& s = (*units)[i];
      // A missing x or y counts as 0, and the first source unit at the cell wins.
      if (s.is_object() && s.value("x", 0) == u.x && s.value("y", 0) == u.y) {
        return levelPointer(c, l) + "/units/" + std::to_string(i);
      }
    }
  }
  return levelPointer(c, l) + "/units (cell " + std::to_string(u.x) + "," + std::to_string(u.y) + ")";
}

// Indexes the templates without a range test, so the caller must have checked templateId first, as
// checkPlacedUnit does.
std::string templateName(const SourceLimits& limits, int templateId) {
  const UnitData& t = limits.templates[static_cast<size_t>(templateId)];
  const std::string& name = !t.identifier.empty() ? t.identifier : t.spriteFrame;
  return "template " + std::to_string(templateId) + (name.empty() ? std::string() : " (" + name + ")");
}

// A base whose dealer sells ground units; an airfield base sells airplanes only.
bool isHeadquarters(const UnitData& t) {
  // Only the first dealer entry decides, and the empty test has to stand before front().
  return t.isBase && !t.dealerData.empty() && t.dealerData.front().sellsGroundUnits;
}

// The player and facing tests are independent, so one unit can yield both messages. The terrain
// test follows only when the template and the tile category are both known.
void checkPlacedUnit(const json& source, size_t c, size_t l, const LevelData& level, const LevelDataUnit& u,
                     const SourceLimits& limits, const std::string& file, std::vector<std::string>& errors) {
  const auto report = [&](const std::string& message) {
    errors.push_back(file + ":" + unitPointer(source, c, l, u) + ": " + message);
  };
  const int players = static_cast<int>(level.playerData.size());
  // With 2 player entries, -1, 0 and 1 pass and 2 is reported; with no entries only -1 passes.
  if (u.playerIndex < -1 || u.playerIndex >= players) {
    report("playerIndex " + std::to_string(u.playerIndex) + " is outside -1.." + std::to_string(players - 1) +
           ": the level has " + std::to_string(players) + " player entries (-1: no player)");
  }
  // The stored value is the facing plus one; 0 keeps the template's default.
  if (u.faceDirection < 0 || u.faceDirection > 6) {
    report("faceDirection " + std::to_string(u.faceDirection) +
           " is outside 0..6 (0: the default facing, 1..6: facings 0..5)");
  }
  // An id outside the loaded templates ends the check without a message, as there is nothing to
  // look up. An empty template list ends here too.
  if (u.templateId < 0 || u.templateId >= static_cast<int>(limits.templates.size())) return;
  const UnitData& t = limits.templates[static_cast<size_t>(u.templateId)];
  const int category = level.getTileIndex(u.x, u.y);
  if (category < 0 || category >= static_cast<int>(limits.tiles.size())) return;
  const TileCategoryData& tile = limits.tiles[static_cast<size_t>(category)];
  // This flag lets a unit be placed whatever the tile costs it, so it has to be tested before the
  // cost.
  if (tile.placeableWhenImpassable) return;
  // A template that cannot move stands where the terrain itself is passable.
  const int cost = t.movementData.empty() ? tile.moveCost : t.movementData.front().getMovementCost(category);
  // Only a negative cost bars the unit; 0 passes. For a template that moves, the cost comes from
  // its first movement entry alone.
  if (cost < 0) {
    report(templateName(limits, u.templateId) + " cannot enter the tile at " + std::to_string(u.x) + "," +
           std::to_string(u.y) + ": category " + std::to_string(category) + " costs it " + std::to_string(cost) +
           ", at least 0 is needed");
  }
}

void checkHeadquarters(size_t c, size_t l, const LevelData& level, const LevelFileContents& contents,
                       const SourceLimits& limits, const std::string& file, std::vector<std::string>& errors) {
  std::map<int, std::string> suffixes;
  // Only factions of the contents being checked are known here. emplace keeps the first suffix
  // when an id occurs twice.
  for (const FactionData& f : contents.factions) suffixes.emplace(f.id, f.suffix);
  for (size_t p = 0; p < level.playerData.size(); ++p) {
    const LevelDataPlayer& player = level.playerData[p];
    auto suffix = suffixes.find(player.factionId);
    // A faction id with no entry is not taken as neutral, so an active player of such a faction
    // still needs a headquarters.
    if (!player.active || (suffix != suffixes.end() && suffix->second == kNeutralSuffix)) continue;
    bool found = false;
    for (const LevelDataUnit& u : level.unitData) {
      const bool known = u.templateId >= 0 && u.templateId < static_cast<int>(limits.templates.size());
      // known guards the index into the templates. A unit belongs to the player at position
      // playerIndex of playerData, so a unit with -1 counts for nobody.
      if (known && u.playerIndex == static_cast<int>(p) && isHeadquarters(limits.templates[u.templateId])) {
        found = true;
      }
    }
    if (!found) {
      errors.push_back(file + ":" + levelPointer(c, l) + "/players/" + std::to_string(p) + ": player " +
                       std::to_string(p) + " plays but owns no headquarters (a base whose dealer sells ground units)");
    }
  }
}

}  // namespace

// Rebuilds the JSON pointers from the positions of the records in memory, so they match the source
// only for lists that keep its order.
void LevelChecks::checkNames(const LevelFileContents& contents, const std::string& file, const SourceLimits& limits,
                             std::vector<std::string>& errors) {
  NameCheck names(file, limits, errors);
  for (size_t i = 0; i < contents.units.templates.size(); ++i) {
    const UnitData& t = contents.units.templates[i];
    const std::string at = "/units/templates/" + std::to_string(i);
    names.frame(at + "/spriteFrame", t.spriteFrame);
    names.framePair(at + "/unloadSprite", t.unloadSprite);
    names.frame(at + "/decoySpriteFrame", t.decoySpriteFrame);
    names.text(at + "/nameKey", t.nameKey);
  }
  for (size_t i = 0; i < contents.factions.size(); ++i) {
    names.text("/factions/" + std::to_string(i) + "/nameKey", contents.factions[i].nameKey);
  }
  for (size_t i = 0; i < contents.abilities.size(); ++i) {
    const AbilityData& a = contents.abilities[i];
    const std::string at = "/abilities/" + std::to_string(i);
    names.framePair(at + "/buttonFrame", a.buttonFrame);
    names.text(at + "/tooltipKey", a.tooltipKey);
  }
  for (size_t c = 0; c < contents.campaigns.size(); ++c) {
    const CampaignData& campaign = contents.campaigns[c];
    names.text("/campaigns/" + std::to_string(c) + "/nameKey", campaign.nameKey);
    names.text("/campaigns/" + std::to_string(c) + "/descriptionKey", campaign.descriptionKey);
    for (size_t l = 0; l < campaign.levels.size(); ++l) {
      const LevelData& level = campaign.levels[l];
      const std::string at = levelPointer(c, l);
      names.text(at + "/nameMacro", level.nameMacro);
      names.text(at + "/flavorTextMacro", level.flavorTextMacro);
      for (size_t k = 0; k < level.layerData.size(); ++k) {
        const LevelLayer& layer = *level.layerData[k];
        const std::string where = at + "/layers/" + std::to_string(k);
        // The layer's kind shows in which getter returns a non-null pointer.
        if (const auto* columns = layer.getTileData()) {
          std::set<std::string> seen;
          for (const std::vector<std::string>& column : *columns) {
            for (const std::string& frame : column) {
              // "0" marks a cell without a frame. seen is new for each layer, so a missing frame
              // used in 50 cells of one layer gives one message there, and another in the next
              // layer that uses it.
              if (frame != "0" && seen.insert(frame).second) names.frame(where + "/rows", frame);
            }
          }
        }
        if (const auto* objects = layer.getSpriteData()) {
          for (size_t o = 0; o < objects->size(); ++o) {
            names.frame(where + "/objects/" + std::to_string(o) + "/frame", (*objects)[o].frame);
          }
        }
      }
    }
  }
}

void LevelChecks::checkLevels(const json& source, const LevelFileContents& contents, const std::string& file,
                              const SourceLimits& limits, std::vector<std::string>& errors) {
  // Maps a level id to the pointer of its first use. It spans all campaigns, so ids must be unique
  // across the whole file and not just within a campaign.
  std::map<int, std::string> firstAt;
  for (size_t c = 0; c < contents.campaigns.size(); ++c) {
    const CampaignData& campaign = contents.campaigns[c];
    // The level selection sorts an active campaign into its carousel by its first level.
    if (campaign.isActive && campaign.levels.empty()) {
      errors.push_back(file + ":/campaigns/" + std::to_string(c) + "/levels: campaign " + std::to_string(campaign.id) +
                       " is active with 0 levels, at least 1 is needed (or isActive false)");
    }
    for (size_t l = 0; l < contents.campaigns[c].levels.size(); ++l) {
      const LevelData& level = contents.campaigns[c].levels[l];
      const std::string at = levelPointer(c, l);
      // emplace leaves an existing entry alone, so a third use of an id is also reported against
      // the first one.
      auto first = firstAt.emplace(level.id, at);
      if (!first.second) {
        errors.push_back(file + ":" + at + "/id: level id " + std::to_string(level.id) + " is already used by " +
                         first.first->second);
      }
      for (const LevelDataUnit& u : level.unitData) checkPlacedUnit(source, c, l, level, u, limits, file, errors);
      // Without templates no unit could count as a headquarters, and every side that plays would
      // be reported.
      if (!limits.templates.empty()) checkHeadquarters(c, l, level, contents, limits, file, errors);
    }
  }
}

// False means that this call added errors; the list may already hold older ones, hence the count
// taken at the start. Finding neither the folder nor the text file still returns true.
bool LevelChecks::loadNames(const std::string& contentDir, SourceLimits& limits, std::vector<std::string>& errors) {
  namespace fs = std::filesystem;
  const size_t before = errors.size();
  std::error_code ec;
  const fs::path sheets = fs::path(contentDir) / "names" / "sheets";
  if (fs::is_directory(sheets, ec)) {
    // Set before any list is read: if the folder yields no names, non-empty frames are reported
    // instead of passed over.
    limits.namesLoaded = true;
    for (const fs::directory_entry& entry : fs::directory_iterator(sheets, ec)) {
      if (entry.path().extension() != ".txt") continue;
      content::NameList list;
      // A list that fails to load is reported and skipped, and the remaining lists still count.
      if (!list.load(entry.path().string(), "")) {
        errors.push_back(entry.path().string() + ": " + list.error());
        continue;
      }
      for (const content::NameEntry& name : list.entries()) limits.frameNames.insert(name.name);
    }
  }
  const fs::path texts = fs::path(contentDir) / "l10n" / "en.txt";
  std::string bytes;
  if (fs::is_regular_file(texts, ec) && content::readWholeFile(texts.string(), bytes)) {
    content::TextSource source;
    // On a parse error textsLoaded is not set here, so checkNames does not add a message for each
    // text key on top of this one.
    if (!source.parse(bytes)) {
      errors.push_back(texts.string() + ": " + source.error());
    } else {
      limits.textsLoaded = true;
      for (const content::TextEntry& e : source.entries()) limits.textKeys.insert(e.key);
    }
  }
  return errors.size() == before;
}

}  // namespace levelc
