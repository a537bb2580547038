// The content check: run after the content build, fails on any missing name or broken rule, and prints
// how many placeholders each family still has.
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <vector>
#include <string>

#include "ContentLint.h"
#include "DataSkeletons.h"
#include "NameList.h"
#include "ScriptChecks.h"
#include "StringsText.h"
#include "gamedata/LevelData.h"

namespace {

// The content tools leave one "family<TAB>name" line per placeholder in the report folder, one file per
// step: sheet_<N>.txt for frames, sounds.txt, l10n_<lang>.txt for texts, skeletons.txt for skeleton regions.
void printPlaceholderCounts(const std::string& reportDir) {
  std::map<std::string, std::map<std::string, int>> perKind = {
      {"frames", {}}, {"sounds", {}}, {"texts", {}}, {"skeletons", {}}};
  std::error_code ec;
  if (std::filesystem::is_directory(reportDir, ec)) {
    for (const auto& file : std::filesystem::directory_iterator(reportDir)) {
      std::string bytes;
      if (!content::readWholeFile(file.path().string(), bytes)) continue;
      const std::string stem = file.path().stem().string();
      const std::string kind = stem.rfind("sheet_", 0) == 0 ? "frames" : stem.rfind("l10n_", 0) == 0 ? "texts" : stem;
      size_t start = 0;
      while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        const std::string line = bytes.substr(start, end - start);
        const size_t tab = line.find('\t');
        if (tab != std::string::npos) ++perKind[kind][line.substr(0, tab)];
        start = end + 1;
      }
    }
  }
  std::printf("contentlint: placeholders still standing in for real content\n");
  for (const auto& [kind, families] : perKind) {
    int total = 0;
    for (const auto& family : families) total += family.second;
    std::printf("  %-8s %d\n", kind.c_str(), total);
    for (const auto& [family, count] : families) std::printf("    %-16s %d\n", family.c_str(), count);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: contentlint <content/names> <resource root> <fonts dir> <report dir>\n");
    return 2;
  }
  ContentLint lint(argv[1], argv[2], argv[3]);
  size_t dataProblems = 0;
  lint.checkSheets();
  lint.checkFrameFamilies();
  lint.checkAnimations();
  lint.checkTextures();
  lint.checkFixedSizes();
  lint.checkSounds();
  lint.checkTexts();
  lint.checkFonts();
  lint.checkSkeletons();
  // The levels live beside the name lists, in content/data.
  lint.checkGroundMaps(std::string(argv[1]) + "/../data/level.json");
  // The skeletons named by the compiled records, not by the source lists: what the game will load.
  std::string error;
  if (contentlint::DataSkeletons::loadCompiled(std::string(argv[2]) + "/shared/data", error)) {
    const contentlint::SkeletonDemands demands = contentlint::DataSkeletons::collect();
    lint.checkDataSkeletons(demands);
    std::printf("contentlint: %zu skeletons named by the compiled data checked\n", demands.size());
  } else {
    std::printf("contentlint: %s\n", error.c_str());
    ++dataProblems;
  }
  // The mission scripts against the compiled levels that name them and the English texts.
  std::vector<contentlint::LevelScript> levels;
  for (const auto& level : dunefront::LevelData::levelData) {
    contentlint::LevelScript entry;
    entry.levelId = level->id;
    entry.scriptName = level->scriptFilename;
    for (const auto& trigger : level->triggerData) entry.callbacks.push_back(trigger.callback);
    levels.push_back(entry);
  }
  std::set<std::string> textKeys;
  std::string english;
  content::readWholeFile(std::string(argv[2]) + "/l10n/en.strings", english);
  for (const auto& entry : content::readStringsEntries(english)) textKeys.insert(entry.first);
  contentlint::ScriptChecks scripts(std::string(argv[2]) + "/shared/lua", textKeys);
  scripts.check(levels);
  for (const std::string& problem : scripts.problems()) std::printf("contentlint: %s\n", problem.c_str());
  dataProblems += scripts.problems().size();
  std::printf("contentlint: %zu mission scripts checked\n", scripts.scriptsChecked());
  for (const std::string& problem : lint.problems()) std::printf("contentlint: %s\n", problem.c_str());
  std::printf("contentlint: %zu frames checked, %zu problems\n", lint.frameCount(),
              lint.problems().size() + dataProblems);
  printPlaceholderCounts(argv[4]);
  return lint.problems().empty() && dataProblems == 0 ? 0 : 1;
}
