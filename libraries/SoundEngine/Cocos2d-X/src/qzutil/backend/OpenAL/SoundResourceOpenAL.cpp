/*
 * Decodes an Ogg Vorbis effect in one go and uploads it to a single OpenAL buffer that its players
 * share. Loading reads the file, decodes it, creates the buffer, uploads the samples and registers
 * with the engine, in that order, and a failure at any of these steps logs and returns false. The
 * compressed data and the decoded samples are both freed along the way, since OpenAL keeps its own
 * copy.
 */
#include "qzutil/backend/OpenAL/SoundResourceOpenAL.h"

#include <cstdlib>

#ifndef STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_HEADER_ONLY
#endif
#include <stb_vorbis.h>

#include "AlDevice.h"
#include "base/Log.h"
#include "qzutil/Compatibility.h"
#include "qzutil/SoundEngine.h"
#include "qzutil/SoundPool.h"

namespace qzutil {

SoundResourceOpenAL::~SoundResourceOpenAL() {
  // OpenAL won't delete a buffer that a source still holds, so the players' sources have to let go
  // of it first.
  if (buffer_ != 0) alDeleteBuffers(1, &buffer_);
  buffer_ = 0;
  std::free(retainedSamples_);
  retainedSamples_ = nullptr;
  if (registered_ && SoundEngine::hasInstance()) SoundEngine::sharedInstance()->unregisterAudioResource(this);
}

bool SoundResourceOpenAL::initWithFile(SoundPool* pool, const std::string& file) {
  SoundResource::initWithFile(pool, file);
  // The pool's values are just starting values: a successful decode overwrites them with the
  // file's own channel count and rate, which are the ones used below.
  int channels = pool ? pool->getChannelCount() : 0;
  int sampleRate = pool ? pool->getSampleRate() : 0;

  long size = 0;
  unsigned char* data = Compatibility::readFileData("sounds/" + file + ".ogg", &size, true);
  const std::string unableToLoad = "QZAUDIO: unable to load file: " + file;
  if (!data || size <= 0) {
    Compatibility::destroyFileData(data);
    cocos2d::log("Error: %s", unableToLoad.c_str());
    return false;
  }

  alGetError();
  short* samples = nullptr;
  const int frames = stb_vorbis_decode_memory(data, static_cast<int>(size), &channels, &sampleRate, &samples);
  Compatibility::destroyFileData(data);
  // A failed decode gives a negative count; handing OpenAL the resulting negative size would
  // only fail later with a misleading message.
  if (frames < 0 || !samples || channels < 1 || channels > 2 || sampleRate <= 0) {
    std::free(samples);
    cocos2d::log("Error: %s", unableToLoad.c_str());
    return false;
  }
  // Frames count samples per channel, and each sample takes two bytes: 44100 stereo frames make 2
  // * 44100 * 2 = 176400 bytes.
  const int byteSize = channels * frames * 2;

  alGenBuffers(1, &buffer_);
  ALenum error = alGetError();
  if (error != AL_NO_ERROR) {
    buffer_ = 0;
    const std::string text =
        "Cannot allocate OpenAL buffer for sound " + file + " (Error: 0x" + dfaudio::alErrorText(error) + ")";
    cocos2d::log("Error: %s", text.c_str());
    std::free(samples);
    return false;
  }
  format_ = channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
  byteSize_ = byteSize;
  sampleRate_ = sampleRate;
  alBufferData(buffer_, format_, samples, byteSize, sampleRate);
  error = alGetError();
  // alBufferData has copied the samples by now, so they can be freed before its error is looked
  // at, on both paths.
  std::free(samples);
  if (error != AL_NO_ERROR) {
    const std::string text = "Cannot create OpenAL buffer data (Error: 0x" + dfaudio::alErrorText(error) + ")";
    cocos2d::log("Error: %s", text.c_str());
    return false;
  }
  // Registration comes last, so a resource that failed to load is never dropped or restored by the
  // engine, and the flag keeps the destructor from unregistering it.
  SoundEngine::sharedInstance()->registerAudioResource(this);
  registered_ = true;
  return true;
}

void SoundResourceOpenAL::destroyState() {
  if (buffer_ == 0) return;
  alDeleteBuffers(1, &buffer_);
  buffer_ = 0;
}

void SoundResourceOpenAL::restoreState() {
  // The samples are freed after the first upload, so there is normally nothing to rebuild.
  if (buffer_ != 0 || format_ == 0 || !retainedSamples_ || byteSize_ <= 0 || sampleRate_ <= 0) return;
  alGenBuffers(1, &buffer_);
  alBufferData(buffer_, format_, retainedSamples_, byteSize_, sampleRate_);
}

}  // namespace qzutil
