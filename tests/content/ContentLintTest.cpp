/*
 * Writes a small content tree into a temporary folder, runs ContentLint over it and compares the
 * joined problem messages. The tree's constructor leaves it in a passing state, which the first
 * test proves; the second test then takes a new tree for each case, lets the case damage it and
 * looks for one expected piece of text in the report. Cases reuse the tree's own writers with
 * other arguments, so a call made after construction overwrites the good file. What passes between
 * the writers and the lint is files on disk, not objects.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AtlasFile.h"
#include "ContentLint.h"
#include "PngFile.h"
#include "TempDir.h"

namespace {

// A skeleton with a root, one slot showing a region and one bounding box, an event the code listens
// for and the animation it plays.
const char kWalker[] =
    R"({"skeleton":{"hash":"h","spine":"3.7.94","width":4,"height":4},)"
    R"("bones":[{"name":"root"},{"name":"leg","parent":"root"}],)"
    R"("slots":[{"name":"leg","bone":"leg","attachment":"leg_img"}],)"
    R"("skins":{"default":{"leg":{"leg_img":{"width":4,"height":4},)"
    R"("hit":{"type":"boundingbox","vertexCount":3,"vertices":[0,0,1,0,0,1]}}}},)"
    R"("events":{"Step":{"int":0,"float":0,"string":"Step"}},)"
    R"("animations":{"walk":{"bones":{"leg":{"rotate":[{"time":0,"angle":0},{"time":1,"angle":9}]}},)"
    R"("events":[{"time":0.5,"name":"Step","int":0,"float":0,"string":"Step"}]}}})";

// Changes the first match only and returns the text as it was when nothing matches. A pattern that
// no longer fits kWalker therefore leaves the skeleton intact, and its case fails because the
// expected problem is not reported.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A complete, tiny content tree: one sheet "s" with three frames, one texture, one sound, one key,
// the fonts, one skeleton with its atlas, an empty atlas, and one 2×1 level with its ground map. Each
// case breaks one thing and names the problem the check must report.
class LintTree {
 public:
  // The files depend on each other: frame names, sizes, the level's id and the skeleton's region
  // are repeated across several of them. A value changed here has to change in its partners too,
  // or CompleteTreePasses fails.
  LintTree() {
    // Each line names a file and what is asked of it: walker.json must have the animation 'walk'
    // and the event 'Step', and none.txt must hold no regions.
    dir_.write("names/skeletons.txt", "walker.json animation walk event Step\nwalker.txt\nnone.txt empty\n");
    writeSkeleton(kWalker);
    writeSkeletonAtlas("walker.txt", {"leg_img"});
    writeSkeletonAtlas("none.txt", {});
    dir_.write("data/level.json", R"({"campaigns":[{"levels":[{"id":7,"mapWidth":2,"mapHeight":1}]}]})");
    // The level is 2x1 tiles at 8 pixels per tile, hence 16x8. The level's id 7 is the number in
    // the name alphaMap7.PNG.
    writeGroundMap(16, 8);
    dir_.write("names/sheets/s.txt", "@size 4x4\nA\niconXActive\niconXInactive\n");
    dir_.write("names/fixed.txt", "frame A 4x4\n");
    dir_.write("names/textures.txt", "gfx/t.PNG\n");
    dir_.write("names/sounds.txt", "sfx_a\n");
    dir_.write("names/keys.txt", "T_A\n");
    // Frame A appears twice on purpose or not, the list still passes, so an animation may repeat a
    // frame.
    dir_.write("names/animations.txt", "# frames\nBlink = A iconXActive A\n");
    writeSheet("s", {"A", "iconXActive", "iconXInactive"}, 4, 4);
    // Only the standard set gets this texture, and the tree still passes without an HD copy.
    content::writePng(res("gfx/t.PNG"), content::RgbaImage(2, 2));
    dir_.write("res/shared/sounds/sfx_a.ogg", "OggS....");
    dir_.write("res/l10n/en.strings", "\"T_A\" = \"a\";\n");
    for (const char* face : {"Regular", "Bold", "Black"}) {
      // The length is given because the literal starts with a zero byte: without the 8,
      // std::string would stop there and write an empty font file.
      dir_.write(std::string("fonts/Merriweather-") + face + ".ttf", std::string("\0\1\0\0rest", 8));
    }
  }

  // Writes both sets; the HD frames are (hdScale × size) pixels.
  void writeSheet(const std::string& sheet, const std::vector<std::string>& frames, int w, int h, int hdScale = 2,
                  int pageWidthOverride = 0) {
    // The scale also picks the folder, and 1 means the standard set. For three 4x4 frames the
    // standard page is 12x4 and the HD page, at scale 2, is 24x8.
    for (const int scale : {1, hdScale}) {
      const std::string dir = scale == 1 ? "gfx/" : "gfx-hd/gfx/";
      content::AtlasFile atlas;
      atlas.page = sheet + ".png";
      // The override is taken as it is in both sets, without the scale. The image below is made
      // from atlas.width, so page and atlas still agree and only the width itself is out of
      // bounds.
      atlas.width = pageWidthOverride ? pageWidthOverride : static_cast<int>(frames.size()) * w * scale;
      atlas.height = h * scale;
      for (size_t i = 0; i < frames.size(); ++i) {
        // Frames stand side by side without gaps: at scale 2 the second 4-wide frame starts at x =
        // 8.
        const int x = static_cast<int>(i) * w * scale;
        atlas.frames.push_back({frames[i], x, 0, w * scale, h * scale, w * scale, h * scale, 0, 0});
      }
      dir_.write("res/" + dir + sheet + ".atlas", atlas.write());
      content::writePng(res(dir + sheet + ".png"), content::RgbaImage(atlas.width, atlas.height));
    }
  }

  // Both sets get the same JSON; unlike sheet frames, a skeleton is not scaled for HD here.
  void writeSkeleton(const std::string& json) const {
    for (const char* set : {"gfx/", "gfx-hd/gfx/"}) dir_.write(std::string("res/") + set + "walker.json", json);
  }

  // An atlas of 4×4 regions in a row; none gives the blank file of an atlas without pages.
  void writeSkeletonAtlas(const std::string& file, const std::vector<std::string>& regions) const {
    content::AtlasFile atlas;
    // Drops the last four characters, so the name must end in ".txt" or another extension of that
    // length: walker.txt gives walker.png.
    atlas.page = file.substr(0, file.size() - 4) + ".png";
    atlas.width = 4 * static_cast<int>(regions.size());
    atlas.height = 4;
    for (size_t i = 0; i < regions.size(); ++i) {
      atlas.frames.push_back({regions[i], 4 * static_cast<int>(i), 0, 4, 4, 4, 4, 0, 0});
    }
    for (const std::string set : {"gfx/", "gfx-hd/gfx/"}) {
      // With no regions the atlas would have width 0, so a single newline is written instead and
      // no page image is made.
      dir_.write("res/" + set + file, regions.empty() ? "\n" : atlas.write());
      if (!regions.empty()) content::writePng(res(set + atlas.page), content::RgbaImage(atlas.width, atlas.height));
    }
  }

  // Set is "both" or exactly one of the two folder prefixes, slash included; another value writes
  // nothing.
  void writeGroundMap(int width, int height, const std::string& set = "both") const {
    for (const std::string dir : {"gfx/", "gfx-hd/gfx/"}) {
      if (set == "both" || set == dir) content::writePng(res(dir + "alphaMap7.PNG"), content::RgbaImage(width, height));
    }
  }

  std::string res(const std::string& path) const { return dir_.file("res/" + path); }
  const dftest::TempDir& dir() const { return dir_; }

  // Each call starts with a new ContentLint, so problems from an earlier run do not carry over.
  // The level file is passed separately because data/ is not one of the three folders the
  // constructor receives.
  std::vector<std::string> lint() const {
    ContentLint lint(dir_.file("names"), dir_.file("res"), dir_.file("fonts"));
    lint.checkSheets();
    lint.checkFrameFamilies();
    lint.checkAnimations();
    lint.checkTextures();
    lint.checkFixedSizes();
    lint.checkSounds();
    lint.checkTexts();
    lint.checkFonts();
    lint.checkSkeletons();
    lint.checkGroundMaps(dir_.file("data/level.json"));
    return lint.problems();
  }

 private:
  dftest::TempDir dir_;
};

// The problem is only part of a message, so a case pins the words that matter and leaves the rest
// of the wording free.
struct LintCase {
  const char* label;
  std::function<void(LintTree&)> breakIt;
  const char* problem;
};

// Each problem ends in a newline, so an empty result means that the list itself was empty.
std::string joined(const std::vector<std::string>& problems) {
  std::string out;
  for (const std::string& p : problems) out += p + "\n";
  return out;
}

// This is the baseline for the cases below: since the untouched tree reports nothing, whatever a
// case finds comes from its own damage.
TEST(ContentLint, CompleteTreePasses) {
  LintTree tree;
  EXPECT_EQ(joined(tree.lint()), "");
}

TEST(ContentLint, ReportsEachBrokenRule) {
  // The expected sizes follow from the damaged line. "cells gfx/t.PNG 1x2 3" asks for three cells
  // of 1x2, a 3x2 image, while the file is 2x2; a 16x16 ground map is twice as high as one row of
  // tiles allows.
  const LintCase cases[] = {
      {"frame missing from the HD sheet",
       [](LintTree& t) {
         // The two frames left are correct 8x8 HD frames and the image matches the atlas, so the
         // missing 'A' is the only difference from the list.
         content::AtlasFile atlas;
         atlas.page = "s.png";
         atlas.width = 16;
         atlas.height = 8;
         atlas.frames = {{"iconXActive", 0, 0, 8, 8, 8, 8, 0, 0}, {"iconXInactive", 8, 0, 8, 8, 8, 8, 0, 0}};
         t.dir().write("res/gfx-hd/gfx/s.atlas", atlas.write());
         content::writePng(t.res("gfx-hd/gfx/s.png"), content::RgbaImage(16, 8));
       },
       "s.atlas lacks 'A'"},
      {"page image not the size its atlas says",
       [](LintTree& t) { content::writePng(t.res("gfx/s.png"), content::RgbaImage(13, 4)); }, "but its atlas says"},
      {"page larger than any GL texture",
       [](LintTree& t) {
         // 2050 is just over the limit of 2048.
         t.writeSheet("s", {"A", "iconXActive", "iconXInactive"}, 4, 4, 2, 2050);
       },
       "larger than 2048x2048"},
      {"HD frame not twice the standard one",
       [](LintTree& t) {
         // Scale 3 makes the HD frames 12x12 where 8x8 is expected. Atlas and image still agree
         // with each other.
         t.writeSheet("s", {"A", "iconXActive", "iconXInactive"}, 4, 4, 3);
       },
       "in the HD set"},
      {"inactive icon without its active twin",
       [](LintTree& t) {
         // List and sheet drop the frame together, so the sheet still has all that is listed.
         // Blink goes on using iconXActive, which may add a message of its own; the substring
         // search allows for that.
         t.dir().write("names/sheets/s.txt", "@size 4x4\nA\niconXInactive\n");
         t.writeSheet("s", {"A", "iconXInactive"}, 4, 4);
       },
       "needs 'iconXActive'"},
      {"frame in two sheets",
       [](LintTree& t) {
         t.dir().write("names/sheets/u.txt", "@size 4x4\nA\n");
         t.writeSheet("u", {"A"}, 4, 4);
       },
       "'A' is listed in both s and u"},
      {"animation frame nobody drew", [](LintTree& t) { t.dir().write("names/animations.txt", "Blink = A B\n"); },
       "animation Blink needs the frame 'B'"},
      {"animation line without frames", [](LintTree& t) { t.dir().write("names/animations.txt", "Blink A B\n"); },
       "cannot read 'Blink A B'"},
      {"fixed size changed", [](LintTree& t) { t.dir().write("names/fixed.txt", "frame A 5x4\n"); },
       "'A' must be 5x4 but is 4x4"},
      {"standalone texture missing", [](LintTree& t) { std::remove(t.res("gfx/t.PNG").c_str()); },
       "gfx/t.PNG: missing"},
      {"sound missing", [](LintTree& t) { std::remove(t.res("shared/sounds/sfx_a.ogg").c_str()); },
       "sfx_a.ogg: missing"},
      {"sound name outside the conventions", [](LintTree& t) { t.dir().write("names/sounds.txt", "boom\n"); },
       "must start with sfx_"},
      {"language file lacks a key",
       [](LintTree& t) { t.dir().write("res/l10n/de.strings", "\"T_B\" = \"b\";\n"); }, "de.strings lacks T_A"},
      {"no English fallback",
       [](LintTree& t) {
         // The French file is complete, so what remains to report is the missing English one.
         std::remove(t.res("l10n/en.strings").c_str());
         t.dir().write("res/l10n/fr.strings", "\"T_A\" = \"a\";\n");
       },
       "en.strings: missing"},
      {"font renamed from something else",
       [](LintTree& t) { t.dir().write("fonts/Merriweather-Bold.ttf", "wOFF...."); }, "Merriweather-Bold.ttf"},
      {"digit atlas with the wrong cells",
       [](LintTree& t) { t.dir().write("names/fixed.txt", "cells gfx/t.PNG 1x2 3\n"); }, "gfx/t.PNG must be 3x2"},
      {"repeating texture not a power of two",
       [](LintTree& t) {
         // The standard copy stays 2x2, which is a power of two each way; only the width of 6 in
         // the HD copy breaks the rule, so the check has to read that set as well.
         t.dir().write("names/fixed.txt", "repeat gfx/t.PNG\n");
         content::writePng(t.res("gfx-hd/gfx/t.PNG"), content::RgbaImage(6, 4));
       },
       "must be powers of two, not 6x4"},
      {"skeleton without the animation the code plays",
       [](LintTree& t) { t.writeSkeleton(replaced(kWalker, R"("walk":)", R"("run":)")); },
       "walker.json: lacks animation 'walk'"},
      {"event the code listens for never keyed",
       [](LintTree& t) { t.writeSkeleton(replaced(kWalker, R"("name":"Step")", R"("name":"Stop")")); },
       "walker.json: lacks event 'Step'"},
      {"slot on a bone the skeleton lacks",
       [](LintTree& t) { t.writeSkeleton(replaced(kWalker, R"("bone":"leg")", R"("bone":"arm")")); },
       "slot 'leg' is on unknown bone 'arm'"},
      {"bone listed before its parent",
       [](LintTree& t) {
         // The parent 'hip' does exist but comes later in the list, which sets this case apart
         // from an unknown bone.
         t.writeSkeleton(replaced(kWalker, R"({"name":"root"},{"name":"leg","parent":"root"})",
                                  R"({"name":"root"},{"name":"leg","parent":"hip"},{"name":"hip","parent":"root"})"));
       },
       "bone 'leg' comes before its parent"},
      {"region missing from the atlas", [](LintTree& t) { t.writeSkeletonAtlas("walker.txt", {"arm_img"}); },
       "needs region 'leg_img', which walker.txt lacks"},
      {"atlas that must be empty holds a region", [](LintTree& t) { t.writeSkeletonAtlas("none.txt", {"x"}); },
       "none.txt: must hold no regions"},
      {"ground map not 8 pixels per tile", [](LintTree& t) { t.writeGroundMap(16, 16); },
       "alphaMap7.PNG must be 16x8 (8 pixels per tile) but is 16x16"},
      {"ground map missing from the HD set",
       [](LintTree& t) { std::remove(t.res("gfx-hd/gfx/alphaMap7.PNG").c_str()); },
       "gfx-hd/gfx/alphaMap7.PNG: missing"},
  };
  // A new tree for each case keeps the damage from adding up. EXPECT lets the remaining cases run
  // after a failure, and the label with the whole report shows which one it was.
  for (const LintCase& c : cases) {
    LintTree tree;
    c.breakIt(tree);
    const std::string problems = joined(tree.lint());
    EXPECT_NE(problems.find(c.problem), std::string::npos) << c.label << "\n" << problems;
  }
}

}  // namespace
