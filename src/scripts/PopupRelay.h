#pragma once

#include "base/Ref.h"

class ScriptManager;

// What a script popup's buttons call. The popup holds its button target for as long as it lives,
// which may be beyond the match; the host cuts the relay when it goes, so a late press does
// nothing instead of reaching a torn-down match.
class PopupRelay : public cocos2d::Ref {
 public:
  // Autoreleased.
  static PopupRelay* create(ScriptManager* host);

  void onAccept();
  void onCancel();
  void cut() { host_ = nullptr; }
  bool isCut() const { return host_ == nullptr; }

 private:
  explicit PopupRelay(ScriptManager* host) : host_(host) {}

  ScriptManager* host_;
};
