/*
 * Turns JSON sources into the bytes of data files, and file contents back into JSON.
 * compileDirectory sends the sources one after another through compileFile, readFile and parse,
 * all with the same SourceLimits. parse stores tiles and templates there, which lets a later
 * source refer to them. The finished bytes wait in memory until all sources have passed.
 */
#include "SourceCompiler.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "JsonFieldWriter.h"
#include "LevelChecks.h"
#include "LevelFileWriter.h"
#include "core/DataOutputStream.h"

namespace levelc {

using nlohmann::json;
using namespace dunefront;

const std::vector<std::string>& SourceCompiler::sourceNames() {
  // Moving "level" forward would check its placed units before the templates and tiles they refer
  // to are in the limits.
  static const std::vector<std::string> kNames = {"level_tiles", "level_units", "level_animations", "level"};
  return kNames;
}

bool SourceCompiler::parse(const json& source, const std::string& file, SourceLimits& limits, LevelFileContents& out,
                           std::vector<std::string>& errors) {
  // The list may already hold errors of earlier sources, so success is judged by whether it grew
  // during this call.
  const size_t before = errors.size();
  if (!source.is_object()) {
    errors.push_back(file + ":/: expected an object");
    return false;
  }
  JsonFieldReader top(source, "", file, limits, errors);
  if (source.contains("animations")) {
    out.hasAnimations = true;
    top.records("animations", out.animations);
  }
  if (source.contains("tiles")) {
    out.hasTiles = true;
    top.records("tiles", out.tiles);
    // The limits are replaced only when this source has the key, so what an earlier source defined
    // survives. The copy must be made before checkLevels, which looks up tile categories by their
    // index here.
    limits.tiles = out.tiles;
    limits.tileCategoryCount = static_cast<int>(out.tiles.size());
    // Cleared first so that entry i stays the cost of category i.
    limits.defaultMoveCosts.clear();
    for (const TileCategoryData& t : out.tiles) limits.defaultMoveCosts.push_back(t.moveCost);
  }
  if (source.contains("units")) {
    out.hasUnits = true;
    top.record("units", out.units);
    // A templateId is an index into this list, so the order of the templates in the source
    // matters.
    limits.templates = out.units.templates;
  }
  if (source.contains("factions")) {
    out.hasFactions = true;
    top.records("factions", out.factions);
  }
  if (source.contains("campaigns")) {
    out.hasCampaigns = true;
    top.records("campaigns", out.campaigns);
  }
  if (source.contains("abilities")) {
    out.hasAbilities = true;
    top.records("abilities", out.abilities);
  }
  // A dump read back holds sheet tables; they are made again from the layers.
  static const std::set<std::string> kKnown = {"sheets",   "animations", "tiles",    "units",
                                               "factions", "campaigns",  "abilities"};
  // Catches misspelled keys, which the contains() tests above would silently pass over.
  for (auto it = source.begin(); it != source.end(); ++it) {
    if (!kKnown.count(it.key())) errors.push_back(file + ":/" + it.key() + ": unknown field");
  }
  LevelChecks::checkNames(out, file, limits, errors);
  LevelChecks::checkLevels(source, out, file, limits, errors);
  // Runs after the checks and even when they found errors; compileFile discards the contents in
  // that case.
  LevelFileWriter::buildSheets(out);
  return errors.size() == before;
}

bool SourceCompiler::compileFile(const std::string& path, SourceLimits& limits, std::string& bytes,
                                 std::vector<std::string>& errors) {
  LevelFileContents contents;
  // On failure bytes is left untouched.
  if (!readFile(path, limits, contents, errors)) return false;
  bytes = LevelFileWriter::toBytes(contents);
  return true;
}

bool SourceCompiler::readFile(const std::string& path, SourceLimits& limits, LevelFileContents& contents,
                              std::vector<std::string>& errors) {
  std::ifstream in(path);
  if (!in) {
    errors.push_back(path + ": cannot be read");
    return false;
  }
  json source;
  try {
    source = json::parse(in);
  } catch (const json::parse_error& e) {
    // The library's message carries the line and column of the fault.
    errors.push_back(path + ": is not valid JSON: " + e.what());
    return false;
  }
  // "data/level.json" gives file "level.json" for the messages and sourceDir "data"; a path
  // without a slash gives ".". sourceDir is set before parse, which receives the limits.
  const size_t slash = path.find_last_of('/');
  const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  limits.sourceDir = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
  return parse(source, file, limits, contents, errors);
}

bool SourceCompiler::compileDirectory(const std::string& sourceDir, const std::string& outDir,
                                      std::vector<std::string>& errors) {
  SourceLimits limits;
  // The result is not needed here, because any error it added stops the run before the output
  // stage.
  LevelChecks::loadNames(sourceDir + "/..", limits, errors);
  std::vector<std::pair<std::string, std::string>> outputs;
  for (const std::string& name : sourceNames()) {
    std::string bytes;
    // A failed source does not end the loop, so one run gathers the errors of all sources.
    if (compileFile(sourceDir + "/" + name + ".json", limits, bytes, errors)) {
      outputs.emplace_back(outDir + "/" + name + ".dat", std::move(bytes));
    }
  }
  if (!errors.empty()) return false;
  std::error_code ignored;
  std::filesystem::create_directories(outDir, ignored);
  // A failure here ends the run, and files already written stay in place.
  for (const auto& output : outputs) {
    DataOutputStream* out = DataOutputStream::createWithFileName(output.first);
    if (!out) {
      errors.push_back(output.first + ": cannot be written");
      return false;
    }
    out->write(output.second.data(), static_cast<int>(output.second.size()));
    if (!out->close()) {
      errors.push_back(output.first + ": cannot be written");
      return false;
    }
  }
  return true;
}

json SourceCompiler::dump(LevelFileContents& contents) {
  json top = json::object();
  JsonFieldWriter fields(top);
  if (contents.hasSprites) {
    json sheets = json::object();
    for (const auto& sheet : contents.sheets) {
      json frames = json::object();
      // JSON object keys are strings, so index 0 becomes "0". The library sorts keys as text,
      // which puts "10" before "2".
      for (const auto& frame : sheet.second) frames[std::to_string(frame.first)] = frame.second;
      sheets[sheet.first] = std::move(frames);
    }
    top["sheets"] = std::move(sheets);
  }
  if (contents.hasAnimations) fields.records("animations", contents.animations);
  if (contents.hasTiles) fields.records("tiles", contents.tiles);
  if (contents.hasUnits) fields.record("units", contents.units);
  if (contents.hasFactions) fields.records("factions", contents.factions);
  if (contents.hasCampaigns) fields.records("campaigns", contents.campaigns);
  if (contents.hasAbilities) fields.records("abilities", contents.abilities);
  return top;
}

}  // namespace levelc
