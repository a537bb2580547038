#pragma once

// Where a player stands between two rewarded thresholds: rank 0..6, star 0..4 within it, the
// XP at which the current star began and the XP of the next star (or of the next rank after
// star 4).
struct EndSceneProgress {
  int rank = 0;
  int stars = 0;
  int starStartXp = 0;
  int nextStarXp = 0;

  static EndSceneProgress fromXp(int xp);
  // The next threshold of the current place.
  static int nextThreshold(int rank, int stars);

  // False at rank 6 with 4 stars, where nothing further is rewarded.
  bool canClimb() const { return rank < 6 || stars < 4; }
  // One star up (star 0 of the next rank after star 4), with the thresholds that follow it.
  // Returns the gold that star pays; nothing changes and 0 is returned when no star is left.
  int climb();
  // Every star whose threshold xp reaches, in order; returns their summed gold.
  int climbTo(int xp);
};
