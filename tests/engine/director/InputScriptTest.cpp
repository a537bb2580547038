/*
 * Checks the text form of recorded input, in which a line holds a frame number and one event. The
 * first cases push events through input_script::formatLine and parseLine and expect the same event
 * back, or a refusal with a reason. The others work on whole scripts through InputReplayer, which
 * has to load a script and be started on a director and view before stepped frames deliver its
 * events.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TempDir.h"
#include "headless/HeadlessDriver.h"
#include "headless/InputReplayer.h"
#include "headless/InputScript.h"
#include "platform/HeadlessGLView.h"

namespace {

using namespace cocos2d;
using Kind = InputEvent::Kind;

// Neither 0.1f nor 1e-7f has a short exact decimal form, and id 4 differs from its position 1 in
// the list, so digits and ids both have to survive in full.
InputEvent twoFingers() {
  InputEvent event;
  event.kind = Kind::TOUCH_MOVED;
  event.touches = {{0, 1.5f, 2.25f}, {4, 0.1f, 1e-7f}};
  return event;
}

InputEvent controller() {
  InputEvent event;
  event.kind = Kind::CONTROLLER;
  event.code = 1;
  event.value = -7;
  event.x = -0.333333343f;
  return event;
}

TEST(InputScript, EveryKindSurvivesTheRoundTripBitForBit) {
  // 959.999939f would turn into 960 if printed with six digits. The longer text holds a space, a
  // percent sign, a hash and a newline, which would break a line of fields if written raw.
  const InputEvent events[] = {
      InputEvent::touch(Kind::TOUCH_BEGAN, 7, 100.0f, 0.1f),
      twoFingers(),
      InputEvent::touch(Kind::TOUCH_ENDED, -3, 0, 0),
      InputEvent::touch(Kind::TOUCH_CANCELLED, 2, 959.999939f, 639.5f),
      InputEvent::mouse(Kind::MOUSE_DOWN, 1, 3.0f, 4.0f),
      InputEvent::mouse(Kind::MOUSE_UP, 2, 3.0f, 4.0f),
      InputEvent::mouse(Kind::MOUSE_MOVE, 0, 0.7f, 1e10f),
      InputEvent::scroll(0.0f, -1.0f),
      InputEvent::key(Kind::KEY_DOWN, 164),
      InputEvent::key(Kind::KEY_UP, 0),
      InputEvent::textInput("Hé llo%#\n"),
      InputEvent::textInput(""),
      controller(),
      InputEvent::lifecycle(Kind::ENTER_BACKGROUND),
      InputEvent::lifecycle(Kind::ENTER_FOREGROUND),
      InputEvent::resize(1280, 720),
      InputEvent::lifecycle(Kind::QUIT),
  };
  for (const InputEvent& event : events) {
    // The frame number needs more than 32 bits, so a narrowing on either path shows up below.
    const std::string line = input_script::formatLine(123456789012ull, event);
    SCOPED_TRACE(line);
    uint64_t frame = 0;
    InputEvent parsed;
    std::string error;
    ASSERT_TRUE(input_script::parseLine(line, &frame, &parsed, &error)) << error;
    EXPECT_EQ(frame, 123456789012ull);
    EXPECT_EQ(parsed, event);
    EXPECT_EQ(line.find('\n'), std::string::npos);
  }
}

TEST(InputScript, RefusesMalformedLinesWithAReason) {
  struct Case {
    const char* line;
    const char* reason;
  };
  // A frame number has to be plain digits up to the space. "2 0 1 1" announces two touches but
  // describes one, 1e99 exceeds the float range, and 166 is one past the last key code, 165.
  const Case cases[] = {
      {"touch_began 1 0 1 1", "no frame number"},
      {"-1 quit", "no frame number"},
      {"12x quit", "no frame number"},
      {"5 jump", "unknown event kind"},
      {"5", "unknown event kind"},
      {"5 touch_began 0", "bad fields"},
      {"5 touch_began 11 0 1 1", "bad fields"},
      {"5 touch_began 2 0 1 1", "bad fields"},
      {"5 touch_began 1 0 nan 1", "bad fields"},
      {"5 touch_began 1 0 1e99 1", "bad fields"},
      {"5 mouse_down 3 1 1", "bad fields"},
      {"5 key_down 166", "bad fields"},
      {"5 key_down 6.5", "bad fields"},
      {"5 text abc", "bad fields"},
      {"5 text :%4", "bad fields"},
      {"5 text :%zz", "bad fields"},
      {"5 resize 0 640", "bad fields"},
      {"5 quit now", "extra fields"},
      {"5 key_up 6 7", "extra fields"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Both outputs start with known values because a refused line must leave them untouched.
    uint64_t frame = 99;
    InputEvent event = InputEvent::key(Kind::KEY_DOWN, 1);
    std::string error;
    EXPECT_FALSE(input_script::parseLine(c.line, &frame, &event, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(frame, 99u);
    EXPECT_EQ(event, InputEvent::key(Kind::KEY_DOWN, 1));
  }
}

TEST(InputScript, ReplayerRefusesAWholeFileForOneBadLine) {
  HeadlessDriver driver;
  InputReplayer replayer;
  // Comments and blank lines yield no entries, and two events may share a frame.
  ASSERT_TRUE(replayer.parse("# hand-written\n\n3 key_down 6\n3 key_up 6\n"));
  EXPECT_EQ(replayer.entries().size(), 2u);

  struct Case {
    const char* text;
    const char* log;
  };
  // The first two texts begin with a valid line, yet its entry must not replace the two already
  // held. The last seed is above 18446744073709551615, the largest 64-bit value.
  const Case cases[] = {
      {"3 key_down 6\nbogus\n", "line 2 refused"},
      {"9 key_down 6\n3 key_up 6\n", "frame 3 comes after frame 9"},
      {"seed 4\nseed 5\n3 key_up 6\n", "the seed comes once, before any input"},
      {"3 key_up 6\nseed 4\n", "the seed comes once, before any input"},
      {"seed -4\n", "line 1 refused"},
      {"seed 99999999999999999999\n", "line 1 refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    driver.clearLog();
    EXPECT_FALSE(replayer.parse(c.text));
    EXPECT_TRUE(driver.logContains(c.log));
    EXPECT_EQ(replayer.entries().size(), 2u);
  }
  // The text with two seeds had a valid seed 4 on its first line, which must not outlast the
  // refusal.
  EXPECT_FALSE(replayer.seed().has_value());
  ASSERT_TRUE(replayer.parse(std::string(input_script::HEADER) + "\n" +
                             input_script::formatSeedLine(18446744073709551615u) + "\n3 key_down 6\n"));
  EXPECT_EQ(replayer.seed(), std::optional<uint64_t>(18446744073709551615u));
  EXPECT_EQ(replayer.entries().size(), 1u);
  EXPECT_FALSE(replayer.load("/nonexistent/recording.txt"));
  EXPECT_TRUE(driver.logContains("cannot read"));
}

TEST(InputScript, ReplayDeliversAtTheRecordedFramesAndMutesTheDevice) {
  HeadlessDriver driver;
  dftest::TempDir dir;
  // Frames count from 0 at start, so two steps run frames 0 and 1 and the third delivers the quit.
  const std::string path = dir.write("script.txt", "2 quit\n");
  InputReplayer replayer;
  ASSERT_TRUE(replayer.load(path));
  ASSERT_TRUE(replayer.start(driver.director(), driver.view()));
  EXPECT_TRUE(driver.view()->isDeviceInputMuted());
  driver.step(2);
  EXPECT_FALSE(driver.view()->windowShouldClose());
  EXPECT_FALSE(replayer.isFinished());
  driver.step();
  EXPECT_TRUE(driver.view()->windowShouldClose());
  EXPECT_TRUE(replayer.isFinished());
  replayer.stop();
  EXPECT_FALSE(driver.view()->isDeviceInputMuted());
}

}  // namespace
