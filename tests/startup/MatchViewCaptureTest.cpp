// The real program asked for a level's match offscreen, at the standard and the HD size: through
// the splash to the loading screen and its play button, and after a tap the match on its baked
// ground. A level or savegame that cannot be opened ends at the error and the back button.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/Image.h"

namespace {

struct Capture {
  cocos2d::Image* image = nullptr;
  ~Capture() {
    if (image) image->release();
  }
  int width() const { return image->getWidth(); }
  int height() const { return image->getHeight(); }
  const unsigned char* at(int x, int y) const {
    const int bpp = image->getBitPerPixel() / 8;
    return image->getData() + (static_cast<size_t>(y) * width() + x) * bpp;
  }
  int brightness(int x, int y) const {
    const unsigned char* p = at(x, y);
    return (p[0] + p[1] + p[2]) / 3;
  }
  // Mean brightness of a region given in fractions of the picture (y from the top).
  double meanBrightness(double x0, double x1, double y0, double y1) const {
    double sum = 0;
    int n = 0;
    for (int y = static_cast<int>(y0 * height()); y < static_cast<int>(y1 * height()); y += 2) {
      for (int x = static_cast<int>(x0 * width()); x < static_cast<int>(x1 * width()); x += 2) {
        sum += brightness(x, y);
        ++n;
      }
    }
    return n > 0 ? sum / n : 0;
  }
  // Pixels of a region within tolerance of a colour.
  int countNear(double x0, double x1, double y0, double y1, int r, int g, int b, int tolerance) const {
    int n = 0;
    for (int y = static_cast<int>(y0 * height()); y < static_cast<int>(y1 * height()); ++y) {
      for (int x = static_cast<int>(x0 * width()); x < static_cast<int>(x1 * width()); ++x) {
        const unsigned char* p = at(x, y);
        if (std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance) ++n;
      }
    }
    return n;
  }
};

// Runs the game; the exit code, and the capture when one was asked for.
int runGame(const dftest::TempDir& dir, const std::string& arguments, const std::string& capture) {
  const std::string command = std::string("'") + DUNEFRONT_EXE + "' --headless --data-dir '" + dir.file("data") + "' " +
                              arguments + (capture.empty() ? "" : " --capture '" + capture + "'") + " > '" +
                              dir.file("log.txt") + "' 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void load(Capture& capture, const std::string& path) {
  capture.image = new cocos2d::Image();
  ASSERT_TRUE(capture.image->initWithImageFile(path)) << path;
}

// The light icon of the loading screen's button around its place (half the width, 0.35 of the
// height), per standard-size pixel; the screen behind it is dark there.
int buttonIcon(const Capture& c) {
  int n = 0;
  for (int y = static_cast<int>(0.58 * c.height()); y < static_cast<int>(0.72 * c.height()); ++y) {
    for (int x = static_cast<int>(0.4 * c.width()); x < static_cast<int>(0.6 * c.width()); ++x) {
      const unsigned char* p = c.at(x, y);
      if (p[0] > 120 && p[1] > 110 && p[2] > 80) ++n;
    }
  }
  return n * 480 / c.width() * 480 / c.width();
}

// The share of pixels in which two captures of one size differ clearly.
double differingShare(const Capture& a, const Capture& b) {
  int n = 0;
  for (int y = 0; y < a.height(); y += 2) {
    for (int x = 0; x < a.width(); x += 2) {
      if (std::abs(a.brightness(x, y) - b.brightness(x, y)) > 40) ++n;
    }
  }
  return n / (a.width() / 2.0 * a.height() / 2.0);
}

// The splash takes about two seconds and its fade two more; the loading steps follow, the match
// built a few dozen units a frame.
constexpr int kLoadedFrame = 334;

class MatchViewCaptureTest : public ::testing::TestWithParam<std::string> {};

TEST_P(MatchViewCaptureTest, Level90001LoadsBehindItsScreenAndATapShowsTheMatch) {
  dftest::TempDir dir;
  const std::string size = GetParam().empty() ? "" : " --size " + GetParam();
  const int centreX = GetParam().empty() ? 240 : 480;
  const int centreY = GetParam().empty() ? 160 : 320;
  const std::string tap = std::to_string(centreX) + " " + std::to_string(centreY);
  const std::string script =
      dir.write("tap.txt", "# dunefront input 1\n340 touch_began 1 1 " + tap + "\n341 touch_ended 1 1 " + tap + "\n");
  ASSERT_EQ(runGame(dir, "--level 90001 --frames " + std::to_string(kLoadedFrame) + size, dir.file("loading.png")), 0)
      << dftest::readFile(dir.file("log.txt"));
  ASSERT_EQ(runGame(dir, "--level 90001 --frames 480" + size + " --replay '" + script + "'", dir.file("match.png")), 0)
      << dftest::readFile(dir.file("log.txt"));
  Capture loading, match;
  load(loading, dir.file("loading.png"));
  load(match, dir.file("match.png"));
  ASSERT_EQ(loading.width(), match.width());
  EXPECT_GT(buttonIcon(loading), 30) << "the play button";
  EXPECT_GT(differingShare(match, loading), 0.3) << "the match, not the loading screen";
  // The match's middle: the baked sand, warm and bright.
  const double middle = match.meanBrightness(0.3, 0.6, 0.3, 0.7);
  EXPECT_GT(middle, 90);
  const unsigned char* sand = match.at(match.width() / 2, match.height() / 2);
  EXPECT_GT(sand[0], sand[2]) << "sand is warmer than blue";
}

INSTANTIATE_TEST_SUITE_P(Sizes, MatchViewCaptureTest, ::testing::Values(std::string(), std::string("960x640")),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param.empty() ? std::string("Standard") : std::string("Hd");
                         });

TEST(MatchViewRefusalTest, WhatCannotBeOpenedEndsAtTheErrorAndTheBackButton) {
  dftest::TempDir dir;
  // Copies of the resource tree, each with one file cut in half.
  const std::string res = std::string(DUNEFRONT_EXE).substr(0, std::string(DUNEFRONT_EXE).rfind("/bin/")) + "/res";
  auto damagedCopy = [&](const std::string& name, const std::string& file) {
    const std::string copy = dir.file(name);
    EXPECT_EQ(std::system(("cp -r '" + res + "' '" + copy + "'").c_str()), 0);
    std::string bytes = dftest::readFile(copy + "/shared/" + file);
    EXPECT_FALSE(bytes.empty()) << file;
    bytes.resize(bytes.size() / 2);
    dir.write(name + "/shared/" + file, bytes);
    return copy;
  };
  const std::string copy = damagedCopy("res", "data/level.dat");
  const std::string unitsCopy = damagedCopy("res-units", "data/level_units.dat");
  struct Case {
    std::string arguments;
    const char* logLine;
  };
  const Case cases[] = {
      {"--level 12345", "there is no level 12345"},
      {"--continue 90001", "there is no readable savegame"},
      {"--level 90001 --resources '" + copy + "'", "the level file was refused"},
      // A refused table stops the start instead of a match on empty tables.
      {"--level 90001 --resources '" + unitsCopy + "'", "data/level_units.dat refused"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(runGame(dir, c.arguments + " --frames " + std::to_string(kLoadedFrame), dir.file("error.png")), 0)
        << c.arguments;
    const std::string log = dftest::readFile(dir.file("log.txt"));
    EXPECT_NE(log.find(c.logLine), std::string::npos) << c.arguments << "\n" << log;
    Capture error;
    load(error, dir.file("error.png"));
    EXPECT_GT(buttonIcon(error), 30) << c.arguments << ": the back button";
  }
}

}  // namespace
