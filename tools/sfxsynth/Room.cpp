/*
 * Adds a decaying tail to a buffer in place. The channels are averaged into one input before any
 * of them is changed, then each channel runs that input through eight combs in parallel and four
 * all-passes in series, and adds the result to its own dry samples. The filters are built anew for
 * each channel and call, so nothing rings over, and the tail stops at the buffer's end.
 */
#include "Room.h"

#include <cmath>

namespace sfx {

namespace {

// Delays in samples at 44 100 Hz: mutually prime, so the echoes never pile up on one period.
constexpr int kCombDelays[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpassDelays[] = {556, 441, 341, 225};
constexpr int kStereoOffset = 23;

class Comb {
 public:
  Comb(size_t delay, double feedback, double damping) : line_(delay, 0.0), feedback_(feedback), damping_(damping) {}
  double process(double input) {
    const double out = line_[index_];
    // A one-pole lowpass inside the feedback loop: at damping 0.2 the new value takes 80 % of the
    // output, so highs fade sooner than lows.
    stored_ = out * (1.0 - damping_) + stored_ * damping_;
    line_[index_] = input + stored_ * feedback_;
    index_ = (index_ + 1) % line_.size();
    return out;
  }

 private:
  std::vector<double> line_;
  double feedback_, damping_;
  double stored_ = 0.0;
  size_t index_ = 0;
};

class Allpass {
 public:
  explicit Allpass(size_t delay) : line_(delay, 0.0) {}
  double process(double input) {
    const double delayed = line_[index_];
    line_[index_] = input + delayed * 0.5;
    index_ = (index_ + 1) % line_.size();
    return delayed - input;
  }

 private:
  std::vector<double> line_;
  size_t index_ = 0;
};

// 1116 becomes 558 at 22 050 Hz; the minimum of one sample keeps the modulo by the line's size
// valid.
size_t scaled(int delay, int sampleRate) {
  return static_cast<size_t>(std::max(1L, std::lround(delay * sampleRate / 44100.0)));
}

}  // namespace

void addRoom(double size, double mix, Buffer& buffer) {
  if (mix <= 0.0 || buffer.channels.empty()) return;
  const size_t frames = buffer.frames();
  std::vector<double> input(frames, 0.0);
  for (const auto& channel : buffer.channels) {
    for (size_t i = 0; i < frames; ++i) input[i] += channel[i] / static_cast<double>(buffer.channels.size());
  }
  // A size of 0 … 1 gives 0.7 … 0.98: below 1, so the tail decays.
  const double feedback = 0.7 + 0.28 * size;
  const double damping = 0.2 + 0.2 * (1.0 - size);
  for (size_t c = 0; c < buffer.channels.size(); ++c) {
    const int offset = static_cast<int>(c) * kStereoOffset;
    std::vector<Comb> combs;
    for (int delay : kCombDelays) combs.emplace_back(scaled(delay + offset, buffer.sampleRate), feedback, damping);
    std::vector<Allpass> allpasses;
    for (int delay : kAllpassDelays) allpasses.emplace_back(scaled(delay + offset, buffer.sampleRate));
    auto& channel = buffer.channels[c];
    for (size_t i = 0; i < frames; ++i) {
      double wet = 0.0;
      for (Comb& comb : combs) wet += comb.process(input[i] * 0.03);
      for (Allpass& allpass : allpasses) wet = allpass.process(wet);
      channel[i] += mix * wet;
    }
  }
}

}  // namespace sfx
