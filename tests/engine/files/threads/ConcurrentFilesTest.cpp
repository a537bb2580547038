#include <gtest/gtest.h>
#include <png.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "platform/AtomicFile.h"
#include "platform/FileUtils.h"
#include "platform/FileUtilsLinux.h"
#include "platform/Image.h"

using cocos2d::FileUtils;

namespace {

std::string tinyPng() {
  const unsigned char rgba[] = {10, 20, 30, 128, 40, 50, 60, 255};
  png_image image;
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  image.width = 2;
  image.height = 1;
  image.format = PNG_FORMAT_RGBA;
  std::string out(1024, '\0');
  png_alloc_size_t size = out.size();
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba, 0, nullptr)) return std::string();
  out.resize(size);
  return out;
}

// The texture loader reads and decodes by full path on its own thread while the main thread
// keeps resolving names.
TEST(ConcurrentFiles, FullPathReadsOnWorkersWhileTheMainThreadResolves) {
  dftest::TempDir res;
  const std::string picture = res.write("shared/unit.png", tinyPng());
  res.write("shared/a.txt", "a");
  FileUtils::destroyInstance();
  cocos2d::FileUtilsLinux::setResourceRoot(res.path());
  FileUtils* files = FileUtils::getInstance();
  files->setSearchPaths({"shared"});

  std::atomic<int> decoded{0};
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w) {
    workers.emplace_back([&] {
      for (int i = 0; i < 25; ++i) {
        const cocos2d::Data data = files->getDataFromFile(picture);
        cocos2d::Image image;
        if (image.initWithImageData(data.getBytes(), static_cast<ssize_t>(data.getSize())) && image.getWidth() == 2) {
          ++decoded;
        }
      }
    });
  }
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(files->fullPathForFilename("a.txt"), res.file("shared/a.txt"));
    FileUtils::setPopupNotify(i % 2 == 0);
    if (i % 50 == 0) files->purgeCachedEntries();
  }
  for (auto& worker : workers) worker.join();
  FileUtils::setPopupNotify(true);
  FileUtils::destroyInstance();
  EXPECT_EQ(decoded.load(), 100);
}

TEST(ConcurrentFiles, RacingAtomicWritesLeaveOneWholeVersion) {
  dftest::TempDir dir;
  const std::string path = dir.file("shared.sav");
  std::vector<std::thread> writers;
  std::atomic<int> succeeded{0};
  for (int w = 0; w < 4; ++w) {
    writers.emplace_back([&, w] {
      const std::string contents(8192, static_cast<char>('a' + w));
      for (int i = 0; i < 10; ++i) {
        if (cocos2d::AtomicFile::write(path, contents)) ++succeeded;
      }
    });
  }
  for (auto& writer : writers) writer.join();
  EXPECT_EQ(succeeded.load(), 40);
  const std::string final = dftest::readFile(path);
  ASSERT_EQ(final.size(), 8192u);
  EXPECT_EQ(final, std::string(8192, final[0]));
}

}  // namespace
