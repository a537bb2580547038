#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "gameevents/IGameEventReceiver.h"
#include "math/Size.h"
#include "ui/Subtitle.h"
#include "util/InteractionButtonTooltip.h"

class GlobalHud;

// The HUD's one subtitle on screen: it fades each one in and out with fixed timings, holds an
// interaction-button tooltip back while another subtitle has the screen, and answers the
// replay, cut-scene, turn, popup, selection and tap events. Subtitles on screen are children of
// the HUD.
class SubtitleManager : public cocos2d::Ref, public IGameEventReceiver {
 public:
  // A subtitle being dismissed carries this node tag.
  static constexpr int kDismissingTag = 1;
  static constexpr float kDismissFade = 0.5f;

  // Autoreleased; registered for its events until destroyed. The HUD is not retained.
  static SubtitleManager* create(GlobalHud* hud);
  ~SubtitleManager() override;

  // A centred text subtitle in the bubble's width, shown as below.
  void showSubtitle(const std::string& text, SubtitleType type, float showTime, float delay);
  void showSubtitle(const std::string& text, int type, float showTime, float delay) {
    showSubtitle(text, static_cast<SubtitleType>(type), showTime, delay);
  }
  // Replaces the current subtitle at once. A negative show time keeps it until it is dismissed
  // or removed; a null subtitle is ignored.
  void showSubtitle(Subtitle* subtitle, float showTime, float delay);
  // Fades the current subtitle out, then shows a waiting tooltip.
  void dismissSubtitle();
  // Takes the current subtitle off the screen at once; it stays listed.
  void removeSubtitle();

  void showTooltip(const std::string& text, InteractionCommand command, int unitId);
  void dismissTooltip();
  // The command of the waiting tooltip, else of the tooltip on screen, else -1.
  InteractionCommand getTooltipCommand() const;

  Subtitle* getCurrentSubtitle() const { return current_; }
  InteractionButtonTooltip* getPendingTooltip() const { return pending_; }
  // Oldest first.
  const std::vector<Subtitle*>& getSubtitles() const { return subtitles_; }

  void resizeScreen(const cocos2d::Size& size);
  void removeSubtitleOfType(SubtitleType type, bool firstOnly);
  void showSubtitleType(SubtitleType type);

  void handleEvent(const Message& message) override;

 private:
  explicit SubtitleManager(GlobalHud* hud);

  void setPending(InteractionButtonTooltip* tooltip);
  // Listed subtitles that left the screen serve nothing more, except the newest waiting notice,
  // which showSubtitleType can still bring back.
  void dropDetached();
  int gameMode() const;
  bool isTutorial() const;
  void onTurnStarted();

  GlobalHud* hud_ = nullptr;
  InteractionButtonTooltip* pending_ = nullptr;
  Subtitle* current_ = nullptr;
  std::vector<Subtitle*> subtitles_;
};
