#pragma once

#include <cstddef>
#include <vector>

namespace soundcheck {

// Measures that say what a sound is like, computed the way a listener's ear roughly groups them.
// All take mono samples at `rate`.

// Milliseconds from the onset (first 1 ms block within 40 dB of the peak block) to the first block
// within 3 dB of it.
double attackMs(const std::vector<double>& x, int rate);

// Seconds until the 1 ms block envelope last stands within 40 dB of its peak.
double secondsToMinus40Db(const std::vector<double>& x, int rate);

// Geometric over arithmetic mean of the summed power spectrum, 100 Hz … 5 kHz, of the frames within
// 30 dB of the loudest: near 1 for noise, near 0 for a few tones.
double spectralFlatness(const std::vector<double>& x, int rate);

// The strongest spectral peak between 40 and 250 Hz, and how many of its multiples 2 … 10 (below
// 5 kHz) rise at least 10 dB over the spectrum around them.
struct Harmonics {
  double fundamental = 0.0;
  int harmonics = 0;
};
Harmonics harmonicContent(const std::vector<double>& x, int rate);

// The equal-tempered notes (MIDI numbers) that hold the strongest peak between 100 Hz and 2 kHz in at
// least two analysis frames.
std::vector<int> dominantPitches(const std::vector<double>& x, int rate);

// The lowest RMS, in dB of full scale, of any 100 ms window (hop 50 ms) of the sound.
double quietestWindowDb(const std::vector<double>& x, int rate);

// Power spectrum (|X|², bins 0 … n/2) of a Hann-windowed frame of length n (a power of two) from
// `start`, zero past the end of x.
std::vector<double> powerSpectrum(const std::vector<double>& x, size_t start, size_t n);

}  // namespace soundcheck
