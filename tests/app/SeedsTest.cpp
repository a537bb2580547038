#include <gtest/gtest.h>

#include "app/Seeds.h"
#include "gamedata/Utility.h"
#include "lua/LuaRandom.h"
#include "qzutil/Rand.h"

namespace dunefront {
namespace {

// Every generator play draws from follows the run's seed, so two runs with one seed agree.
TEST(Seeds, OneSeedReachesEveryGeneratorPlayDrawsFrom) {
  auto draws = [] {
    return std::vector<double>{static_cast<double>(Utility::getRandom()->nextNumber()),
                               static_cast<double>(qzutil::Rand::instance.nextNumber()),
                               cocos2d::LuaRandom::nextUnit()};
  };
  seedGenerators(77);
  EXPECT_EQ(qzutil::Rand::instance.getCurrentSeed(), 77u);
  EXPECT_EQ(Utility::getRandomSeed(), 77u);
  const std::vector<double> first = draws();
  qzutil::Rand::instance.seed(123456);
  cocos2d::LuaRandom::seed(9);
  seedGenerators(77);
  EXPECT_EQ(draws(), first);
}

}  // namespace
}  // namespace dunefront
