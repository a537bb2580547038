/*
 * Turns recipe text into a list of recipes, one line at a time. parse splits a line into words and
 * parseLine sorts them: 'sound' opens a recipe, 'tone' or 'noise' adds a layer to the latest one,
 * and other words go to parseSoundSetting. Both setting parsers read values through a Reader that
 * moves their shared word index. Order matters, since sections and humanise defaults touch only
 * the layers below them. The first error ends the parse with its line number, and checks on a
 * whole recipe wait until the last line is read.
 */
#include "RecipeParser.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace sfx {

namespace {

// Splits a line into words; a double-quoted run is one word (without its quotes) and a word that
// starts with '#' ends the line (inside a word it is a sharp, as in C#4). Returns false on an unclosed
// quote.
bool splitWords(const std::string& line, std::vector<std::string>& words) {
  words.clear();
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    // Reached only between words, because a word or a quoted run is consumed whole below. That is
    // why C#4 survives both bare and inside a quoted pattern.
    if (c == '#') break;
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '"') {
      const size_t close = line.find('"', i + 1);
      if (close == std::string::npos) return false;
      words.push_back(line.substr(i + 1, close - i - 1));
      i = close + 1;
      continue;
    }
    size_t end = i;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
    words.push_back(line.substr(i, end - i));
    i = end;
  }
  return true;
}

// The whole text must be a number, so '1.5s' is refused, and so are 'inf', 'nan' and values too
// large for a double, which strtod accepts or turns into infinity. The value may be overwritten
// even on failure.
bool parseNumber(const std::string& text, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && std::isfinite(value);
}

bool validName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  }
  return true;
}

// Amplitude decibels: 0 gives 1, 20 gives 10 and -6 about 0.5.
double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

constexpr double kLongest = 300.0;  // seconds: the longest piece of music and anything placed in it

// The presets a `voice` word puts into a layer before its other words, which may then change them.
bool applyVoice(const std::string& name, Layer& layer) {
  // Adds a stage with a fixed cutoff to the end of the chain. A filter word later on the line adds
  // another stage after it and does not replace it.
  const auto filter = [&](FilterMode mode, double hz, double q) {
    FilterStage stage;
    stage.mode = mode;
    stage.from = stage.to = hz;
    stage.q = q;
    layer.filters.push_back(stage);
  };
  if (name == "brass") {
    layer.voice = Voice::Brass;
    layer.harmonics = 14;
    layer.rolloff = 1.0;
    layer.attack = 0.045;
    layer.release = 0.12;
    layer.vibratoRate = 5.2;
    layer.vibratoDepth = 0.003;
    layer.filterRise = 3.5;
    layer.filterAttack = 0.06;
    layer.filterDecay = 0.9;
    filter(FilterMode::Lowpass, 650.0, 1.1);
  } else if (name == "strings") {
    layer.voice = Voice::Strings;
    layer.harmonics = 12;
    layer.rolloff = 1.15;
    layer.attack = 0.5;
    layer.release = 0.7;
    layer.unison = 3;
    layer.detune = 14.0;
    layer.spread = 0.5;
    layer.vibratoRate = 4.6;
    layer.vibratoDepth = 0.0025;
    filter(FilterMode::Lowpass, 2400.0, 0.7);
  } else if (name == "pluck") {
    layer.voice = Voice::Pluck;
    layer.attack = 0.001;
    layer.decay = 2.5;
    layer.release = 0.08;
  } else if (name == "timpani") {
    layer.voice = Voice::Timpani;
    layer.attack = 0.003;
    layer.decay = 2.2;
    layer.release = 0.1;
    filter(FilterMode::Lowpass, 1600.0, 0.7);
  } else if (name == "snare") {
    layer.voice = Voice::Snare;
    // Both ends are set together so that the pitch does not glide; changing only freq would leave
    // freqEnd at its old value and bend each hit.
    layer.freq = layer.freqEnd = 190.0;
    layer.attack = 0.001;
    layer.decay = 0.3;
    layer.release = 0.02;
    filter(FilterMode::Highpass, 300.0, 0.7);
  } else if (name == "cymbal") {
    layer.voice = Voice::Cymbal;
    layer.freq = layer.freqEnd = 420.0;
    layer.attack = 0.002;
    layer.decay = 2.5;
    layer.release = 0.1;
    filter(FilterMode::Highpass, 5200.0, 0.7);
  } else {
    // Nothing in the layer has been touched when the name is unknown.
    return false;
  }
  return true;
}

