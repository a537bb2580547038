/*
 * Collects shapes as coloured vertices in node space and draws them when the renderer runs the
 * queued command. Outlines end up as line pairs grouped into runs of equal width, fills as
 * triangles, and both lists persist from frame to frame until clear(). Triangles are drawn first,
 * so lines lie over fills whatever the order of the calls.
 */
#include "2d/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"

namespace cocos2d {
namespace {

GLubyte channel(float v) { return static_cast<GLubyte>(std::lround(std::min(1.0f, std::max(0.0f, v)) * 255.0f)); }

// Colour is scaled by the clamped alpha before rounding: (1, 0.5, 0, 0.5) becomes the bytes 128,
// 64, 0, 128.
Color4B premultiplied(const Color4F& c) {
  const float a = std::min(1.0f, std::max(0.0f, c.a));
  return Color4B(channel(c.r * a), channel(c.g * a), channel(c.b * a), channel(a));
}

}  // namespace

DrawNode::DrawNode(GLfloat defaultLineWidth) : _defaultLineWidth(defaultLineWidth), _lineWidth(defaultLineWidth) {}

DrawNode* DrawNode::create(GLfloat defaultLineWidth) {
  auto* node = new DrawNode(defaultLineWidth);
  if (node->init()) {
    node->autorelease();
    return node;
  }
  delete node;
  return nullptr;
}

bool DrawNode::init() {
  if (!Node::init()) {
    return false;
  }
  _lineWidth = _defaultLineWidth;
  return true;
}

void DrawNode::setLineWidth(GLfloat lineWidth) {
  // Written as a negated test so that NaN is refused along with zero and negative widths; the old
  // width then stays.
  if (!(lineWidth > 0.0f)) {
    return;
  }
  _lineWidth = lineWidth;
}

// GL takes the line width per draw call, so a change of width opens a new run. Two lines of width
// 1 and then one of width 3 give the runs (first 0, count 4) and (first 4, count 2).
void DrawNode::addLineVertex(const Vec2& point, const Color4B& color) {
  if (_lineRuns.empty() || _lineRuns.back().width != _lineWidth) {
    _lineRuns.push_back(LineRun{_lineWidth, static_cast<int>(_lines.size()), 0});
  }
  _lines.push_back(V2F_C4B{point, color});
  ++_lineRuns.back().count;
}

void DrawNode::drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  const Color4B c = premultiplied(color);
  addLineVertex(origin, c);
  addLineVertex(destination, c);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  const Vec2 corners[] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
  drawPoly(corners, 4, true, color);
}

void DrawNode::drawPoly(const Vec2* points, unsigned int numberOfPoints, bool closePolygon, const Color4F& color) {
  if (!points || numberOfPoints < 2) {
    return;
  }
  for (unsigned int i = 0; i + 1 < numberOfPoints; ++i) {
    drawLine(points[i], points[i + 1], color);
  }
  // With two points the closing line would only repeat the first one.
  if (closePolygon && numberOfPoints > 2) {
    drawLine(points[numberOfPoints - 1], points[0], color);
  }
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color) {
  const Color4B c = premultiplied(color);
  _triangles.push_back(V2F_C4B{p1, c});
  _triangles.push_back(V2F_C4B{p2, c});
  _triangles.push_back(V2F_C4B{p3, c});
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  const Vec2 corners[] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
  drawSolidPoly(corners, 4, color);
}

// Fans out from points[0]: four points give the triangles 0-1-2 and 0-2-3. This fills convex
// outlines correctly; a concave one can be covered outside its edges.
void DrawNode::drawSolidPoly(const Vec2* points, unsigned int numberOfPoints, const Color4F& color) {
  if (!points || numberOfPoints < 3) {
    return;
  }
  for (unsigned int i = 1; i + 1 < numberOfPoints; ++i) {
    drawTriangle(points[0], points[i], points[i + 1], color);
  }
}

void DrawNode::drawPolygon(const Vec2* points, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
  if (!points || count < 2) {
    return;
  }
  drawSolidPoly(points, static_cast<unsigned int>(count), fillColor);
  if (borderWidth > 0.0f && borderColor.a > 0.0f) {
    // Lines take their width from _lineWidth as they are added, so it is swapped for the border
    // and then put back for later calls. Two points give no fill, just the border line.
    const GLfloat previous = _lineWidth;
    _lineWidth = borderWidth;
    drawPoly(points, static_cast<unsigned int>(count), true, borderColor);
    _lineWidth = previous;
  }
}

// Leaves the current line width as it is.
void DrawNode::clear() {
  _lines.clear();
  _lineRuns.clear();
  _triangles.clear();
}

void DrawNode::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (!renderer || (_lines.empty() && _triangles.empty()) || !GLContext::isAvailable()) {
    return;
  }
  _customCommand.init(getGlobalZOrder(), transform, flags);
  // The transform is copied, but the vertices are read through this when the command runs, so the
  // node must still exist then and changes made in between show up.
  _customCommand.func = [this, transform] { onDraw(transform); };
  renderer->addCommand(&_customCommand);
}

void DrawNode::onDraw(const Mat4& transform) {
  GLProgram* program = GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_COLOR);
  if (!program) {
    return;
  }
  // The program has to be current before its uniforms are set.
  program->use();
  program->setUniformsForBuiltins(transform);
  GL::blendFunc(_blendFunc.src, _blendFunc.dst);
  // Client-memory pointers need no buffer bound; leaving none bound also keeps game code that does the
  // same working after us.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POSITION | GL::VERTEX_ATTRIB_FLAG_COLOR);
  const auto stride = static_cast<GLsizei>(sizeof(V2F_C4B));
  if (!_triangles.empty()) {
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, stride, &_triangles[0].vertices);
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, &_triangles[0].colors);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_triangles.size()));
  }
  if (!_lines.empty()) {
    // The pointers stay at the start of the array for all runs; run.first picks the vertices
    // within it.
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, stride, &_lines[0].vertices);
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, &_lines[0].colors);
    for (const LineRun& run : _lineRuns) {
      glLineWidth(run.width);
      glDrawArrays(GL_LINES, run.first, run.count);
    }
    // The width is global GL state, so it goes back to GL's default for whoever draws next.
    glLineWidth(1.0f);
  }
}

}  // namespace cocos2d
