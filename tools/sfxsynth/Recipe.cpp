/*
 * Folds a name's bytes, in order, into a repeatable 64-bit seed.
 */
#include "Recipe.h"

namespace sfx {

uint64_t seedForName(const std::string& name) {
  uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

}  // namespace sfx
