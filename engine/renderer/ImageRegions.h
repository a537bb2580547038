#pragma once

#include <string>
#include <vector>

namespace cocos2d {

// Images packed into a sheet's page, so that whoever draws them by their own file name draws from the
// page's texture and batches with the sheet's frames. The list sits beside the page (P.png, P.regions):
//   # comment
//   <image name> <x> <y> <width> <height>
// in pixels of the page, y downwards from its top-left corner. The name is the rest of the line before
// the four numbers, so it may hold blanks.
struct ImageRegion {
  std::string name;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The regions of a list for a page of pageWidth × pageHeight pixels. A line that is not a region lying
// wholly inside the page is skipped with a log line naming it, so one bad line costs one image, which
// then comes from its own file.
std::vector<ImageRegion> parseImageRegions(const std::string& text, int pageWidth, int pageHeight,
                                           const std::string& source);

}  // namespace cocos2d
