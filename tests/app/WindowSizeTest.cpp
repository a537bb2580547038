// Where the desktop window opens: the first-window rule on the desktops players have, and a
// remembered window checked against the displays there are at the next start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/WindowSize.h"

namespace {

using dunefront::window_size::Area;
using dunefront::window_size::Placement;
using dunefront::window_size::firstWindow;
using dunefront::window_size::startPlacement;

TEST(WindowSizeTest, TheFirstWindowIsTheLargest3By2ShapeWithinFourFifthsOfTheDesktop) {
  struct Case {
    int desktopWidth, desktopHeight, width, height;
  };
  const Case cases[] = {
      {1024, 768, 819, 546},    // the width decides
      {1920, 1080, 1296, 864},  // the height decides
      {3840, 2160, 2592, 1728},
      {1920, 1200, 1440, 960},
      {600, 400, 480, 320},  // never below the design's size
      {320, 240, 480, 320},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.desktopWidth) + "x" + std::to_string(c.desktopHeight));
    const Placement first = firstWindow(Area{0, 0, c.desktopWidth, c.desktopHeight});
    EXPECT_EQ(first.width, c.width);
    EXPECT_EQ(first.height, c.height);
    EXPECT_EQ(first.width * 2, first.height * 3) << "the design's shape";
    EXPECT_FALSE(first.x.has_value()) << "centred";
    EXPECT_FALSE(first.fullscreen);
    // Taller than 320 is what selects the HD graphics at launch: every desktop of 480 or more.
    if (c.desktopHeight >= 480) {
      EXPECT_GT(first.height, 320);
    }
  }
}

TEST(WindowSizeTest, ARememberedWindowIsUsedWhileItFitsAndSetAsideWithAReasonOtherwise) {
  const std::vector<Area> two = {Area{0, 0, 1920, 1080}, Area{1920, 0, 1280, 1024}};
  struct Case {
    const char* name;
    Placement remembered;
    bool kept;
    const char* reason;
  };
  const Case cases[] = {
      {"on the first display", Placement{1000, 700, 100, 50}, true, ""},
      {"on the second display", Placement{1200, 800, 1960, 100}, true, ""},
      {"full screen", Placement{1000, 700, 100, 50, true}, true, ""},
      {"larger than its display", Placement{9000, 9000, 0, 0}, false, "larger than the"},
      {"larger than the second display", Placement{1600, 900, 1920, 50}, false, "larger than the 1280x1024"},
      {"on a display that is gone", Placement{1000, 700, 4000, 100}, false, "no display"},
      {"far above every display", Placement{800, 600, 100, -5000}, false, "no display"},
      {"below the design's size", Placement{300, 200, 100, 100}, false, "smaller than 480x320"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    const Placement start = startPlacement(c.remembered, two, &why);
    if (c.kept) {
      EXPECT_EQ(start, c.remembered);
      EXPECT_EQ(why, "");
    } else {
      EXPECT_EQ(start, firstWindow(two.front()));
      EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
  }
}

TEST(WindowSizeTest, NothingRememberedOrOnlyFullScreenGivesTheFirstWindow) {
  const std::vector<Area> one = {Area{0, 0, 1920, 1080}};
  std::string why;
  EXPECT_EQ(startPlacement(std::nullopt, one, &why), firstWindow(one.front()));
  EXPECT_EQ(why, "");
  Placement onlyFullscreen;
  onlyFullscreen.width = 0;
  onlyFullscreen.height = 0;
  onlyFullscreen.fullscreen = true;
  const Placement start = startPlacement(onlyFullscreen, one, &why);
  EXPECT_EQ(start.width, 1296);
  EXPECT_TRUE(start.fullscreen);
  EXPECT_EQ(why, "");
  // A full-screen choice survives a remembered size that does not fit.
  EXPECT_TRUE(startPlacement((Placement{9000, 9000, 0, 0, true}), one, &why).fullscreen);
  // SDL without any display: the design's size.
  EXPECT_EQ(startPlacement((Placement{1000, 700, 0, 0}), {}, &why), Placement());
  EXPECT_NE(why, "");
}

}  // namespace
