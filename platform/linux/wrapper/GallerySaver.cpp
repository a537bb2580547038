/*
 * Writes an RGB picture as a new JPEG file and reports the outcome to the caller's receiver and
 * message. saveRgb either takes the switched-on failure or runs writeJpeg, which checks the
 * pixels, makes the folder, encodes, and only then picks a name and writes. An empty path marks
 * failure throughout, with the reason passed back through error.
 */
#include "wrapper/GallerySaver.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/AtomicFile.h"
#include "platform/FileUtils.h"
#include "platform/ImageCodecs.h"
#include "wrapper/StandInSettings.h"
#include "wrapper/WrapperHooks.h"

namespace dfplatform {

std::string GallerySaver::directory() { return cocos2d::FileUtils::getInstance()->getWritablePath() + "Pictures/"; }

std::string GallerySaver::freshFileName() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32] = {};
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  // The stamp has one-second resolution, so the counter separates pictures saved within the same
  // second: the first ends in "-1.jpg", the next in "-2.jpg".
  for (int n = 1;; ++n) {
    const std::string name = directory() + "dunefront-" + stamp + "-" + std::to_string(n) + ".jpg";
    if (!files->isFileExist(name)) return name;
  }
}

std::string GallerySaver::writeJpeg(const std::vector<unsigned char>& rgb, int width, int height, std::string* error) {
  // The encoder gets only a pointer and the two sizes, so the buffer must match exactly: 4 x 2
  // pixels need 24 bytes.
  if (rgb.empty() || rgb.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 3) {
    *error = "the picture holds no pixels";
    return "";
  }
  if (!cocos2d::FileUtils::getInstance()->createDirectory(directory())) {
    *error = "the folder " + directory() + " cannot be created";
    return "";
  }
  cocos2d::imagecodecs::Encoded encoded{};
  if (!cocos2d::imagecodecs::encodeJpeg(rgb.data(), width, height, 100, &encoded)) {
    *error = std::string("JPEG encoding failed: ") + encoded.error;
    std::free(encoded.bytes);
    return "";
  }
  const std::string path = freshFileName();
  const bool written = cocos2d::AtomicFile::write(path, encoded.bytes, encoded.length);
  // The encoded bytes belong to this function; freeing them before looking at the result covers
  // both outcomes.
  std::free(encoded.bytes);
  if (!written) {
    *error = "the file " + path + " cannot be written";
    return "";
  }
  return path;
}

void GallerySaver::saveRgb(int receiver, int message, const std::vector<unsigned char>& rgb, int width, int height) {
  std::string error;
  std::string path;
  if (StandInSettings::fails(StandInSettings::Service::Gallery)) {
    error = "the gallery stand-in is set to fail";
  } else {
    path = writeJpeg(rgb, width, height, &error);
  }
  if (path.empty()) WrapperHooks::log(4, "Error saving image to gallery: " + error);
  WrapperHooks::answer({receiver, message, {path.empty() ? "0" : "1", path}, {}});
}

}  // namespace dfplatform