// Reads the words of one setting with range checks, so every keyword handler stays one line.
class Reader {
 public:
  Reader(const std::vector<std::string>& words, size_t& i, std::string& problem)
      : words_(words), i_(i), problem_(problem) {}

  // Both limits are allowed. Reading into a local first means a bad or out-of-range word leaves
  // out and the index unchanged.
  bool number(const char* what, double lo, double hi, double& out) {
    if (i_ >= words_.size()) return complain(std::string(what) + " needs a value");
    double v = 0;
    if (!parseNumber(words_[i_], v)) return complain(std::string(what) + ": '" + words_[i_] + "' is not a number");
    if (v < lo || v > hi)
      return complain(std::string(what) + " must be between " + shortNumber(lo) + " and " + shortNumber(hi));
    out = v;
    ++i_;
    return true;
  }

  bool frequency(const char* what, double& out) {
    // A note name is tried first, then a plain number in hertz, so 'A4' and '440' give the same
    // pitch.
    if (i_ < words_.size() && parseNote(words_[i_], out)) {
      ++i_;
      return true;
    }
    return number(what, 1.0, 20000.0, out);
  }

  // "A [to B]": B defaults to A.
  bool glide(const char* what, double& from, double& to, bool notes) {
    // Only pitches accept note names; filter cutoffs are plain hertz from 10 to 20000.
    if (!(notes ? frequency(what, from) : number(what, 10.0, 20000.0, from))) return false;
    // Without 'to' this also replaces an end value set earlier, so a lone 'freq 440' holds its
    // pitch even after a voice preset.
    to = from;
    if (!next("to")) return true;
    return notes ? frequency(what, to) : number(what, 10.0, 20000.0, to);
  }

  // Consumes the word only if it matches, which lets callers probe for optional parts such as
  // 'to', 'q' or 'spread' without losing a word.
  bool next(const char* word) {
    if (i_ < words_.size() && words_[i_] == word) {
      ++i_;
      return true;
    }
    return false;
  }

 private:
  static std::string shortNumber(double v) {
    std::ostringstream out;
    // Stream output drops trailing zeros, so a limit reads as 0.5 and not 0.500000.
    out << v;
    return out.str();
  }
  bool complain(const std::string& why) {
    problem_ = why;
    return false;
  }

  const std::vector<std::string>& words_;
  size_t& i_;
  std::string& problem_;
};

// Turns the quoted text into steps separated by white space. 'x' and 'o' strike at the layer's own
// pitch with gain 1 and 0.5, '.' is a rest, and on a tone layer other tokens are notes joined by
// '+', as in C4+E4+G4. On failure steps may hold the part already read, so the caller must not use
// it.
bool parsePattern(const std::string& text, Source source, double freq, std::vector<Step>& steps, std::string& problem) {
  std::istringstream in(text);
  std::string token;
  steps.clear();
  while (in >> token) {
    Step step;
    if (token == ".") {
      step.gain = 0.0;
    } else if (token == "x" || token == "o") {
      step.gain = token == "x" ? 1.0 : 0.5;
      // Noise steps carry no pitch.
      if (source == Source::Tone) step.freqs.push_back(freq);
    } else if (source == Source::Tone) {
      std::istringstream chord(token);
      std::string note;
      while (std::getline(chord, note, '+')) {
        double hz = 0;
        if (!parseNote(note, hz)) {
          problem = "pattern: '" + token + "' is neither a note, a chord, 'x', 'o' nor '.'";
          return false;
        }
        step.freqs.push_back(hz);
      }
      step.gain = 1.0;
    } else {
      problem = "pattern: a noise layer knows only 'x', 'o' and '.', not '" + token + "'";
      return false;
    }
    steps.push_back(step);
  }
  if (steps.empty()) problem = "pattern is empty";
  return !steps.empty();
}

}  // namespace

