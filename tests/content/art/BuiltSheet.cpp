/*
 * Loads a built sheet with its placeholder notes and measures frames pixel by pixel, so that tests
 * can state looks as numbers. BuiltSheet::load fills the frames and the name sets that drawn later
 * filters by. The free functions keep no state and work on the images passed in. opaqueShare,
 * touchesBorder and maskOverlap share one opacity test, while columnSpread builds on
 * columnDifference, which takes the worst pixelDifference of a column pair.
 */
#include "BuiltSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "NameList.h"

namespace arttest {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Coordinates outside the image count as transparent, which lets maskOverlap probe beyond the
// smaller frame.
bool opaqueAt(const content::RgbaImage& image, int x, int y) {
  return x >= 0 && y >= 0 && x < image.width() && y < image.height() && image.pixel(x, y)[3] >= 128;
}

}  // namespace

// Each useful report line is a family, a tab and a frame name; lines without a tab are skipped.
// Names are added to the sets without clearing them. If the report cannot be read, the frames are
// already loaded but the result is still false.
bool BuiltSheet::load(const std::string& sheet, std::string& error) {
  if (!frames.load(std::string(DF_ART_RES_DIR) + "/gfx/" + sheet)) {
    error = frames.error() + " (build the resources first)";
    return false;
  }
  std::string report;
  if (!content::readWholeFile(std::string(DF_ART_REPORT_DIR) + "/sheet_" + sheet + ".txt", report)) {
    error = "no placeholder notes for " + sheet;
    return false;
  }
  std::istringstream in(report);
  std::string line;
  while (std::getline(in, line)) {
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    placeholderFamilies.insert(line.substr(0, tab));
    placeholders.insert(line.substr(tab + 1));
  }
  return true;
}

std::vector<std::string> BuiltSheet::drawn() const {
  std::vector<std::string> names;
  for (const content::AtlasFrame& frame : frames.atlas().frames) {
    if (placeholders.count(frame.name) == 0) names.push_back(frame.name);
  }
  return names;
}

double opaqueShare(const content::RgbaImage& frame) {
  if (frame.empty()) return 0;
  int count = 0;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) count += opaqueAt(frame, x, y) ? 1 : 0;
  }
  return static_cast<double>(count) / (static_cast<double>(frame.width()) * frame.height());
}

bool touchesBorder(const content::RgbaImage& frame) {
  for (int y = 0; y < frame.height(); ++y) {
    const bool edgeRow = y == 0 || y == frame.height() - 1;
    // Top and bottom rows are scanned in full, other rows just at both ends: width 5 gives x = 0
    // and 4. The lower bound of 1 keeps a frame one pixel wide from looping forever on a step of
    // 0.
    for (int x = 0; x < frame.width(); x += edgeRow ? 1 : std::max(1, frame.width() - 1)) {
      if (opaqueAt(frame, x, y)) return true;
    }
  }
  return false;
}

double maskOverlap(const content::RgbaImage& a, const content::RgbaImage& b) {
  const int width = std::max(a.width(), b.width());
  const int height = std::max(a.height(), b.height());
  // Integer halves centre each frame on the common canvas: widths 10 and 7 give offsets 0 and 1,
  // leaving the odd spare column on the right.
  const int ax = (width - a.width()) / 2, ay = (height - a.height()) / 2;
  const int bx = (width - b.width()) / 2, by = (height - b.height()) / 2;
  int both = 0, either = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool inA = opaqueAt(a, x - ax, y - ay);
      const bool inB = opaqueAt(b, x - bx, y - by);
      both += inA && inB ? 1 : 0;
      either += inA || inB ? 1 : 0;
    }
  }
  return either == 0 ? 0 : static_cast<double>(both) / either;
}

double meanHue(const content::RgbaImage& frame) {
  double sx = 0, sy = 0;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      const uint8_t* p = frame.pixel(x, y);
      const double r = p[0] / 255.0, g = p[1] / 255.0, b = p[2] / 255.0, alpha = p[3] / 255.0;
      const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
      const double chroma = hi - lo;
      // Grey pixels have no hue, and their zero chroma would be a divisor below.
      if (chroma <= 0 || alpha <= 0) continue;
      double hue;
      if (hi == r) {
        // Hue is counted in sixths of the circle. Adding 6 before fmod keeps reds that lean to
        // blue positive: r=1, g=0, b=0.5 gives 5.5, which is 330 degrees.
        hue = std::fmod((g - b) / chroma + 6.0, 6.0);
      } else if (hi == g) {
        hue = (b - r) / chroma + 2.0;
      } else {
        hue = (r - g) / chroma + 4.0;
      }
      const double weight = chroma * alpha;
      // Summing directions instead of angles handles the wrap at red: equal weights at 350 and 10
      // degrees average to 0, not 180.
      sx += weight * std::cos(hue * kPi / 3.0);
      sy += weight * std::sin(hue * kPi / 3.0);
    }
  }
  // Also reached when colours cancel out, such as equal weights of opposite hues, where no
  // direction is left.
  if (std::hypot(sx, sy) < 1e-9) return -1;
  const double degrees = std::atan2(sy, sx) * 180.0 / kPi;
  return degrees < 0 ? degrees + 360.0 : degrees;
}

