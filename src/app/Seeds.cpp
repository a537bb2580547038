#include "app/Seeds.h"

#include "gamedata/Utility.h"
#include "lua/LuaRandom.h"
#include "qzutil/Rand.h"

namespace dunefront {

void seedGenerators(uint64_t seed) {
  Utility::setRandomSeed(static_cast<unsigned long>(seed));
  qzutil::Rand::instance.seed(static_cast<unsigned long>(seed));
  cocos2d::LuaRandom::seed(static_cast<uint32_t>(seed ^ (seed >> 32)));
}

}  // namespace dunefront
