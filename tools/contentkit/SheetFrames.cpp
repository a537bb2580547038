/*
 * Loads a sheet's description and page, checks that they agree, and rebuilds frames at their
 * untrimmed size. load must succeed before find and untrimmed are used, as both depend on the
 * index it fills.
 */
#include "SheetFrames.h"

#include "NameList.h"
#include "PngFile.h"

namespace content {

bool SheetFrames::load(const std::string& base) {
  index_.clear();
  std::string text;
  if (!readWholeFile(base + ".atlas", text)) {
    error_ = "cannot read " + base + ".atlas";
    return false;
  }
  if (!atlas_.parse(text, error_)) {
    error_ = base + ".atlas: " + error_;
    return false;
  }
  if (!readPng(base + ".png", page_)) {
    error_ = "cannot read " + base + ".png";
    return false;
  }
  for (size_t i = 0; i < atlas_.frames.size(); ++i) {
    const AtlasFrame& frame = atlas_.frames[i];
    // The offset tests matter for untrimmed: its blit writes unclipped, so the trimmed part has to
    // fit the original size.
    if (frame.x < 0 || frame.y < 0 || frame.x + frame.width > page_.width() ||
        frame.y + frame.height > page_.height() || frame.offsetX < 0 || frame.offsetY < 0 ||
        frame.offsetX + frame.width > frame.origWidth || frame.offsetY + frame.height > frame.origHeight) {
      error_ = base + ": frame " + frame.name + " lies outside its page or its original size";
      return false;
    }
    // With a repeated name the later frame wins.
    index_[frame.name] = i;
  }
  return true;
}

const AtlasFrame* SheetFrames::find(const std::string& name) const {
  const auto found = index_.find(name);
  return found == index_.end() ? nullptr : &atlas_.frames[found->second];
}

RgbaImage SheetFrames::untrimmed(const std::string& name) const {
  const AtlasFrame* frame = find(name);
  if (!frame) return RgbaImage();
  // A 10 by 8 frame with offset (3, 2) lands there on the transparent original-size canvas, which
  // reverses the trim.
  RgbaImage full(frame->origWidth, frame->origHeight);
  full.blit(page_.crop(PixelRect{frame->x, frame->y, frame->width, frame->height}), frame->offsetX, frame->offsetY);
  return full;
}

}  // namespace content
