// Lays every frame of the named sheets out on a sand-coloured grid, one PNG per sheet, so the art can be
// judged at a glance against the desert ground it is drawn on.
#include <algorithm>
#include <cstdio>
#include <string>

#include "PngFile.h"
#include "SheetFrames.h"

namespace {

constexpr int kColumns = 12;
constexpr int kGap = 6;
const uint8_t kSand[4] = {217, 191, 134, 255};
const uint8_t kGrid[4] = {176, 150, 100, 255};

// Does not clip, so the caller must pass a rectangle that lies wholly inside the image.
void fill(content::RgbaImage& image, int x0, int y0, int w, int h, const uint8_t* colour) {
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) std::copy(colour, colour + 4, image.pixel(x, y));
  }
}

// Source-over onto an opaque background.
void composite(content::RgbaImage& target, const content::RgbaImage& frame, int x0, int y0) {
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      const uint8_t* s = frame.pixel(x, y);
      uint8_t* d = target.pixel(x0 + x, y0 + y);
      // Adding 127 before the division rounds to nearest: source 200 at alpha 128 over 100 gives
      // (25600 + 12700 + 127) / 255 = 150. The target's alpha is left alone and stays 255.
      for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>((s[c] * s[3] + d[c] * (255 - s[3]) + 127) / 255);
    }
  }
}

bool writeContactSheet(const std::string& gfxDir, const std::string& sheet, const std::string& outDir) {
  content::SheetFrames frames;
  if (!frames.load(gfxDir + "/" + sheet)) {
    std::fprintf(stderr, "contactsheet: %s\n", frames.error().c_str());
    return false;
  }
  // Starting at 1 keeps the cell size positive for a sheet without frames, which then yields a 14
  // by 1 image.
  int cellW = 1, cellH = 1;
  for (const content::AtlasFrame& f : frames.atlas().frames) {
    cellW = std::max(cellW, f.origWidth);
    cellH = std::max(cellH, f.origHeight);
  }
  cellW += kGap * 2;
  cellH += kGap * 2;
  const int count = static_cast<int>(frames.atlas().frames.size());
  const int columns = std::min(kColumns, std::max(1, count));
  // Rounds up: 30 frames in 12 columns need (30 + 11) / 12 = 3 rows.
  const int rows = (count + columns - 1) / columns;
  // The extra pixel closes the grid along the right and bottom edges.
  content::RgbaImage out(columns * cellW + 1, rows * cellH + 1);
  fill(out, 0, 0, out.width(), out.height(), kGrid);
  for (int i = 0; i < count; ++i) {
    const content::AtlasFrame& f = frames.atlas().frames[i];
    const int cx = (i % columns) * cellW, cy = (i / columns) * cellH;
    // Leaves the cell's top row and left column in the grid colour painted before.
    fill(out, cx + 1, cy + 1, cellW - 1, cellH - 1, kSand);
    // Centres by the untrimmed size, so a frame keeps its intended place within the cell.
    composite(out, frames.untrimmed(f.name), cx + (cellW - f.origWidth) / 2, cy + (cellH - f.origHeight) / 2);
  }
  const std::string path = outDir + "/" + sheet + ".png";
  if (!content::writePng(path, out)) {
    std::fprintf(stderr, "contactsheet: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: contactsheet <gfx dir> <out dir> <sheet>...\n");
    return 2;
  }
  bool ok = true;
  // The call stands left of &&, so a failed sheet does not stop the ones after it.
  for (int i = 3; i < argc; ++i) ok = writeContactSheet(argv[1], argv[i], argv[2]) && ok;
  return ok ? 0 : 1;
}