bool parseNote(const std::string& text, double& hz) {
  static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') return false;
  // The table counts from C because octave numbers change at C, not at A.
  int semitone = kSemitone[text[0] - 'A'];
  size_t i = 1;
  if (text[i] == '#' || text[i] == 'b') {
    // The result may leave the 0 to 11 range and still come out right: Cb4 gives -1 and lands on
    // the same pitch as B3.
    semitone += text[i] == '#' ? 1 : -1;
    ++i;
  }
  // Exactly one octave digit must remain. The length is tested first, so 'A#' is refused before
  // text[i] is read past the last letter.
  if (i + 1 != text.size() || text[i] < '0' || text[i] > '8') return false;
  // C4 becomes (4 + 1) * 12 + 0 = 60 and A4 becomes 69, the 440 Hz reference of the next line.
  const int midi = (text[i] - '0' + 1) * 12 + semitone;
  hz = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
  return true;
}

// Returns false every time, so callers can record the error and leave in one statement.
bool RecipeParser::fail(int line, const std::string& why) {
  error_ = "line " + std::to_string(line) + ": " + why;
  return false;
}

bool RecipeParser::parse(const std::string& text) {
  // Results of an earlier call are dropped first. After a failure the list may still hold the
  // recipes read so far, so the return value must be checked.
  recipes_.clear();
  error_.clear();
  std::istringstream in(text);
  std::string raw;
  std::vector<std::string> words;
  int line = 0;
  while (std::getline(in, raw)) {
    // Counts blank and comment lines too, so that messages match the text as written.
    ++line;
    if (!splitWords(raw, words)) return fail(line, "unclosed quote");
    if (words.empty()) continue;
    if (!parseLine(words, line)) return false;
  }
  if (recipes_.empty()) return fail(line, "no sound in the file");
  // These checks wait until all lines are read because 'length' may come after the sections and
  // the loop it limits.
  for (const Recipe& recipe : recipes_) {
    for (const Section& section : recipe.sections) {
      if (section.at >= recipe.length) {
        return fail(section.line, "section " + section.name + " starts past the length of " + recipe.name);
      }
    }
    if (recipe.layers.empty()) return fail(recipe.line, recipe.name + " has no layer");
    // Exactly half is allowed: with a length of 1 s, a crossfade of 0.5 passes and 0.6 is refused.
    if (recipe.loop && recipe.crossfade * 2 > recipe.length) {
      return fail(recipe.line, recipe.name + ": the crossfade must be at most half the loop");
    }
  }
  return true;
}

bool RecipeParser::parseLine(const std::vector<std::string>& words, int line) {
  // The caller skips empty lines, so there is at least one word here.
  if (words[0] == "sound") {
    if (words.size() != 2 || !validName(words[1])) return fail(line, "expected 'sound <name>' (a-z, 0-9, _)");
    for (const Recipe& other : recipes_) {
      if (other.name == words[1])
        return fail(line, words[1] + " already has a recipe on line " + std::to_string(other.line));
    }
    Recipe recipe;
    recipe.name = words[1];
    recipe.line = line;
    // The default seed; a later 'seed' line in the same recipe replaces it.
    recipe.seed = seedForName(recipe.name);
    recipes_.push_back(recipe);
    return true;
  }
  if (recipes_.empty()) return fail(line, "'" + words[0] + "' before the first 'sound'");
  // Settings and layers go to the most recent sound. The reference stays valid because nothing is
  // added to recipes_ before this function returns.
  Recipe& recipe = recipes_.back();
  if (words[0] == "tone" || words[0] == "noise") {
    Layer layer;
    layer.source = words[0] == "tone" ? Source::Tone : Source::Noise;
    layer.line = line;
    // Copied before the layer's own words are read, so a humanise on the layer line wins, and a
    // recipe-wide humanise further down leaves this layer alone.
    layer.humanTime = recipe.humanTime;
    layer.humanLevel = recipe.humanLevel;
    if (!parseLayer(layer, words, line)) return false;
    // Times in the layer line are relative to its section: 'at 0.5' under a section at 8 becomes
    // 8.5. Layers above the first section count from the start of the sound.
    if (!recipe.sections.empty()) layer.at += recipe.sections.back().at;
    recipe.layers.push_back(layer);
    return true;
  }
  size_t i = 0;
  return parseSoundSetting(recipe, words, i, line);
}

