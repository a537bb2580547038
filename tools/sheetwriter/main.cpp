// Turns one sheet's name list and SVG sources into N.png + N.atlas for the standard set (1 px per point)
// and the HD set (2 px per point). Names without a source become labelled placeholders. A sheet may also
// carry standalone images (bars, digit maps) drawn from their own tables, so code that draws them by
// file name shares the page's texture; where they landed goes to N.regions.
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ArtManifest.h"
#include "AtlasFile.h"
#include "DigitAtlas.h"
#include "DigitTable.h"
#include "Flags.h"
#include "NameList.h"
#include "Placeholder.h"
#include "PngFile.h"
#include "SheetBuilder.h"
#include "TextureTable.h"

namespace {

// The same limit is passed for both scales, so the HD page gets no extra room for frames twice as
// wide and high.
constexpr int kMaxPageSide = 2048;

// The flags as given. Name, list and the two output folders are required; an empty art, report or
// images field switches that part off.
struct Options {
  std::string name;
  std::string list;
  std::string art;
  std::string standardDir;
  std::string hdDir;
  std::string report;
  std::string images;
  std::string textureTable;
  std::string textureArt;
  std::string digitTable;
  std::string font;
  int padding = 2;
};

// An image of the sheet's image list, by the table that draws it.
struct ImageSource {
  // Kept so that drawImage can still point at the list line when the table has no row for the
  // file.
  int line = 0;
  std::string table;  // "texture" or "digits"
  std::string file;
};

// One frame ready to draw. svg holds the markup itself, not a path, so both sets are built from
// the same text without reading the art again.
struct Source {
  content::NameEntry entry;
  std::string svg;
  bool placeholder = false;
};

// False makes main print the usage and return 2. The flags are bound to strings, so the padding is
// read as text, with its default as text too, and converted afterwards.
bool parseOptions(int argc, char** argv, Options& options) {
  std::string padding = "2";
  if (!content::parseFlags(argc, argv,
                           {{"--name", &options.name},
                            {"--list", &options.list},
                            {"--art", &options.art},
                            {"--sd", &options.standardDir},
                            {"--hd", &options.hdDir},
                            {"--report", &options.report},
                            {"--images", &options.images},
                            {"--texture-table", &options.textureTable},
                            {"--texture-art", &options.textureArt},
                            {"--digit-table", &options.digitTable},
                            {"--font", &options.font},
                            {"--padding", &padding}}))
    return false;
  options.padding = std::atoi(padding.c_str());
  return !options.name.empty() && !options.list.empty() && !options.standardDir.empty() && !options.hdDir.empty() &&
         options.padding >= 0 && options.padding <= 64;
}

// Fills sources in list order, taking each frame from the manifest, from its own NAME.svg or from
// a generated placeholder. The checks run both ways: a listed name without art is fine, while art
// without a listed name fails the run.
bool loadSources(const Options& options, std::vector<Source>& sources) {
  content::NameList list;
  if (!list.load(options.list, options.name)) {
    std::fprintf(stderr, "sheetwriter: %s\n", list.error().c_str());
    return false;
  }
  // Frames drawn from shared templates (facings, faction colours) are listed in the sheet's manifest.
  std::map<std::string, std::string> fromManifest;
  const std::string manifestPath = options.art + "/manifest.txt";
  // With an error code, exists reports false instead of throwing. A missing manifest is therefore
  // accepted, but one that is there and does not load stops the run.
  std::error_code exists;
  if (!options.art.empty() && std::filesystem::exists(manifestPath, exists)) {
    content::ArtManifest manifest(content::readWholeFile);
    if (!manifest.load(manifestPath)) {
      std::fprintf(stderr, "sheetwriter: %s\n", manifest.error().c_str());
      return false;
    }
    for (const content::ManifestFrame& frame : manifest.frames()) fromManifest[frame.name] = frame.svg;
  }
  // Collects the listed names while the loop runs, for the two checks for unlisted art after it.
  std::set<std::string> listed;
  for (const content::NameEntry& entry : list.entries()) {
    // Tested before the name is used to build a file path or handed on as a frame name.
    if (!content::isAtlasSafeName(entry.name)) {
      std::fprintf(stderr, "sheetwriter: %s line %d: '%s' cannot be a frame name\n", options.list.c_str(), entry.line,
                   entry.name.c_str());
      return false;
    }
    listed.insert(entry.name);
    Source source{entry, "", false};
    const std::string path = options.art + "/" + entry.name + ".svg";
    const auto drawn = fromManifest.find(entry.name);
    // Without an art folder the read is skipped, as the path would then start at the root. A read
    // that fails counts as no file of its own, which leads to a placeholder below.
    const bool ownFile = !options.art.empty() && content::readWholeFile(path, source.svg);
    // Two drawings for one name are refused rather than ranked, so neither can silently hide the
    // other.
    if (drawn != fromManifest.end() && ownFile) {
      std::fprintf(stderr, "sheetwriter: %s is drawn both by %s and by the manifest\n", entry.name.c_str(),
                   path.c_str());
      return false;
    }
    if (drawn != fromManifest.end()) {
      // When neither branch runs, source.svg already holds the text that the read above put there.
      source.svg = drawn->second;
    } else if (!ownFile) {
      source.svg = content::placeholderSvg(entry.name, entry.width, entry.height, entry.family);
      source.placeholder = true;
    }
    sources.push_back(std::move(source));
  }
  // Art nobody asks for is a misspelt name more often than not.
  for (const auto& frame : fromManifest) {
    if (listed.count(frame.first) == 0) {
      std::fprintf(stderr, "sheetwriter: %s draws %s, which %s does not list\n", manifestPath.c_str(),
                   frame.first.c_str(), options.list.c_str());
      return false;
    }
  }
  // A folder that does not exist gives false here instead of an exception, so a sheet can be built
  // entirely from placeholders before its art is made.
  std::error_code ec;
  if (!options.art.empty() && std::filesystem::is_directory(options.art, ec)) {
    // Looks at direct children only, without descending into subfolders. Other extensions are
    // passed over, which lets manifest.txt lie beside the drawings.
    for (const auto& file : std::filesystem::directory_iterator(options.art)) {
      if (file.path().extension() != ".svg") continue;
      if (listed.count(file.path().stem().string()) == 0) {
        std::fprintf(stderr, "sheetwriter: %s is not in %s\n", file.path().c_str(), options.list.c_str());
        return false;
      }
    }
  }
  return true;
}

// Reads lines of the form "digits FILE" into images, keeping their order. Without a list it
// succeeds and leaves images empty, which also turns off the regions file.
bool loadImageList(const Options& options, std::vector<ImageSource>& images) {
  if (options.images.empty()) return true;
  std::string text;
  if (!content::readWholeFile(options.images, text)) {
    std::fprintf(stderr, "sheetwriter: cannot read %s\n", options.images.c_str());
    return false;
  }
  std::set<std::string> seen;
  for (const content::TableLine& line : content::tableLines(text)) {
    ImageSource image;
    image.line = line.number;
    // The first blank splits the line: "texture bar.png" gives "texture" and "bar.png". A line
    // with no blank becomes the table name as a whole and leaves the file empty, which the check
    // below rejects.
    const size_t blank = line.text.find_first_of(" \t");
    image.table = line.text.substr(0, blank);
    image.file = blank == std::string::npos ? std::string() : content::trim(line.text.substr(blank));
    // A table counts as given when its flags are set: the texture table alone for "texture", the
    // digit table and the font for "digits". Any other word yields false and ends in the same
    // message.
    const bool tableGiven = image.table == "texture"  ? !options.textureTable.empty()
                            : image.table == "digits" ? !options.digitTable.empty() && !options.font.empty()
                                                      : false;
    if (!tableGiven || image.file.empty() || !content::isAtlasSafeName(image.file)) {
      std::fprintf(stderr, "sheetwriter: %s line %d: expected 'texture FILE' or 'digits FILE' (with its table)\n",
                   options.images.c_str(), image.line);
      return false;
    }
    // The key is the file name without its table, so "texture a.png" followed by "digits a.png" is
    // a duplicate too.
    if (!seen.insert(image.file).second) {
      std::fprintf(stderr, "sheetwriter: %s line %d: %s is listed twice\n", options.images.c_str(), image.line,
                   image.file.c_str());
      return false;
    }
    images.push_back(image);
  }
  return true;
}

// Draws the image exactly as its own tool writes it for this set, so the region and the file agree pixel
// for pixel. Digit maps are sized in pixels and serve both sets.
bool drawImage(const Options& options, const ImageSource& source, int scale, content::RgbaImage& image) {
  std::string text, error;
  // Whatever is not "texture" is handled as digits; loadImageList has let no third word through.
  const std::string& tablePath = source.table == "texture" ? options.textureTable : options.digitTable;
  if (!content::readWholeFile(tablePath, text)) {
    std::fprintf(stderr, "sheetwriter: cannot read %s\n", tablePath.c_str());
    return false;
  }
  // Two flags keep two failures apart: no row for the file, reported with the list's line, and a
  // row that could not be drawn, reported with the drawing's own error. The first matching row
  // ends the search.
  bool found = false;
  bool drawn = false;
  if (source.table == "texture") {
    std::vector<TextureRow> rows;
    if (!parseTextureTable(text, rows, error)) {
      std::fprintf(stderr, "sheetwriter: %s %s\n", tablePath.c_str(), error.c_str());
      return false;
    }
    for (const TextureRow& row : rows) {
      if (row.file != source.file) continue;
      found = true;
      drawn = drawTextureRow(row, options.textureArt, scale, image, error);
      break;
    }
  } else {
    std::vector<DigitRow> rows;
    if (!parseDigitTable(text, rows, error)) {
      std::fprintf(stderr, "sheetwriter: %s %s\n", tablePath.c_str(), error.c_str());
      return false;
    }
    for (const DigitRow& row : rows) {
      if (row.file != source.file) continue;
      found = true;
      drawn = renderDigitAtlas(options.font, row.layout, image, error);
      break;
    }
  }
  if (!found) {
    std::fprintf(stderr, "sheetwriter: %s line %d: %s is not in %s\n", options.images.c_str(), source.line,
                 source.file.c_str(), tablePath.c_str());
    return false;
  }
  if (!drawn) std::fprintf(stderr, "sheetwriter: %s: %s\n", source.file.c_str(), error.c_str());
  return drawn;
}

// Builds one page at the given scale and writes its files to dir. Images are drawn before the page
// is built and the page before anything is written, so a failure up to that point leaves this
// set's files as they were.
bool writeSet(const Options& options, const std::vector<Source>& sources, const std::vector<ImageSource>& images,
              int scale, const std::string& dir) {
  std::vector<content::SheetSource> svgs;
  for (const Source& source : sources) svgs.push_back({source.entry.name, source.svg});
  std::vector<content::PackedImage> packed;
  for (const ImageSource& image : images) {
    // The pixels are drawn straight into the packed entry, which is then moved into the list, so
    // they are not copied.
    content::PackedImage drawn{image.file, {}};
    if (!drawImage(options, image, scale, drawn.image)) return false;
    packed.push_back(std::move(drawn));
  }
  content::RgbaImage page;
  content::AtlasFile atlas;
  std::vector<content::PackedRegion> regions;
  std::string error;
  if (!content::buildSheet(options.name, svgs, packed, scale, options.padding, kMaxPageSide, page, atlas, regions,
                           error)) {
    std::fprintf(stderr, "sheetwriter: %s\n", error.c_str());
    return false;
  }
  const std::string base = dir + "/" + options.name;
  // The page goes first, and if it fails the atlas is not attempted.
  if (!content::writePng(base + ".png", page) || !content::writeWholeFile(base + ".atlas", atlas.write())) {
    std::fprintf(stderr, "sheetwriter: cannot write %s.png/.atlas\n", base.c_str());
    return false;
  }
  if (!images.empty() && !content::writeWholeFile(base + ".regions", content::writeRegionList(regions))) {
    std::fprintf(stderr, "sheetwriter: cannot write %s.regions\n", base.c_str());
    return false;
  }
  return true;
}

// Writes "family<tab>name" for each placeholder, in list order. If all frames have art, the text
// is empty and is still passed on for writing, so that an earlier report does not linger.
bool writeReport(const Options& options, const std::vector<Source>& sources) {
  if (options.report.empty()) return true;
  std::string text;
  for (const Source& source : sources) {
    if (source.placeholder) text += source.entry.family + "\t" + source.entry.name + "\n";
  }
  return content::writeWholeFile(options.report, text);
}

}  // namespace

// Returns 2 for bad flags, 1 for a failure in the work and 0 on success. Both lists are loaded
// before the first write, so a mistake in them is reported while the output folders are still
// untouched.
int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: sheetwriter --name N --list names.txt [--art dir] --sd dir --hd dir [--padding px] "
                 "[--report file] [--images list --texture-table file --texture-art dir --digit-table file "
                 "--font ttf]\n");
    return 2;
  }
  std::vector<Source> sources;
  if (!loadSources(options, sources)) return 1;
  // A list without frames is an error even when an image list is given.
  if (sources.empty()) {
    std::fprintf(stderr, "sheetwriter: %s lists no frames\n", options.list.c_str());
    return 1;
  }
  std::vector<ImageSource> images;
  if (!loadImageList(options, images)) return 1;
  if (!writeSet(options, sources, images, 1, options.standardDir)) return 1;
  // Runs after the standard set is on disk; if the HD set fails, the standard files stay and no
  // report is written.
  if (!writeSet(options, sources, images, 2, options.hdDir)) return 1;
  return writeReport(options, sources) ? 0 : 1;
}
