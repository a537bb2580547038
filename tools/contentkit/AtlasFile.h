#pragma once

#include <string>
#include <vector>

namespace content {

// One frame of a sheet in pixels of its page. (offsetX, offsetY) is the top-left corner of the trimmed
// rect inside the untrimmed original, counted from the original's top-left corner, y downwards.
struct AtlasFrame {
  std::string name;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int origWidth = 0;
  int origHeight = 0;
  int offsetX = 0;
  int offsetY = 0;
};

// The text sheet description: a page line, a small header, then one block of indented properties per
// frame. Written by the sheet writer; read back by the content check.
struct AtlasFile {
  std::string page;
  int width = 0;
  int height = 0;
  std::vector<AtlasFrame> frames;

  std::string write() const;
  // False with a reason in `error` when the text is not a single-page description with sane frames.
  bool parse(const std::string& text, std::string& error);
};

// A frame name the description format can carry: no leading blank, no ':' (it would be read as a header
// key) and no line break.
bool isAtlasSafeName(const std::string& name);

}  // namespace content
