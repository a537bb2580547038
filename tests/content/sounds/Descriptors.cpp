/*
 * Measures mono sounds along two paths. The time measures reduce the signal to block peaks or
 * window energies, while the spectral ones run frames through powerSpectrum and search the bins
 * between two frequencies. Flatness and harmonics work on one spectrum summed over the loud
 * frames; the pitch search judges each frame alone and counts votes.
 */
#include "Descriptors.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace soundcheck {

namespace {

// In-place radix-2 transform on separate real and imaginary parts (plain arithmetic: std::complex
// products go through a slow library call for their NaN rules).
void fft(std::vector<double>& re, std::vector<double>& im) {
  const size_t n = re.size();
  // Sorts the input into bit-reversed order; j counts along with i, but carries from the top bit
  // down. For n = 8 it runs 4, 2, 6, 1, 5, 3, 7. Swapping only when i < j keeps a pair from being
  // swapped back.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) {
      std::swap(re[i], re[j]);
      std::swap(im[i], im[j]);
    }
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const size_t half = len / 2;
    // With k outside the butterfly loop, each cosine and sine is computed once per stage instead
    // of once per butterfly.
    for (size_t k = 0; k < half; ++k) {
      const double angle = -2.0 * M_PI * static_cast<double>(k) / static_cast<double>(len);
      const double wr = std::cos(angle), wi = std::sin(angle);
      for (size_t i = k; i < n; i += len) {
        const double vr = re[i + half] * wr - im[i + half] * wi;
        const double vi = re[i + half] * wi + im[i + half] * wr;
        re[i + half] = re[i] - vr;
        im[i + half] = im[i] - vi;
        re[i] += vr;
        im[i] += vi;
      }
    }
  }
}

std::vector<double> blockEnvelope(const std::vector<double>& x, int rate) {
  // A block is a whole number of samples: 22 at 22050 Hz, or 0.998 ms. Callers must turn block
  // counts into time with this same size.
  const size_t block = static_cast<size_t>(std::max(1, rate / 1000));
  std::vector<double> env;
  for (size_t i = 0; i < x.size(); i += block) {
    double peak = 0.0;
    for (size_t j = i; j < std::min(x.size(), i + block); ++j) peak = std::max(peak, std::fabs(x[j]));
    env.push_back(peak);
  }
  return env;
}

// Welch average of the frames of x, each of length n with hop n/2; only frames whose energy is within
// `rangeDb` of the loudest frame count.
std::vector<double> averageSpectrum(const std::vector<double>& x, size_t n, double rangeDb) {
  std::vector<size_t> starts;
  std::vector<double> energies;
  // The first frame is taken even from an empty sound, so max_element has something to find. Later
  // frames must hold more than n / 2 samples.
  for (size_t start = 0; start == 0 || start + n / 2 < x.size(); start += n / 2) {
    double energy = 0.0;
    for (size_t i = start; i < std::min(x.size(), start + n); ++i) energy += x[i] * x[i];
    starts.push_back(start);
    energies.push_back(energy);
  }
  const double loudest = *std::max_element(energies.begin(), energies.end());
  std::vector<double> sum(n / 2 + 1, 0.0);
  for (size_t f = 0; f < starts.size(); ++f) {
    // Energies are squares, so 30 dB keeps frames with at least a thousandth of the loudest one's
    // energy.
    if (energies[f] < loudest * std::pow(10.0, -rangeDb / 10.0)) continue;
    const std::vector<double> p = powerSpectrum(x, starts[f], n);
    for (size_t b = 0; b < sum.size(); ++b) sum[b] += p[b];
  }
  // The sum is not divided by the frame count; the callers only compare bins with each other.
  return sum;
}

size_t binOf(double hz, size_t n, int rate) { return static_cast<size_t>(std::lround(hz * n / rate)); }

}  // namespace

std::vector<double> powerSpectrum(const std::vector<double>& x, size_t start, size_t n) {
  std::vector<double> re(n, 0.0), im(n, 0.0);
  for (size_t i = 0; i < n && start + i < x.size(); ++i)
    re[i] = x[start + i] * (0.5 - 0.5 * std::cos(2.0 * M_PI * i / n));
  fft(re, im);
  std::vector<double> p(n / 2 + 1);
  // The spectrum of real input is mirrored about n / 2, so these bins hold all of it.
  for (size_t b = 0; b < p.size(); ++b) p[b] = re[b] * re[b] + im[b] * im[b];
  return p;
}

double attackMs(const std::vector<double>& x, int rate) {
  const std::vector<double> env = blockEnvelope(x, rate);
  if (env.empty()) return 0.0;
  const double peak = *std::max_element(env.begin(), env.end());
  // Block peaks are amplitudes: 40 dB is a factor of 100, 3 dB one of 0.708. The peak block meets
  // both conditions, so both searches succeed and onset never lies after top.
  const auto onset = std::find_if(env.begin(), env.end(), [&](double v) { return v >= peak * 0.01; });
  const auto top = std::find_if(env.begin(), env.end(), [&](double v) { return v >= peak * 0.708; });
  // At 22050 Hz, 50 blocks are 1100 samples, or 49.9 ms.
  return static_cast<double>(top - onset) * 1000.0 * std::max(1, rate / 1000) / rate;
}

