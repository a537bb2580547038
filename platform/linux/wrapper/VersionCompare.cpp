/*
 * Splits both texts into digit runs and compares them pair by pair; the first unequal pair
 * decides.
 */
#include "wrapper/VersionCompare.h"

#include <cctype>
#include <vector>

namespace dfplatform {

namespace {

// Digit runs as texts without leading zeros, so numbers of any length compare exactly.
std::vector<std::string> digitRuns(const std::string& text) {
  std::vector<std::string> runs;
  std::string run;
  bool inRun = false;
  for (char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      // "007" is kept as "7" and "0" as an empty text, the same text that stands in for a missing
      // run.
      if (!(c == '0' && run.empty())) run += c;
      inRun = true;
      continue;
    }
    // inRun, not the text, tells that a run was seen: "1.0.2" gives "1", "" and "2".
    if (inRun) runs.push_back(run);
    run.clear();
    inRun = false;
  }
  if (inRun) runs.push_back(run);
  return runs;
}

int compareNumberTexts(const std::string& a, const std::string& b) {
  // Without leading zeros the longer text is the larger number: "10" beats "9", though it sorts
  // lower as text.
  if (a.size() != b.size()) return a.size() > b.size() ? 1 : -1;
  if (a == b) return 0;
  return a > b ? 1 : -1;
}

}  // namespace

int compareVersionTexts(const std::string& system, const std::string& version) {
  const std::vector<std::string> left = digitRuns(system);
  const std::vector<std::string> right = digitRuns(version);
  const size_t count = left.size() > right.size() ? left.size() : right.size();
  for (size_t i = 0; i < count; ++i) {
    const std::string a = i < left.size() ? left[i] : "";
    const std::string b = i < right.size() ? right[i] : "";
    const int order = compareNumberTexts(a, b);
    if (order != 0) return order;
  }
  return 0;
}

}  // namespace dfplatform
