/*
 * Measures decoded music either straight from the interleaved samples, for level and stereo image,
 * or from spans of a mono mix. A span becomes a vector, of pitch class shares or of band levels
 * over time, and two such vectors are then compared by profileSimilarity or correlation. The
 * stereo measures read samples as left and right pairs, so they need a piece of two channels.
 */
#include "MusicMeasures.h"

#include <algorithm>
#include <cmath>

#include "Descriptors.h"

namespace soundcheck {

std::vector<double> channel(const Decoded& d, int c) {
  std::vector<double> out(d.frames());
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = d.samples[i * static_cast<size_t>(d.channels) + static_cast<size_t>(c)];
  return out;
}

double correlation(const std::vector<double>& a, const std::vector<double>& b) {
  const size_t n = std::min(a.size(), b.size());
  // Nothing to compare, and the means below would divide by zero.
  if (n == 0) return 0.0;
  double ma = 0.0, mb = 0.0;
  for (size_t i = 0; i < n; ++i) {
    ma += a[i];
    mb += b[i];
  }
  ma /= n;
  mb /= n;
  double ab = 0.0, aa = 0.0, bb = 0.0;
  for (size_t i = 0; i < n; ++i) {
    ab += (a[i] - ma) * (b[i] - mb);
    aa += (a[i] - ma) * (a[i] - ma);
    bb += (b[i] - mb) * (b[i] - mb);
  }
  // With the means removed and the scale divided out, a change of volume does not matter. A
  // constant input has no variation to compare and gives 0.
  return aa > 0.0 && bb > 0.0 ? ab / std::sqrt(aa * bb) : 0.0;
}

double channelCorrelation(const Decoded& d) { return correlation(channel(d, 0), channel(d, 1)); }

double sideBelowMidDb(const Decoded& d) {
  double mid = 0.0, side = 0.0;
  for (size_t i = 0; i + 1 < d.samples.size(); i += 2) {
    const double l = d.samples[i], r = d.samples[i + 1];
    // Mid and side are left unhalved, as the factor cancels in the ratio. For l = 1 and r = 0.5 it
    // is 2.25 to 0.25, or 9.5 dB.
    mid += (l + r) * (l + r);
    side += (l - r) * (l - r);
  }
  return 10.0 * std::log10(std::max(mid, 1e-30) / std::max(side, 1e-30));
}

double peakDb(const Decoded& d) {
  float peak = 0.0f;
  for (float v : d.samples) peak = std::max(peak, std::fabs(v));
  return 20.0 * std::log10(std::max(static_cast<double>(peak), 1e-30));
}

double loudestRmsDb(const Decoded& d, double seconds) {
  const size_t frames = d.frames();
  // A piece shorter than the asked time is measured as a whole.
  const size_t span = std::min(frames, static_cast<size_t>(seconds * d.sampleRate));
  if (span == 0) return -300.0;
  std::vector<double> energy(frames, 0.0);
  for (size_t i = 0; i < d.samples.size(); ++i)
    energy[i / static_cast<size_t>(d.channels)] += double(d.samples[i]) * d.samples[i];
  // Running sums give a window's energy as one difference, so overlapping windows need no new
  // summing. Each frame's energy covers all channels, hence the channel count in the final
  // division.
  std::vector<double> prefix(frames + 1, 0.0);
  for (size_t i = 0; i < frames; ++i) prefix[i + 1] = prefix[i] + energy[i];
  double loudest = 0.0;
  const size_t hop = std::max<size_t>(1, span / 10);
  for (size_t begin = 0; begin + span <= frames; begin += hop)
    loudest = std::max(loudest, prefix[begin + span] - prefix[begin]);
  return 10.0 * std::log10(std::max(loudest, 1e-30) / (static_cast<double>(span) * d.channels));
}

std::array<double, 12> pitchClassProfile(const std::vector<double>& x, int rate, size_t begin, size_t end) {
  constexpr size_t n = 8192;
  std::array<double, 12> profile{};
  const std::vector<double> part(x.begin() + static_cast<long>(std::min(begin, x.size())),
                                 x.begin() + static_cast<long>(std::min(end, x.size())));
  // Frames do not overlap, and a rest shorter than n is left out. A span under 8192 samples
  // therefore gives a profile of zeros.
  for (size_t start = 0; start + n <= part.size(); start += n) {
    const std::vector<double> p = powerSpectrum(part, start, n);
    for (size_t b = 1; b < p.size(); ++b) {
      const double hz = static_cast<double>(b) * rate / n;
      if (hz < 80.0 || hz > 2000.0) continue;
      // Rounds to the nearest note: 440 Hz is 69, and 69 % 12 = 9 is A when C is 0.
      const long midi = std::lround(69.0 + 12.0 * std::log2(hz / 440.0));
      profile[static_cast<size_t>(((midi % 12) + 12) % 12)] += p[b];
    }
  }
  double sum = 0.0;
  for (double v : profile) sum += v;
  if (sum > 0.0) {
    for (double& v : profile) v /= sum;
  }
  return profile;
}

double profileSimilarity(const std::array<double, 12>& a, const std::array<double, 12>& b) {
  double ab = 0.0, aa = 0.0, bb = 0.0;
  for (size_t i = 0; i < 12; ++i) {
    ab += a[i] * b[i];
    aa += a[i] * a[i];
    bb += b[i] * b[i];
  }
  // Shares are never negative, so this lies between 0 and 1; a profile of zeros resembles nothing.
  return aa > 0.0 && bb > 0.0 ? ab / std::sqrt(aa * bb) : 0.0;
}

std::vector<double> envelopeFingerprint(const std::vector<double>& x, int rate, size_t begin, size_t end) {
  // One-pole splits: cheap, and the same for every span, which is all a comparison needs.
  const double low = 1.0 - std::exp(-2.0 * M_PI * 300.0 / rate);
  const double mid = 1.0 - std::exp(-2.0 * M_PI * 2000.0 / rate);
  const size_t frame = static_cast<size_t>(0.04 * rate);
  end = std::min(end, x.size());
  const size_t frames = end > begin ? (end - begin) / frame : 0;
  std::vector<double> bands[3];
  for (auto& band : bands) band.assign(frames, 0.0);
  // The filters start from zero in each span, so the result does not depend on what played before
  // it.
  double a = 0.0, b = 0.0;
  for (size_t i = begin; i < begin + frames * frame; ++i) {
    a += low * (x[i] - a);
    b += mid * (x[i] - b);
    const size_t f = (i - begin) / frame;
    // a follows the signal below 300 Hz and b below 2 kHz, so b - a is the middle band and the
    // remainder the high one.
    bands[0][f] += a * a;
    bands[1][f] += (b - a) * (b - a);
    bands[2][f] += (x[i] - b) * (x[i] - b);
  }
  std::vector<double> out;
  for (auto& band : bands) {
    for (double& v : band) out.push_back(std::sqrt(v / frame));
  }
  return out;
}

}  // namespace soundcheck
