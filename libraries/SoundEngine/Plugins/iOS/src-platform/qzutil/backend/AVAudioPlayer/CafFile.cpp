/*
 * Writes 16-bit PCM samples into an in-memory CAF file, header first and then the sample data. The
 * header fields are big-endian as the format demands, while the samples are stored little-endian.
 */
#include "qzutil/backend/AVAudioPlayer/CafFile.h"

#include <climits>
#include <cstdint>
#include <cstring>

namespace qzutil {

namespace {

// Appends the lowest bytes of value, highest first: 32 in 8 bytes becomes seven zero bytes and
// then 0x20.
void putBig(std::vector<unsigned char>& out, uint64_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void putTag(std::vector<unsigned char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::shared_ptr<const std::vector<unsigned char>> buildCafFile(const short* samples, int frames, int channels,
                                                               int sampleRate) {
  if (frames < 0 || channels < 1 || channels > 2 || sampleRate <= 0) return nullptr;
  // Keeps the whole file size within an int. For stereo the limit is (2147483647 - 68) / 4 =
  // 536870894 frames. Zero frames pass and give a file with no samples.
  if (frames > (INT_MAX - 68) / (2 * channels)) return nullptr;
  const int sampleBytes = channels * frames * 2;

  auto file = std::make_shared<std::vector<unsigned char>>();
  std::vector<unsigned char>& out = *file;
  out.reserve(68 + static_cast<size_t>(sampleBytes));
  putTag(out, "caff");
  putBig(out, 1, 2);
  putBig(out, 0, 2);
  putTag(out, "desc");
  // The size of the chunk's body: 8 bytes for the rate, then six fields of 4 bytes, 32 in all. It
  // must change with the fields below.
  putBig(out, 32, 8);
  const double rate = sampleRate;
  uint64_t rateBits = 0;
  // The format stores the rate as a 64-bit float, so the double's bits are copied into an integer
  // that putBig() can write in byte order.
  std::memcpy(&rateBits, &rate, sizeof rate);
  putBig(out, rateBits, 8);
  putTag(out, "lpcm");
  putBig(out, 2, 4);
  putBig(out, static_cast<uint64_t>(2 * channels), 4);
  putBig(out, 1, 4);
  putBig(out, static_cast<uint64_t>(channels), 4);
  putBig(out, 16, 4);
  putTag(out, "data");
  // The chunk size counts the 4-byte field that follows as well as the samples: 100 stereo frames
  // are 400 bytes, so 404 is written and the file is 468 bytes long.
  putBig(out, static_cast<uint64_t>(sampleBytes + 4), 8);
  putBig(out, 1, 4);
  // A match's music is minutes of stereo: tens of megabytes, written in one pass rather than
  // byte by byte through the vector's growth checks.
  const size_t header = out.size();
  out.resize(header + static_cast<size_t>(sampleBytes));
  unsigned char* data = out.data() + header;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  if (sampleBytes > 0) std::memcpy(data, samples, static_cast<size_t>(sampleBytes));
#else
  for (int i = 0; i < channels * frames; ++i) {
    const uint16_t value = static_cast<uint16_t>(samples[i]);
    data[2 * i] = static_cast<unsigned char>(value & 0xff);
    data[2 * i + 1] = static_cast<unsigned char>(value >> 8);
  }
#endif
  return file;
}

}  // namespace qzutil
