#include <algorithm>
#include <cmath>

#include "AdBannerManager.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "actions/ActionEase.h"
#include "actions/MoveActions.h"
#include "actions/Sequence.h"
#include "actions/TransformActions.h"
#include "base/Director.h"

namespace {

// Map space turns into screen space through the map node's rotation of 10 degrees.
constexpr float kScreenTurn = -0.17453292f;
// The slope of the rotated map edges (sin 10 degrees).
constexpr float kEdgeSlope = 0.1736482f;
constexpr int kCameraTag = 1;

cocos2d::Vec2 turnToScreen(const cocos2d::Vec2& offset) {
  const float c = std::cos(kScreenTurn);
  const float s = std::sin(kScreenTurn);
  return cocos2d::Vec2(offset.x * c - offset.y * s, offset.x * s + offset.y * c);
}

cocos2d::Size winSize() { return cocos2d::Director::getInstance()->getWinSize(); }

}  // namespace

cocos2d::Vec2 HexMap::screenOffsetOf(const cocos2d::Vec2& mapPoint, float scale) const {
  return turnToScreen(cocos2d::Vec2(mapPoint.x * scale, mapPoint.y * scale));
}

cocos2d::Action* HexMap::moveCameraToTile(HexTile* tile, float duration) {
  return moveCameraToTile(tile, duration, getScale());
}

cocos2d::Action* HexMap::moveCameraToTile(HexTile* tile, float duration, float scale) {
  if (tile == nullptr) return nullptr;
  // Scripts and replays pick the scale; the view they leave is saved and must load again.
  scale = isCameraScale(scale) ? scale : (scale > kMaxZoom ? kMaxZoom : kSmallestCameraScale);
  const cocos2d::Size win = winSize();
  const cocos2d::Size banner = AdBannerManager::getBannerSize();
  const cocos2d::Vec2 p = screenOffsetOf(tile->getPosition(), scale);
  cocos2d::Vec2 target(win.width * 0.5f - p.x, (win.height - banner.height) * 0.5f - p.y);
  alignTargetPositionToMapBorder(target, scale);
  stopActionByTag(kCameraTag);
  cocos2d::Action* move =
      cocos2d::Spawn::createWithTwoActions(cocos2d::EaseSineInOut::create(cocos2d::ScaleTo::create(duration, scale)),
                                           cocos2d::EaseSineInOut::create(cocos2d::MoveTo::create(duration, target)));
  move->setTag(kCameraTag);
  return move;
}

cocos2d::Action* HexMap::moveCamera(HexTile* tile, float duration, float scale) {
  if (tile == nullptr) return nullptr;
  return glideCameraTo(tile->getPosition(), scale, duration);
}

cocos2d::Action* HexMap::centerDepot(const cocos2d::Vec2& point, float duration) {
  return glideCameraTo(point, getScale(), duration);
}

cocos2d::Action* HexMap::glideCameraTo(const cocos2d::Vec2& mapPoint, float scale, float duration) {
  const cocos2d::Size win = winSize();
  const cocos2d::Vec2 p = screenOffsetOf(mapPoint, scale);
  cocos2d::Vec2 target(win.width * 0.5f - p.x, win.height * 0.5f - p.y);
  alignTargetPositionToMapBorder(target, scale);
  stopActionByTag(kCameraTag);
  cocos2d::Action* move = cocos2d::MoveTo::create(duration, target);
  move->setTag(kCameraTag);
  return move;
}

void HexMap::alignTargetPositionToMapBorder(cocos2d::Vec2& position, float scale) const {
  const cocos2d::Size win = winSize();
  const int a = static_cast<int>(win.width - 100);
  const int mapW = static_cast<int>(tileWidth_ * static_cast<float>(mapWidth_) * scale);
  const float maxX = (win.width - static_cast<float>(a) - 50) + kEdgeSlope * position.y;
  const float minX = static_cast<float>(a - mapW) + kEdgeSlope * position.y;
  // When the map is narrower than the window the lower bound wins.
  float x = std::min(position.x, maxX);
  if (x < minX) x = minX;
  position.x = x;

  const int b = static_cast<int>(win.height - 100);
  const int mapH = static_cast<int>(rowHeight_ * static_cast<float>(mapHeight_) * scale);
  const float maxY = (win.height - static_cast<float>(b) + 50) - kEdgeSlope * position.x;
  const float minY = static_cast<float>(b - mapH + 50) - kEdgeSlope * position.x;
  float y = std::min(position.y, maxY);
  if (y < minY) y = minY;
  position.y = y;
}

void HexMap::zoom(float scale, float x, float y) {
  const float s = std::clamp(scale, kMinZoom, kMaxZoom);
  const cocos2d::Vec2 q = screenOffsetOf(convertToNodeSpace(cocos2d::Vec2(x, y)), s);
  setScale(s);
  setPosition(cocos2d::Vec2(x - q.x, y - q.y));
}

HexTile* HexMap::getCurrentCameraPosition() {
  HexMap* map = currentMap;
  if (map == nullptr) return nullptr;
  const cocos2d::Size win = winSize();
  const cocos2d::Vec2 centre = map->convertToNodeSpace(cocos2d::Vec2(win.width * 0.5f, win.height * 0.5f));
  const cocos2d::Vec2 tile = map->getTileCoordinates(centre.x, centre.y);
  return map->getTile(static_cast<int>(tile.x), static_cast<int>(tile.y));
}
