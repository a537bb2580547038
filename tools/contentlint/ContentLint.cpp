/*
 * Checks built game content against the name lists and reports each finding through problem(),
 * carrying on where it can so that one run shows many faults. checkSheets has to run first: it
 * fills the frame maps that the family, animation and fixed-size checks look names up in, and
 * without them each name would seem missing. The texture, sound, text and font checks use only
 * files on disk and can run in any order.
 */
#include "ContentLint.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include "NameList.h"
#include "PngFile.h"
#include "StringsText.h"

namespace {

constexpr int kMaxTextureSide = 2048;

// n & (n - 1) clears the lowest set bit: 64 & 63 is 0, but 96 & 95 leaves 64.
bool isPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

std::vector<std::string> listFiles(const std::string& dir, const std::string& extension) {
  std::vector<std::string> files;
  std::error_code ec;
  // A missing directory gives an empty list instead of an exception; callers decide whether that
  // is a problem.
  if (!std::filesystem::is_directory(dir, ec)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() == extension) files.push_back(entry.path().string());
  }
  // Directory order is unspecified, so sorting keeps the report in the same order from run to run.
  std::sort(files.begin(), files.end());
  return files;
}

bool endsWith(const std::string& text, const std::string& tail) {
  // The length test comes first because the subtraction is unsigned and would wrap for a short
  // text.
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string pixelSize(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

}  // namespace

// Reports its own failures, so the caller only has to skip the sheet.
bool ContentLint::loadAtlas(const std::string& path, content::AtlasFile& atlas) {
  std::string text, error;
  if (!content::readWholeFile(path, text)) {
    problem(path + ": missing");
    return false;
  }
  if (!atlas.parse(text, error)) {
    problem(path + ": " + error);
    return false;
  }
  return true;
}

// Compares one sheet list with the standard and HD builds of that sheet, then records the listed
// names for the later checks.
void ContentLint::checkOneSheet(const std::string& sheet, const std::string& listPath) {
  content::NameList list;
  if (!list.load(listPath, sheet)) {
    problem(list.error());
    return;
  }
  const struct {
    std::string dir;
    std::map<std::string, content::AtlasFrame>* frames;
  } sets[] = {{resDir_ + "/gfx", &standardFrames_}, {resDir_ + "/gfx-hd/gfx", &hdFrames_}};
  for (const auto& set : sets) {
    content::AtlasFile atlas;
    const std::string base = set.dir + "/" + sheet;
    // A set that cannot be read is skipped, and the other one is still checked.
    if (!loadAtlas(base + ".atlas", atlas)) continue;
    content::RgbaImage page;
    if (!content::readPng(base + ".png", page)) {
      problem(base + ".png: missing or not a PNG");
      continue;
    }
    // A size mismatch does not end the check; the frame names can still be compared.
    if (page.width() != atlas.width || page.height() != atlas.height) {
      problem(base + ".png is " + pixelSize(page.width(), page.height()) + " but its atlas says " +
              pixelSize(atlas.width, atlas.height));
    }
    if (page.width() > kMaxTextureSide || page.height() > kMaxTextureSide) {
      problem(base + ".png is " + pixelSize(page.width(), page.height()) + ", larger than 2048x2048");
    }
    if (atlas.page != sheet + ".png") problem(base + ".atlas names page " + atlas.page);
    std::map<std::string, content::AtlasFrame> inSheet;
    // Keyed by name for the lookups below. Frames that the list does not mention are neither
    // reported nor passed on to the shared maps.
    for (const content::AtlasFrame& frame : atlas.frames) inSheet[frame.name] = frame;
    for (const content::NameEntry& entry : list.entries()) {
      const auto found = inSheet.find(entry.name);
      if (found == inSheet.end()) {
        problem(base + ".atlas lacks '" + entry.name + "'");
        continue;
      }
      (*set.frames)[entry.name] = found->second;
    }
  }
  // Names are recorded from the list, not from the atlases. A frame absent from its atlas is
  // reported once above and still counts as known in the family and animation checks.
  for (const content::NameEntry& entry : list.entries()) {
    frameFamily_[entry.name] = entry.family;
    // emplace keeps the first sheet, which gives the message both places of a name listed twice.
    const auto [it, fresh] = frameSheet_.emplace(entry.name, sheet);
    if (!fresh) problem("'" + entry.name + "' is listed in both " + it->second + " and " + sheet);
  }
}

void ContentLint::checkSheets() {
  const std::vector<std::string> lists = listFiles(namesDir_ + "/sheets", ".txt");
  if (lists.empty()) problem(namesDir_ + "/sheets holds no sheet lists");
  // The file name without its extension is the sheet name: icons.txt describes the sheet icons.
  for (const std::string& path : lists) checkOneSheet(std::filesystem::path(path).stem().string(), path);
  // Both sets come from the same sources: every HD frame is the standard frame at twice the size.
  for (const auto& [name, frame] : standardFrames_) {
    const auto hd = hdFrames_.find(name);
    // A frame absent from the HD set was already reported by checkOneSheet.
    if (hd == hdFrames_.end()) continue;
    // A 24x24 frame needs a 48x48 twin. Sizes are rounded up per scale, so a source 10.5 points
    // wide gives 11 and 21 pixels at scales 1 and 2 and is reported, as 22 is expected.
    if (hd->second.origWidth != 2 * frame.origWidth || hd->second.origHeight != 2 * frame.origHeight) {
      problem("'" + name + "' is " + pixelSize(frame.origWidth, frame.origHeight) + " in the standard set but " +
              pixelSize(hd->second.origWidth, hd->second.origHeight) + " in the HD set");
    }
  }
}

void ContentLint::checkFrameFamilies() {
  // The code derives names from one another; each derived name must exist somewhere.
  auto need = [this](const std::string& from, const std::string& derived, const char* rule) {
    // Looks in all sheets together, so a derived frame may live on a different sheet from its
    // origin.
    if (frameSheet_.count(derived) == 0) problem("'" + from + "' needs '" + derived + "' (" + rule + ")");
  };
  for (const auto& [name, sheet] : frameSheet_) {
    // Cuts the 8 letters of the suffix: tabInactive needs tabActive.
    if (endsWith(name, "Inactive")) need(name, name.substr(0, name.size() - 8) + "Active", "active twin");
    // Names that already end in Pressed are left out, or each would ask for a further twin of its
    // own.
    if (frameFamily_[name] == "icons" && !endsWith(name, "Pressed")) need(name, name + "Pressed", "pressed twin");
    // walk_1 needs walk_2 to walk_6. On the two sheets named here a final _1 asks for no siblings.
    if (endsWith(name, "_1") && sheet != "tileset" && sheet != "mapobjects") {
      const std::string stem = name.substr(0, name.size() - 1);
      for (char facing = '2'; facing <= '6'; ++facing) need(name, stem + facing, "six facings");
    }
  }
}

// Each row reads "name = frame frame ...", and every frame must be known from a sheet list.
void ContentLint::checkAnimations() {
  std::string table;
  if (!content::readWholeFile(namesDir_ + "/animations.txt", table)) {
    problem(namesDir_ + "/animations.txt: missing");
    return;
  }
  for (const content::TableLine& row : content::tableLines(table)) {
    const std::string& line = row.text;
    const size_t equals = line.find(" = ");
    if (equals == std::string::npos) {
      problem("animations.txt: cannot read '" + line + "'");
      continue;
    }
    const std::string name = line.substr(0, equals);
    // The 3 skips the separator with both its spaces.
    std::istringstream frames(line.substr(equals + 3));
    std::string frame;
    int count = 0;
    while (frames >> frame) {
      // Unknown frames count too, so an animation made only of wrong names is not also called
      // empty.
      ++count;
      if (frameSheet_.count(frame) == 0) problem("animation " + name + " needs the frame '" + frame + "'");
    }
    if (count == 0) problem("animation " + name + " has no frames");
  }
}

void ContentLint::checkTextures() {
  content::NameList list;
  if (!list.load(namesDir_ + "/textures.txt", "textures")) {
    problem(list.error());
    return;
  }
  for (const content::NameEntry& entry : list.entries()) {
    content::RgbaImage image;
    // The listed name is a path below the resource directory, extension included.
    if (!content::readPng(resDir_ + "/" + entry.name, image)) problem(entry.name + ": missing or not a PNG");
  }
}

void ContentLint::checkFixedFrame(const std::string& name, int width, int height) {
  const auto sd = standardFrames_.find(name);
  // The HD frame only has to exist here; its size is compared with the standard one in
  // checkSheets.
  if (sd == standardFrames_.end() || hdFrames_.count(name) == 0) {
    problem("fixed-size frame '" + name + "' is missing");
  } else if (sd->second.origWidth != width || sd->second.origHeight != height) {
    problem("'" + name + "' must be " + pixelSize(width, height) + " but is " +
            pixelSize(sd->second.origWidth, sd->second.origHeight));
  }
}

// The cells stand side by side in a single row, so 10 cells of 16x24 need an image of exactly
// 160x24.
void ContentLint::checkDigitCells(const std::string& file, int width, int height, int count) {
  content::RgbaImage atlas;
  if (!content::readPng(resDir_ + "/" + file, atlas)) {
    problem(file + ": missing or not a PNG");
    return;
  }
  if (atlas.width() != width * count || atlas.height() != height) {
    problem(file + " must be " + pixelSize(width * count, height) + " (" + std::to_string(count) + " cells of " +
            pixelSize(width, height) + ") but is " + pixelSize(atlas.width(), atlas.height()));
    // With a wrong size the rim says nothing about the cells, so that test is skipped.
    return;
  }
  // A character outside the atlas samples the edge under clamp-to-edge, so the edge must stay empty.
  bool rimClear = true;
  // Only the last column and last row are tested, and any alpha above 0 fails. Both loops feed one
  // flag, so a file gets a single message.
  for (int y = 0; y < atlas.height(); ++y) rimClear = rimClear && atlas.pixel(atlas.width() - 1, y)[3] == 0;
  for (int x = 0; x < atlas.width(); ++x) rimClear = rimClear && atlas.pixel(x, atlas.height() - 1)[3] == 0;
  if (!rimClear) problem(file + ": the rightmost column and bottom row must be transparent");
}

void ContentLint::checkRepeating(const std::string& file) {
  // The standard and the HD copy are checked separately, and each reports its own failure.
  for (const std::string prefix : {"/", "/gfx-hd/"}) {
    content::RgbaImage image;
    const std::string path = resDir_ + prefix + file;
    if (!content::readPng(path, image)) {
      problem(path + ": missing or not a PNG");
    } else if (!isPowerOfTwo(image.width()) || !isPowerOfTwo(image.height())) {
      problem(path + " repeats, so its sides must be powers of two, not " + pixelSize(image.width(), image.height()));
    }
  }
}

void ContentLint::checkFixedSizes() {
  std::string table;
  if (!content::readWholeFile(namesDir_ + "/fixed.txt", table)) {
    problem(namesDir_ + "/fixed.txt: missing");
    return;
  }
  // Rows come in three forms: "frame name size", "cells file size count" and "repeat file".
  for (const content::TableLine& row : content::tableLines(table)) {
    const std::string& line = row.text;
    std::istringstream fields(line);
    std::string kind, name, size;
    int count = 0, w = 0, h = 0;
    fields >> kind >> name;
    // The fields are read inside the conditions, in order. A row with the right kind but a bad
    // size matches no later kind either and ends in the error branch.
    if (kind == "frame" && fields >> size && content::parseSize(size, w, h)) {
      checkFixedFrame(name, w, h);
    } else if (kind == "cells" && fields >> size >> count && content::parseSize(size, w, h) && count > 0) {
      checkDigitCells(name, w, h, count);
    } else if (kind == "repeat") {
      checkRepeating(name);
    } else {
      problem("fixed.txt: cannot read '" + line + "'");
    }
  }
}

void ContentLint::checkSounds() {
  content::NameList list;
  if (!list.load(namesDir_ + "/sounds.txt", "effects")) {
    problem(list.error());
    return;
  }
  for (const content::NameEntry& entry : list.entries()) {
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    if (entry.name.rfind("sfx_", 0) != 0 && entry.name.rfind("music_", 0) != 0 && entry.name.rfind("atmo_", 0) != 0) {
      problem("sound '" + entry.name + "' must start with sfx_, music_ or atmo_");
    }
    std::string bytes;
    const std::string path = resDir_ + "/shared/sounds/" + entry.name + ".ogg";
    // Every Ogg page begins with these four bytes. A file shorter than that compares unequal and
    // is reported too; the audio itself is not decoded.
    if (!content::readWholeFile(path, bytes) || bytes.compare(0, 4, "OggS") != 0) {
      problem(path + ": missing or not an Ogg stream");
    }
  }
}

void ContentLint::checkTexts() {
  content::NameList keys;
  if (!keys.load(namesDir_ + "/keys.txt", "texts")) {
    problem(keys.error());
    return;
  }
  const std::vector<std::string> files = listFiles(resDir_ + "/l10n", ".strings");
  bool hasEnglish = false;
  for (const std::string& path : files) {
    // The slash in the tail makes this match the whole file name and not one that merely ends in
    // en.strings.
    hasEnglish = hasEnglish || endsWith(path, "/en.strings");
    std::string bytes;
    content::readWholeFile(path, bytes);
    std::set<std::string> present;
    // Uses the same splitting rules as the game, so a key swallowed by a broken entry is reported
    // as lacking. Keys outside the list are ignored.
    for (const auto& entry : content::readStringsEntries(bytes)) present.insert(entry.first);
    // The game reads a single file per language, so a gap shows the bare key on screen.
    for (const content::NameEntry& key : keys.entries()) {
      if (present.count(key.name) == 0) problem(path + " lacks " + key.name);
    }
  }
  if (!hasEnglish) problem(resDir_ + "/l10n/en.strings: missing (the fallback of every language)");
}

void ContentLint::checkFonts() {
  for (const char* face : {"Merriweather-Regular.ttf", "Merriweather-Bold.ttf", "Merriweather-Black.ttf"}) {
    std::string bytes;
    const std::string path = fontsDir_ + "/" + face;
    const bool trueType =
        content::readWholeFile(path, bytes) && bytes.size() > 4 && bytes.compare(0, 4, std::string("\0\1\0\0", 4)) == 0;
    if (!trueType) problem(path + ": missing or not a TrueType font");
  }
}
