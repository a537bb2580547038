#pragma once

#include "actions/ActionInterval.h"

namespace qzutil {
class AudioPlayer;
}

namespace plindor {

// Volume fades of one player as engine actions (autoreleased); each keeps its player alive.
class SoundActions {
 public:
  static cocos2d::ActionInterval* createFadeAction(float duration, qzutil::AudioPlayer* player, float from, float to);
  // From the player's volume now.
  static cocos2d::ActionInterval* createFadeInAction(float duration, qzutil::AudioPlayer* player, float volume);
  static cocos2d::ActionInterval* createFadeOutAction(float duration, qzutil::AudioPlayer* player);
  // Silences the player at once; the action starts it, then fades it up.
  static cocos2d::ActionInterval* createStartAndFadeInAction(float duration, qzutil::AudioPlayer* player, float volume);
  static cocos2d::ActionInterval* createFadeOutAndStopAction(float duration, qzutil::AudioPlayer* player);
};

}  // namespace plindor
