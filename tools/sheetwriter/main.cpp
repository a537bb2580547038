// Turns one sheet's name list and SVG sources into N.png + N.atlas for the standard set (1 px per point)
// and the HD set (2 px per point). Names without a source become labelled placeholders.
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ArtManifest.h"
#include "AtlasFile.h"
#include "Flags.h"
#include "NameList.h"
#include "Placeholder.h"
#include "PngFile.h"
#include "SheetBuilder.h"

namespace {

constexpr int kMaxPageSide = 2048;

struct Options {
  std::string name;
  std::string list;
  std::string art;
  std::string standardDir;
  std::string hdDir;
  std::string report;
  int padding = 2;
};

struct Source {
  content::NameEntry entry;
  std::string svg;
  bool placeholder = false;
};

bool parseOptions(int argc, char** argv, Options& options) {
  std::string padding = "2";
  if (!content::parseFlags(argc, argv,
                           {{"--name", &options.name},
                            {"--list", &options.list},
                            {"--art", &options.art},
                            {"--sd", &options.standardDir},
                            {"--hd", &options.hdDir},
                            {"--report", &options.report},
                            {"--padding", &padding}}))
    return false;
  options.padding = std::atoi(padding.c_str());
  return !options.name.empty() && !options.list.empty() && !options.standardDir.empty() && !options.hdDir.empty() &&
         options.padding >= 0 && options.padding <= 64;
}

bool loadSources(const Options& options, std::vector<Source>& sources) {
  content::NameList list;
  if (!list.load(options.list, options.name)) {
    std::fprintf(stderr, "sheetwriter: %s\n", list.error().c_str());
    return false;
  }
  // Frames drawn from shared templates (facings, faction colours) are listed in the sheet's manifest.
  std::map<std::string, std::string> fromManifest;
  const std::string manifestPath = options.art + "/manifest.txt";
  std::error_code exists;
  if (!options.art.empty() && std::filesystem::exists(manifestPath, exists)) {
    content::ArtManifest manifest(content::readWholeFile);
    if (!manifest.load(manifestPath)) {
      std::fprintf(stderr, "sheetwriter: %s\n", manifest.error().c_str());
      return false;
    }
    for (const content::ManifestFrame& frame : manifest.frames()) fromManifest[frame.name] = frame.svg;
  }
  std::set<std::string> listed;
  for (const content::NameEntry& entry : list.entries()) {
    if (!content::isAtlasSafeName(entry.name)) {
      std::fprintf(stderr, "sheetwriter: %s line %d: '%s' cannot be a frame name\n", options.list.c_str(), entry.line,
                   entry.name.c_str());
      return false;
    }
    listed.insert(entry.name);
    Source source{entry, "", false};
    const std::string path = options.art + "/" + entry.name + ".svg";
    const auto drawn = fromManifest.find(entry.name);
    const bool ownFile = !options.art.empty() && content::readWholeFile(path, source.svg);
    if (drawn != fromManifest.end() && ownFile) {
      std::fprintf(stderr, "sheetwriter: %s is drawn both by %s and by the manifest\n", entry.name.c_str(),
                   path.c_str());
      return false;
    }
    if (drawn != fromManifest.end()) {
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
  std::error_code ec;
  if (!options.art.empty() && std::filesystem::is_directory(options.art, ec)) {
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

bool writeSet(const Options& options, const std::vector<Source>& sources, int scale, const std::string& dir) {
  std::vector<content::SheetSource> svgs;
  for (const Source& source : sources) svgs.push_back({source.entry.name, source.svg});
  content::RgbaImage page;
  content::AtlasFile atlas;
  std::string error;
  if (!content::buildSheet(options.name, svgs, scale, options.padding, kMaxPageSide, page, atlas, error)) {
    std::fprintf(stderr, "sheetwriter: %s\n", error.c_str());
    return false;
  }
  const std::string base = dir + "/" + options.name;
  if (!content::writePng(base + ".png", page) || !content::writeWholeFile(base + ".atlas", atlas.write())) {
    std::fprintf(stderr, "sheetwriter: cannot write %s.png/.atlas\n", base.c_str());
    return false;
  }
  return true;
}

bool writeReport(const Options& options, const std::vector<Source>& sources) {
  if (options.report.empty()) return true;
  std::string text;
  for (const Source& source : sources) {
    if (source.placeholder) text += source.entry.family + "\t" + source.entry.name + "\n";
  }
  return content::writeWholeFile(options.report, text);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: sheetwriter --name N --list names.txt [--art dir] --sd dir --hd dir [--padding px] "
                 "[--report file]\n");
    return 2;
  }
  std::vector<Source> sources;
  if (!loadSources(options, sources)) return 1;
  if (sources.empty()) {
    std::fprintf(stderr, "sheetwriter: %s lists no frames\n", options.list.c_str());
    return 1;
  }
  if (!writeSet(options, sources, 1, options.standardDir)) return 1;
  if (!writeSet(options, sources, 2, options.hdDir)) return 1;
  return writeReport(options, sources) ? 0 : 1;
}
