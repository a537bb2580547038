/*
 * Builds autoreleased views that have a frame size but no window.
 */
#include "platform/HeadlessGLView.h"

#include "base/Log.h"

namespace cocos2d {

HeadlessGLView* HeadlessGLView::create(float frameWidth, float frameHeight) {
  // Negated comparisons refuse NaN as well as zero and negatives.
  if (!(frameWidth > 0.0f) || !(frameHeight > 0.0f)) {
    log("HeadlessGLView: refused frame size %gx%g", frameWidth, frameHeight);
    return nullptr;
  }
  auto* view = new HeadlessGLView();
  view->setFrameSize(frameWidth, frameHeight);
  view->autorelease();
  return view;
}

}  // namespace cocos2d
