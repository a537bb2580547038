#pragma once

#include <string>

#include "RgbaImage.h"

// Procedural textures of the given pixel size. The pattern depends only on the seed and the kind, not on
// the size, so the HD copy is the standard one drawn at twice the resolution. Noise kinds wrap at the
// edges (the game repeats them) and need power-of-two sizes.
bool isNoiseKind(const std::string& kind);
bool makeTexture(const std::string& kind, int width, int height, int seed, content::RgbaImage& image);
