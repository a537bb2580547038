// skeletongen: writes the skeleton files the code loads by name (content/names/skeletons.txt) from the
// recipes of content/skeletons: each NAME.json from NAME.txt, each atlas NAME.txt and its page
// NAME.png from atlases/NAME.txt and the drawings in art/NAME/. Both graphics sets get the same files,
// since skeleton coordinates are HD pixels in either set.
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Flags.h"
#include "NameList.h"
#include "PngFile.h"
#include "RecipeParser.h"
#include "RegionAtlas.h"
#include "SkeletonJson.h"
#include "SkeletonList.h"

namespace {

// Everything but the report path is required; an empty report means none is written.
struct Options {
  std::string list;
  std::string recipes;
  std::string standardDir;
  std::string hdDir;
  std::string report;
};

// parseFlags fills the fields through the pointers, so the emptiness checks have to come after it
// in the && chain.
bool parseOptions(int argc, char** argv, Options& options) {
  return content::parseFlags(argc, argv,
                             {{"--list", &options.list},
                              {"--recipes", &options.recipes},
                              {"--sd", &options.standardDir},
                              {"--hd", &options.hdDir},
                              {"--report", &options.report}}) &&
         !options.list.empty() && !options.recipes.empty() && !options.standardDir.empty() && !options.hdDir.empty();
}

// Returns false so that a caller can report and give up in one statement.
bool fail(const std::string& why) {
  std::fprintf(stderr, "skeletongen: %s\n", why.c_str());
  return false;
}

// File name → bytes, written into both sets once everything has been made.
using Outputs = std::map<std::string, std::string>;

// Holds the results in memory until every entry has been built, so a recipe that fails to build
// leaves both output folders untouched.
struct Built {
  Outputs files;
  std::map<std::string, content::RgbaImage> pages;
  std::map<std::string, std::vector<skeletons::Region>> regions;  // atlas file → its regions
  std::vector<std::string> placeholders;
};

// Besides the atlas text and page, this stores the parsed regions under the atlas file name, which
// is where buildSkeleton looks them up.
bool buildAtlas(const Options& options, const skeletons::SkeletonListEntry& entry, Built& built) {
  const std::string recipe = options.recipes + "/atlases/" + entry.file;
  std::string text, error;
  if (!content::readWholeFile(recipe, text)) return fail(recipe + ": missing (every listed atlas needs a region list)");
  std::vector<skeletons::Region> regions;
  if (!skeletons::RegionList::parse(text, regions, error)) return fail(recipe + ": " + error);
  // The check runs one way: a list entry marked empty must have no regions, but an unmarked one
  // without regions is not refused here.
  if (entry.empty && !regions.empty()) return fail(recipe + ": the list says " + entry.file + " holds no regions");
  skeletons::RegionAtlas atlas;
  if (!atlas.build(entry.base(), regions, options.recipes + "/art/" + entry.base(), error)) {
    return fail(recipe + ": " + error);
  }
  built.files[entry.file] = atlas.text;
  // An atlas without a page image adds no PNG. Otherwise hero.txt gives hero.png.
  if (!atlas.page.empty()) built.pages[entry.base() + ".png"] = atlas.page;
  for (const std::string& name : atlas.placeholders) built.placeholders.push_back(entry.file + ":" + name);
  built.regions[entry.file] = regions;
  return true;
}

// Needs the atlas to be in built.regions already, so it may run only after buildAtlas has handled
// the atlas entries.
bool buildSkeleton(const Options& options, const skeletons::SkeletonListEntry& entry, Built& built) {
  const std::string recipePath = options.recipes + "/" + entry.base() + ".txt";
  std::string text, error;
  if (!content::readWholeFile(recipePath, text))
    return fail(recipePath + ": missing (every listed skeleton needs one)");
  // entry.atlas is either the default name or the one given in the list; in both cases that atlas
  // must have its own entry in the list.
  const auto regions = built.regions.find(entry.atlas);
  if (regions == built.regions.end()) return fail(entry.file + " uses atlas " + entry.atlas + ", which is not listed");
  skeletons::SkeletonRecipe recipe;
  if (!skeletons::RecipeParser::parse(text, recipe, error)) return fail(recipePath + ": " + error);
  std::string json;
  // The regions are passed along because attachment names are resolved against them, and a name
  // that does not resolve is reported against the recipe.
  if (!skeletons::SkeletonJson::text(recipe, regions->second, json, error)) return fail(recipePath + ": " + error);
  built.files[entry.file] = json;
  return true;
}

// A recipe nobody lists is usually a misspelt name.
bool everyRecipeListed(const Options& options, const std::vector<skeletons::SkeletonListEntry>& entries) {
  std::set<std::string> expected;
  // Both recipe kinds end in .txt and differ only by folder: hero.json expects "hero.txt", while
  // the atlas hero.txt expects "atlases/hero.txt".
  for (const auto& e : entries) expected.insert(e.isSkeleton() ? e.base() + ".txt" : "atlases/" + e.file);
  for (const std::string folder : {"", "atlases/"}) {
    std::error_code ec;
    // The iterator does not descend into subfolders, hence the separate turn for atlases/. With ec
    // given, a folder that cannot be opened yields no files instead of throwing.
    for (const auto& file : std::filesystem::directory_iterator(options.recipes + "/" + folder, ec)) {
      if (file.path().extension() != ".txt") continue;
      const std::string name = folder + file.path().filename().string();
      if (!expected.count(name))
        return fail(options.recipes + "/" + name + " is not for a file " + options.list + " lists");
    }
  }
  return true;
}

// Stops at the first file that cannot be written; those written before it stay on disk. The report
// comes last, so it appears only after both sets are complete.
bool writeAll(const Options& options, const Built& built) {
  for (const std::string& dir : {options.standardDir, options.hdDir}) {
    for (const auto& [name, bytes] : built.files) {
      if (!content::writeWholeFile(dir + "/" + name, bytes)) return fail(dir + "/" + name + ": cannot be written");
    }
    for (const auto& [name, page] : built.pages) {
      if (!content::writePng(dir + "/" + name, page)) return fail(dir + "/" + name + ": cannot be written");
    }
  }
  if (options.report.empty()) return true;
  std::string report;
  // One line per placeholder, with a tab after the first word, such as "skeletons", then
  // "hero.txt:arm".
  for (const std::string& name : built.placeholders) report += "skeletons\t" + name + "\n";
  // fail() runs only when the write returns false, and its own false then becomes the result.
  return content::writeWholeFile(options.report, report) || fail(options.report + ": cannot be written");
}

}  // namespace

// Exits with 2 for wrong usage and 1 for any later failure, after the reason has gone to stderr.
int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: skeletongen --list skeletons.txt --recipes dir --sd dir --hd dir [--report file]\n");
    return 2;
  }
  std::vector<skeletons::SkeletonListEntry> entries;
  std::string error;
  if (!skeletons::SkeletonList::load(options.list, entries, error)) {
    fail(error);
    return 1;
  }
  if (!everyRecipeListed(options, entries)) return 1;
  Built built;
  // Two passes over the same list: all atlases first, then the skeletons that refer to them, so
  // the list may name them in any order.
  for (const auto& entry : entries) {
    if (!entry.isSkeleton() && !buildAtlas(options, entry, built)) return 1;
  }
  for (const auto& entry : entries) {
    if (entry.isSkeleton() && !buildSkeleton(options, entry, built)) return 1;
  }
  return writeAll(options, built) ? 0 : 1;
}