bool RecipeParser::parseSoundSetting(Recipe& recipe, const std::vector<std::string>& words, size_t& i, int line) {
  std::string problem;
  Reader read(words, i, problem);
  const std::string key = words[i++];
  bool ok = true;
  if (key == "length") {
    ok = read.number("length", 0.01, kLongest, recipe.length);
  } else if (key == "seed") {
    // A double holds each whole number up to this limit exactly, so no seed is rounded on the way;
    // a fraction is cut off.
    double seed = 0;
    ok = read.number("seed", 0.0, 4294967295.0, seed);
    recipe.seed = static_cast<uint64_t>(seed);
  } else if (key == "loop") {
    recipe.loop = true;
    // The crossfade is optional; a bare 'loop' keeps the value the recipe already has.
    if (read.next("crossfade")) ok = read.number("crossfade", 0.001, 60.0, recipe.crossfade);
  } else if (key == "peak") {
    ok = read.number("peak", -30.0, -0.1, recipe.peakDb);
  } else if (key == "echo") {
    // The values must come in this order, and the && stops at the first bad one, so problem names
    // the value that failed.
    ok = read.number("echo delay", 0.01, 2.0, recipe.echoDelay) &&
         read.number("echo feedback", 0.0, 0.95, recipe.echoFeedback) &&
         read.number("echo mix", 0.0, 1.0, recipe.echoMix);
  } else if (key == "room") {
    ok = read.number("room size", 0.0, 1.0, recipe.roomSize) && read.number("room mix", 0.0, 1.0, recipe.roomMix);
  } else if (key == "loudness") {
    ok = read.number("loudness", -40.0, -3.0, recipe.loudnessDb);
  } else if (key == "humanise") {
    ok = read.number("humanise time", 0.0, 0.1, recipe.humanTime) &&
         read.number("humanise level", 0.0, 12.0, recipe.humanLevel);
  } else if (key == "section") {
    if (i >= words.size() || !validName(words[i])) return fail(line, "expected 'section <name> at <seconds>'");
    Section section;
    section.name = words[i++];
    section.line = line;
    if (!read.next("at")) return fail(line, "expected 'section <name> at <seconds>'");
    ok = read.number("section at", 0.0, kLongest, section.at);
    // parseLine takes its offset from the last section, so sections have to be written in time
    // order. Two at the same time are accepted.
    if (ok && !recipe.sections.empty() && section.at < recipe.sections.back().at) {
      return fail(line, "section " + section.name + " starts before the section above it");
    }
    recipe.sections.push_back(section);
  } else {
    return fail(line, "unknown word '" + key + "'");
  }
  if (!ok) return fail(line, problem);
  // A sound setting takes a fixed set of words, so leftovers are reported instead of ignored.
  if (i != words.size()) return fail(line, "unexpected '" + words[i] + "' after " + key);
  return true;
}

