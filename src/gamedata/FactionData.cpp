/*
 * Finds factions by id and turns text keys into display text through one replaceable function.
 */
#include "gamedata/FactionData.h"

namespace dunefront {

std::map<int, std::unique_ptr<FactionData>> factionMap;

namespace {
// A function-local static is built on first use, so the lookup can be set even during static
// initialization.
std::function<std::string(const std::string&)>& textLookup() {
  static std::function<std::string(const std::string&)> lookup;
  return lookup;
}
}  // namespace

void FactionData::setTextLookup(std::function<std::string(const std::string&)> lookup) {
  textLookup() = std::move(lookup);
}

std::string FactionData::lookUpText(const std::string& key) { return textLookup() ? textLookup()(key) : key; }

const FactionData* FactionData::get(int id) {
  auto it = factionMap.find(id);
  return it == factionMap.end() ? nullptr : it->second.get();
}

}  // namespace dunefront
