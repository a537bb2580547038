/*
 * Turns a meta module's settings into a weighted list of module names and shuffles it.
 * listedModules finds the names, weightOf reads each weight, and buildPool pairs the two lists by
 * index. The shuffle draws from the caller's generator or from a shared one that is seeded at its
 * first use.
 */
#include "qzinternal/MetaPool.h"

#include <charconv>
#include <utility>

#include "qzutil/Convert.h"

namespace qzinternal::metapool {

namespace {

std::string setting(const Settings& settings, const std::string& key) {
  auto found = settings.find(key);
  return found == settings.end() ? std::string() : found->second;
}

std::mt19937& shuffleSource() {
  static std::mt19937 source = launchSeededSource();
  return source;
}

}  // namespace

std::vector<std::string> listedModules(const Settings& settings) {
  std::vector<std::string> modules;
  for (int i = 0;; ++i) {
    std::string member = setting(settings, "backend." + qzutil::toString(i));
    // A gap ends the list: with only backend.0 and backend.2 set, backend.2 is not read.
    if (member.empty()) break;
    modules.push_back(std::move(member));
  }
  return modules;
}

int weightOf(const Settings& settings, const std::string& moduleId) {
  const std::string text = setting(settings, moduleId + ".weight");
  const char* first = text.data();
  const char* last = first + text.size();
  // from_chars takes a minus sign but no plus, so a plus is skipped here. A number beyond the int
  // range is an error below and counts as 0.
  if (first != last && *first == '+') ++first;
  int weight = 0;
  const auto result = std::from_chars(first, last, weight);
  return result.ec == std::errc() ? weight : 0;
}

std::vector<std::string> buildPool(const std::vector<std::string>& modules, const std::vector<int>& weights) {
  // Weights 2, 0 and 1 for a, b and c give a, a, c.
  std::vector<std::string> pool;
  for (size_t k = 0; k < modules.size() && k < weights.size(); ++k) {
    int weight = weights[k];
    if (weight > kMaxWeight) {
      cocos2d::log("Warning: pool weight %d of %s is above %d; %d is used", weight, modules[k].c_str(), kMaxWeight,
                   kMaxWeight);
      weight = kMaxWeight;
    }
    for (int n = 0; n < weight; ++n) pool.push_back(modules[k]);
  }
  return pool;
}

std::mt19937 launchSeededSource() {
  std::random_device device;
  std::seed_seq seed{device(), device(), device(), device()};
  return std::mt19937(seed);
}

void shuffle(std::vector<std::string>& pool) { shuffle(pool, shuffleSource()); }

void shuffle(std::vector<std::string>& pool, std::mt19937& source) {
  const size_t count = pool.size();
  for (size_t i = 0; i + 1 < count; ++i) {
    // Each position takes one of the entries not yet placed: with count 4 and i 1, j is 0 to 2 and
    // picks index 1 to 3. The loop tests i + 1 < count because count - 1 would wrap around for an
    // empty pool.
    const size_t j = std::uniform_int_distribution<size_t>(0, count - 1 - i)(source);
    if (j != 0) std::swap(pool[i], pool[i + j]);
  }
}

}  // namespace qzinternal::metapool
