#pragma once

#include <string>

// Tiny pictures encoded by each format's own library, so the engine's decoders are checked
// against an independent writer. Pixels are rows top to bottom, 8 bits per channel, straight
// alpha; `channels` is 1 (grey), 2 (grey + alpha), 3 (RGB) or 4 (RGBA).
namespace fixtures {

std::string png(const std::string& pixels, int width, int height, int channels);
std::string jpeg(const std::string& pixels, int width, int height, int channels);
std::string tiff(const std::string& pixels, int width, int height, int channels);
std::string webp(const std::string& pixels, int width, int height, int channels);

}  // namespace fixtures
