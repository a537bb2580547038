/*
 * Reads a sound's whole Ogg Vorbis file, decodes it to 16-bit PCM and keeps it as an in-memory CAF
 * image. The compressed bytes and the PCM are both temporary and are freed before initWithFile
 * returns.
 */
#include "qzutil/backend/AVAudioPlayer/SoundResourceAVAudioPlayer_Buffer.h"

#include <cstdlib>

#ifndef STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_HEADER_ONLY
#endif
#include <stb_vorbis.h>

#include "platform/FileUtils.h"
#include "platform/QuietFileLookups.h"
#include "qzutil/Compatibility.h"
#include "qzutil/SoundPool.h"
#include "qzutil/backend/AVAudioPlayer/CafFile.h"

namespace qzutil {

bool SoundResourceAVAudioPlayer_Buffer::initWithFile(SoundPool* pool, const std::string& file) {
  SoundResource::initWithFile(pool, file);
  // Starting values only: a successful decode overwrites both with the file's own format, which
  // the CAF is then built with.
  int channels = pool ? pool->getChannelCount() : 0;
  int sampleRate = pool ? pool->getSampleRate() : 0;

  long size = 0;
  unsigned char* data = nullptr;
  {
    cocos2d::QuietFileLookups quiet;
    const std::string path = cocos2d::FileUtils::getInstance()->fullPathForFilename("sounds/" + file + ".ogg");
    data = Compatibility::readFileData(path, &size, true);
  }
  if (!data || size <= 0) {
    Compatibility::destroyFileData(data);
    return false;
  }
  short* samples = nullptr;
  // The result counts frames per channel, so one second of 44100 Hz stereo gives 44100 frames and
  // 88200 shorts. A negative result is a failure. The decoder allocates the samples with malloc,
  // hence std::free.
  const int frames = stb_vorbis_decode_memory(data, static_cast<int>(size), &channels, &sampleRate, &samples);
  Compatibility::destroyFileData(data);
  if (frames < 0 || !samples) {
    std::free(samples);
    return false;
  }
  caf_ = buildCafFile(samples, frames, channels, sampleRate);
  std::free(samples);
  return caf_ != nullptr;
}

}  // namespace qzutil
