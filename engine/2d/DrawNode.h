#pragma once

#include <vector>

#include "2d/Node.h"
#include "base/Types.h"
#include "renderer/CustomCommand.h"

namespace cocos2d {

// Lines and filled shapes in node space, kept until clear(). Lines are GL lines drawn at the width that
// was current when they were added, so one node can hold strokes of several widths. Colours are
// premultiplied on the way in, to suit the default premultiplied blending.
class DrawNode : public Node {
 public:
  static DrawNode* create(GLfloat defaultLineWidth = 2.0f);
  bool init() override;

  void drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color);
  void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  void drawPoly(const Vec2* points, unsigned int numberOfPoints, bool closePolygon, const Color4F& color);
  void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);
  void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  // Convex polygons only: the fill is a fan from the first point.
  void drawSolidPoly(const Vec2* points, unsigned int numberOfPoints, const Color4F& color);
  void drawPolygon(const Vec2* points, int count, const Color4F& fillColor, float borderWidth,
                   const Color4F& borderColor);
  void clear();

  void setLineWidth(GLfloat lineWidth);
  GLfloat getLineWidth() const { return _lineWidth; }
  void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
  const BlendFunc& getBlendFunc() const { return _blendFunc; }

  struct LineRun {
    GLfloat width = 1.0f;
    int first = 0;
    int count = 0;
  };
  const std::vector<V2F_C4B>& getLineVertices() const { return _lines; }
  const std::vector<LineRun>& getLineRuns() const { return _lineRuns; }
  const std::vector<V2F_C4B>& getTriangleVertices() const { return _triangles; }

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

 protected:
  explicit DrawNode(GLfloat defaultLineWidth);
  ~DrawNode() override = default;

  void addLineVertex(const Vec2& point, const Color4B& color);
  void onDraw(const Mat4& transform);

  std::vector<V2F_C4B> _lines;
  std::vector<LineRun> _lineRuns;
  std::vector<V2F_C4B> _triangles;
  GLfloat _defaultLineWidth;
  GLfloat _lineWidth;
  BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
  CustomCommand _customCommand;
};

}  // namespace cocos2d
