#include "GroundWeights.h"

#include <map>

namespace levelc {

bool groundWeightsFor(const std::string& terrain, GroundWeights& weights) {
  // Hard, trodden or built-on terrain reads as bare ground; water sits on dark, wet ground, and only
  // the oasis is green. Partial weights keep some sand showing through roads and airfields.
  static const std::map<std::string, GroundWeights> kTable = {
      {"sand", {0, 0, 0}},    {"dunes", {255, 0, 0}},  {"rocks", {0, 255, 0}},   {"cliff", {0, 255, 0}},
      {"town", {0, 220, 0}},  {"road", {0, 170, 0}},   {"trench", {40, 230, 0}}, {"airfield", {0, 190, 0}},
      {"oasis", {0, 0, 255}}, {"water", {0, 200, 40}},
  };
  const auto found = kTable.find(terrain);
  if (found == kTable.end()) return false;
  weights = found->second;
  return true;
}

}  // namespace levelc
