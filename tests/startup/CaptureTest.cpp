#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "TempDir.h"
#include "platform/Image.h"

namespace {

// The real program, offscreen, as a player's machine would start it: two seconds in, the splash
// still shows its white screen around the start-up picture, at either window size.
TEST(CaptureTest, HeadlessStartShowsTheSplash) {
  struct Case {
    int width, height;
  };
  for (const Case& c : {Case{480, 320}, Case{960, 640}}) {
    dftest::TempDir dir;
    const std::string capture = dir.file("out.png");
    const std::string command = std::string("'") + DUNEFRONT_EXE + "' --headless --frames 120 --size " +
                                std::to_string(c.width) + "x" + std::to_string(c.height) + " --data-dir '" +
                                dir.file("data") + "' --capture '" + capture + "' > '" + dir.file("log.txt") +
                                "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << c.width;

    auto* image = new cocos2d::Image();
    ASSERT_TRUE(image->initWithImageFile(capture));
    EXPECT_EQ(image->getWidth(), c.width);
    const int bytesPerPixel = image->getBitPerPixel() / 8;
    // The 16-bit colour buffer the game asks for rounds each channel a little.
    constexpr int kTolerance = 8;
    const int corners[][2] = {{2, 2}, {image->getWidth() - 3, image->getHeight() - 3}};
    for (const auto& p : corners) {
      const unsigned char* px = image->getData() + (p[1] * image->getWidth() + p[0]) * bytesPerPixel;
      for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(px[channel], 255, kTolerance) << p[0] << "," << p[1];
    }
    // The picture sits in the middle: not white there.
    const unsigned char* middle =
        image->getData() + ((image->getHeight() / 2) * image->getWidth() + image->getWidth() / 2) * bytesPerPixel;
    EXPECT_LT(middle[0] + middle[1] + middle[2], 3 * 255 - 3 * kTolerance);
    image->release();
  }
}

}  // namespace
