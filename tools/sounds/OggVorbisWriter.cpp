/*
 * Encodes float samples to Ogg Vorbis in memory and makes the tone and the stream serial that go
 * with it. Samples pass through the Vorbis analysis in chunks, come out as packets, and are
 * gathered into Ogg pages appended to the output string. The library state lives in one object
 * whose destructor releases it on every return path.
 */
#include "OggVorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>

namespace {

void appendPage(const ogg_page& page, std::string& bytes) {
  bytes.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
  bytes.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

// Owns the libvorbis and libogg state. The two flags record how far setup got, so the destructor
// clears only what was initialised, and it clears info last because the analysis state refers to
// it.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  bool analysing = false;
  bool streaming = false;

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    if (streaming) ogg_stream_clear(&stream);
    if (analysing) {
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }

  // Moves every finished packet into pages; `flush` forces out a partial page.
  void drain(std::string& bytes, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) appendPage(page, bytes);
  }

  // Must run after each vorbis_analysis_wrote. One block may give no packet or several, so both
  // loops run until the library has nothing more to hand out.
  void encodePending(std::string& bytes) {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        drain(bytes, false);
      }
    }
  }
};

}  // namespace

bool encodeOggVorbis(const std::vector<float>& interleaved, int channels, int sampleRate, int serial,
                     std::string& bytes) {
  // The sample count must divide evenly into frames: 7 samples in stereo are refused.
  if (channels < 1 || channels > 2 || sampleRate <= 0 || interleaved.size() % channels != 0) return false;
  Encoder enc;
  if (vorbis_encode_init_vbr(&enc.info, channels, sampleRate, 0.2f) != 0) return false;
  vorbis_comment_add_tag(&enc.comment, "ENCODER", "dunefront soundgen");
  if (vorbis_analysis_init(&enc.dsp, &enc.info) != 0) return false;
  vorbis_block_init(&enc.dsp, &enc.block);
  enc.analysing = true;
  ogg_stream_init(&enc.stream, serial);
  enc.streaming = true;

  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&enc.dsp, &enc.comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&enc.stream, &header);
  ogg_stream_packetin(&enc.stream, &commentHeader);
  ogg_stream_packetin(&enc.stream, &codeHeader);
  bytes.clear();
  // Flushing here ends the header pages, since Vorbis requires audio data to begin on a fresh
  // page.
  enc.drain(bytes, true);

  const long frames = static_cast<long>(interleaved.size() / channels);
  constexpr long kChunk = 1024;
  for (long start = 0; start < frames; start += kChunk) {
    const long count = std::min(kChunk, frames - start);
    float** buffer = vorbis_analysis_buffer(&enc.dsp, static_cast<int>(count));
    for (long i = 0; i < count; ++i) {
      for (int c = 0; c < channels; ++c) buffer[c][i] = interleaved[(start + i) * channels + c];
    }
    vorbis_analysis_wrote(&enc.dsp, static_cast<int>(count));
    enc.encodePending(bytes);
  }
  // A count of 0 tells the encoder that the input has ended, which releases the remaining blocks
  // and marks the last packet as end of stream.
  vorbis_analysis_wrote(&enc.dsp, 0);
  enc.encodePending(bytes);
  enc.drain(bytes, true);
  return true;
}

std::vector<float> placeholderTone(int channels, int sampleRate, double seconds) {
  const long frames = std::lround(seconds * sampleRate);
  std::vector<float> samples(static_cast<size_t>(frames * channels));
  const double fade = 0.01 * sampleRate;
  for (long i = 0; i < frames; ++i) {
    // Ramps up and down over 10 ms. At 44100 Hz the fade is 441 frames, so frame 0 has gain 0,
    // frame 220 about 0.5 and frame 441 reaches 1; the last frame is 0 again.
    const double envelope = std::min({1.0, i / fade, (frames - 1 - i) / fade});
    const float value = static_cast<float>(0.12 * envelope * std::sin(2 * M_PI * 660.0 * i / sampleRate));
    for (int c = 0; c < channels; ++c) samples[i * channels + c] = value;
  }
  return samples;
}

int serialForName(const std::string& name) {
  // 32-bit FNV-1a; the multiplication relies on unsigned wrap-around.
  uint32_t hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  // Dropping the top bit keeps the serial non-negative as an int.
  return static_cast<int>(hash & 0x7fffffff);
}
