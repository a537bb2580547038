#include <gtest/gtest.h>

#include "app/Seeds.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/AiPlayer.h"
#include "lua/LuaRandom.h"
#include "qzutil/Rand.h"

namespace dunefront {
namespace {

// Every generator play draws from follows the run's seed, so two runs with one seed agree.
TEST(Seeds, OneSeedReachesEveryGeneratorPlayDrawsFrom) {
  auto draws = [] {
    return std::vector<double>{static_cast<double>(Utility::getRandom()->nextNumber()),
                               static_cast<double>(qzutil::Rand::instance.nextNumber()),
                               cocos2d::LuaRandom::nextUnit(),
                               static_cast<double>(AiPlayer::nextDecisionSeed()),
                               static_cast<double>(AiPlayer::nextDecisionSeed())};
  };
  seedGenerators(77);
  EXPECT_EQ(qzutil::Rand::instance.getCurrentSeed(), 77u);
  EXPECT_EQ(Utility::getRandomSeed(), 77u);
  const std::vector<double> first = draws();
  // The computer players count on from the seed instead of reading the clock.
  EXPECT_EQ(first[3], 77.0);
  EXPECT_EQ(first[4], 78.0);
  qzutil::Rand::instance.seed(123456);
  cocos2d::LuaRandom::seed(9);
  AiPlayer::setSeedSource(nullptr);
  seedGenerators(77);
  EXPECT_EQ(draws(), first);
  AiPlayer::setSeedSource(nullptr);
}

}  // namespace
}  // namespace dunefront