bool RecipeParser::parseLayer(Layer& layer, const std::vector<std::string>& words, int line) {
  std::string problem;
  // Word 0 is 'tone' or 'noise', already used by the caller.
  size_t i = 1;
  Reader read(words, i, problem);
  std::string patternText;
  // Collected in decibels and converted after the loop, so a layer without a 'level' word gets
  // gain 1.
  double levelDb = 0.0;
  while (i < words.size()) {
    const std::string key = words[i++];
    bool ok = true;
    if (key == "at") {
      ok = read.number("at", 0.0, kLongest, layer.at);
    } else if (key == "len") {
      ok = read.number("len", 0.001, kLongest, layer.len);
    } else if (key == "level") {
      ok = read.number("level", -120.0, 24.0, levelDb);
    } else if (key == "attack") {
      ok = read.number("attack", 0.0, 60.0, layer.attack);
    } else if (key == "decay") {
      ok = read.number("decay", 0.0, 120.0, layer.decay);
    } else if (key == "release") {
      ok = read.number("release", 0.0, 60.0, layer.release);
    } else if (key == "freq") {
      ok = read.glide("freq", layer.freq, layer.freqEnd, true);
    } else if (key == "harmonics") {
      // Counts are read as doubles and cut to whole numbers: 3.7 harmonics become 3. The lower
      // limit of 1 keeps the result from reaching 0.
      double n = 1;
      ok = read.number("harmonics", 1.0, 64.0, n);
      layer.harmonics = static_cast<int>(n);
    } else if (key == "rolloff") {
      ok = read.number("rolloff", 0.0, 8.0, layer.rolloff);
    } else if (key == "odd") {
      layer.oddOnly = true;
    } else if (key == "fm") {
      ok = read.number("fm ratio", 0.01, 32.0, layer.fmRatio) && read.number("fm index", 0.0, 50.0, layer.fmIndex);
    } else if (key == "vibrato") {
      ok = read.number("vibrato rate", 0.01, 100.0, layer.vibratoRate) &&
           read.number("vibrato depth", 0.0, 0.5, layer.vibratoDepth);
    } else if (key == "am") {
      ok = read.number("am rate", 0.01, 1000.0, layer.amRate) && read.number("am depth", 0.0, 1.0, layer.amDepth);
    } else if (key == "drift") {
      ok = read.number("drift", 0.0, 0.5, layer.drift);
    } else if (key == "lowpass" || key == "highpass" || key == "bandpass") {
      FilterStage stage;
      stage.mode = key == "lowpass"    ? FilterMode::Lowpass
                   : key == "highpass" ? FilterMode::Highpass
                                       : FilterMode::Bandpass;
      ok = read.glide(key.c_str(), stage.from, stage.to, false);
      if (ok && read.next("q")) ok = read.number("q", 0.1, 30.0, stage.q);
      // Filters run in the order they are written, each fed by the one before.
      layer.filters.push_back(stage);
    } else if (key == "pan") {
      ok = read.number("pan", -1.0, 1.0, layer.pan);
    } else if (key == "count") {
      double n = 1;
      ok = read.number("count", 1.0, 10000.0, n);
      layer.count = static_cast<int>(n);
    } else if (key == "every") {
      ok = read.number("every", 0.001, 60.0, layer.every);
    } else if (key == "pattern") {
      if (i >= words.size()) return fail(line, "pattern needs a quoted list of steps");
      // Only stored here: 'x' and 'o' need the layer's pitch, and 'freq' may come later on the
      // line.
      patternText = words[i++];
    } else if (key == "for") {
      ok = read.number("for", 0.0, kLongest, layer.span);
    } else if (key == "vary") {
      ok = read.number("vary", 0.0, 1.0, layer.vary);
    } else if (key == "voice") {
      if (i >= words.size()) return fail(line, "voice needs a name");
      // Words take effect from left to right, so a preset overwrites the same settings written
      // before it: 'harmonics 4 voice brass' ends with 14, 'voice brass harmonics 4' with 4.
      if (!applyVoice(words[i], layer)) {
        return fail(line, "unknown voice '" + words[i] + "' (brass, strings, pluck, timpani, snare, cymbal)");
      }
      ++i;
    } else if (key == "unison") {
      double n = 1;
      // The detune must follow the count even when the count is 1; only 'spread' is optional.
      ok = read.number("unison", 1.0, 8.0, n) && read.number("unison detune", 0.0, 100.0, layer.detune);
      layer.unison = static_cast<int>(n);
      if (ok && read.next("spread")) ok = read.number("spread", 0.0, 1.0, layer.spread);
    } else if (key == "fenv") {
      ok = read.number("fenv rise", 0.0, 20.0, layer.filterRise) &&
           read.number("fenv attack", 0.001, 10.0, layer.filterAttack) &&
           read.number("fenv decay", 0.001, 60.0, layer.filterDecay);
    } else if (key == "humanise") {
      ok = read.number("humanise time", 0.0, 0.1, layer.humanTime) &&
           read.number("humanise level", 0.0, 12.0, layer.humanLevel);
    } else {
      return fail(line, "unknown word '" + key + "'");
    }
    if (!ok) return fail(line, problem);
  }
  layer.level = dbToGain(levelDb);
  // The loop is done, so layer.source and layer.freq are final and the steps get the pitch meant
  // for the whole line.
  if (!patternText.empty() && !parsePattern(patternText, layer.source, layer.freq, layer.pattern, problem)) {
    return fail(line, problem);
  }
  // Without a spacing, repeated hits would all fall at the same moment, and scheduleHits divides
  // the span by every.
  if ((layer.count > 1 || !layer.pattern.empty()) && layer.every <= 0.0) {
    return fail(line, "repeated hits need 'every <seconds>'");
  }
  if (layer.span > 0.0 && layer.pattern.empty()) return fail(line, "'for' repeats a pattern, and there is none");
  return true;
}

}  // namespace sfx
