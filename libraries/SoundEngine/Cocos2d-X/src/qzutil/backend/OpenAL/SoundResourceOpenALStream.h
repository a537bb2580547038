#pragma once

#include <AL/al.h>

#include "qzutil/SoundResource.h"

struct stb_vorbis;

namespace qzutil {

// The compressed file of one music track, decoded block by block while it plays.
class SoundResourceOpenALStream : public SoundResource {
 public:
  // Values per block, interleaved: 4096 stereo or 8192 mono frames.
  static constexpr int BLOCK_VALUES = 8192;

  SoundResourceOpenALStream() = default;
  ~SoundResourceOpenALStream() override;

  bool initWithFile(SoundPool* pool, const std::string& file) override;

  // A decoder reading the in-memory file, or null when it cannot be opened.
  stb_vorbis* createHandle();
  // Decodes the next block into buffer; returns the frames it holds (0 at the end).
  int updateBuffers(stb_vorbis* handle, ALuint buffer, bool looping);
  float getDuration() const { return duration_; }

 private:
  long dataSize_ = 0;
  unsigned char* data_ = nullptr;
  unsigned lengthInSamples_ = 0;
  float duration_ = 0.0f;
};

}  // namespace qzutil