double secondsToMinus40Db(const std::vector<double>& x, int rate) {
  const std::vector<double> env = blockEnvelope(x, rate);
  if (env.empty()) return 0.0;
  const double peak = *std::max_element(env.begin(), env.end());
  size_t last = 0;
  for (size_t i = 0; i < env.size(); ++i) {
    // Later blocks overwrite earlier ones, so a quiet gap does not end the sound. Silence passes
    // in every block and gives its whole length.
    if (env[i] >= peak * 0.01) last = i;
  }
  return static_cast<double>(last + 1) * std::max(1, rate / 1000) / rate;
}

double spectralFlatness(const std::vector<double>& x, int rate) {
  constexpr size_t n = 1024;
  const std::vector<double> p = averageSpectrum(x, n, 30.0);
  double logSum = 0.0, sum = 0.0;
  size_t bins = 0;
  for (size_t b = binOf(100.0, n, rate); b <= binOf(5000.0, n, rate); ++b) {
    // The floor keeps the logarithm finite in empty bins.
    const double v = std::max(p[b], 1e-30);
    logSum += std::log(v);
    sum += v;
    ++bins;
  }
  // The geometric mean goes through logarithms because a product of hundreds of powers could
  // overflow or underflow.
  return std::exp(logSum / bins) / (sum / bins);
}

Harmonics harmonicContent(const std::vector<double>& x, int rate) {
  constexpr size_t n = 8192;
  const std::vector<double> p = averageSpectrum(x, n, 30.0);
  const double binHz = static_cast<double>(rate) / n;
  size_t best = binOf(40.0, n, rate);
  for (size_t b = best; b <= binOf(250.0, n, rate); ++b) {
    if (p[b] > p[best]) best = b;
  }
  Harmonics result;
  // Exact only to a bin: at 22050 Hz bins are 2.69 Hz wide, so 60 Hz reads as bin 22, 59.2 Hz. The
  // multiples inherit that error, which the 3 % search margin below absorbs.
  result.fundamental = best * binHz;
  for (int k = 2; k <= 10 && k * result.fundamental < 5000.0; ++k) {
    const double centre = k * result.fundamental;
    double peak = 0.0;
    for (size_t b = binOf(centre * 0.97, n, rate); b <= binOf(centre * 1.03, n, rate); ++b) peak = std::max(peak, p[b]);
    std::vector<double> around(p.begin() + static_cast<long>(binOf(centre * 0.8, n, rate)),
                               p.begin() + static_cast<long>(binOf(centre * 1.2, n, rate)) + 1);
    // The median hardly notices the narrow peak itself, so it stands for the level around it.
    // These are powers, so 10 dB is a factor of 10.
    std::nth_element(around.begin(), around.begin() + static_cast<long>(around.size() / 2), around.end());
    if (peak >= 10.0 * around[around.size() / 2]) ++result.harmonics;
  }
  return result;
}

std::vector<int> dominantPitches(const std::vector<double>& x, int rate) {
  // Doubling the frame with the rate keeps bins about 2.7 Hz wide at both 22050 and 44100 Hz.
  const size_t n = static_cast<size_t>(rate) >= 32000 ? 16384 : 8192;
  std::map<int, int> frames;
  // Only full frames count, so a sound shorter than n yields no notes.
  for (size_t start = 0; start + n <= x.size(); start += n / 2) {
    const std::vector<double> p = powerSpectrum(x, start, n);
    size_t best = binOf(100.0, n, rate);
    for (size_t b = best; b <= binOf(2000.0, n, rate); ++b) {
      if (p[b] > p[best]) best = b;
    }
    if (p[best] <= 0.0) continue;
    // A parabola through the peak and its neighbours (in log power) places it between bins.
    const double l = std::log(p[best - 1] + 1e-30), c = std::log(p[best]), r = std::log(p[best + 1] + 1e-30);
    // The divisor is negative at a peak, so a stronger right neighbour moves the result up.
    const double offset = 0.5 * (l - r) / (l - 2 * c + r);
    const double hz = (best + offset) * rate / n;
    ++frames[static_cast<int>(std::lround(69.0 + 12.0 * std::log2(hz / 440.0)))];
  }
  std::vector<int> notes;
  for (const auto& [note, count] : frames) {
    // The map runs in key order, so notes come out by rising pitch, not by time.
    if (count >= 2) notes.push_back(note);
  }
  return notes;
}

double quietestWindowDb(const std::vector<double>& x, int rate) {
  // A window of at least 2 keeps the hop above zero, or the loop would not advance.
  const size_t window = static_cast<size_t>(std::max(2, rate / 10)), hop = window / 2;
  double quietest = 1e300;
  // A sound shorter than the window is still measured once, over the samples it has.
  for (size_t start = 0; start == 0 || start + window <= x.size(); start += hop) {
    const size_t end = std::min(x.size(), start + window);
    double sum = 0.0;
    for (size_t i = start; i < end; ++i) sum += x[i] * x[i];
    quietest = std::min(quietest, end > start ? sum / (end - start) : 0.0);
  }
  return 10.0 * std::log10(std::max(quietest, 1e-30));
}

}  // namespace soundcheck
