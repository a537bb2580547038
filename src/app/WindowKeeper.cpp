/*
 * Picks the opening placement from the remembered one and the displays, then polls the live window
 * and passes differences to the window memory. attach() relies on the static recalled_ that
 * choose() filled.
 */
#include "app/WindowKeeper.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "base/Log.h"
#include "platform/sdl/GLViewSDL.h"

namespace dunefront {

using window_size::Area;
using window_size::Placement;

namespace {

std::vector<Area> usableDisplays() {
  std::vector<Area> displays;
  // SDL counts subsystem references, so the matching quit below leaves a video layer started
  // elsewhere running.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    cocos2d::log("Window: SDL cannot tell the desktop's size (%s)", SDL_GetError());
    return displays;
  }
  const int count = SDL_GetNumVideoDisplays();
  for (int index = 0; index < count; ++index) {
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(index, &bounds) != 0 && SDL_GetDisplayBounds(index, &bounds) != 0) continue;
    if (bounds.w > 0 && bounds.h > 0) displays.push_back(Area{bounds.x, bounds.y, bounds.w, bounds.h});
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return displays;
}

}  // namespace

std::optional<Placement> WindowKeeper::recalled_;

Placement WindowKeeper::choose() {
  const std::vector<Area> displays = usableDisplays();
  std::string why;
  recalled_ = WindowMemory::recall();
  const Placement placement = window_size::startPlacement(recalled_, displays, &why);
  if (!why.empty()) cocos2d::log("Window: %s; the window opens by the first-window rule", why.c_str());
  if (!displays.empty()) {
    cocos2d::log("Window: %dx%d%s on a %dx%d desktop", placement.width, placement.height,
                 placement.fullscreen ? ", full screen," : "", displays.front().width, displays.front().height);
  }
  return placement;
}

Placement WindowKeeper::current() const {
  Placement placement;
  if (view_ == nullptr) return placement;
  int x = 0;
  int y = 0;
  view_->getWindowedBounds(&x, &y, &placement.width, &placement.height);
  placement.x = x;
  placement.y = y;
  placement.fullscreen = view_->isFullscreen();
  return placement;
}

void WindowKeeper::attach(cocos2d::GLViewSDL* view) {
  view_ = view;
  seen_ = current();
  // The baseline is what the store holds, so a window that opened otherwise counts as a change:
  // 800 wide remembered but 640 opened means 640 is written after the quiet time.
  memory_.begin(recalled_ ? *recalled_ : seen_);
  if (recalled_ && *recalled_ != seen_) memory_.changed(seen_, SDL_GetTicks());
}

void WindowKeeper::tick(uint32_t nowMs) {
  if (view_ == nullptr) return;
  const Placement now = current();
  // Reported only on a difference: changed() restarts the quiet time, so calling it every frame
  // would hold the write back until finish().
  if (now != seen_) {
    seen_ = now;
    memory_.changed(now, nowMs);
  }
  memory_.tick(nowMs);
}

void WindowKeeper::finish() {
  if (view_ == nullptr) return;
  // A last poll catches a change made since the previous frame; flush() then writes it without the
  // quiet wait.
  tick(SDL_GetTicks());
  memory_.flush();
  view_ = nullptr;
}

}  // namespace dunefront
