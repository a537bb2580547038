/*
 * Stores a triangle mesh as vertices plus indices, lends it out as a pointer view for drawing, and
 * measures its area from the same two arrays.
 */
#include "2d/PolygonInfo.h"

#include <cmath>

namespace cocos2d {

void PolygonInfo::setTriangles(const TrianglesCommand::Triangles& triangles) {
  // A null pointer counts as an empty array, whatever count comes with it.
  _verts.assign(triangles.verts, triangles.verts + (triangles.verts ? triangles.vertCount : 0));
  _indices.assign(triangles.indices, triangles.indices + (triangles.indices ? triangles.indexCount : 0));
}

void PolygonInfo::setTriangles(std::vector<V3F_C4B_T2F> verts, std::vector<unsigned short> indices) {
  _verts = std::move(verts);
  _indices = std::move(indices);
}

void PolygonInfo::setQuad(const V3F_C4B_T2F_Quad& quad) {
  _verts = {quad.tl, quad.bl, quad.tr, quad.br};
  // Both triangles share the bl-tr diagonal and wind the same way: tl, bl, tr and br, tr, bl.
  _indices = {0, 1, 2, 3, 2, 1};
}

TrianglesCommand::Triangles PolygonInfo::getTriangles() const {
  TrianglesCommand::Triangles t;
  t.verts = _verts.data();
  t.vertCount = static_cast<int>(_verts.size());
  t.indices = _indices.data();
  t.indexCount = static_cast<int>(_indices.size());
  return t;
}

float PolygonInfo::getArea() const {
  float area = 0.0f;
  for (size_t i = 0; i + 2 < _indices.size(); i += 3) {
    // Triangles with an index outside the vertices add nothing. The absolute value below makes
    // winding irrelevant, and overlapping triangles count twice.
    if (_indices[i] >= _verts.size() || _indices[i + 1] >= _verts.size() || _indices[i + 2] >= _verts.size()) continue;
    const Vec3& a = _verts[_indices[i]].vertices;
    const Vec3& b = _verts[_indices[i + 1]].vertices;
    const Vec3& c = _verts[_indices[i + 2]].vertices;
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

}  // namespace cocos2d
