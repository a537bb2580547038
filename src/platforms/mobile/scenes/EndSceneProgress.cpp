/*
 * Walks a player up the ladder of stars and ranks; fromXp finds the starting place, and climbTo
 * repeats climb, which moves one star and pays its gold.
 */
#include "platforms/mobile/scenes/EndSceneProgress.h"

#include "gamedata/Utility.h"

using dunefront::Utility;

EndSceneProgress EndSceneProgress::fromXp(int xp) {
  EndSceneProgress p;
  p.rank = Utility::getRank(xp);
  p.stars = Utility::getStars(xp);
  p.starStartXp = Utility::getXpForStars(p.stars, p.rank);
  p.nextStarXp = nextThreshold(p.rank, p.stars);
  return p;
}

int EndSceneProgress::nextThreshold(int rank, int stars) {
  return stars >= 4 ? Utility::getXpForRank(rank + 1) : Utility::getXpForStars(stars + 1, rank);
}

int EndSceneProgress::climb() {
  if (!canClimb()) return 0;
  // From rank 2 with 4 stars the step leads to rank 3 with 0 stars, and the gold is looked up for
  // that new place.
  if (stars >= 4) {
    ++rank;
    stars = 0;
  } else {
    ++stars;
  }
  starStartXp = Utility::getXpForStars(stars, rank);
  nextStarXp = nextThreshold(rank, stars);
  return Utility::getGoldForStars(stars, rank);
}

int EndSceneProgress::climbTo(int xp) {
  int gold = 0;
  while (xp >= nextStarXp && canClimb()) gold += climb();
  return gold;
}
