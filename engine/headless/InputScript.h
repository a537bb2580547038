#pragma once

#include <cstdint>
#include <string>

#include "platform/InputEvent.h"

namespace cocos2d {

// The text form of recorded input: one event per line, "<frame> <kind> <fields...>", with
// '#' comments and blank lines allowed, so an end-to-end test can be written by hand:
//
//   12 touch_began 1 7 240 160      (count, then id x y per touch; frame pixels, y down)
//   13 touch_moved 1 7 250 160
//   14 touch_ended 1 7 250 160
//   20 mouse_down 1 100 200         (button x y)      20 mouse_move 100 200
//   21 scroll 0 -1                  (wheel steps x y)
//   30 key_down 164                 (key code)        30 key_up 164
//   31 text :H%C3%A9                (':' then UTF-8, percent-encoded)
//   32 controller 0 3 0.5           (device value amount)
//   40 background    41 foreground    42 resize 960 640    50 quit
//
// A recording may start with the seed its run drew random numbers from: "seed 1234".
//
// Numbers are written so that reading them back gives the identical float.
namespace input_script {

constexpr const char* HEADER = "# dunefront input 1";

std::string formatLine(uint64_t frame, const InputEvent& event);

// False with a reason for anything malformed; the outputs are then untouched.
bool parseLine(const std::string& line, uint64_t* frame, InputEvent* event, std::string* error);

std::string formatSeedLine(uint64_t seed);
// True, with the seed, for a well-formed seed line.
bool parseSeedLine(const std::string& line, uint64_t* seed);

// True for blank and comment lines.
bool isIgnorable(const std::string& line);

}  // namespace input_script

}  // namespace cocos2d
