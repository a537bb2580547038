/*
 * Draws a coloured band along the border of a group of hex tiles. Creation collects the border
 * edges, orders them into one closed clockwise loop and builds a strip of vertex pairs, one on the
 * outline and one moved inward. Opacity changes rewrite the vertex colours, which is how the fade
 * actions take effect. The tiles must already be flagged as within interaction range, because the
 * border is found from that flag.
 */
#include "BackgroundMap/HexTileMesh.h"

#include <cmath>
#include <memory>

#include "2d/Node.h"
#include "BackgroundMap/ColorStrip.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "actions/CallFunc.h"
#include "actions/ColorActions.h"
#include "actions/Sequence.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/Renderer.h"

namespace {

// Multiplies the colour by alpha, as premultiplied blending expects; the colour's own alpha is
// ignored. For example (200, 100, 50) at alpha 128 becomes (100, 50, 25) with alpha 128. alpha
// must lie between 0 and 255.
cocos2d::Color4B scaled(const cocos2d::Color4B& color, int alpha) {
  const auto mul = [alpha](uint8_t c) { return static_cast<uint8_t>(c * alpha / 255); };
  return cocos2d::Color4B(mul(color.r), mul(color.g), mul(color.b), static_cast<uint8_t>(alpha));
}

}  // namespace

HexTileMesh::HexTileMesh() {
  renderCommand_.func = [this] { drawCommand(); };
}

HexTileMesh::~HexTileMesh() { renderCommand_.func = nullptr; }

// Returns null when no outline can be built. The mesh is autoreleased, so the caller has to add it
// to a parent or retain it.
HexTileMesh* HexTileMesh::createWithRange(const std::vector<HexTile*>& tiles, const cocos2d::Color4B& color1,
                                          const cocos2d::Color4B& color2, float width, HexTile* centre, bool relative) {
  auto* mesh = new HexTileMesh();
  if (!mesh->initWithRange(tiles, color1, color2, width, centre, relative)) {
    delete mesh;
    return nullptr;
  }
  mesh->autorelease();
  return mesh;
}

// Finds the edge that follows the given one, either on the same tile or on a neighbour, and takes
// it out of the open list so that it is used once. The list does not own the edges; walkOutline
// does.
TileEdge* HexTileMesh::getNextEdge(std::vector<TileEdge*>& edges, const TileEdge* edge, int sameTileDirection,
                                   int neighbourDirection, int neighboursDirection) {
  if (edge == nullptr || edge->tile == nullptr) return nullptr;
  HexTile* neighbour = edge->tile->getNeighbour(neighbourDirection);
  for (auto it = edges.begin(); it != edges.end(); ++it) {
    TileEdge* candidate = *it;
    const bool sameTile = candidate->tile == edge->tile && candidate->direction == sameTileDirection;
    const bool onNeighbour =
        neighbour != nullptr && candidate->tile == neighbour && candidate->direction == neighboursDirection;
    if (sameTile || onNeighbour) {
      edges.erase(it);
      return candidate;
    }
  }
  return nullptr;
}

// Orders the border edges into a loop. An empty result means there is no single loop: a group with
// a hole or in two parts leaves edges open after the first loop closes, and the walk gives up.
std::vector<TileEdge> HexTileMesh::walkOutline(const std::vector<HexTile*>& tiles) {
  std::vector<std::unique_ptr<TileEdge>> owned;
  std::vector<TileEdge*> open;
  for (HexTile* tile : tiles) {
    if (tile == nullptr) continue;
    for (int d = 0; d < 6; ++d) {
      HexTile* neighbour = tile->getNeighbour(d);
      // A side is border unless the tile across it carries the range flag. The flag is tested, not
      // membership in tiles, so the two must agree or the walk breaks off.
      if (neighbour != nullptr && neighbour->getIsWithinCurrentInteractionRange()) continue;
      owned.push_back(std::make_unique<TileEdge>(TileEdge{d, tile}));
      open.push_back(owned.back().get());
    }
  }
  std::vector<TileEdge> chain;
  for (auto it = open.begin(); it != open.end(); ++it) {
    // Starting on a direction 0 edge, the left side, lets initWithRange take the lower left corner
    // as the first point.
    if ((*it)->direction == 0) {
      chain.push_back(**it);
      open.erase(it);
      break;
    }
  }
  if (chain.empty()) return chain;
  while (!open.empty()) {
    const TileEdge last = chain.back();
    const int next = (last.direction + 1) % 6;
    // After edge d comes edge d+1 of the same tile or, if a flagged neighbour lies there, that
    // neighbour's edge d-1. After the left side (0) this is the upper left side (1), or edge 5 of
    // the upper left neighbour, which starts at the same corner.
    TileEdge* found = getNextEdge(open, &last, next, next, (last.direction + 5) % 6);
    if (found == nullptr) return {};
    chain.push_back(*found);
  }
  return chain;
}

// Corner where an edge ends when the tile is walked clockwise: 0 runs up the left side, 1 ends at
// the top, 3 runs down the right side and 4 ends at the bottom.
cocos2d::Vec2 HexTileMesh::edgeEnd(const TileEdge& edge, const cocos2d::Vec2& origin) const {
  const cocos2d::Vec2 p = edge.tile->getPosition() - origin;
  const float w = map_->getTileWidth();
  const float th = map_->getTileHeight();
  const float r = map_->getRowHeight();
  const float e = map_->getExtraTileHeight();
  switch (edge.direction) {
    case 0:
      return {p.x, p.y + r};
    case 1:
      return {p.x + w / 2, p.y + th};
    case 2:
      return {p.x + w, p.y + r};
    case 3:
      return {p.x + w, p.y + e};
    case 4:
      return {p.x + w / 2, p.y};
    default:
      return {p.x, p.y + e};
  }
}

