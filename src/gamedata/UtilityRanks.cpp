/*
 * Converts between experience points, ranks, stars and gold. The thresholds all start from
 * xpForRank, stars divide the span up to the next rank, and gold is worked out from both.
 */
#include <climits>
#include <cmath>

#include "gamedata/RuleTrunc.h"
#include "gamedata/Utility.h"

namespace dunefront {

namespace {

// Every rank doubles the step of the one before; beyond the int range the threshold stays at
// INT_MAX so that no rank number, however large, overflows.
int xpForRank(int rank) {
  double total = 0.0;
  for (int r = 1; r <= rank; ++r) {
    // Rank 1 needs 1000, rank 2 needs 1000 + 2000 = 3000 and rank 6 needs 63000.
    total = std::trunc(std::fma(std::ldexp(1.0, r - 1), 1000.0, total));
    if (total >= static_cast<double>(INT_MAX)) return INT_MAX;
  }
  return static_cast<int>(total);
}

}  // namespace

int Utility::getXpForRank(int rank) { return xpForRank(rank); }

int Utility::getRank(int xp) {
  int rank = 0;
  // Counting the thresholds reached gives the rank only because they rise with r; 3000 gives 2,
  // and the result stops at 6.
  for (int r = 1; r <= 6; ++r)
    if (getXpForRank(r) <= xp) ++rank;
  return rank;
}

int Utility::getXpForStars(int stars, int rank) {
  float share = 0.0f;
  // Each star adds 0.05 more than the last: 0.1, 0.25, 0.45, 0.7. Star 2 of rank 1 needs 1000 +
  // 0.25 * 2000 = 1500.
  for (int i = 0; i < stars; ++i) share = static_cast<float>(std::fma(0.05, i, 0.1) + static_cast<double>(share));
  const int base = getXpForRank(rank);
  const float span = static_cast<float>(static_cast<long long>(getXpForRank(rank + 1)) - base);
  return ruleTrunc(static_cast<double>(base) + std::trunc(static_cast<double>(share * span)));
}

int Utility::getStars(int xp) {
  const int rank = getRank(xp);
  int stars = 0;
  while (stars < 4 && getXpForStars(stars + 1, rank) <= xp) ++stars;
  return stars;
}

int Utility::getGoldForStars(int stars, int rank) {
  long long xpPart = 0;
  if (stars != 0) {
    xpPart = getXpForStars(stars, rank);
    if (rank >= 1) xpPart -= getXpForStars(stars - 1, rank);
  }
  const long long rankPart = rank >= 1 ? ruleTrunc(std::pow(1.5, rank - 1) * 1000.0) : 0;
  // Star 1 of rank 1 gives (200 + 1000) * 0.5 + 350 = 950.
  return ruleTrunc(std::fmaf(static_cast<float>(xpPart + rankPart), 0.5f, 350.0f));
}

std::string Utility::getStarSpriteNameForRank(int rank) { return rank == 5 ? "RanksStar2" : "RanksStar1"; }

}  // namespace dunefront
