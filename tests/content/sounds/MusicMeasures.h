#pragma once

#include <array>
#include <vector>

#include "Decoded.h"

namespace soundcheck {

// Measures of a piece of music as a whole: its stereo image, loudness, and how its parts differ.

// One channel of an interleaved stereo piece.
std::vector<double> channel(const Decoded& d, int c);

// Pearson correlation of the two channels over the whole piece.
double channelCorrelation(const Decoded& d);

// Energy of the side signal (L − R) below that of the mid signal (L + R), in dB (positive: quieter).
double sideBelowMidDb(const Decoded& d);

// The loudest sample of any channel, in dB of full scale.
double peakDb(const Decoded& d);

// The RMS over every channel of the loudest `seconds` (stepped by a tenth of them), in dB of full scale.
double loudestRmsDb(const Decoded& d, double seconds);

// The share of each pitch class (C = 0) in the spectrum of mono samples [begin, end) between 80 Hz
// and 2 kHz, summed over 8192-sample frames; the twelve shares add up to 1.
std::array<double, 12> pitchClassProfile(const std::vector<double>& x, int rate, size_t begin, size_t end);

// Cosine similarity of two profiles.
double profileSimilarity(const std::array<double, 12>& a, const std::array<double, 12>& b);

// A span's fingerprint: the RMS of each 40 ms frame in three bands (below 300 Hz, 300 Hz … 2 kHz,
// above 2 kHz), band after band. Two spans that play the same notes in the same way correlate near 1.
std::vector<double> envelopeFingerprint(const std::vector<double>& x, int rate, size_t begin, size_t end);

// Pearson correlation of two equally long vectors.
double correlation(const std::vector<double>& a, const std::vector<double>& b);

}  // namespace soundcheck
