#include "LayerRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "StateVariableFilter.h"

namespace sfx {

namespace {

constexpr double kTwoPi = 2.0 * M_PI;
constexpr int kFilterUpdate = 16;  // samples between cutoff updates of a sweep

// Slow random pitch wander: a new target every 20 ms, approached linearly.
class Wander {
 public:
  Wander(double depth, int sampleRate, Random& random)
      : depth_(depth), period_(std::max(1, sampleRate / 50)), random_(random) {
    if (depth_ > 0.0) target_ = random_.signedUnit();
  }
  double next() {
    if (depth_ <= 0.0) return 1.0;
    if (step_ == 0) {
      from_ = target_;
      target_ = random_.signedUnit();
    }
    const double value = from_ + (target_ - from_) * step_ / period_;
    step_ = (step_ + 1) % period_;
    return 1.0 + depth_ * value;
  }

 private:
  double depth_;
  int period_;
  Random& random_;
  int step_ = 0;
  double from_ = 0.0, target_ = 0.0;
};

void panGains(const Layer& layer, size_t channels, double* gains) {
  if (channels == 1) {
    gains[0] = 1.0;
    return;
  }
  const double angle = (layer.pan + 1.0) * M_PI / 4.0;
  gains[0] = std::cos(angle) * M_SQRT2;
  gains[1] = std::sin(angle) * M_SQRT2;
}

// One source of one hit, before the envelope and the filters.
// amplitudes[k - 1] belongs to harmonic k; partials above the guard band would fold back as noise.
double toneSample(const Layer& layer, const std::vector<double>& amplitudes, double phase, double freq,
                  int sampleRate) {
  const double nyquistGuard = 0.45 * sampleRate;
  const double modulation = layer.fmIndex > 0.0 ? layer.fmIndex * std::sin(layer.fmRatio * phase) : 0.0;
  double sum = 0.0;
  for (int k = 1; k <= layer.harmonics; k += layer.oddOnly ? 2 : 1) {
    if (k * freq > nyquistGuard) break;
    sum += amplitudes[k - 1] * std::sin(k * phase + modulation);
  }
  return sum;
}

std::vector<double> harmonicAmplitudes(const Layer& layer) {
  std::vector<double> amplitudes(static_cast<size_t>(layer.harmonics));
  for (int k = 1; k <= layer.harmonics; ++k) amplitudes[k - 1] = std::pow(static_cast<double>(k), -layer.rolloff);
  return amplitudes;
}

void renderHit(const Layer& layer, const Hit& hit, Random& random, Buffer& buffer) {
  const int rate = buffer.sampleRate;
  const long start = std::lround(hit.time * rate);
  const long length = std::lround(layer.len * rate);
  const long frames = static_cast<long>(buffer.frames());
  if (start >= frames || length <= 0) return;

  std::vector<std::unique_ptr<StateVariableFilter>> filters;
  for (const FilterStage& stage : layer.filters)
    filters.push_back(std::make_unique<StateVariableFilter>(stage.mode, stage.q));
  double gains[2] = {1.0, 1.0};
  panGains(layer, buffer.channels.size(), gains);

  const size_t voices = layer.source == Source::Tone ? hit.freqs.size() : 1;
  if (voices == 0) return;
  std::vector<double> phases(voices, 0.0);
  const double glide = layer.freqEnd / layer.freq;
  const double voiceGain = hit.gain * layer.level / std::sqrt(static_cast<double>(voices));
  Wander wander(layer.drift, rate, random);
  const std::vector<double> amplitudes = harmonicAmplitudes(layer);

  const long end = std::min(frames, start + length);
  for (long n = 0; start + n < end; ++n) {
    const double t = static_cast<double>(n) / rate;
    const double progress = static_cast<double>(n) / length;
    if (n % kFilterUpdate == 0) {
      for (size_t f = 0; f < filters.size(); ++f) {
        const FilterStage& stage = layer.filters[f];
        filters[f]->setCutoff(stage.from * std::pow(stage.to / stage.from, progress), rate);
      }
    }
    double value = 0.0;
    if (layer.source == Source::Noise) {
      value = random.signedUnit();
    } else {
      const double bend = std::pow(glide, progress) * wander.next() *
                          (1.0 + layer.vibratoDepth * std::sin(kTwoPi * layer.vibratoRate * t));
      for (size_t v = 0; v < voices; ++v) {
        const double freq = hit.freqs[v] * bend;
        value += toneSample(layer, amplitudes, phases[v], freq, rate);
        phases[v] = std::fmod(phases[v] + kTwoPi * freq / rate, kTwoPi * 64.0);
      }
    }
    for (auto& filter : filters) value = filter->process(value);
    if (layer.amDepth > 0.0) value *= 1.0 - layer.amDepth * 0.5 * (1.0 - std::cos(kTwoPi * layer.amRate * t));
    value *= envelopeAt(layer, t) * voiceGain;
    for (size_t c = 0; c < buffer.channels.size(); ++c) buffer.channels[c][start + n] += value * gains[c];
  }
}

}  // namespace

double envelopeAt(const Layer& layer, double t) {
  if (t < 0.0 || t >= layer.len) return 0.0;
  double level = 1.0;
  if (t < layer.attack) {
    level = t / layer.attack;
  } else if (layer.decay > 0.0) {
    level = std::exp(-6.907755 * (t - layer.attack) / layer.decay);
  }
  const double untilEnd = layer.len - t;
  if (layer.release > 0.0 && untilEnd < layer.release) level *= untilEnd / layer.release;
  return level;
}

std::vector<Hit> scheduleHits(const Layer& layer, Random& random) {
  std::vector<Hit> hits;
  const auto spread = [&](Hit hit) {
    if (layer.vary > 0.0) {
      hit.gain *= 1.0 - layer.vary * 0.5 * random.unit();
      const double bend = std::pow(2.0, layer.vary * random.signedUnit() / 6.0);
      for (double& f : hit.freqs) f *= bend;
    }
    hits.push_back(hit);
  };
  if (layer.pattern.empty()) {
    for (int i = 0; i < layer.count; ++i) {
      Hit hit;
      hit.time = layer.at + i * layer.every;
      if (layer.source == Source::Tone) hit.freqs.push_back(layer.freq);
      spread(hit);
    }
    return hits;
  }
  const size_t steps =
      layer.span > 0.0 ? static_cast<size_t>(std::ceil(layer.span / layer.every - 1e-9)) : layer.pattern.size();
  for (size_t i = 0; i < steps; ++i) {
    const Step& step = layer.pattern[i % layer.pattern.size()];
    if (step.gain <= 0.0) continue;
    Hit hit;
    hit.time = layer.at + i * layer.every;
    hit.freqs = step.freqs;
    hit.gain = step.gain;
    spread(hit);
  }
  return hits;
}

void renderLayer(const Layer& layer, Random& random, Buffer& buffer) {
  for (const Hit& hit : scheduleHits(layer, random)) renderHit(layer, hit, random, buffer);
}

}  // namespace sfx
