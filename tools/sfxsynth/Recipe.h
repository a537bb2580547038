#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sfx {

enum class Source { Tone, Noise };

enum class FilterMode { Lowpass, Highpass, Bandpass };

// Instrument voices: presets of the layer settings, and for the plucked string and the drums a
// source of their own. Plain is the bare oscillator or noise.
enum class Voice { Plain, Brass, Strings, Pluck, Timpani, Snare, Cymbal };

// A resonant filter whose cutoff glides exponentially from `from` to `to` over each hit.
struct FilterStage {
  FilterMode mode = FilterMode::Lowpass;
  double from = 1000.0;
  double to = 1000.0;
  double q = 0.707;
};

// One step of a pattern: the pitches that sound together (empty for noise hits) and a gain; a rest
// has gain 0.
struct Step {
  std::vector<double> freqs;
  double gain = 0.0;
};

// One voice of a sound: a tone or a noise source, shaped by an envelope and filters, struck once, a
// number of times, or along a pattern.
struct Layer {
  Source source = Source::Tone;
  int line = 0;

  double at = 0.0;   // seconds from the start of the sound to the first hit
  double len = 0.2;  // seconds each hit lasts
  double level = 1.0;
  double attack = 0.002;
  double decay = 0.0;  // seconds to fall by 60 dB after the attack; 0 holds the level
  double release = 0.005;

  double freq = 220.0;
  double freqEnd = 220.0;
  int harmonics = 1;
  double rolloff = 1.0;  // harmonic k has amplitude k^-rolloff
  bool oddOnly = false;
  double fmRatio = 0.0;
  double fmIndex = 0.0;
  double vibratoRate = 0.0;
  double vibratoDepth = 0.0;  // fraction of the frequency
  double amRate = 0.0;
  double amDepth = 0.0;  // 0 … 1
  double drift = 0.0;    // random pitch wander, fraction of the frequency

  std::vector<FilterStage> filters;
  double pan = 0.0;  // -1 left … 1 right; effects are mono and ignore it

  int count = 1;       // hits when there is no pattern
  double every = 0.0;  // seconds between hits or pattern steps
  std::vector<Step> pattern;
  double span = 0.0;  // a pattern repeats until this many seconds after `at`; 0 plays it once
  double vary = 0.0;  // random spread of each hit's level and pitch

  Voice voice = Voice::Plain;
  // The filters' cutoffs rise by this factor at the end of the filter attack, then fall back
  // exponentially (60 dB of the rise in filterDecay seconds): the brass "blat".
  double filterRise = 0.0;
  double filterAttack = 0.05;
  double filterDecay = 0.5;
  int unison = 1;           // detuned copies of each pitch
  double detune = 0.0;      // cents between the outermost copies
  double spread = 0.0;      // the copies fan out this far either side of `pan`
  double humanTime = 0.0;   // seeded timing spread of each hit, seconds either way
  double humanLevel = 0.0;  // seeded velocity spread, dB below the written level at most
};

// A named stretch of a piece; the layers written under it count their `at` from its start.
struct Section {
  std::string name;
  double at = 0.0;
  int line = 0;
};

struct Recipe {
  std::string name;
  int line = 0;
  double length = 1.0;  // seconds rendered (a loop's period)
  uint64_t seed = 0;
  bool loop = false;
  double crossfade = 0.25;  // seconds of a loop's end blended into its start
  double peakDb = -3.0;     // the loudest sample after normalising; the codec needs headroom
  double echoDelay = 0.0;
  double echoFeedback = 0.0;
  double echoMix = 0.0;
  double roomSize = 0.0;  // 0 … 1: a stereo reverb, its tail decorrelated between the channels
  double roomMix = 0.0;
  double loudnessDb = 0.0;  // when below 0: the loudest 10 s are brought to this RMS, peaks limited
  double humanTime = 0.0;   // defaults of the layers that follow
  double humanLevel = 0.0;
  std::vector<Section> sections;
  std::vector<Layer> layers;
};

// A stable seed from a sound's name, so a recipe needs no seed of its own.
uint64_t seedForName(const std::string& name);

}  // namespace sfx
