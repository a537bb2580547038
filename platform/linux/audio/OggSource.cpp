/*
 * Decodes an Ogg Vorbis file held in memory into 16-bit frames through stb_vorbis, of which only
 * the declarations are taken here. openOggSource() checks that the file is whole and has a usable
 * format before an OggSource takes over the open decoder, which it closes when destroyed.
 */
#ifndef STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_HEADER_ONLY
#endif
#include <stb_vorbis.h>

#include "PcmSource.h"

namespace dfaudio {

namespace {

// Whether the last Ogg page ends the file exactly and carries the end-of-stream flag. A file cut
// short still opens and decodes up to the cut, so only its missing last page tells it apart.
bool endsOnLastPage(const std::vector<unsigned char>& bytes) {
  constexpr size_t kHeader = 27;
  if (bytes.size() < kHeader) return false;
  // Starting one past the last possible header offset lets the decrement in the condition reach
  // offset 0 without wrapping: a 27-byte file tests offset 0 alone.
  for (size_t at = bytes.size() - kHeader + 1; at-- > 0;) {
    const unsigned char* page = bytes.data() + at;
    if (page[0] != 'O' || page[1] != 'g' || page[2] != 'g' || page[3] != 'S' || page[4] != 0) continue;
    const size_t segments = page[26];
    if (at + kHeader + segments > bytes.size()) continue;
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += page[kHeader + i];
    // The page mark can also turn up by chance inside sound data, so the sizes must lead exactly
    // to the end of the file. Two segments of 255 and 10 bytes put the end at 27 + 2 + 265 = 294
    // bytes after the mark.
    if (at + kHeader + segments + body != bytes.size()) continue;
    return (page[5] & 0x04) != 0;
  }
  return false;
}

class OggSource : public PcmSource {
 public:
  OggSource(Bytes bytes, stb_vorbis* vorbis) : bytes_(std::move(bytes)), vorbis_(vorbis) {
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis_);
    channels_ = info.channels;
    rate_ = static_cast<int>(info.sample_rate);
    frames_ = stb_vorbis_stream_length_in_samples(vorbis_);
  }
  ~OggSource() override { stb_vorbis_close(vorbis_); }

  int channels() const override { return channels_; }
  int sampleRate() const override { return rate_; }
  long long totalFrames() const override { return frames_; }

  int read(short* out, int maxFrames) override {
    // The limit is given in single values but the result is in frames: 4096 stereo frames ask for
    // 8192 values.
    const int frames = stb_vorbis_get_samples_short_interleaved(vorbis_, channels_, out, maxFrames * channels_);
    if (frames > 0) return frames;
    // Zero frames can mean the end or a decoding error, and only the error code tells them apart.
    const int error = stb_vorbis_get_error(vorbis_);
    return error == VORBIS__no_error || error == VORBIS_need_more_data ? 0 : -1;
  }

  void rewind() override { stb_vorbis_seek_start(vorbis_); }

 private:
  // The decoder reads straight from this memory without copying it, so the bytes must live as long
  // as vorbis_.
  Bytes bytes_;
  stb_vorbis* vorbis_;
  int channels_ = 0;
  int rate_ = 0;
  long long frames_ = 0;
};

}  // namespace

std::unique_ptr<PcmSource> openOggSource(const Bytes& bytes) {
  if (!bytes || bytes->empty() || !endsOnLastPage(*bytes)) return nullptr;
  int error = 0;
  stb_vorbis* vorbis = stb_vorbis_open_memory(bytes->data(), static_cast<int>(bytes->size()), &error, nullptr);
  if (!vorbis) return nullptr;
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
  if (info.channels < 1 || info.channels > 2 || info.sample_rate == 0) {
    // No OggSource owns the decoder yet, so it is closed by hand.
    stb_vorbis_close(vorbis);
    return nullptr;
  }
  return std::make_unique<OggSource>(bytes, vorbis);
}

}  // namespace dfaudio