bool HexTileMesh::initWithRange(const std::vector<HexTile*>& tiles, const cocos2d::Color4B& color1,
                                const cocos2d::Color4B& color2, float width, HexTile* centre, bool relative) {
  map_ = HexMap::currentMap;
  if (tiles.size() < 2 || map_ == nullptr || !Node::init()) return false;
  if (relative && centre == nullptr) return false;
  outlineColor_ = color1;
  innerColor_ = color2;
  fullOpacity_ = color1.a;
  innerOpacity_ = color2.a;
  opacity_ = 0;
  // Integer division as the callers expect (0 whenever the inner colour is the more transparent);
  // a transparent outline colour would divide by zero.
  innerRatio_ = color1.a == 0 ? 0.0f : static_cast<float>(color2.a / color1.a);
  setContentSize(cocos2d::Size(map_->getTileWidth(), map_->getTileHeight()));
  setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));

  const std::vector<TileEdge> chain = walkOutline(tiles);
  if (chain.empty()) return false;
  // With relative set, the points are measured from the centre tile, so the mesh can be placed at
  // that tile; otherwise they use the tiles' own coordinates.
  const cocos2d::Vec2 origin = relative ? centre->getPosition() : cocos2d::Vec2::ZERO;
  const int k = static_cast<int>(chain.size());
  // One more than the edges: the last corner repeats the first, as the loop is closed.
  std::vector<cocos2d::Vec2> corners(static_cast<size_t>(k) + 1);
  {
    const cocos2d::Vec2 p = chain.front().tile->getPosition() - origin;
    corners[0] = cocos2d::Vec2(p.x, p.y + map_->getExtraTileHeight());
  }
  for (int i = 1; i <= k; ++i) corners[static_cast<size_t>(i)] = edgeEnd(chain[static_cast<size_t>(i - 1)], origin);

  const cocos2d::Color4B outer = scaled(color1, color1.a);
  const cocos2d::Color4B inner = scaled(color2, color2.a);
  // Two vertices per corner plus a repeated first pair that closes the band. Two adjacent tiles
  // have 10 border edges and so 22 vertices.
  vertices_.assign(static_cast<size_t>(2 * k + 2), cocos2d::V2F_C4B());
  for (int m = 0; m < k; ++m) {
    const cocos2d::Vec2& corner = corners[static_cast<size_t>(m)];
    // Corner k is the same point as corner 0, so the one before corner 0 is k - 1.
    const cocos2d::Vec2& before = corners[static_cast<size_t>(m == 0 ? k - 1 : m - 1)];
    const cocos2d::Vec2& after = corners[static_cast<size_t>(m + 1)];
    const cocos2d::Vec2 t = after - before;
    const float length = std::sqrt(t.x * t.x + t.y * t.y);
    cocos2d::Vec2 innerAt = corner;
    // A zero tangent has no inward side: the band keeps its width elsewhere instead of a NaN here.
    if (length > 0.0f) innerAt = corner + cocos2d::Vec2(t.y, -t.x) * (width / length);
    vertices_[static_cast<size_t>(2 * m)] = {corner, outer};
    vertices_[static_cast<size_t>(2 * m + 1)] = {innerAt, inner};
  }
  vertices_[static_cast<size_t>(2 * k)] = vertices_[0];
  vertices_[static_cast<size_t>(2 * k + 1)] = vertices_[1];
  setGLProgram(cocos2d::GLProgramCache::getInstance()->getGLProgram(cocos2d::GLProgram::SHADER_NAME_POSITION_COLOR));
  return true;
}

void HexTileMesh::setOpacity(GLubyte opacity) {
  opacity_ = opacity;
  // Stays within the inner colour's alpha as long as opacity does not exceed fullOpacity_, since
  // the ratio was rounded down.
  innerOpacity_ = static_cast<int>(innerRatio_ * static_cast<float>(opacity));
  for (size_t i = 0; i + 1 < vertices_.size(); i += 2) {
    vertices_[i].colors = scaled(outlineColor_, opacity_);
    vertices_[i + 1].colors = scaled(innerColor_, innerOpacity_);
  }
}

// Ends at the outline colour's own alpha, not at 255.
cocos2d::ActionInterval* HexTileMesh::fadeIn(float seconds) const {
  return cocos2d::FadeTo::create(seconds, static_cast<uint8_t>(fullOpacity_));
}

cocos2d::ActionInterval* HexTileMesh::fadeOut(float seconds) const { return cocos2d::FadeTo::create(seconds, 0); }

// The callback holds a raw pointer to this mesh, so run the action on this mesh itself.
cocos2d::ActionInterval* HexTileMesh::fadeOutAndRemove(float seconds) {
  return cocos2d::Sequence::createWithTwoActions(cocos2d::FadeTo::create(seconds, 0),
                                                 cocos2d::CallFunc::create([this] { removeMesh(); }));
}

void HexTileMesh::removeMesh() {
  // The parent may hold the last reference, so do not touch the mesh after this.
  if (getParent() != nullptr) removeFromParentAndCleanup(true);
}

void HexTileMesh::draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) {
  if (renderer == nullptr) return;
  renderCommand_.init(getGlobalZOrder(), transform, flags);
  // The renderer keeps a pointer to the command and runs it later, so the command is a member and
  // the mesh must live until then.
  renderer->addCommand(&renderCommand_);
}

void HexTileMesh::drawCommand() {
  drawColorStrip(getGLProgram(), getModelViewTransform(), vertices_.data(), static_cast<int>(vertices_.size()));
}
