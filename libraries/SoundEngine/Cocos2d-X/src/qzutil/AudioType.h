#pragma once

namespace qzutil {

// Index into every per-type table of the sound engine.
enum AudioType { AUDIO_TYPE_MUSIC = 0, AUDIO_TYPE_SFX = 1 };
constexpr int AUDIO_TYPE_COUNT = 2;

// Values of AudioPlayer::getCurrentState.
enum AudioPlayerState { AUDIO_PLAYER_STOPPED = 0, AUDIO_PLAYER_PLAYING = 1, AUDIO_PLAYER_PAUSED = 2 };

}  // namespace qzutil
