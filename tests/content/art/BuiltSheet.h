#pragma once

#include <set>
#include <string>
#include <vector>

#include "SheetFrames.h"

namespace arttest {

// One sheet of the built standard set (1 px per point) with the names that are still placeholders.
struct BuiltSheet {
  content::SheetFrames frames;
  std::set<std::string> placeholders;
  std::set<std::string> placeholderFamilies;

  bool load(const std::string& sheet, std::string& error);
  // Frames with real art, in sheet order.
  std::vector<std::string> drawn() const;
};

// Fraction of the frame's pixels with alpha of at least one half.
double opaqueShare(const content::RgbaImage& frame);
// True when a pixel of the outermost rows or columns has alpha of at least one half.
bool touchesBorder(const content::RgbaImage& frame);
// Intersection over union of the two frames' alpha masks (alpha ≥ 128), both centred on one point.
double maskOverlap(const content::RgbaImage& a, const content::RgbaImage& b);
// Saturation-weighted circular mean hue of the visible pixels in degrees [0, 360); -1 for a grey frame.
double meanHue(const content::RgbaImage& frame);
// Smallest distance between two hues on the colour circle.
double hueDistance(double a, double b);
// Alpha-weighted mean luminance of the visible pixels in [0, 1]; 0 for an empty frame.
double meanLuminance(const content::RgbaImage& frame);
// Highest alpha of any pixel, 0 to 255.
int maxAlpha(const content::RgbaImage& frame);
// Fraction of pixels that visibly change from one frame to the other (a channel, taken over alpha, moves by
// more than 24 of 255); frames of different sizes count as changed everywhere.
double changedShare(const content::RgbaImage& a, const content::RgbaImage& b);
// The frame turned clockwise by the given degrees about its centre, nearest pixel, same size; what comes
// from outside the frame is transparent.
content::RgbaImage rotated(const content::RgbaImage& frame, double degrees);
// Largest difference of any channel (colour taken over alpha, and alpha) between a pixel and the one in the
// same row of the frame's first column: 0 for a frame that does not change along x.
int columnSpread(const content::RgbaImage& frame);
// Largest channel difference, as in columnSpread, between column ax of a and column bx of b, row by row;
// 255 when the heights differ.
int columnDifference(const content::RgbaImage& a, int ax, const content::RgbaImage& b, int bx);
// The frame mirrored about its main diagonal (x and y swapped), so the column measures read its rows.
content::RgbaImage transposed(const content::RgbaImage& frame);
// The frame as the grey shader shows a locked item: each pixel's luminance in all three channels.
content::RgbaImage greyed(const content::RgbaImage& frame);
// Lowest luminance in [0, 1] of a pixel with at least the given alpha; 1 when there is none.
double darkestVisible(const content::RgbaImage& frame, int minAlpha);

}  // namespace arttest
