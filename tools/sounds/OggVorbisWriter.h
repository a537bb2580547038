#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Encodes interleaved float samples in [-1, 1] as an Ogg Vorbis stream. The stream serial is given, not
// random, so the same samples always give the same bytes.
bool encodeOggVorbis(const std::vector<float>& interleaved, int channels, int sampleRate, int serial,
                     std::string& bytes);

// A short, quiet, click-free tone standing in for a sound nobody has made yet.
std::vector<float> placeholderTone(int channels, int sampleRate, double seconds);

// A stable stream serial per sound name.
int serialForName(const std::string& name);
