#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "TempDir.h"
#include "platform/Image.h"
#include "scenes/StandInSplashScene.h"

namespace {

// The real program, offscreen, as a player's machine would start it.
TEST(CaptureTest, HeadlessStartShowsTheSplash) {
  dftest::TempDir dir;
  const std::string capture = dir.file("out.png");
  const std::string command = std::string("'") + DUNEFRONT_EXE + "' --headless --frames 120 --data-dir '" +
                              dir.file("data") + "' --capture '" + capture + "' > '" + dir.file("log.txt") + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);

  auto* image = new cocos2d::Image();
  ASSERT_TRUE(image->initWithImageFile(capture));
  const int bytesPerPixel = image->getBitPerPixel() / 8;
  // The 16-bit colour buffer the game asks for rounds each channel a little.
  constexpr int kTolerance = 8;
  const int points[][2] = {
      {image->getWidth() / 2, image->getHeight() / 2}, {2, 2}, {image->getWidth() - 3, image->getHeight() - 3}};
  for (const auto& p : points) {
    const unsigned char* px = image->getData() + (p[1] * image->getWidth() + p[0]) * bytesPerPixel;
    EXPECT_NEAR(px[0], dunefront::StandInSplashScene::kRed, kTolerance) << p[0] << "," << p[1];
    EXPECT_NEAR(px[1], dunefront::StandInSplashScene::kGreen, kTolerance) << p[0] << "," << p[1];
    EXPECT_NEAR(px[2], dunefront::StandInSplashScene::kBlue, kTolerance) << p[0] << "," << p[1];
  }
  image->release();
}

}  // namespace
