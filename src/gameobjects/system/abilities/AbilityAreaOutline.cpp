/*
 * Builds a mesh over a set of tiles, fades it in on the map and holds one reference to it until it
 * is hidden; show goes through hide first, so at most one mesh is held at a time.
 */
#include "gameobjects/system/abilities/AbilityAreaOutline.h"

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTileMesh.h"
#include "actions/ActionInterval.h"

namespace {

const cocos2d::Color4B kFill(96, 197, 255, 255);
const cocos2d::Color4B kBorder(96, 197, 255, 0);
constexpr int kBorderWidth = 15;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void AbilityAreaOutline::show(HexMap& map, const std::vector<HexTile*>& tiles, HexTile* centre) {
  hide(false);
  if (tiles.empty()) return;
  mesh_ = HexTileMesh::createWithRange(tiles, kFill, kBorder, kBorderWidth, centre, false);
  if (mesh_ == nullptr) return;
  mesh_->retain();
  mesh_->setOpacity(0);
  mesh_->runAction(mesh_->fadeIn(kFadeSeconds));
  map.addChild(mesh_, 0);
}

void AbilityAreaOutline::hide(bool fade) {
  if (mesh_ == nullptr) return;
  if (fade && mesh_->getParent() != nullptr) {
    mesh_->runAction(mesh_->fadeOutAndRemove(kFadeSeconds));
  } else {
    mesh_->removeFromParent();
  }
  // A fading mesh is still held by its parent, so the fade outlives this reference.
  mesh_->release();
  mesh_ = nullptr;
}
