#pragma once

#include <map>
#include <string>

#include "AtlasFile.h"
#include "RgbaImage.h"

namespace content {

// A written sheet read back: its page and description, and each frame restored to its untrimmed size.
class SheetFrames {
 public:
  // Reads <base>.png and <base>.atlas; false with error() on a missing or broken file.
  bool load(const std::string& base);

  const AtlasFile& atlas() const { return atlas_; }
  const AtlasFrame* find(const std::string& name) const;
  // The frame as drawn, transparent where trimming cut it; empty for an unknown name.
  RgbaImage untrimmed(const std::string& name) const;
  const std::string& error() const { return error_; }

 private:
  RgbaImage page_;
  AtlasFile atlas_;
  std::map<std::string, size_t> index_;
  std::string error_;
};

}  // namespace content
