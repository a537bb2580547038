// The desktop window as a player meets it, in a real X window under Xvfb: the size it first opens
// at on three desktops, full screen by F11 and Alt+Enter and back to the window as it was, and
// its size, place and full screen remembered at the next start, with a remembered window that no
// longer fits, or a damaged value, set aside with a log line.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "ExeRuns.h"
#include "TempDir.h"

namespace {

struct Desktop {
  int width;
  int height;
};

std::string sizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

// The PNG header's width and height (big-endian, bytes 16 to 23).
std::string pngSize(const std::string& path) {
  const std::string bytes = dftest::readFile(path);
  if (bytes.size() < 24) return "no picture";
  auto read = [&](size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<int>(value);
  };
  return sizeText(read(16), read(20));
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

size_t countOf(const std::string& text, const std::string& fragment) {
  size_t count = 0;
  for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
  return count;
}

class WindowKeeping : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(windowtest::run("command -v xvfb-run >/dev/null && command -v xdotool >/dev/null"), 0)
        << "xvfb-run or xdotool is missing: scripts/setup installs them";
  }

  // One start of the program in a window on a desktop of that size, with the steps done on it;
  // what it wrote is in <stem>.log, <stem>.png and the window's geometry after each "geometry"
  // step in <stem>.geometry. The data directory is kept between the starts of one test.
  struct Start {
    std::string log;
    std::string picture;
    std::vector<std::string> geometry;
    // The frame sizes the window gave the program after it opened, from its recording.
    std::vector<std::string> resizes;
  };
  Start start(const std::string& stem, Desktop desktop, const std::string& steps) {
    const char* res = std::getenv("DF_RES_DIR");
    const std::string geometry = dir_.file(stem + ".geometry");
    std::ostringstream command;
    command << "xvfb-run -a -s '-screen 0 " << sizeText(desktop.width, desktop.height)
            << "x24' env SDL_VIDEODRIVER=x11 sh '" << STEPS_SCRIPT << "' '" << geometry << "' " << steps << " -- '"
            << DUNEFRONT_EXE << "' --dt 0.016666668 --capture '" << dir_.file(stem + ".png") << "' --record '"
            << dir_.file(stem + ".rec") << "' --data-dir '" << dir_.file("data") << "' --resources '" << (res != nullptr ? res : "res") << "' > '"
            << dir_.file(stem + ".log") << "' 2>&1";
    Start result;
    const int status = windowtest::run(command.str());
    result.log = dftest::readFile(dir_.file(stem + ".log"));
    EXPECT_EQ(status, 0) << result.log;
    result.picture = pngSize(dir_.file(stem + ".png"));
    result.geometry = linesOf(dftest::readFile(geometry));
    for (const std::string& line : linesOf(dftest::readFile(dir_.file(stem + ".rec")))) {
      std::istringstream fields(line);
      std::string frame, kind;
      int width = 0, height = 0;
      if (fields >> frame >> kind >> width >> height && kind == "resize") result.resizes.push_back(sizeText(width, height));
    }
    windowtest::keepForLooking(dir_.file(stem + ".png"), "window-" + stem + ".png");
    return result;
  }
  void remember(const std::string& entries) {
    dir_.write("data/userdefaults.plist",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + entries +
                   "</dict>\n</plist>\n");
  }
  std::string defaults() { return dftest::readFile(dir_.file("data/userdefaults.plist")); }

  dftest::TempDir dir_;
};

TEST_F(WindowKeeping, WindowSizeOfTheFirstStartIsFourFifthsOfTheDesktopInTheDesignsShape) {
  struct Case {
    Desktop desktop;
    const char* size;
  };
  // Every one taller than 320, so each start gets the HD graphics.
  for (const Case& c : {Case{{1024, 768}, "819x546"}, Case{{1920, 1080}, "1296x864"}, Case{{3840, 2160}, "2592x1728"}}) {
    SCOPED_TRACE(c.size);
    const std::string stem = "first-" + sizeText(c.desktop.width, c.desktop.height);
    const Start s = start(stem, c.desktop, "geometry");
    EXPECT_NE(s.log.find(std::string("Window: ") + c.size + " on a " +
                         sizeText(c.desktop.width, c.desktop.height) + " desktop"),
              std::string::npos)
        << s.log;
    ASSERT_EQ(s.geometry.size(), 1u);
    EXPECT_EQ(s.geometry[0].substr(0, s.geometry[0].find('+')), c.size);
    EXPECT_EQ(s.picture, c.size) << "the frame drawn fills the window";
    EXPECT_NE(s.log.find(std::string("Graphics: the HD set for a frame ") + (std::strchr(c.size, 'x') + 1) + " pixels tall"),
              std::string::npos)
        << s.log;
    // The next test's start is a first start again.
    std::remove(dir_.file("data/userdefaults.plist").c_str());
  }
}

