/*
 * Builds volume fades for an audio player as engine actions for the caller to run. Each fade goes
 * through createFadeAction, which drives setVolume over the duration; the sequence variants add a
 * play before it or a stop after it. The functions stored in the actions share ownership of the
 * player, so it outlives a queued or running action.
 */
#include "plindor/audio/SoundActions.h"

#include <memory>

#include "actions/CallFunc.h"
#include "actions/Sequence.h"
#include "plindor/audio/ChangeValueAction.h"
#include "qzutil/AudioPlayer.h"

namespace plindor {

namespace {

// One reference for every copy of the functions that use the player.
std::shared_ptr<qzutil::AudioPlayer> hold(qzutil::AudioPlayer* player) {
  // This retain is matched by one release in the deleter, however often std::function copies the
  // lambda.
  player->retain();
  return std::shared_ptr<qzutil::AudioPlayer>(player, [](qzutil::AudioPlayer* held) { held->release(); });
}

}  // namespace

cocos2d::ActionInterval* SoundActions::createFadeAction(float duration, qzutil::AudioPlayer* player, float from,
                                                        float to) {
  auto held = hold(player);
  return ChangeValueAction<float>::create(
      duration, [held](float volume) { held->setVolume(volume); }, from, to);
}

cocos2d::ActionInterval* SoundActions::createFadeInAction(float duration, qzutil::AudioPlayer* player, float volume) {
  // The starting volume is read when the action is built, not when it starts to run.
  return createFadeAction(duration, player, player->getVolume(), volume);
}

cocos2d::ActionInterval* SoundActions::createFadeOutAction(float duration, qzutil::AudioPlayer* player) {
  // From 0.8, a quarter of the way through gives 0.8 + (0 - 0.8) * 0.25 = 0.6.
  return createFadeAction(duration, player, player->getVolume(), 0.0f);
}

cocos2d::ActionInterval* SoundActions::createStartAndFadeInAction(float duration, qzutil::AudioPlayer* player,
                                                                  float volume) {
  player->setVolume(0.0f);
  auto held = hold(player);
  return cocos2d::Sequence::createWithTwoActions(cocos2d::CallFunc::create([held] { held->play(); }),
                                                 createFadeAction(duration, player, 0.0f, volume));
}

cocos2d::ActionInterval* SoundActions::createFadeOutAndStopAction(float duration, qzutil::AudioPlayer* player) {
  auto held = hold(player);
  return cocos2d::Sequence::createWithTwoActions(createFadeOutAction(duration, player),
                                                 cocos2d::CallFunc::create([held] { held->stop(); }));
}

}  // namespace plindor
