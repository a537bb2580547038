#pragma once

#include <string>
#include <utility>
#include <vector>

#include "renderer/Texture2D.h"

// Which sprite sheets each loading stage keeps in texture memory, with the pixel format each
// image is decoded in. A name has no extension: the image is the name + ".png" and the frames
// come from the sheet description of the same name. The high-definition art is picked by the
// search paths, so every graphics set gets the same lists.
class ImagesLoader {
 public:
  using Entry = std::pair<std::string, cocos2d::Texture2D::PixelFormat>;
  using List = std::vector<Entry>;

  // The map's tiles and decals, present only while the ground is baked.
  static List getTilesetImages(int graphicsSet);
  // Everything a running match draws from.
  static List getGameImages(int graphicsSet);
  static List getMenuImages(int graphicsSet);
  static List getMissionImages(int graphicsSet);
  // Needed on every screen, never released.
  static List getGlobalImages(int graphicsSet);
  static List getMenuAndGlobalImages(int graphicsSet);
  static List getAllImages(int graphicsSet);
  static List getUnitImages(int graphicsSet);
  // The cached texture of the file, else the cache's load of it; null when it cannot be read.
  static cocos2d::Texture2D* getTexture(const char* fileName);
};
