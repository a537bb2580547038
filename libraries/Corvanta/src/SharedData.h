#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace corvanta {

// One advertised game of the play-more page.
struct PlayMoreEntryData {
  std::string logoFrame;
  std::string plateFrame;
  std::string storeLink;
};

struct PlayMoreData {
  std::string plateFrame;
  std::string headlineFrame;
  std::string titleKey;
  std::vector<PlayMoreEntryData> entries;
};

// The two sides of the faction selection.
struct FactionData {
  std::string firstNameKey;
  std::string secondNameKey;
  std::string tutorialNameKey;
  std::string firstFrame;
  std::string secondFrame;
  std::string firstCode;
  std::string secondCode;
  int32_t firstFontSize = 0;
  int32_t secondFontSize = 0;
};

// The frames of the popups' side buttons: normal, pressed and selected for the left side, then
// for the right side; a set mirror flag flips that side's main frame.
struct PopupData {
  std::string leftNormalFrame;
  std::string leftPressedFrame;
  std::string leftSelectedFrame;
  std::string rightNormalFrame;
  std::string rightPressedFrame;
  std::string rightSelectedFrame;
  bool mirrorLeft = false;
  bool mirrorRight = false;
};

// What differs per game in the shared menus. The application delegate fills it once at start;
// the menus only read it.
class SharedData {
 public:
  virtual ~SharedData() = default;

  // Created on first use.
  static SharedData* sharedInstance();
  // A later sharedInstance() starts from an empty record.
  static void purgeInstance();

  const PlayMoreData& getPlayMoreData() const { return playMoreData_; }
  const FactionData& getFactionData() const { return factionData_; }
  const PopupData& getPopupData() const { return popupData_; }
  bool getWatchAI() const { return watchAI_; }

  void setPlayMoreData(PlayMoreData data) { playMoreData_ = std::move(data); }
  void setFactionData(FactionData data) { factionData_ = std::move(data); }
  void setPopupData(PopupData data) { popupData_ = std::move(data); }
  void setWatchAI(bool watchAI) { watchAI_ = watchAI; }

 private:
  SharedData() = default;

  static SharedData* instance_;

  PlayMoreData playMoreData_;
  FactionData factionData_;
  PopupData popupData_;
  bool watchAI_ = false;
};

}  // namespace corvanta
