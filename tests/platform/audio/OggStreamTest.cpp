#ifndef STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_HEADER_ONLY
#endif
#include <stb_vorbis.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "MusicVoice.h"
#include "PcmSource.h"

namespace {

struct Decoded {
  int channels = 0;
  int rate = 0;
  int frames = -1;
  std::vector<short> samples;
};

dfaudio::Bytes readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::make_shared<const std::vector<unsigned char>>(std::istreambuf_iterator<char>(in),
                                                            std::istreambuf_iterator<char>());
}

Decoded decodeWhole(const dfaudio::Bytes& bytes) {
  Decoded decoded;
  short* samples = nullptr;
  decoded.frames = stb_vorbis_decode_memory(bytes->data(), static_cast<int>(bytes->size()), &decoded.channels,
                                            &decoded.rate, &samples);
  if (decoded.frames > 0) decoded.samples.assign(samples, samples + decoded.frames * decoded.channels);
  std::free(samples);
  return decoded;
}

// Reads frames as the music voice does, a block at a time; fewer at the end.
std::vector<short> stream(dfaudio::PcmSource& source, long long frames) {
  std::vector<short> out;
  std::vector<short> block(static_cast<size_t>(dfaudio::MusicVoice::BLOCK_FRAMES) * source.channels());
  while (static_cast<long long>(out.size()) < frames * source.channels()) {
    const int got = source.read(block.data(), dfaudio::MusicVoice::BLOCK_FRAMES);
    if (got <= 0) break;
    out.insert(out.end(), block.begin(), block.begin() + got * source.channels());
  }
  out.resize(std::min(out.size(), static_cast<size_t>(frames * source.channels())));
  return out;
}

std::filesystem::path shippedSounds() {
  const char* resources = std::getenv("DF_RES_DIR");
  return resources ? std::filesystem::path(resources) / "shared" / "sounds" : std::filesystem::path();
}

// The music the game plays streamed: every "music_" track and the match's background loop.
std::vector<std::string> shippedMusic() {
  std::vector<std::string> names;
  const std::filesystem::path folder = shippedSounds();
  if (folder.empty() || !std::filesystem::exists(folder)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() == ".ogg" && (stem.rfind("music_", 0) == 0 || stem == "atmo_land")) {
      names.push_back(stem);
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct ShippedTrack {
  dfaudio::Bytes bytes;
  Decoded whole;
};

// A shipped track's file and the same track decoded whole.
ShippedTrack shippedTrack(const std::string& name) {
  ShippedTrack track;
  track.bytes = readFile(shippedSounds() / (name + ".ogg"));
  track.whole = decodeWhole(track.bytes);
  return track;
}

// Played streamed, a track gives the samples of the same track decoded whole, and its length is
// the decoded one to the frame (the frames' end of a play is taken from it).
TEST(OggStreamTest, ShippedMusicStreamsTheSamplesItDecodesToWhole) {
  const std::vector<std::string> names = shippedMusic();
  ASSERT_FALSE(names.empty()) << "no music in " << shippedSounds() << " (build the resources target)";
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const ShippedTrack track = shippedTrack(name);
    const Decoded& whole = track.whole;
    ASSERT_GT(whole.frames, 0);
    std::unique_ptr<dfaudio::PcmSource> source = dfaudio::openOggSource(track.bytes);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->channels(), whole.channels);
    EXPECT_EQ(source->sampleRate(), whole.rate);
    EXPECT_EQ(source->totalFrames(), whole.frames);
    const long long tenSeconds = std::min<long long>(10LL * whole.rate, whole.frames);
    const std::vector<short> streamed = stream(*source, tenSeconds);
    ASSERT_EQ(streamed.size(), static_cast<size_t>(tenSeconds * whole.channels));
    EXPECT_TRUE(std::equal(streamed.begin(), streamed.end(), whole.samples.begin())) << "the samples part";
  }
}

// A looping track rewinds where its file ends: the samples across the loop point are the file's
// last ones followed by its first ones, none lost and none repeated.
TEST(OggStreamTest, ShippedLoopsJoinTheirEndToTheirStart) {
  for (const char* name : {"atmo_land", "music_menu"}) {
    SCOPED_TRACE(name);
    const ShippedTrack track = shippedTrack(name);
    const Decoded& whole = track.whole;
    ASSERT_GT(whole.frames, 0);
    std::unique_ptr<dfaudio::PcmSource> source = dfaudio::openOggSource(track.bytes);
    ASSERT_NE(source, nullptr);
    const std::vector<short> first = stream(*source, whole.frames + 1);
    EXPECT_TRUE(first == whole.samples) << "the first pass parts from the file";
    source->rewind();
    const std::vector<short> second = stream(*source, 2 * dfaudio::MusicVoice::BLOCK_FRAMES);
    EXPECT_TRUE(std::equal(second.begin(), second.end(), whole.samples.begin())) << "the loop starts elsewhere";
  }
}

}  // namespace
