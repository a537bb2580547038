#pragma once

#include "base/Types.h"

namespace dunefront {

// Rank names in rank order 0 to 6; they are also the text keys of the rank labels.
inline constexpr const char* PLAYER_RANK_IDENTIFIERS[] = {"Corporal", "Sergeant", "Leutenant", "Captain",
                                                          "Major",    "Colonel",  "General"};
inline constexpr int PLAYER_RANK_COUNT = 7;

inline const cocos2d::Color4B SANDSTORM_COLOR(166, 133, 80, 0);
inline const cocos2d::Color4B SANDSTORM_SHADOW_COLOR(64, 64, 64, 0);

}  // namespace dunefront
