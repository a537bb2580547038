#include "TextureKinds.h"

#include <stb_perlin.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;

// Fractal noise in [-1, 1] over the unit square, tiling with period 1 in u and v: every octave has an
// integer number of lattice cells across the square and wraps at that count.
float tiledNoise(float u, float v, int cellsU, int cellsV, int octaves, int seed) {
  float sum = 0, amplitude = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    const int cu = cellsU << o;
    const int cv = cellsV << o;
    sum += amplitude *
           stb_perlin_noise3_wrap_nonpow2(u * cu, v * cv, 0.5f + o, cu, cv, 0, static_cast<unsigned char>(seed + o));
    norm += amplitude;
    amplitude *= 0.5f;
  }
  return std::clamp(sum / norm * 1.6f, -1.0f, 1.0f);
}

uint8_t toByte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f); }

void setRgb(uint8_t* p, float r, float g, float b, float shade) {
  p[0] = toByte(r * shade);
  p[1] = toByte(g * shade);
  p[2] = toByte(b * shade);
  p[3] = 255;
}

}  // namespace

bool isNoiseKind(const std::string& kind) {
  return kind == "noise" || kind == "streaks" || kind == "sand" || kind == "sandwaves" || kind == "ground" ||
         kind == "grass";
}

bool makeTexture(const std::string& kind, int width, int height, int seed, content::RgbaImage& image) {
  if (!isNoiseKind(kind) && kind != "bar") return false;
  image = content::RgbaImage(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float u = (x + 0.5f) / width;
      const float v = (y + 0.5f) / height;
      uint8_t* p = image.pixel(x, y);
      if (kind == "bar") {
        // White so the code's tint gives the colour; lighter along the top edge for a little depth.
        const float shade = 1.0f - 0.22f * v;
        setRgb(p, 255, 255, 255, shade);
      } else if (kind == "noise") {
        const float n = tiledNoise(u, v, 4, 4, 4, seed);
        setRgb(p, 255, 255, 255, 0.5f + 0.5f * n);
      } else if (kind == "streaks") {
        // Long bands along x, broken up by finer noise: wind-blown sand.
        const float n = 0.7f * tiledNoise(u, v, 2, 12, 3, seed) + 0.3f * tiledNoise(u, v, 8, 8, 2, seed + 17);
        setRgb(p, 255, 255, 255, 0.5f + 0.5f * n);
      } else if (kind == "sand") {
        const float n = tiledNoise(u, v, 4, 4, 5, seed);
        setRgb(p, 218, 184, 128, 0.93f + 0.07f * n);
      } else if (kind == "sandwaves") {
        const float warp = tiledNoise(u, v, 3, 3, 3, seed);
        const float ripple = std::sin(2 * kPi * (6 * v + 0.8f * warp));
        setRgb(p, 210, 172, 114, 0.9f + 0.08f * ripple);
      } else if (kind == "ground") {
        const float n = tiledNoise(u, v, 6, 6, 5, seed);
        const float crack = 1.0f - std::pow(1.0f - std::fabs(tiledNoise(u, v, 5, 5, 2, seed + 31)), 12.0f);
        setRgb(p, 150, 112, 74, (0.88f + 0.1f * n) * (0.75f + 0.25f * crack));
      } else {
        const float n = tiledNoise(u, v, 8, 8, 4, seed);
        setRgb(p, 104, 128, 58, 0.85f + 0.15f * n);
      }
    }
  }
  return true;
}
