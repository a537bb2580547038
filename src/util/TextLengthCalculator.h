#pragma once

#include <string>

// How long a text stays on screen for reading: by its byte length, longer per byte for the
// device languages written in characters, within fixed bounds.
class TextLengthCalculator {
 public:
  static TextLengthCalculator* sharedInstance();

  // Seconds.
  float getDisplaytimeForString(const std::string& text) const;

  static constexpr float kSecondsPerByte = 0.1f;
  static constexpr float kSecondsPerByteZh = 0.5f;
  static constexpr float kShortest = 2.0f;
  static constexpr float kLongest = 10.0f;

 private:
  TextLengthCalculator() = default;
};
