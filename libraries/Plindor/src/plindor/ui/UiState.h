#pragma once

#include "plindor/ui/UiView.h"

namespace plindor {
namespace ui {

// A view on the view stack, with the type flags that tell the stack how to treat it.
class UiState : public UiView {
 public:
  // Bit numbers in the flags.
  enum Type : int {
    TYPE_MODAL = 0,
    TYPE_SEPARATED = 1,
    TYPE_VOLATILE = 2,
    TYPE_STICKY = 3,
  };

  int getTypes() const { return _types; }
  void setType(Type type, bool set);
  bool isTypeSet(Type type) const { return (_types >> type) & 1; }
  bool isModal() const { return isTypeSet(TYPE_MODAL); }
  bool isSeparated() const { return isTypeSet(TYPE_SEPARATED); }
  bool isVolatile() const { return isTypeSet(TYPE_VOLATILE); }
  bool isSticky() const { return isTypeSet(TYPE_STICKY); }
  bool isTopOnMenuStack() const;

  void closeUiState();
  // A subclass refuses an exclusive push with false.
  virtual bool canBeClosedNow() { return true; }
  Command::Result onCommandBack(const Command& command) override;

 private:
  int _types = (1 << TYPE_MODAL) | (1 << TYPE_SEPARATED);
};

}  // namespace ui
}  // namespace plindor