// Expects hues in [0, 360). For 350 and 10 the plain difference is 340, and the way round the
// other side gives 20.
double hueDistance(double a, double b) {
  const double d = std::fabs(a - b);
  return std::min(d, 360.0 - d);
}

double meanLuminance(const content::RgbaImage& frame) {
  double sum = 0, weight = 0;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      const uint8_t* p = frame.pixel(x, y);
      const double alpha = p[3] / 255.0;
      // The three weights add up to 1, so white gives 1. Bytes are used as stored, with no gamma
      // conversion.
      sum += alpha * (0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]) / 255.0;
      weight += alpha;
    }
  }
  return weight > 0 ? sum / weight : 0;
}

int maxAlpha(const content::RgbaImage& frame) {
  int highest = 0;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) highest = std::max<int>(highest, frame.pixel(x, y)[3]);
  }
  return highest;
}

double changedShare(const content::RgbaImage& a, const content::RgbaImage& b) {
  if (a.width() != b.width() || a.height() != b.height()) return 1.0;
  if (a.empty()) return 0;
  int changed = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const uint8_t* p = a.pixel(x, y);
      const uint8_t* q = b.pixel(x, y);
      bool moved = std::abs(p[3] - q[3]) > 24;
      // Both sides stay multiplied by 255 to avoid a division. At alpha 128, colours 100 and 150
      // differ by 6400, above the limit of 6120, so the pixel counts. Colour hidden under zero
      // alpha has no effect.
      for (int c = 0; c < 3 && !moved; ++c) moved = std::abs(p[c] * p[3] - q[c] * q[3]) > 24 * 255;
      changed += moved ? 1 : 0;
    }
  }
  return static_cast<double>(changed) / (static_cast<double>(a.width()) * a.height());
}

// Walks the output and looks up a source for each pixel, so the turn leaves no holes. Corners that
// turn out of the unchanged size are lost.
content::RgbaImage rotated(const content::RgbaImage& frame, double degrees) {
  content::RgbaImage out(frame.width(), frame.height());
  const double turn = degrees * kPi / 180.0;
  const double c = std::cos(turn), s = std::sin(turn);
  const double cx = frame.width() / 2.0, cy = frame.height() / 2.0;
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      // Back from the turned pixel centre to the source; y points down, so clockwise on screen is the
      // usual positive turn.
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      // floor matters left of and above the frame: a plain cast would turn -0.4 into 0 and smear
      // the first column or row outwards. In a 4 by 4 frame turned by 90 degrees, output (3, 2)
      // reads source (2, 0).
      const int sx = static_cast<int>(std::floor(c * dx + s * dy + cx));
      const int sy = static_cast<int>(std::floor(-s * dx + c * dy + cy));
      if (sx < 0 || sy < 0 || sx >= frame.width() || sy >= frame.height()) continue;
      std::copy_n(frame.pixel(sx, sy), 4, out.pixel(x, y));
    }
  }
  return out;
}

namespace {

int pixelDifference(const uint8_t* p, const uint8_t* q) {
  int most = std::abs(p[3] - q[3]);
  for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(p[c] * p[3] - q[c] * q[3]) / 255);
  return most;
}

}  // namespace

// Compares with column 0 rather than the neighbour, so a slow gradient adds up instead of passing
// in small steps.
int columnSpread(const content::RgbaImage& frame) {
  int most = 0;
  for (int x = 1; x < frame.width(); ++x) most = std::max(most, columnDifference(frame, x, frame, 0));
  return most;
}

int columnDifference(const content::RgbaImage& a, int ax, const content::RgbaImage& b, int bx) {
  // Columns out of range also give 255, the largest difference possible, so a bad index cannot
  // pass as a match.
  if (a.height() != b.height() || ax < 0 || bx < 0 || ax >= a.width() || bx >= b.width()) return 255;
  int most = 0;
  for (int y = 0; y < a.height(); ++y) most = std::max(most, pixelDifference(a.pixel(ax, y), b.pixel(bx, y)));
  return most;
}

content::RgbaImage transposed(const content::RgbaImage& frame) {
  content::RgbaImage out(frame.height(), frame.width());
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) std::copy(frame.pixel(x, y), frame.pixel(x, y) + 4, out.pixel(y, x));
  }
  return out;
}

content::RgbaImage greyed(const content::RgbaImage& frame) {
  content::RgbaImage out = frame;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      uint8_t* p = out.pixel(x, y);
      // Alpha stays as it was; the weighted sum cannot exceed 255, so the cast keeps the value.
      const auto grey = static_cast<uint8_t>(std::lround(0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]));
      p[0] = p[1] = p[2] = grey;
    }
  }
  return out;
}

double darkestVisible(const content::RgbaImage& frame, int minAlpha) {
  double darkest = 1.0;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      const uint8_t* p = frame.pixel(x, y);
      // Alpha just selects pixels here and does not weigh them: a faint dark pixel at the limit
      // counts as much as a solid one.
      if (p[3] < minAlpha) continue;
      darkest = std::min(darkest, (0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]) / 255.0);
    }
  }
  return darkest;
}

}  // namespace arttest
