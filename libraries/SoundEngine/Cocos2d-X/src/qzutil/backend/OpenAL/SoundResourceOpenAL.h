#pragma once

#include <AL/al.h>

#include "qzutil/IAudioResource.h"
#include "qzutil/SoundResource.h"

namespace qzutil {

// One effect decoded whole into one OpenAL buffer, shared by every player of it.
class SoundResourceOpenAL : public SoundResource, public IAudioResource {
 public:
  SoundResourceOpenAL() = default;
  ~SoundResourceOpenAL() override;

  bool initWithFile(SoundPool* pool, const std::string& file) override;
  void destroyState() override;
  void restoreState() override;

  ALuint getBufferId() const { return buffer_; }
  ALenum getFormat() const { return format_; }

 private:
  ALuint buffer_ = 0;
  ALenum format_ = 0;
  int byteSize_ = 0;
  int sampleRate_ = 0;
  short* retainedSamples_ = nullptr;
  bool registered_ = false;
};

}  // namespace qzutil
