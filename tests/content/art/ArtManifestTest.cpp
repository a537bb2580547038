/*
 * Runs content::ArtManifest on small in-memory file sets and compares the SVG text of its frames,
 * or its error message, with literals. readerOf stands in for the disk and framesOf turns the
 * loaded frames into a map that compares in one step. Each manifest gets its own reader and is
 * loaded once.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ArtManifest.h"

namespace {

using Files = std::map<std::string, std::string>;

content::ArtManifest::Reader readerOf(const Files& files) {
  // Captures the map by value, so the reader stays valid after the caller's map is gone. A missing
  // path returns false and leaves bytes untouched.
  return [files](const std::string& path, std::string& bytes) {
    const auto found = files.find(path);
    if (found == files.end()) return false;
    bytes = found->second;
    return true;
  };
}

// Sorted by name, so the comparison ignores frame order; if a name came twice, the later drawing
// would replace the earlier one.
std::map<std::string, std::string> framesOf(const content::ArtManifest& manifest) {
  std::map<std::string, std::string> out;
  for (const content::ManifestFrame& frame : manifest.frames()) out[frame.name] = frame.svg;
  return out;
}

// Paths are relative to the manifest's own folder: ../t.svg from art/s is art/t.svg. The angle is
// (facing + 2) * 60 modulo 360, so facing 1 gives 180 and facing 4 gives 0, the way the drawing
// already points.
TEST(ArtManifest, SixFacingsTurnARightPointingDrawingToEachHexDirection) {
  const Files files = {{"art/s/manifest.txt", "Tank_{1-6} = ../t.svg\n"}, {"art/t.svg", "${name}:${facing}:${angle}"}};
  content::ArtManifest manifest(readerOf(files));
  ASSERT_TRUE(manifest.load("art/s/manifest.txt")) << manifest.error();
  // Facing n shows hex direction n-1: left, upper left, upper right, right, lower right, lower left.
  const std::map<std::string, std::string> expected = {
      {"Tank_1", "Tank_1:1:180"}, {"Tank_2", "Tank_2:2:240"}, {"Tank_3", "Tank_3:3:300"},
      {"Tank_4", "Tank_4:4:0"},   {"Tank_5", "Tank_5:5:60"},  {"Tank_6", "Tank_6:6:120"},
  };
  EXPECT_EQ(framesOf(manifest), expected);
}

// Variables apply from where they are set: Red Tank takes body from the included file, and the
// later @set changes it for the lines below. A value on a frame's own line wins over both, and
// ${burnt} there resolves to #333. The library contributes what is inside its defs, without its
// own use element, and its ${body} is filled in per frame.
TEST(ArtManifest, LibrariesPalettesAndLineValuesCombine) {
  const Files files = {
      {"art/s/manifest.txt",
       "# two factions from one drawing\n"
       "@load lib ../lib.svg\n"
       "@include ../red.txt\n"
       "Red Tank = ../t.svg\n"
       "@set body=#00f\n"
       "Blue Tank = ../t.svg\n"
       "Burnt Tank = ../t.svg body=${burnt}\n"},
      {"art/red.txt", "@set body=#f00 burnt=#333\n"},
      {"art/lib.svg", "<svg><defs><g id=\"hull\" fill=\"${body}\"/></defs><use href=\"#hull\"/></svg>"},
      {"art/t.svg", "<svg>${lib}</svg>"},
  };
  content::ArtManifest manifest(readerOf(files));
  ASSERT_TRUE(manifest.load("art/s/manifest.txt")) << manifest.error();
  const std::map<std::string, std::string> expected = {
      {"Red Tank", "<svg><g id=\"hull\" fill=\"#f00\"/></svg>"},
      {"Blue Tank", "<svg><g id=\"hull\" fill=\"#00f\"/></svg>"},
      {"Burnt Tank", "<svg><g id=\"hull\" fill=\"#333\"/></svg>"},
  };
  EXPECT_EQ(framesOf(manifest), expected);
}

TEST(ArtManifest, RefusesBrokenManifestsWithTheLineAtFault) {
  const struct {
    const char* manifest;
    const char* inError;
  } cases[] = {
      {"A = t.svg\nB = t.svg color=red\n", "line 1: A: no variable 'color'"},
      {"@set a=${b} b=${a}\nA = t.svg color=${a}\n", "loop"},
      {"@set color=red\nA = t.svg\nA = t.svg\n", "line 3: 'A' is drawn twice"},
      {"@set color=red\nA_{1-6} = t.svg\nA_3 = t.svg\n", "'A_3' is drawn twice"},
      {"@colour red\n", "line 1: unknown directive"},
      {"@set red\n", "'red' is not key=value"},
      {"A = missing.svg\n", "cannot read art/missing.svg"},
      {"A t.svg\n", "write NAME = template.svg"},
      {"@include inc.txt\n", "inc.txt line 1: an included file holds only"},
      {"@include self.txt\n", "nest too deeply"},
      {"@load lib\n", "write @load key path"},
      {"@set color=red\nA = open.svg\n", "unclosed ${"},
  };
  // Each case sees the same helper files. A template with an open variable, a frame line inside an
  // include and a file that includes itself each trigger one of the errors above.
  for (const auto& c : cases) {
    const Files files = {{"art/manifest.txt", c.manifest},
                         {"art/t.svg", "<svg fill=\"${color}\"/>"},
                         {"art/open.svg", "<svg fill=\"${color\"/>"},
                         {"art/inc.txt", "A = t.svg\n"},
                         {"art/self.txt", "@include self.txt\n"}};
    content::ArtManifest manifest(readerOf(files));
    EXPECT_FALSE(manifest.load("art/manifest.txt")) << c.manifest;
    // Searches anywhere in the message, as some expected parts do not stand at its start.
    EXPECT_NE(manifest.error().find(c.inError), std::string::npos) << c.manifest << " → " << manifest.error();
  }
}

}  // namespace
