#pragma once

#include <string>

namespace content {

// An SVG standing in for art nobody has drawn yet: a frame in the family's marker colour, crossed
// out, with the name written across it, so a missing picture is obvious on screen and in captures.
std::string placeholderSvg(const std::string& name, int width, int height, const std::string& family);

// A stable, saturated colour per family ("#rrggbb").
std::string familyColour(const std::string& family);

std::string escapeXml(const std::string& text);

}  // namespace content
