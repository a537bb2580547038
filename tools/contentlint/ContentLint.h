#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "AtlasFile.h"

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

  std::string namesDir_;
  std::string resDir_;
  std::string fontsDir_;
  std::vector<std::string> problems_;
  std::map<std::string, std::string> frameSheet_;              // frame → sheet
  std::map<std::string, std::string> frameFamily_;             // frame → family
  std::map<std::string, content::AtlasFrame> standardFrames_;  // frame → standard-set frame
  std::map<std::string, content::AtlasFrame> hdFrames_;        // frame → HD frame
};
