#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "base/Log.h"

namespace qzinternal {

// What the weighted meta backends of the interstitial and offer-wall managers share: their
// members' names and weights from the meta module's settings, and the shuffle of the pool.
namespace metapool {

using Settings = std::map<std::string, std::string>;

// "backend.0", "backend.1", … up to the first missing or empty value.
std::vector<std::string> listedModules(const Settings& settings);

// The value's leading decimal integer; 0 when missing, empty or not starting with a number.
int weightOf(const Settings& settings, const std::string& moduleId);

// The largest weight a member gets: the weights come from a file the player can edit, and the
// pool holds one entry per unit of weight.
constexpr int kMaxWeight = 100;

// Each module as often as its weight (none for 0 or less, kMaxWeight at most, with a warning
// above it), in list order.
std::vector<std::string> buildPool(const std::vector<std::string>& modules, const std::vector<int>& weights);

// A generator seeded anew at each launch, apart from the game's random numbers, on which
// replays depend.
std::mt19937 launchSeededSource();

// A uniform shuffle from a generator of its own, seeded per launch, so the pool's order changes
// from one start to the next.
void shuffle(std::vector<std::string>& pool);
// The same shuffle drawing from the given generator (a pool that keeps a sequence of its own).
void shuffle(std::vector<std::string>& pool, std::mt19937& source);

// Reads a meta module's members from its settings, leaves out dummies and (with a warning) names
// without a module, which could never answer and would hold the pool's turn for good, makes
// delegate hear each member, and answers the weighted pool; members receives the names kept.
template <class Manager, class Delegate>
std::vector<std::string> gatherMembers(Manager& manager, Delegate* delegate, const std::string& metaModuleId,
                                       const char* poolKind, std::vector<std::string>& members) {
  const Settings settings = manager.getBackendData(metaModuleId);
  std::vector<int> weights;
  for (const std::string& member : listedModules(settings)) {
    const std::string type = manager.getModuleType(member);
    if (type == "dummy") continue;
    if (type == "null") {
      cocos2d::log("Warning: %s pool %s leaves out %s, which is no configured module", poolKind, metaModuleId.c_str(),
                   member.c_str());
      continue;
    }
    members.push_back(member);
    weights.push_back(weightOf(settings, member));
    manager.addDelegate(delegate, member);
  }
  return buildPool(members, weights);
}

}  // namespace metapool
}  // namespace qzinternal
