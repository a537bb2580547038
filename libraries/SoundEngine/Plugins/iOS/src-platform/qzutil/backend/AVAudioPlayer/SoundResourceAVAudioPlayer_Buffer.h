#pragma once

#include <memory>
#include <vector>

#include "qzutil/SoundResource.h"

namespace qzutil {

// A sound decoded once into an in-memory CAF file that every player of it reads; the bytes
// are shared with the players, never copied.
class SoundResourceAVAudioPlayer_Buffer : public SoundResource {
 public:
  SoundResourceAVAudioPlayer_Buffer() = default;

  bool initWithFile(SoundPool* pool, const std::string& file) override;

  const std::shared_ptr<const std::vector<unsigned char>>& getBuffer() const { return caf_; }

 private:
  std::shared_ptr<const std::vector<unsigned char>> caf_;
};

}  // namespace qzutil
