/*
 * Holds a music track's compressed file in memory and decodes it in blocks into OpenAL buffers.
 * createHandle() must run before updateBuffers(), since it both opens the decoder and records the
 * length that looping relies on. Each handle keeps its own position, and the caller closes it.
 */
#include "qzutil/backend/OpenAL/SoundResourceOpenALStream.h"

#ifndef STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_HEADER_ONLY
#endif
#include <stb_vorbis.h>

#include "qzutil/Compatibility.h"

namespace qzutil {

SoundResourceOpenALStream::~SoundResourceOpenALStream() {
  // Decoders read straight from this memory without copying it, so their handles must be closed
  // before the resource goes.
  Compatibility::destroyFileData(data_);
  data_ = nullptr;
}

bool SoundResourceOpenALStream::initWithFile(SoundPool* pool, const std::string& file) {
  SoundResource::initWithFile(pool, file);
  data_ = Compatibility::readFileData("sounds/" + file + ".ogg", &dataSize_, true);
  return data_ != nullptr && dataSize_ > 0;
}

stb_vorbis* SoundResourceOpenALStream::createHandle() {
  if (!data_ || dataSize_ <= 0) return nullptr;
  int error = 0;
  stb_vorbis* handle = stb_vorbis_open_memory(data_, static_cast<int>(dataSize_), &error, nullptr);
  if (!handle) return nullptr;
  // The length and duration are first known here, so getDuration() gives 0 until a handle has been
  // opened.
  lengthInSamples_ = stb_vorbis_stream_length_in_samples(handle);
  duration_ = stb_vorbis_stream_length_in_seconds(handle);
  return handle;
}

int SoundResourceOpenALStream::updateBuffers(stb_vorbis* handle, ALuint buffer, bool looping) {
  const stb_vorbis_info info = stb_vorbis_get_info(handle);
  const int channels = info.channels;
  short block[BLOCK_VALUES];
  const int frames = stb_vorbis_get_samples_short_interleaved(handle, channels, block, BLOCK_VALUES);
  // Rewinding at the end lets the next call carry on from the top, while the block just decoded is
  // still uploaded and its frame count returned. Without looping, the next call at the end returns
  // 0.
  if (looping && stb_vorbis_get_sample_offset(handle) >= static_cast<int>(lengthInSamples_)) {
    stb_vorbis_seek_start(handle);
  }
  if (frames > 0) {
    const ALenum format = channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, block, channels * frames * 2, static_cast<ALsizei>(info.sample_rate));
  }
  return frames;
}

}  // namespace qzutil
