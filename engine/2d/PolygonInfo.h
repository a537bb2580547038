#pragma once

#include <string>
#include <vector>

#include "base/Types.h"
#include "math/Rect.h"
#include "renderer/TrianglesCommand.h"

namespace cocos2d {

// A sprite's mesh: textured triangles in points, relative to the untrimmed
// frame's bottom-left corner. Copies are deep, so a frame keeps its own.
class PolygonInfo {
 public:
  PolygonInfo() = default;

  // Copies the vertices and indices.
  void setTriangles(const TrianglesCommand::Triangles& triangles);
  void setTriangles(std::vector<V3F_C4B_T2F> verts, std::vector<unsigned short> indices);
  // One quad as two triangles (tl, bl, tr, br order).
  void setQuad(const V3F_C4B_T2F_Quad& quad);

  // A view for a TrianglesCommand; valid while this object is unchanged.
  TrianglesCommand::Triangles getTriangles() const;
  const std::vector<V3F_C4B_T2F>& getVerts() const { return _verts; }
  std::vector<V3F_C4B_T2F>& getVerts() { return _verts; }
  const std::vector<unsigned short>& getIndices() const { return _indices; }

  int getVertCount() const { return static_cast<int>(_verts.size()); }
  int getTrianglesCount() const { return static_cast<int>(_indices.size() / 3); }
  bool isEmpty() const { return _indices.empty(); }
  // Surface covered by the triangles, in square points.
  float getArea() const;

  Rect rect;
  std::string filename;

 private:
  std::vector<V3F_C4B_T2F> _verts;
  std::vector<unsigned short> _indices;
};

}  // namespace cocos2d
