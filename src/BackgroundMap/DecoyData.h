#pragma once

#include <cstdint>
#include <string>

namespace cocos2d {
class Sprite;
}

// One decoy of the map: the image a unit leaves on the ground and what a savegame keeps of it.
struct DecoyData {
  std::string frameName;
  int32_t unitId = -1;
  int32_t templateId = -1;
  int32_t faceDirection = -1;
  // On the decoy layer, which owns it.
  cocos2d::Sprite* sprite = nullptr;
  float x = -1.0f;
  float y = -1.0f;
  float rotation = 0.0f;
};
