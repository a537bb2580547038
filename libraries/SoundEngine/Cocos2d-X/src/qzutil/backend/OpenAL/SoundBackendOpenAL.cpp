/*
 * Opens the OpenAL device and context, installs the engine's frame hook and picks the classes for
 * players and resources. The pool's audio type makes the choice: music pools get the streaming
 * pair, the others the whole-buffer pair. Player and resource must be chosen by the same test,
 * since a stream player finds no usable resource of the other kind and then doesn't play. Teardown
 * runs in the reverse order of the setup.
 */
#include "qzutil/backend/OpenAL/SoundBackendOpenAL.h"

#include <vector>

#include "AlDevice.h"
#include "base/Log.h"
#include "qzutil/Framework.h"
#include "qzutil/SoundEngine.h"
#include "qzutil/SoundPool.h"
#include "qzutil/backend/OpenAL/AudioPlayerOpenAL.h"
#include "qzutil/backend/OpenAL/AudioPlayerOpenALStream.h"
#include "qzutil/backend/OpenAL/SoundResourceOpenAL.h"
#include "qzutil/backend/OpenAL/SoundResourceOpenALStream.h"

namespace qzutil {

void updateOpenALEngine() { SoundEngine::sharedInstance()->updateEngine(); }

SoundBackendOpenAL::~SoundBackendOpenAL() {
  // The hook is removed first, so no frame update reaches OpenAL while the context is going away.
  // A context must not be current when it is destroyed, and it must be destroyed before its device
  // is closed.
  Framework::setSoundUpdateFunction(nullptr);
  if (context_) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    context_ = nullptr;
  }
  if (device_) {
    dfaudio::AlDevice::close(dfaudio::AlDeviceRole::Effects, device_);
    device_ = nullptr;
  }
}

bool SoundBackendOpenAL::initSoundBackend() {
  std::vector<ALCint> attributes;
  ALCdevice* device = dfaudio::AlDevice::open(dfaudio::AlDeviceRole::Effects, attributes);
  if (!device) {
    cocos2d::log("Error: %s", "Failed to open OpenAL default device");
    return false;
  }
  // An empty vector has no zero-terminated list to point to, so null is passed to ask for the
  // default attributes.
  ALCcontext* context = alcCreateContext(device, attributes.empty() ? nullptr : attributes.data());
  if (!context) {
    dfaudio::AlDevice::close(dfaudio::AlDeviceRole::Effects, device);
    cocos2d::log("Error: %s", "Failed to create OpenAL context");
    return false;
  }
  if (alcMakeContextCurrent(context) != ALC_TRUE) {
    alcDestroyContext(context);
    dfaudio::AlDevice::close(dfaudio::AlDeviceRole::Effects, device);
    cocos2d::log("Error: %s", "Failed to set OpenAL context");
    return false;
  }
  // The members are set once all the steps have succeeded. Each failure above undoes its own
  // earlier steps, which leaves both members null and gives the destructor nothing to release.
  device_ = device;
  context_ = context;
  Framework::setSoundUpdateFunction(updateOpenALEngine);
  return true;
}

AudioPlayer* SoundBackendOpenAL::allocateAudioPlayer(const std::string& pool, const std::string& file) {
  SoundPool* poolObject = SoundEngine::sharedInstance()->getSoundPool(pool);
  if (!poolObject) return nullptr;
  // Keep this test in step with the one in allocateSoundResource().
  if (poolObject->getAudioType() == AUDIO_TYPE_MUSIC) {
    return AudioPlayer::createAudioPlayer<AudioPlayerOpenALStream>(poolObject, file);
  }
  return AudioPlayer::createAudioPlayer<AudioPlayerOpenAL>(poolObject, file);
}

SoundPool* SoundBackendOpenAL::allocateSoundPool(const std::string& name, int maxStreams, AudioType type,
                                                 int sampleRate, int channels) {
  return SoundPool::createSoundPool<SoundPool>(name, maxStreams, type, sampleRate, channels);
}

SoundResource* SoundBackendOpenAL::allocateSoundResource(const std::string& pool, const std::string& file) {
  SoundPool* poolObject = SoundEngine::sharedInstance()->getSoundPool(pool);
  if (!poolObject) return nullptr;
  if (poolObject->getAudioType() == AUDIO_TYPE_MUSIC) {
    return SoundResource::createFromFile<SoundResourceOpenALStream>(poolObject, file);
  }
  return SoundResource::createFromFile<SoundResourceOpenAL>(poolObject, file);
}

}  // namespace qzutil
