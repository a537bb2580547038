#pragma once

#include <cstdint>
#include <optional>

#include "app/WindowMemory.h"
#include "app/WindowSize.h"

namespace cocos2d {
class GLViewSDL;
}

namespace dunefront {

// The desktop window a player keeps: it opens where the user defaults remember it (or by the
// first-window rule), and its size, place and full-screen state are remembered as they change.
//
//   Placement first = WindowKeeper::choose();          // before the window exists
//   keeper.attach(view);                               // once it does
//   keeper.tick(SDL_GetTicks());                       // every frame
//   keeper.finish();                                   // at the end of the run
class WindowKeeper {
 public:
  // Asks SDL for the usable area of each display and checks the remembered placement against
  // them, with a log line for what it chose and for a remembered placement it set aside.
  static window_size::Placement choose();

  void attach(cocos2d::GLViewSDL* view);
  void tick(uint32_t nowMs);
  void finish();

  // The window as it stands: its windowed size and place, and full screen.
  window_size::Placement current() const;

 private:
  // What the user defaults held at choose(): a window that opened otherwise (a placement set
  // aside, a first window on a display) is written over it.
  static std::optional<window_size::Placement> recalled_;

  cocos2d::GLViewSDL* view_ = nullptr;
  WindowMemory memory_;
  window_size::Placement seen_;
};

}  // namespace dunefront
