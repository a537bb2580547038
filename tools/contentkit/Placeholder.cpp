/*
 * Builds a placeholder picture as SVG text. The family name is hashed to a hue, so equal families
 * share a colour without a table, and the frame's size and name length decide the font size.
 */
#include "Placeholder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sstream>

namespace content {

std::string familyColour(const std::string& family) {
  // FNV-1a picks a hue; saturation and value stay full so no marker reads as real art.
  uint32_t hash = 2166136261u;
  for (unsigned char c : family) hash = (hash ^ c) * 16777619u;
  const double hue = (hash % 360) / 60.0;
  // Turns the hue, 0 up to but not including 6, into one channel of a fully saturated colour. Hue
  // 0 gives 255, 0, 0 for offsets 5, 3 and 1; hue 2 gives 0, 255, 0.
  auto channel = [hue](double offset) {
    const double k = std::fmod(offset + hue, 6.0);
    return static_cast<int>(std::lround(255 * (1 - std::max(0.0, std::min({k, 4 - k, 1.0})))));
  };
  // Holds '#', six hex digits and the terminator.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(5), channel(3), channel(1));
  return text;
}

std::string escapeXml(const std::string& text) {
  std::string out;
  // Goes character by character, so the '&' of an inserted entity is not escaped again.
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string placeholderSvg(const std::string& name, int width, int height, const std::string& family) {
  const std::string colour = familyColour(family);
  // Roughly 0.6 em per character keeps the name inside the frame.
  const double byWidth = width * 0.9 / (0.6 * std::max<size_t>(1, name.size()));
  // A 10-character name on 64 by 74 gets min(57.6 / 6, 29.6) = 9.6. Very long names stop shrinking
  // at 2.
  const double fontSize = std::max(2.0, std::min(byWidth, height * 0.4));
  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << width << " " << height << "\">";
  // The half-pixel inset keeps the outline, 1 wide, inside the picture.
  svg << "<rect x=\"0.5\" y=\"0.5\" width=\"" << width - 1 << "\" height=\"" << height - 1 << "\" fill=\"" << colour
      << "\" fill-opacity=\"0.55\" stroke=\"" << colour << "\" stroke-width=\"1\"/>";
  svg << "<path d=\"M0 0L" << width << " " << height << "M" << width << " 0L0 " << height
      << "\" stroke=\"#000000\" stroke-opacity=\"0.35\" stroke-width=\"0.75\"/>";
  svg << "<text x=\"" << width / 2.0 << "\" y=\"" << height / 2.0 << "\" font-family=\"DejaVu Sans\" font-size=\""
      << fontSize << "\" text-anchor=\"middle\" dominant-baseline=\"central\" fill=\"#000000\">" << escapeXml(name)
      << "</text>";
  svg << "</svg>";
  return svg.str();
}

}  // namespace content
