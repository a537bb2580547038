#pragma once

#include <string>

#include "RgbaImage.h"

namespace content {

// Draws an SVG document whose width and height are in points at `scale` pixels per point.
// False with a reason in `error` for a document librsvg refuses or one without a usable size.
bool rasteriseSvg(const std::string& svg, double scale, RgbaImage& image, std::string& error);

// The document's size in points, rounded up; false when it has none.
bool svgSize(const std::string& svg, int& width, int& height, std::string& error);

}  // namespace content
