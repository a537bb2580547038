#pragma once

#include <memory>
#include <vector>

namespace dfaudio {

using Bytes = std::shared_ptr<const std::vector<unsigned char>>;

// Interleaved signed 16-bit frames from a file held in memory, read front to back.
class PcmSource {
 public:
  virtual ~PcmSource() = default;
  virtual int channels() const = 0;
  virtual int sampleRate() const = 0;
  virtual long long totalFrames() const = 0;
  // Up to maxFrames frames into out (room for maxFrames × channels values); 0 at the end,
  // -1 when the data cannot be decoded further.
  virtual int read(short* out, int maxFrames) = 0;
  virtual void rewind() = 0;
};

// An in-memory Core Audio Format file of 16-bit little-endian linear PCM, one or two
// channels; null for anything else. The bytes are shared, not copied.
std::unique_ptr<PcmSource> openCafSource(const Bytes& bytes);
// An Ogg Vorbis file, decoded as it is read; null when it cannot be opened or is cut short
// (its last page missing).
std::unique_ptr<PcmSource> openOggSource(const Bytes& bytes);

}  // namespace dfaudio
