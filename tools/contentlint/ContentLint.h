#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "AtlasFile.h"
#include "SkeletonDemand.h"
#include "SkeletonList.h"

// Checks a built resource tree against the name lists: every name the code looks up exists, sheets fit
// the largest texture, fixed sizes hold and every language file is complete. Problems are collected, not
// thrown, so one run lists all of them.
class ContentLint {
 public:
  ContentLint(std::string namesDir, std::string resDir, std::string fontsDir)
      : namesDir_(std::move(namesDir)), resDir_(std::move(resDir)), fontsDir_(std::move(fontsDir)) {}

  void checkSheets();
  void checkFrameFamilies();
  void checkAnimations();
  void checkTextures();
  void checkFixedSizes();
  void checkSounds();
  void checkTexts();
  void checkFonts();
  // The skeleton files of names/skeletons.txt in both sets: JSON structure, atlas regions, and the
  // animations and events the code asks for.
  void checkSkeletons();
  // A ground weight map alphaMap<id>.PNG in both sets for every level of the level source, 8 pixels
  // per tile each way and RGBA.
  void checkGroundMaps(const std::string& levelSource);
  // The skeletons the compiled records name (DataSkeletons::collect) in both sets: the file and its
  // atlas exist, and it has the bones, animations and events the records' readers ask for.
  void checkDataSkeletons(const contentlint::SkeletonDemands& demands);

  const std::vector<std::string>& problems() const { return problems_; }
  // Frames found in all sheets, for the summary.
  size_t frameCount() const { return frameSheet_.size(); }

 private:
  void problem(const std::string& text) { problems_.push_back(text); }
  bool loadAtlas(const std::string& path, content::AtlasFile& atlas);
  void checkOneSheet(const std::string& sheet, const std::string& listPath);
  void checkFixedFrame(const std::string& name, int width, int height);
  void checkDigitCells(const std::string& file, int width, int height, int count);
  void checkRepeating(const std::string& file);
  // Region names of an atlas of the skeleton list, or false after reporting why it cannot be read.
  bool loadSkeletonAtlas(const std::string& dir, const skeletons::SkeletonListEntry& entry,
                         std::vector<std::string>& regions);
  void checkSkeletonJson(const std::string& dir, const skeletons::SkeletonListEntry& entry,
                         const std::map<std::string, std::vector<std::string>>& atlases);
  void checkGroundMap(const std::string& file, int mapWidth, int mapHeight);
  void checkDataSkeleton(const std::string& dir, const contentlint::SkeletonDemand& demand);

  std::string namesDir_;
  std::string resDir_;
  std::string fontsDir_;
  std::vector<std::string> problems_;
  std::map<std::string, std::string> frameSheet_;              // frame → sheet
  std::map<std::string, std::string> frameFamily_;             // frame → family
  std::map<std::string, content::AtlasFrame> standardFrames_;  // frame → standard-set frame
  std::map<std::string, content::AtlasFrame> hdFrames_;        // frame → HD frame
};
