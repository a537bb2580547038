#pragma once

#include <string>

#include "base/Ref.h"
#include "base/Ref.h"

class Popup;

// A mission script's question to the player: a popup with the text, OK and cancel, and the
// names of the Lua functions the two answers run. The popup itself is the shared modal box;
// this object keeps it and the answers together.
class ScriptPopup : public cocos2d::Ref {
 public:
  // Autoreleased, or null when the popup cannot be built. The flag has no effect.
  static ScriptPopup* createWithText(const std::string& text, cocos2d::Ref* target, cocos2d::SEL_CallFunc okSelector,
                                     cocos2d::SEL_CallFunc cancelSelector, const std::string& acceptFuncname,
                                     const std::string& cancelFuncname, bool);
  ~ScriptPopup() override;

  bool initScriptPopup(const std::string& text, cocos2d::Ref* target, cocos2d::SEL_CallFunc okSelector,
                       cocos2d::SEL_CallFunc cancelSelector, const std::string& acceptFuncname,
                       const std::string& cancelFuncname);

  const std::string& getScriptAcceptFuncname() const { return scriptAcceptFuncname; }
  const std::string& getScriptCancelFuncname() const { return scriptCancelFuncname; }
  Popup* getPopup() const { return popup; }

  static constexpr float kTextWidth = 220.0f;

 private:
  ScriptPopup() = default;

  Popup* popup = nullptr;
  std::string scriptAcceptFuncname;
  std::string scriptCancelFuncname;
};
