/*
 * Turns one layer into samples added to a shared buffer. renderLayer first fixes the time, pitches
 * and gain of its hits, then renders them one after another. Within a hit, strands supply the raw
 * source, which passes through the filters and is shaped by the envelope and the pulse; strands
 * that fan out are panned before filtering, others after. Random draws come from one generator
 * passed along by reference, so changing the number or order of draws changes what follows for the
 * same seed.
 */
#include "LayerRenderer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "StateVariableFilter.h"

namespace sfx {

namespace {

constexpr double kTwoPi = 2.0 * M_PI;
constexpr int kFilterUpdate = 16;  // samples between cutoff updates of a sweep

// Slow random pitch wander: a new target every 20 ms, approached linearly.
class Wander {
 public:
  // With zero depth nothing is drawn here or in next(), so a layer without drift leaves the random
  // sequence alone. At 22050 Hz the period is 441 samples; the lower bound of 1 keeps the division
  // and modulo in next() valid.
  Wander(double depth, int sampleRate, Random& random)
      : depth_(depth), period_(std::max(1, sampleRate / 50)), random_(random) {
    if (depth_ > 0.0) target_ = random_.signedUnit();
  }
  double next() {
    if (depth_ <= 0.0) return 1.0;
    if (step_ == 0) {
      // The old target becomes the new start, so the pitch does not jump where two periods meet.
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

// Equal-power panning scaled so the centre is unity: pan 0 gives both gains 1, pan -1 gives about
// 1.414 and 0. The squares add up to 2 at any position.
void panGains(double pan, size_t channels, double* gains) {
  if (channels == 1) {
    gains[0] = gains[1] = 1.0;
    return;
  }
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * M_PI / 4.0;
  gains[0] = std::cos(angle) * M_SQRT2;
  gains[1] = std::sin(angle) * M_SQRT2;
}

// One source of one hit, before the envelope and the filters.
// amplitudes[k - 1] belongs to harmonic k; partials above the guard band would fold back as noise.
double toneSample(const Layer& layer, const std::vector<double>& amplitudes, double phase, double freq,
                  int sampleRate) {
  const double nyquistGuard = 0.45 * sampleRate;
  const double modulation = layer.fmIndex > 0.0 ? layer.fmIndex * std::sin(layer.fmRatio * phase) : 0.0;
  // Partial k is the imaginary part of e^{i(kφ + m)}: one rotation per partial instead of a sine each.
  const int stride = layer.oddOnly ? 2 : 1;
  // Multiplying by this step turns the angle from partial k to k + stride. The modulation sits
  // only in the starting angle, so the partials share one offset m.
  const double stepRe = std::cos(stride * phase), stepIm = std::sin(stride * phase);
  double re = std::cos(phase + modulation), im = std::sin(phase + modulation);
  double sum = 0.0;
  for (int k = 1; k <= layer.harmonics; k += stride) {
    // Partials rise in frequency, so the first one over the limit ends the sum: at 22050 Hz the
    // limit is 9922.5 Hz, and a 440 Hz tone stops after partial 22 (9680 Hz).
    if (k * freq > nyquistGuard) break;
    sum += amplitudes[k - 1] * im;
    const double nextRe = re * stepRe - im * stepIm;
    im = re * stepIm + im * stepRe;
    re = nextRe;
  }
  return sum;
}

// Worked out once per hit to spare a pow per partial and sample. A rolloff of 1 gives 1, 0.5,
// 0.333 and so on.
std::vector<double> harmonicAmplitudes(const Layer& layer) {
  std::vector<double> amplitudes(static_cast<size_t>(layer.harmonics));
  for (int k = 1; k <= layer.harmonics; ++k) amplitudes[k - 1] = std::pow(static_cast<double>(k), -layer.rolloff);
  return amplitudes;
}

// A drum head's partials: far from harmonic, the higher ones dying sooner.
constexpr double kTimpaniRatio[] = {1.0, 1.504, 1.742, 2.0, 2.245, 2.494};
constexpr double kTimpaniLevel[] = {1.0, 0.55, 0.35, 0.3, 0.18, 0.12};
// A cymbal's metal: square waves at ratios no chord lines up with.
constexpr double kCymbalRatio[] = {1.0, 1.483, 1.932, 2.546, 2.630, 3.897};

// A string plucked once: a burst of seeded noise circulating in a delay of one period, averaged on
// each pass so the high partials die first.
class PluckedString {
 public:
  PluckedString(double freq, int rate, Random& random) {
    // The delay is a whole number of samples, so the pitch is rounded: 220 Hz at 22050 Hz gives
    // 100 samples, or 220.5 Hz. Two slots are the least that let next() average different samples.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(std::lround(rate / freq)));
    line_.resize(period);
    double smooth = 0.0;
    for (double& v : line_) {
      smooth = 0.55 * smooth + 0.45 * random.signedUnit();
      v = smooth;
    }
  }
  double next() {
    const size_t following = (index_ + 1) % line_.size();
    const double out = line_[index_];
    // The weights add up to 0.997, so even a constant level loses 0.3% per pass and the string
    // dies away by itself.
    line_[index_] = 0.4985 * (line_[index_] + line_[following]);
    index_ = following;
    return out;
  }

 private:
  std::vector<double> line_;
  size_t index_ = 0;
};

// One pitch of a hit (or one detuned copy of it) with its own phase and place in the field.
struct Strand {
  double freq = 0.0;
  double phase = 0.0;
  double gains[2] = {1.0, 1.0};
  std::unique_ptr<PluckedString> string;
};

std::vector<Strand> strandsOf(const Layer& layer, const Hit& hit, size_t channels, Random& random, int rate) {
  std::vector<Strand> strands;
  const bool tonal = layer.source == Source::Tone && layer.voice != Voice::Snare && layer.voice != Voice::Cymbal;
  // Noise, snare and cymbal get a single strand at layer.freq, whatever pitches the hit holds, and
  // ignore unison.
  if (!tonal) {
    Strand strand;
    strand.freq = layer.freq;
    panGains(layer.pan, channels, strand.gains);
    strands.push_back(std::move(strand));
    return strands;
  }
  const int copies = std::max(1, layer.unison);
  for (double freq : hit.freqs) {
    for (int u = 0; u < copies; ++u) {
      // Three copies land at -1, 0 and 1. The 2400 below halves the detune for each side, so 14
      // cents become 7 down and 7 up.
      const double place = copies > 1 ? 2.0 * u / (copies - 1) - 1.0 : 0.0;
      Strand strand;
      strand.freq = freq * std::pow(2.0, place * layer.detune / 2400.0);
      panGains(layer.pan + place * layer.spread, channels, strand.gains);
      // Random starting phases keep the copies from lining up at the attack; a lone copy starts at
      // 0 and draws nothing.
      if (copies > 1) strand.phase = kTwoPi * random.unit();
      if (layer.voice == Voice::Pluck) strand.string = std::make_unique<PluckedString>(strand.freq, rate, random);
      strands.push_back(std::move(strand));
    }
  }
  return strands;
}

// The drums' own sources at `t` seconds into the hit, before the envelope and the filters.
double drumSample(const Layer& layer, double freq, double t, double bend, Random& random) {
  switch (layer.voice) {
    case Voice::Timpani: {
      double sum = 0.0;
      for (size_t k = 0; k < std::size(kTimpaniRatio); ++k) {
        // Partial 0 has no damping here and fades only with the envelope, while partial 5 falls by
        // a factor of e every 80 ms.
        sum += kTimpaniLevel[k] * std::exp(-t * 2.5 * static_cast<double>(k)) *
               std::sin(kTwoPi * freq * bend * kTimpaniRatio[k] * t);
      }
      return sum + 0.6 * random.signedUnit() * std::exp(-t / 0.012);
    }
    case Voice::Snare:
      return 0.7 * std::exp(-t / 0.035) *
                 (std::sin(kTwoPi * freq * bend * t) + 0.5 * std::sin(kTwoPi * freq * 1.77 * t)) +
             random.signedUnit() * (0.35 + 0.65 * std::exp(-t / 0.06));
    case Voice::Cymbal: {
      double metal = 0.0;
      // Keeping only the sign of each sine makes it a square wave; six of them at 0.12 reach at
      // most 0.72.
      for (double ratio : kCymbalRatio) metal += std::sin(kTwoPi * freq * ratio * t) >= 0.0 ? 1.0 : -1.0;
      return 0.12 * metal + random.signedUnit();
    }
    default:
      return 0.0;
  }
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
  const size_t channels = buffer.channels.size();
  // These draws come before the wander's and the per-sample ones; moving this call would change
  // the sound of a given seed.
  std::vector<Strand> strands = strandsOf(layer, hit, channels, random, rate);
  if (strands.empty()) return;
  // Strands fanned out across the field are filtered per channel; otherwise they share one place and
  // one filter chain.
  const bool drum = layer.voice == Voice::Timpani || layer.voice == Voice::Snare || layer.voice == Voice::Cymbal;
  // Kept as a ratio so it bends any pitch alike: with freq 220 to 440, a pattern note at 330 Hz
  // heads for 660.
  const double glide = layer.freqEnd / layer.freq;
  const size_t pitches = std::max<size_t>(1, layer.source == Source::Tone && !drum ? hit.freqs.size() : 1);
  // Strands add up roughly in power, so the level is divided by the root of their number: a
  // three-note chord with three copies has nine strands and is divided by 3.
  const double voiceGain = hit.gain * layer.level / std::sqrt(static_cast<double>(pitches)) /
                           std::sqrt(static_cast<double>(strands.size() / pitches));
  Wander wander(layer.drift, rate, random);
  const std::vector<double> amplitudes = harmonicAmplitudes(layer);
  std::vector<StateVariableFilter> stereoFilters;
  const bool spreadOut = layer.spread > 0.0 && channels == 2 && strands.size() > 1;
  if (spreadOut) {
    // Filters carry state between samples, so each channel needs its own chain. Channel 0's stages
    // come first, then channel 1's, hence the index c * filters.size() + f below.
    for (size_t c = 0; c < 2; ++c) {
      for (const FilterStage& stage : layer.filters) stereoFilters.emplace_back(stage.mode, stage.q);
    }
  }

  const long end = std::min(frames, start + length);
  for (long n = 0; start + n < end; ++n) {
    const double t = static_cast<double>(n) / rate;
    // Measured against the full length, so a hit cut off by the buffer's end still glides at its
    // normal pace.
    const double progress = static_cast<double>(n) / length;
    // True for n = 0, so each filter has its cutoff set before its first sample.
    if (n % kFilterUpdate == 0) {
      double rise = 1.0;
      if (layer.filterRise > 0.0) {
        // Climbs linearly to 1, then falls by 60 dB in filterDecay, as ln(0.001) is about -6.9078.
        // A 650 Hz cutoff with a rise of 3.5 peaks near 650 * 4.5 = 2925 Hz.
        const double shape = t < layer.filterAttack
                                 ? t / layer.filterAttack
                                 : std::exp(-6.907755 * (t - layer.filterAttack) / layer.filterDecay);
        rise += layer.filterRise * shape;
      }
      for (size_t f = 0; f < filters.size(); ++f) {
        const FilterStage& stage = layer.filters[f];
        const double cutoff = std::min(0.45 * rate, stage.from * std::pow(stage.to / stage.from, progress) * rise);
        filters[f]->setCutoff(cutoff, rate);
        if (spreadOut) {
          stereoFilters[f].setCutoff(cutoff, rate);
          stereoFilters[filters.size() + f].setCutoff(cutoff, rate);
        }
      }
    }
    // wander.next() must run once per sample, outside the strand loop, to keep its period and let
    // the strands drift together.
    const double bend = std::pow(glide, progress) * wander.next() *
                        (1.0 + layer.vibratoDepth * std::sin(kTwoPi * layer.vibratoRate * t));
    double out[2] = {0.0, 0.0};
    double mono = 0.0;
    for (Strand& strand : strands) {
      double value = 0.0;
      if (drum) {
        value = drumSample(layer, strand.freq, t, bend, random);
      } else if (layer.source == Source::Noise) {
        value = random.signedUnit();
      } else if (strand.string) {
        // The string's delay is fixed when it is built, so bend does not reach it.
        value = strand.string->next();
      } else {
        const double freq = strand.freq * bend;
        value = toneSample(layer, amplitudes, strand.phase, freq, rate);
        // Adding up the phase keeps the wave continuous while freq changes. Wrapping after 64
        // whole turns leaves the harmonics where they were, since k * 64 turns is whole too.
        strand.phase = std::fmod(strand.phase + kTwoPi * freq / rate, kTwoPi * 64.0);
      }
      mono += value;
      if (spreadOut) {
        for (size_t c = 0; c < 2; ++c) out[c] += value * strand.gains[c];
      }
    }
    const double envelope = envelopeAt(layer, t) * voiceGain;
    // Starts at 1 and dips to 1 - amDepth halfway through each cycle: a depth of 0.6 swings
    // between 1 and 0.4.
    const double pulse =
        layer.amDepth > 0.0 ? 1.0 - layer.amDepth * 0.5 * (1.0 - std::cos(kTwoPi * layer.amRate * t)) : 1.0;
    if (spreadOut) {
      for (size_t c = 0; c < 2; ++c) {
        double value = out[c];
        for (size_t f = 0; f < filters.size(); ++f) value = stereoFilters[c * filters.size() + f].process(value);
        buffer.channels[c][start + n] += value * pulse * envelope;
      }
      continue;
    }
    // One place for the whole hit: filter the sum once and pan it.
    double value = mono;
    for (auto& filter : filters) value = filter->process(value);
    value *= pulse * envelope;
    // Strands that are not fanned out were all given the same gains, so the first strand's serve
    // for the sum.
    for (size_t c = 0; c < channels; ++c) buffer.channels[c][start + n] += value * strands[0].gains[c];
  }
}

}  // namespace

double envelopeAt(const Layer& layer, double t) {
  if (t < 0.0 || t >= layer.len) return 0.0;
  double level = 1.0;
  // A zero attack never enters this branch, so there is no division by zero and the hit starts at
  // full level.
  if (t < layer.attack) {
    level = t / layer.attack;
  } else if (layer.decay > 0.0) {
    level = std::exp(-6.907755 * (t - layer.attack) / layer.decay);
  }
  const double untilEnd = layer.len - t;
  // The release multiplies whatever the attack or decay gave, and reaches 0 at len: with a release
  // of 0.005 s, the level is halved 0.0025 s before the end.
  if (layer.release > 0.0 && untilEnd < layer.release) level *= untilEnd / layer.release;
  return level;
}

std::vector<Hit> scheduleHits(const Layer& layer, Random& random) {
  std::vector<Hit> hits;
  const auto spread = [&](Hit hit) {
    if (layer.vary > 0.0) {
      hit.gain *= 1.0 - layer.vary * 0.5 * random.unit();
      // One bend for the whole hit keeps a chord in tune with itself. At vary 1 it is at most a
      // sixth of an octave, two semitones, either way.
      const double bend = std::pow(2.0, layer.vary * random.signedUnit() / 6.0);
      for (double& f : hit.freqs) f *= bend;
    }
    // A player's hand: a little early or late, a little softer; never before the sound starts.
    if (layer.humanTime > 0.0) hit.time = std::max(0.0, hit.time + layer.humanTime * random.signedUnit());
    if (layer.humanLevel > 0.0) hit.gain *= std::pow(10.0, -layer.humanLevel * random.unit() / 20.0);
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
  // A step starting exactly at the span's end is left out: 2 s at 0.25 s gives 8 steps. The small
  // subtraction stops a rounding error just above 8 from adding a ninth.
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
  // The whole schedule is drawn before the first hit renders, so the hits' timing does not depend
  // on how many draws rendering takes.
  for (const Hit& hit : scheduleHits(layer, random)) renderHit(layer, hit, random, buffer);
}

}  // namespace sfx
