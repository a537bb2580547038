// The skeleton and ground-map rules of ContentLint, apart from the sheet rules for readability.
#include <nlohmann/json.hpp>
#include <set>

#include "ContentLint.h"
#include "NameList.h"
#include "PngFile.h"

namespace {

using nlohmann::json;

// An empty string counts as blank too, because the search then finds nothing; the caller tells the
// two cases apart with text.empty().
bool onlyBlankLines(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// Colour type and bit depth straight from the IHDR chunk: the reader expands everything to RGBA.
bool isRgba8Png(const std::string& bytes) {
  // A PNG starts with an 8-byte signature, then 4 bytes of chunk length, 4 of chunk type and 4
  // each for width and height, so bit depth sits at byte 24 and colour type at byte 25, where 6
  // means RGBA. The size test keeps both reads inside the string.
  return bytes.size() > 26 && bytes.compare(1, 3, "PNG") == 0 && bytes[24] == 8 && bytes[25] == 6;
}

std::string pixelSize(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

}  // namespace

// Appends the atlas's region names to regions and returns true once the text could be read and
// parsed. A wrong page image is reported but still gives true, so the skeletons can be checked
// against the regions all the same.
bool ContentLint::loadSkeletonAtlas(const std::string& dir, const skeletons::SkeletonListEntry& entry,
                                    std::vector<std::string>& regions) {
  const std::string path = dir + "/" + entry.file;
  std::string text, error;
  if (!content::readWholeFile(path, text)) {
    problem(path + ": missing");
    return false;
  }
  // A blank atlas is a valid one without regions. Returning true puts it into the caller's map, so
  // a skeleton that uses it is told which regions are lacking, not that the atlas is unknown.
  if (onlyBlankLines(text)) {
    if (text.empty()) problem(path + ": is empty; write a blank line so loaders do not take it for missing");
    return true;
  }
  content::AtlasFile atlas;
  if (!atlas.parse(text, error)) {
    problem(path + ": " + error);
    return false;
  }
  content::RgbaImage page;
  if (!content::readPng(dir + "/" + atlas.page, page)) {
    problem(path + " names page " + atlas.page + ", which is missing or not a PNG");
  } else if (page.width() != atlas.width || page.height() != atlas.height) {
    problem(dir + "/" + atlas.page + " is " + pixelSize(page.width(), page.height()) + " but " + entry.file + " says " +
            pixelSize(atlas.width, atlas.height));
  }
  for (const content::AtlasFrame& frame : atlas.frames) regions.push_back(frame.name);
  if (entry.empty && !regions.empty()) problem(path + ": must hold no regions");
  return true;
}

// Expects atlases to hold the region names of the same dir, keyed by the atlas's file name in the
// list. Only a missing file or a wrong basic shape ends the check early; later findings add up, so
// one run reports them together.
void ContentLint::checkSkeletonJson(const std::string& dir, const skeletons::SkeletonListEntry& entry,
                                    const std::map<std::string, std::vector<std::string>>& atlases) {
  const std::string path = dir + "/" + entry.file;
  std::string text;
  if (!content::readWholeFile(path, text)) {
    problem(path + ": missing");
    return;
  }
  // With exceptions switched off, malformed text yields a discarded value that is not an object,
  // so the next test catches it.
  const json doc = json::parse(text, nullptr, false);
  // Each contains() must come before the matching [] because doc is const, and reading an absent
  // key of a const object is undefined.
  if (!doc.is_object() || !doc.contains("skeleton") || !doc["skeleton"].is_object() || !doc.contains("bones") ||
      !doc["bones"].is_array() || doc["bones"].empty()) {
    problem(path + ": not a skeleton file (needs a skeleton object and bones)");
    return;
  }
  std::set<std::string> bones;
  for (const json& bone : doc["bones"]) {
    const std::string name = bone.value("name", "");
    const std::string parent = bone.value("parent", "");
    // The two sides must agree: the first bone has no parent and each later bone has one. A second
    // bone without a parent gives false != true and is reported.
    if (bones.empty() != parent.empty()) problem(path + ": bone '" + name + "': only the first bone is the root");
    // The set holds only the bones read so far, so order counts: in root, hand (parent arm), arm,
    // the hand is reported although arm follows.
    if (!parent.empty() && !bones.count(parent)) problem(path + ": bone '" + name + "' comes before its parent");
    bones.insert(name);
  }
  std::set<std::string> slots;
  for (const json& slot : doc.value("slots", json::array())) {
    slots.insert(slot.value("name", ""));
    if (!bones.count(slot.value("bone", ""))) {
      problem(path + ": slot '" + slot.value("name", "") + "' is on unknown bone '" + slot.value("bone", "") + "'");
    }
  }
  const auto atlas = atlases.find(entry.atlas);
  // Without the atlas the set stays empty and the region test below is skipped, which leaves one
  // message here instead of one for each attachment.
  const std::set<std::string> regions = atlas == atlases.end()
                                            ? std::set<std::string>()
                                            : std::set<std::string>(atlas->second.begin(), atlas->second.end());
  if (atlas == atlases.end())
    problem(entry.file + " loads atlas " + entry.atlas + ", which skeletons.txt does not list");
  const json skin = doc.contains("skins") ? doc["skins"].value("default", json::object()) : json::object();
  // The skin nests two levels: slot name, then attachment name, then the attachment itself.
  for (auto slot = skin.begin(); slot != skin.end(); ++slot) {
    if (!slots.count(slot.key())) problem(path + ": the skin names unknown slot '" + slot.key() + "'");
    for (auto a = slot->begin(); a != slot->end(); ++a) {
      // An attachment without a type counts as a region, and one without a path uses its own key.
      // Key 'arm' alone needs region 'arm'; with path 'left/arm' it needs 'left/arm'.
      if (a->value("type", "region") != "region") continue;
      const std::string region = a->value("path", a.key());
      if (atlas != atlases.end() && !regions.count(region)) {
        problem(path + ": attachment '" + a.key() + "' needs region '" + region + "', which " + entry.atlas + " lacks");
      }
    }
  }
  const json events = doc.value("events", json::object());
  for (auto e = events.begin(); e != events.end(); ++e) {
    if (e->value("string", "") != e.key()) problem(path + ": event '" + e.key() + "' must carry its name as string");
  }
  const json animations = doc.value("animations", json::object());
  // keyed holds each event name once, while eventKeys counts repeats: one animation keying 'hit'
  // twice and another keying it once give one name and three keys.
  std::set<std::string> keyed;
  int eventKeys = 0;
  for (auto a = animations.begin(); a != animations.end(); ++a) {
    for (const json& key : a->value("events", json::array())) {
      keyed.insert(key.value("name", ""));
      ++eventKeys;
    }
  }
  for (const std::string& name : entry.animations) {
    if (!animations.contains(name)) problem(path + ": lacks animation '" + name + "'");
  }
  for (const std::string& name : entry.events) {
    // Declaring an event is not enough; at least one animation must also key it.
    if (!events.contains(name) || !keyed.count(name)) problem(path + ": lacks event '" + name + "'");
  }
  // The minimum applies to the sum over all animations of the file, not to each animation.
  if (eventKeys < entry.minimumEvents) {
    problem(path + ": needs at least " + std::to_string(entry.minimumEvents) + " event keys, has " +
            std::to_string(eventKeys));
  }
}

void ContentLint::checkSkeletons() {
  std::vector<skeletons::SkeletonListEntry> entries;
  std::string error;
  if (!skeletons::SkeletonList::load(namesDir_ + "/skeletons.txt", entries, error)) {
    problem(error);
    return;
  }
  // Both resource sets are held to the same list, but the atlas map starts afresh for each, so a
  // region present in one set cannot cover for its absence in the other.
  for (const std::string& dir : {resDir_ + "/gfx", resDir_ + "/gfx-hd/gfx"}) {
    std::map<std::string, std::vector<std::string>> atlases;
    for (const auto& entry : entries) {
      std::vector<std::string> regions;
      // Atlases are loaded in a pass of their own, so a skeleton may stand before its atlas in the
      // list.
      if (!entry.isSkeleton() && loadSkeletonAtlas(dir, entry, regions)) atlases[entry.file] = regions;
    }
    for (const auto& entry : entries) {
      if (entry.isSkeleton()) checkSkeletonJson(dir, entry, atlases);
    }
  }
}

// Reports at most one problem per image, in the order missing, wrong size, wrong format. A map of
// 64 by 48 tiles needs 512x384 pixels.
void ContentLint::checkGroundMap(const std::string& file, int mapWidth, int mapHeight) {
  for (const std::string set : {"/gfx/", "/gfx-hd/gfx/"}) {
    const std::string path = resDir_ + set + file;
    std::string bytes;
    content::RgbaImage image;
    if (!content::readWholeFile(path, bytes) || !content::readPng(path, image)) {
      problem(path + ": missing or not a PNG");
    } else if (image.width() != mapWidth * 8 || image.height() != mapHeight * 8) {
      problem(path + " must be " + pixelSize(mapWidth * 8, mapHeight * 8) + " (8 pixels per tile) but is " +
              pixelSize(image.width(), image.height()));
    } else if (!isRgba8Png(bytes)) {
      problem(path + ": must be an 8-bit RGBA PNG");
    }
  }
}

void ContentLint::checkGroundMaps(const std::string& levelSource) {
  std::string text;
  // A failed read leaves a null value, which is not an object either, so both failures end in the
  // same message.
  const json doc = content::readWholeFile(levelSource, text) ? json::parse(text, nullptr, false) : json();
  if (!doc.is_object()) {
    problem(levelSource + ": missing or not JSON");
    return;
  }
  // Keeps the trailing slash: 'data/level.json' gives 'data/'. Without a slash, npos + 1 wraps to
  // 0 and the folder is empty.
  const std::string folder = levelSource.substr(0, levelSource.find_last_of('/') + 1);
  for (const json& campaign : doc.value("campaigns", json::array())) {
    for (const json& level : campaign.value("levels", json::array())) {
      int width = level.value("mapWidth", 0);
      int height = level.value("mapHeight", 0);
      // A level drawn in Tiled takes its size from the map file.
      if (level.contains("tiledMap") && content::readWholeFile(folder + level.value("tiledMap", ""), text)) {
        const json map = json::parse(text, nullptr, false);
        width = map.is_object() ? map.value("width", 0) : 0;
        height = map.is_object() ? map.value("height", 0) : 0;
      }
      checkGroundMap("alphaMap" + std::to_string(level.value("id", -1)) + ".PNG", width, height);
    }
  }
}
