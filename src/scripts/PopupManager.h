#pragma once

#include <string>

#include "base/Ref.h"
#include "scripts/TextParameters.h"

class ScriptPopup;
class Subtitle;

// Builds the texts and display objects of mission scripts and of the game's own end-of-match
// lines. It shows nothing itself: the notification manager and the HUD's subtitle manager do.
// Every popup and subtitle consumes the parameters waiting for it.
class PopupManager {
 public:
  static PopupManager* sharedInstance();
  static void purgeInstance();

  void preparePopupText() { textParameters_.clear(); }
  void addTextParameter(const std::string& name, const std::string& value) { textParameters_.add(name, value); }
  // The player's name and rank, unless a script set them first.
  void addDefaultParameter();
  const TextParameters& getTextParameters() const { return textParameters_; }

  // Autoreleased, or null when nothing could be built.
  ScriptPopup* createPopup(const std::string& textKey, cocos2d::Ref* target, cocos2d::SEL_CallFunc okSelector,
                           cocos2d::SEL_CallFunc cancelSelector, const std::string& acceptFuncname,
                           const std::string& cancelFuncname);
  // Autoreleased, or null when no label can be made. A key the language table lacks is shown
  // as it stands, so ready texts may be passed too.
  Subtitle* createSubtitle(const std::string& textKey, int subtitleType);

 private:
  PopupManager() = default;

  // The key's text with the parameters, which are then used up.
  std::string takeText(const std::string& textKey);

  TextParameters textParameters_;
};
