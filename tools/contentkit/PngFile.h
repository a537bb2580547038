#pragma once

#include <string>

#include "RgbaImage.h"

namespace content {

// RGBA PNG files with no time stamp or other varying chunk, so the same pixels give the same bytes.
bool writePng(const std::string& path, const RgbaImage& image);
// Any PNG, expanded to 8-bit RGBA; false (image untouched) when the file is missing or not a PNG.
bool readPng(const std::string& path, RgbaImage& image);

}  // namespace content
