#pragma once

namespace cocos2d {
class Node;
}

// One scissor rectangle, in window points.
struct ScissorData {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

// The window rectangle a clipping node draws into: its world origin clamped to the window's
// lower left corner, its size scaled by the product of its own and its ancestors' scales and
// cut where it reaches past the left or bottom edge. False when nothing of it is on screen (the
// node then draws nothing, children included). Rotation is not supported.
bool clipRectangleOf(const cocos2d::Node* node, ScissorData* rect);

// Switches the scissor test on or off, then sets the rectangle (the view records it even
// without a GL context, so headless runs can read it back).
void applyScissor(const ScissorData& rect, bool enable);

// The whole window, in points.
ScissorData windowScissor();
