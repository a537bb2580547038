/*
 * Reads 16-bit PCM music from a CAF file held in memory. openCafSource walks the chunks, takes the
 * format from desc and, on reaching data, hands the sample range to a CafSource; input it does not
 * accept gives null. The source keeps a handle on the bytes and converts samples only as read asks
 * for them, so position_ is the one thing that changes.
 */
#include <cstdint>
#include <cstring>

#include "PcmSource.h"

namespace dfaudio {

namespace {

// Most significant byte first, whatever the machine's own order: bytes 12 34 (hex) give 0x1234. At
// most 8 bytes fit.
uint64_t readBig(const unsigned char* p, int bytes) {
  uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | p[i];
  return value;
}

class CafSource : public PcmSource {
 public:
  CafSource(Bytes bytes, size_t dataOffset, size_t dataBytes, int channels, int rate)
      : bytes_(std::move(bytes)), dataOffset_(dataOffset), channels_(channels), rate_(rate) {
    // Integer division drops a trailing partial frame: 10 bytes of stereo make 2 frames.
    frames_ = static_cast<long long>(dataBytes / (2u * static_cast<unsigned>(channels)));
  }

  int channels() const override { return channels_; }
  int sampleRate() const override { return rate_; }
  long long totalFrames() const override { return frames_; }

  // Counts in frames, so out needs room for maxFrames times the channels. Near the end it gives
  // fewer, then 0 until rewind is called.
  int read(short* out, int maxFrames) override {
    const long long left = frames_ - position_;
    const int frames = static_cast<int>(left < maxFrames ? left : maxFrames);
    if (frames <= 0) return 0;
    const unsigned char* from = bytes_->data() + dataOffset_ + static_cast<size_t>(position_) * 2 * channels_;
    for (int i = 0; i < frames * channels_; ++i) {
      // Low byte first: 34 12 (hex) becomes 0x1234, and FF FF becomes -1.
      out[i] = static_cast<short>(static_cast<uint16_t>(from[2 * i] | (from[2 * i + 1] << 8)));
    }
    position_ += frames;
    return frames;
  }

  void rewind() override { position_ = 0; }

 private:
  Bytes bytes_;
  size_t dataOffset_;
  int channels_;
  int rate_;
  long long frames_ = 0;
  long long position_ = 0;
};

}  // namespace

std::unique_ptr<PcmSource> openCafSource(const Bytes& bytes) {
  if (!bytes || bytes->size() < 8) return nullptr;
  const unsigned char* p = bytes->data();
  const size_t size = bytes->size();
  if (std::memcmp(p, "caff", 4) != 0 || readBig(p + 4, 2) != 1) return nullptr;

  bool haveDesc = false;
  int channels = 0;
  double rate = 0.0;
  // The file header takes 8 bytes; each chunk then starts with 12 of its own, a 4-byte type and an
  // 8-byte size.
  size_t at = 8;
  while (at + 12 <= size) {
    const unsigned char* chunk = p + at;
    const int64_t declared = static_cast<int64_t>(readBig(chunk + 4, 8));
    const size_t body = at + 12;
    const size_t available = size - body;
    if (std::memcmp(chunk, "desc", 4) == 0) {
      if (declared < 32 || static_cast<uint64_t>(declared) > available) return nullptr;
      // The rate is a double stored big-endian, so its bits are put in order as an integer and
      // then copied over.
      const uint64_t rateBits = readBig(p + body, 8);
      std::memcpy(&rate, &rateBits, sizeof rate);
      const bool pcm = std::memcmp(p + body + 8, "lpcm", 4) == 0;
      const uint64_t flags = readBig(p + body + 12, 4);
      const uint64_t bytesPerPacket = readBig(p + body + 16, 4);
      const uint64_t framesPerPacket = readBig(p + body + 20, 4);
      channels = static_cast<int>(readBig(p + body + 24, 4));
      const uint64_t bits = readBig(p + body + 28, 4);
      // Only what this program writes: little-endian 16-bit integers, one frame per packet.
      if (!pcm || flags != 2 || bits != 16 || framesPerPacket != 1 || channels < 1 || channels > 2 ||
          bytesPerPacket != 2u * static_cast<unsigned>(channels) || !(rate >= 1.0 && rate <= 384000.0)) {
        return nullptr;
      }
      haveDesc = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // The format has to come before the samples. The chunk's first 4 bytes are an edit count,
      // not audio.
      if (!haveDesc || available < 4) return nullptr;
      // -1 means the data runs to the end of the file.
      size_t dataBytes = available - 4;
      if (declared != -1) {
        if (declared < 4 || static_cast<uint64_t>(declared) > available) return nullptr;
        // A declared size of 8004 leaves 8000 bytes, which is 2000 stereo frames.
        dataBytes = static_cast<size_t>(declared) - 4;
      }
      return std::make_unique<CafSource>(bytes, body + 4, dataBytes, channels, static_cast<int>(rate));
    }
    // Only data may leave its size open; for the rest, this check keeps the next position within
    // the file.
    if (declared < 0 || static_cast<uint64_t>(declared) > available) return nullptr;
    at = body + static_cast<size_t>(declared);
  }
  return nullptr;
}

}  // namespace dfaudio
