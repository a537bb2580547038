#pragma once

#include <string>

namespace cocos2d {
class Node;
class Sprite;
class SpriteFrame;
struct Color3B;
}  // namespace cocos2d

// The stretchable background shared by the edge-and-body buttons: a left edge, a body scaled to
// the width and a mirrored right edge, each in a normal, a select and a pressed frame. A frame
// missing from the cache is logged once, naming the frame and the button, and an empty sprite
// stands in, so the button still lays out and clicks.
class ButtonEdgeFrames {
 public:
  struct Names {
    std::string edge;
    std::string body;
    std::string edgeSelect;
    std::string bodySelect;
    std::string edgePressed;
    std::string bodyPressed;
  };

  ButtonEdgeFrames() = default;
  ~ButtonEdgeFrames();
  ButtonEdgeFrames(const ButtonEdgeFrames&) = delete;
  ButtonEdgeFrames& operator=(const ButtonEdgeFrames&) = delete;

  // Looks up and holds the six frames and makes the three sprites (not yet added anywhere).
  void load(const Names& names, const std::string& buttonDescription);

  // e: the edge frame's width; E: the edge select frame's width; the body frame's height.
  float edgeWidth() const;
  float edgeSelectWidth() const;
  float bodyHeight() const;
  // Scales the body sprite to that width; an empty stand-in keeps its scale.
  void stretchBodyTo(float width);

  void showNormal();
  void showSelect();
  // With requireBoth, the pressed frames only when both exist, else the select frames.
  void showPressed(bool requireBoth);
  bool hasPressedFrames() const { return edgePressed_ != nullptr && bodyPressed_ != nullptr; }

  void setOpacity(unsigned char opacity);
  void setColor(const cocos2d::Color3B& color);

  cocos2d::Sprite* leftEdge() const { return leftEdge_; }
  cocos2d::Sprite* rightEdge() const { return rightEdge_; }
  cocos2d::Sprite* body() const { return body_; }

  // A held frame of that name, or null (logged) when the cache lacks it.
  static cocos2d::SpriteFrame* holdFrame(const std::string& name, const std::string& buttonDescription);
  // A sprite of the frame, or an empty one in its place; held by the caller.
  static cocos2d::Sprite* heldSpriteOf(cocos2d::SpriteFrame* frame);
  static float widthOf(const cocos2d::SpriteFrame* frame);

 private:
  void show(cocos2d::SpriteFrame* edge, cocos2d::SpriteFrame* body);

  cocos2d::Sprite* leftEdge_ = nullptr;
  cocos2d::Sprite* rightEdge_ = nullptr;
  cocos2d::Sprite* body_ = nullptr;
  cocos2d::SpriteFrame* edge_ = nullptr;
  cocos2d::SpriteFrame* bodyFrame_ = nullptr;
  cocos2d::SpriteFrame* edgeSelect_ = nullptr;
  cocos2d::SpriteFrame* bodySelect_ = nullptr;
  cocos2d::SpriteFrame* edgePressed_ = nullptr;
  cocos2d::SpriteFrame* bodyPressed_ = nullptr;
};
