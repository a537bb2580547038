/*
 * Builds the index pattern that quad commands share and limits how many quads one command may
 * draw.
 */
#include "renderer/QuadCommand.h"

#include <array>

#include "base/Log.h"

namespace cocos2d {

namespace {
constexpr int kMaxQuads = QuadCommand::kMaxQuads;

const std::array<unsigned short, kMaxQuads * 6>& sharedIndices() {
  // Built on the first call, so another file's static initialiser can already ask for it.
  static const std::array<unsigned short, kMaxQuads* 6> indices = [] {
    std::array<unsigned short, kMaxQuads * 6> out{};
    for (int q = 0; q < kMaxQuads; ++q) {
      // Quad 1 starts at vertex 4 and gets 4, 5, 6, 7, 6, 5.
      const int v = q * 4;
      // Quad vertex order is tl, bl, tr, br.
      const int pattern[6] = {v, v + 1, v + 2, v + 3, v + 2, v + 1};
      for (int i = 0; i < 6; ++i) out[static_cast<size_t>(q * 6 + i)] = static_cast<unsigned short>(pattern[i]);
    }
    return out;
  }();
  return indices;
}
}  // namespace

const unsigned short* QuadCommand::quadIndices() { return sharedIndices().data(); }

int QuadCommand::maxQuads() { return kMaxQuads; }

int QuadCommand::checkedQuadCount(const V3F_C4B_T2F_Quad* quads, int quadCount) {
  if (quadCount > kMaxQuads) {
    log("QuadCommand: %d quads exceed the limit of %d; the rest are not drawn", quadCount, kMaxQuads);
    quadCount = kMaxQuads;
  }
  // A count of zero makes an empty command, which the renderer drops without a log line.
  if (quadCount < 0 || !quads) quadCount = 0;
  return quadCount;
}

}  // namespace cocos2d
