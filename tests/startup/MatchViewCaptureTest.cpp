// The real program opening a level's match view offscreen, at the standard and the HD size:
// splatted ground, the grid, player 0's units on clear ground, fog over the far side and black
// beyond the map's edge. And the refusals of a level that cannot be shown.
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

class MatchViewCaptureTest : public ::testing::TestWithParam<std::string> {};

TEST_P(MatchViewCaptureTest, Level90001ShowsGroundUnitsFogGridAndBorder) {
  dftest::TempDir dir;
  // The grid key (G) pressed and let go on the fifth frame: the grid shows.
  const std::string script = dir.write("grid.txt", "# dunefront input 1\n5 key_down 130\n6 key_up 130\n");
  const std::string size = GetParam().empty() ? "" : " --size " + GetParam();
  ASSERT_EQ(runGame(dir, "--level 90001 --frames 60" + size + " --replay '" + script + "'", dir.file("grid.png")), 0)
      << dftest::readFile(dir.file("log.txt"));
  ASSERT_EQ(runGame(dir, "--level 90001 --frames 60" + size, dir.file("plain.png")), 0);
  Capture grid, plain;
  load(grid, dir.file("grid.png"));
  load(plain, dir.file("plain.png"));
  ASSERT_EQ(grid.width(), plain.width());
  const int w = grid.width();
  const int h = grid.height();

  // Beyond the map's left edge: the black border.
  for (const double y : {0.3, 0.5, 0.7}) EXPECT_LT(grid.brightness(2, static_cast<int>(y * h)), 12) << y;
  // Player 0's side, left of the middle: clear sand.
  const double clear = grid.meanBrightness(0.22, 0.45, 0.35, 0.65);
  EXPECT_GT(clear, 110);
  const unsigned char* sand = grid.at(static_cast<int>(0.3 * w), static_cast<int>(0.8 * h));
  EXPECT_GT(sand[0], sand[2]) << "sand is warmer than blue";
  // The far side lies under fog: darkened, though not to the border's black.
  const double far = grid.meanBrightness(0.75, 0.95, 0.4, 0.7);
  EXPECT_LT(far, clear * 0.5);
  EXPECT_GT(far, 12);
  // Player 0's olive hulls stand on the clear side.
  EXPECT_GT(grid.countNear(0.2, 0.6, 0.2, 0.9, 0x6f, 0x8a, 0x2e, 24), 30);
  // The grid only darkens: thin lines over the clear ground, nothing brighter.
  int darker = 0, brighter = 0;
  for (int y = static_cast<int>(0.3 * h); y < static_cast<int>(0.7 * h); ++y) {
    for (int x = static_cast<int>(0.2 * w); x < static_cast<int>(0.45 * w); ++x) {
      const int d = grid.brightness(x, y) - plain.brightness(x, y);
      if (d < -4) ++darker;
      if (d > 4) ++brighter;
    }
  }
  EXPECT_GT(darker, w * h / 400) << "grid lines";
  EXPECT_LT(brighter, darker / 20);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MatchViewCaptureTest, ::testing::Values(std::string(), std::string("960x640")),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param.empty() ? std::string("Standard") : std::string("Hd");
                         });

TEST(MatchViewRefusalTest, AnUnknownLevelOrARefusedLevelFileEndsTheRunWithAnError) {
  dftest::TempDir dir;
  EXPECT_EQ(runGame(dir, "--level 12345 --frames 10", ""), 1);
  EXPECT_NE(dftest::readFile(dir.file("log.txt")).find("there is no level 12345"), std::string::npos);

  // A copy of the resource tree whose level file is damaged.
  const std::string res = std::string(DUNEFRONT_EXE).substr(0, std::string(DUNEFRONT_EXE).rfind("/bin/")) + "/res";
  const std::string copy = dir.file("res");
  ASSERT_EQ(std::system(("cp -r '" + res + "' '" + copy + "'").c_str()), 0);
  const std::string levelFile = copy + "/shared/data/level.dat";
  std::string bytes = dftest::readFile(levelFile);
  ASSERT_FALSE(bytes.empty()) << levelFile;
  bytes.resize(bytes.size() / 2);
  dir.write("res/shared/data/level.dat", bytes);
  EXPECT_EQ(runGame(dir, "--level 90001 --frames 10 --resources '" + copy + "'", ""), 1);
  EXPECT_NE(dftest::readFile(dir.file("log.txt")).find("the level file was refused"), std::string::npos);
}

}  // namespace
