#pragma once

#include <string>
#include <vector>

namespace dfplatform {

// The photo gallery of this machine: "Pictures/" in the writable path. Each picture becomes a
// new JPEG file there; the answer carries "1" and the file's path, or "0" and "" on failure.
class GallerySaver {
 public:
  static std::string directory();
  // rgb holds width x height pixels of 3 bytes. Answers (receiver, message) unless receiver is 0.
  static void saveRgb(int receiver, int message, const std::vector<unsigned char>& rgb, int width, int height);

 private:
  static std::string writeJpeg(const std::vector<unsigned char>& rgb, int width, int height, std::string* error);
  static std::string freshFileName();
};

}  // namespace dfplatform
