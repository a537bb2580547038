#include "scripts/ScriptPopup.h"

#include "2d/Label.h"
#include "Popup.h"
#include "cocos2dextensions/CustomLabel.h"
#include "util/LanguageConfig.h"

ScriptPopup* ScriptPopup::createWithText(const std::string& text, cocos2d::Ref* target,
                                         cocos2d::SEL_CallFunc okSelector, cocos2d::SEL_CallFunc cancelSelector,
                                         const std::string& acceptFuncname, const std::string& cancelFuncname, bool) {
  auto* popup = new ScriptPopup();
  if (!popup->initScriptPopup(text, target, okSelector, cancelSelector, acceptFuncname, cancelFuncname)) {
    delete popup;
    return nullptr;
  }
  popup->autorelease();
  return popup;
}

ScriptPopup::~ScriptPopup() {
  if (popup != nullptr) popup->release();
}

bool ScriptPopup::initScriptPopup(const std::string& text, cocos2d::Ref* target, cocos2d::SEL_CallFunc okSelector,
                                  cocos2d::SEL_CallFunc cancelSelector, const std::string& acceptFuncname,
                                  const std::string& cancelFuncname) {
  cocos2d::Label* label = CustomLabel::createCustomLabel(
      text, LanguageConfig::getFontName(FONT_TYPE_BOLD), static_cast<float>(LanguageConfig::getFontSize(FONT_SIZE_2)),
      cocos2d::Size(kTextWidth, 0.0f), cocos2d::TextHAlignment::CENTER, cocos2d::TextVAlignment::TOP);
  popup = Popup::createWithNode(label);
  if (popup == nullptr) return false;
  popup->retain();
  // The popup keeps no reference on its button target; the target lives as long as the popup.
  if (target != nullptr) popup->setUserObject(target);
  popup->addOkButton(target, okSelector, true);
  popup->addCancelButton(target, cancelSelector, true);
  // Without this the back key is swallowed by the popup and a player on the keyboard alone
  // can never answer it.
  popup->setHandleBackKeyLikeCancel(true);
  scriptAcceptFuncname = acceptFuncname;
  scriptCancelFuncname = cancelFuncname;
  return true;
}
