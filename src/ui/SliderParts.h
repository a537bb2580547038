#pragma once

#include <string>

#include "math/Vec2.h"

namespace cocos2d {
class Node;
class ProgressTimer;
class Sprite;
}  // namespace cocos2d

// The pieces both sliders are drawn from: the track, the knobs and the fill band.
namespace SliderParts {

extern const char* const kTrackFrame;
extern const char* const kKnobFrame;
extern const char* const kFillFile;
// The share of the track's width its groove (and so the fill) spans.
constexpr float kGrooveShare = 0.92f;
constexpr float kSliderHeightInTracks = 1.7f;
constexpr float kKnobHeightInTrack = 0.4f;
constexpr float kMarginInKnobs = 0.45f;

// The bar that grows from the left over the track's groove; its sprite is empty when the file
// is missing.
cocos2d::ProgressTimer* fillFor(const cocos2d::Sprite* track);
// Shows the frame (a missing one changes nothing).
void showFrame(cocos2d::Sprite* sprite, const std::string& frame);
// The touch area: the slider's rectangle widened by `horizontal` on both sides and extended by
// `vertical` below; with horizontalOnly only the point's x is tested (a drag may leave the track).
bool inTouchArea(const cocos2d::Node* slider, const cocos2d::Vec2& point, float horizontal, float vertical,
                 bool horizontalOnly);
// The track laid into its slider: anchored at its left end, halfway up the slider.
void placeTrack(cocos2d::Node* slider, cocos2d::Sprite* track);

}  // namespace SliderParts