TEST_F(WindowKeeping, FullscreenByF11AndAltEnterFillsTheScreenAndGivesTheWindowBackAsItWas) {
  const Desktop desktop{1920, 1080};
  const Start s =
      start("fullscreen", desktop, "geometry key:F11 wait:1 key:F11 wait:1 geometry key:alt+Return wait:1 geometry");
  ASSERT_EQ(s.geometry.size(), 3u) << s.log;
  // The X window itself covers the screen, not only the frame the game is told of.
  EXPECT_EQ(s.geometry[2], "1920x1080+0+0");
  EXPECT_EQ(s.geometry[0].substr(0, s.geometry[0].find('+')), "1296x864");
  // F11 fills the screen and gives the window back, Alt+Enter fills it again; each time the scene
  // is laid out for the new frame as on a resize.
  EXPECT_EQ(s.resizes, (std::vector<std::string>{"1920x1080", "1296x864", "1920x1080"})) << s.log;
  EXPECT_EQ(s.geometry[1], s.geometry[0]) << "the window as it was, in its place";
  EXPECT_EQ(s.picture, "1920x1080") << "the last frame fills the screen";

  // The choice is kept: the next start is full screen, and F11 gives the window it left.
  const Start again = start("fullscreen-again", desktop, "key:F11 wait:1 geometry");
  EXPECT_NE(again.log.find("Window: 1296x864, full screen, on a 1920x1080 desktop"), std::string::npos) << again.log;
  EXPECT_EQ(again.resizes, (std::vector<std::string>{"1920x1080", "1296x864"})) << again.log;
  ASSERT_EQ(again.geometry.size(), 1u) << again.log;
  EXPECT_EQ(again.geometry[0], s.geometry[0]);
  EXPECT_EQ(again.picture, "1296x864");
  EXPECT_NE(defaults().find("<key>window.fullscreen</key>\n\t<false/>"), std::string::npos) << defaults();
}

TEST_F(WindowKeeping, WindowSizeAndPlaceAreRememberedAndWhatNoLongerFitsIsSetAsideWithALogLine) {
  const Desktop desktop{1920, 1080};
  const Start dragged = start("dragged", desktop, "size:1002x700 move:150,90 wait:1.5 geometry");
  ASSERT_EQ(dragged.geometry.size(), 1u) << dragged.log;
  EXPECT_EQ(dragged.geometry[0], "1002x700+150+90");
  EXPECT_NE(defaults().find("<key>window.width</key>"), std::string::npos) << defaults();

  const Start next = start("remembered", desktop, "geometry");
  ASSERT_EQ(next.geometry.size(), 1u) << next.log;
  EXPECT_EQ(next.geometry[0], "1002x700+150+90") << "same size and place";
  EXPECT_NE(next.log.find("Window: 1002x700 on a 1920x1080 desktop"), std::string::npos) << next.log;
  EXPECT_EQ(next.picture, "1002x700");

  struct Case {
    const char* name;
    std::string entries;
    const char* line;
  };
  const Case cases[] = {
      {"huge",
       "<key>window.width</key><integer>9000</integer><key>window.height</key><integer>9000</integer>"
       "<key>window.x</key><integer>0</integer><key>window.y</key><integer>0</integer>",
       "is larger than the 1920x1080 desktop"},
      {"gone",
       "<key>window.width</key><integer>1000</integer><key>window.height</key><integer>700</integer>"
       "<key>window.x</key><integer>4000</integer><key>window.y</key><integer>100</integer>",
       "lies on no display"},
      {"damaged", "<key>window.width</key><string>wide</string><key>window.height</key><integer>700</integer>",
       "window.width is damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    remember(c.entries);
    const Start s = start(c.name, desktop, "geometry");
    EXPECT_EQ(countOf(s.log, c.line), 1u) << s.log;
    ASSERT_EQ(s.geometry.size(), 1u) << s.log;
    EXPECT_EQ(s.geometry[0].substr(0, s.geometry[0].find('+')), "1296x864") << "the first-window rule";
  }
}

}  // namespace
