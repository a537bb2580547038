/*
 * Turns a text key into a finished popup or subtitle. Callers first gather named parameters in the
 * one shared instance; both create methods then go through takeText, which adds the player's name
 * and rank, resolves the key and empties the store.
 */
#include "scripts/PopupManager.h"

#include <memory>

#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "qzutil/Language.h"
#include "scripts/ScriptPopup.h"
#include "ui/Subtitle.h"

namespace {

std::unique_ptr<PopupManager>& instance() {
  static std::unique_ptr<PopupManager> held;
  return held;
}

}  // namespace

PopupManager* PopupManager::sharedInstance() {
  if (!instance()) instance().reset(new PopupManager());
  return instance().get();
}

// Parameters still waiting go with the instance, and pointers got from sharedInstance() dangle
// afterwards; the next sharedInstance() call builds a new, empty one.
void PopupManager::purgeInstance() { instance().reset(); }

void PopupManager::addDefaultParameter() {
  // These defaults stand when no profile exists. With one, the rank number completes the key: rank
  // 3 reads "T_RANK_3".
  std::string name = qzutil::Language::getString("T_PLAYERNAME_DEFAULT");
  std::string rank = qzutil::Language::getString("T_RANK_0");
  if (dunefront::PlayerProfile::hasInstance()) {
    dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
    name = profile->getName();
    rank = qzutil::Language::getString("T_RANK_" + std::to_string(dunefront::Utility::getRank(profile->getXp())));
  }
  addTextParameter("PLAYERNAME", name);
  addTextParameter("PLAYERRANK", rank);
}

std::string PopupManager::takeText(const std::string& textKey) {
  addDefaultParameter();
  std::string text = qzutil::Language::getStringWithParams(textKey, textParameters_.values());
  // Cleared only after the lookup has read them; left in place, they would leak into the next
  // text.
  textParameters_.clear();
  return text;
}

ScriptPopup* PopupManager::createPopup(const std::string& textKey, cocos2d::Ref* target,
                                       cocos2d::SEL_CallFunc okSelector, cocos2d::SEL_CallFunc cancelSelector,
                                       const std::string& acceptFuncname, const std::string& cancelFuncname) {
  return ScriptPopup::createWithText(takeText(textKey), target, okSelector, cancelSelector, acceptFuncname,
                                     cancelFuncname, true);
}

Subtitle* PopupManager::createSubtitle(const std::string& textKey, int subtitleType) {
  return Subtitle::createInBubble(takeText(textKey), static_cast<SubtitleType>(subtitleType));
}
