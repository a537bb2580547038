#pragma once

#include <vector>

namespace dunefront {

enum FaceDirection { FACE_DIRECTION_NONE = -1 };

class UnitUtils {
 public:
  // The faction's multiplayer reinforcements, cheapest first; empty for an unknown faction.
  static std::vector<int> getMultiplayerReinforcements(int factionId);
  // True when template a is cheaper than b. A template that is not loaded sorts last.
  static bool compareMultiplayerReinforcements(int templateA, int templateB);
  // The facing across the hexagon; -1 for a value outside 0..5.
  static int getOppositeDirection(int direction);
};

}  // namespace dunefront
