#pragma once

#include <string>

// A texture atlas: pages (one image each) and the named regions cut from them.

enum spAtlasFormat {
  SP_ATLAS_UNKNOWN_FORMAT = 0,
  SP_ATLAS_ALPHA,
  SP_ATLAS_INTENSITY,
  SP_ATLAS_LUMINANCE_ALPHA,
  SP_ATLAS_RGB565,
  SP_ATLAS_RGBA4444,
  SP_ATLAS_RGB888,
  SP_ATLAS_RGBA8888
};

enum spAtlasFilter {
  SP_ATLAS_UNKNOWN_FILTER = 0,
  SP_ATLAS_NEAREST,
  SP_ATLAS_LINEAR,
  SP_ATLAS_MIPMAP,
  SP_ATLAS_MIPMAP_NEAREST_NEAREST,
  SP_ATLAS_MIPMAP_LINEAR_NEAREST,
  SP_ATLAS_MIPMAP_NEAREST_LINEAR,
  SP_ATLAS_MIPMAP_LINEAR_LINEAR
};

enum spAtlasWrap { SP_ATLAS_MIRROREDREPEAT = 0, SP_ATLAS_CLAMPTOEDGE, SP_ATLAS_REPEAT };

struct spAtlas;

struct spAtlasPage {
  spAtlas* atlas = nullptr;
  std::string name;
  spAtlasFormat format = SP_ATLAS_UNKNOWN_FORMAT;
  spAtlasFilter minFilter = SP_ATLAS_UNKNOWN_FILTER;
  spAtlasFilter magFilter = SP_ATLAS_UNKNOWN_FILTER;
  spAtlasWrap uWrap = SP_ATLAS_MIRROREDREPEAT;
  spAtlasWrap vWrap = SP_ATLAS_MIRROREDREPEAT;
  // The page's cocos2d::Texture2D, one reference held; released when the page is disposed.
  void* rendererObject = nullptr;
  int width = 0;
  int height = 0;
  spAtlasPage* next = nullptr;
};

struct spAtlasRegion {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;  // pixels on the page, y from the top
  float u = 0, v = 0, u2 = 0, v2 = 0;
  int offsetX = 0, offsetY = 0;
  int originalWidth = 0, originalHeight = 0;
  int index = 0;
  bool rotate = false;
  spAtlasPage* page = nullptr;
  spAtlasRegion* next = nullptr;
};

struct spAtlas {
  spAtlasPage* pages = nullptr;
  spAtlasRegion* regions = nullptr;
  void* rendererObject = nullptr;
};

// Reads a text atlas; each page image is loaded through the engine's texture cache, relative to the
// atlas file. Null, with a log line, when the file cannot be read, a line is malformed or a page
// image is missing. A blank file is an atlas without pages.
spAtlas* spAtlas_createFromFile(const char* path, void* rendererObject);
// The same from text in memory; dir is the folder page names are relative to ("" for none).
spAtlas* spAtlas_create(const char* data, int length, const char* dir, void* rendererObject);
// Frees the pages (releasing their textures) and regions. Null is ignored.
void spAtlas_dispose(spAtlas* atlas);
spAtlasRegion* spAtlas_findRegion(const spAtlas* atlas, const char* name);

// A page with a copy of the name and every other field empty; the caller links it into the atlas.
spAtlasPage* spAtlasPage_create(spAtlas* atlas, const char* name);
void spAtlasPage_dispose(spAtlasPage* page);
// A zeroed region; the caller links it into the atlas.
spAtlasRegion* spAtlasRegion_create();
void spAtlasRegion_dispose(spAtlasRegion* region);
