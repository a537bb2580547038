/*
 * Centres the shared map node on a player's start tile and saves or restores that view for each
 * player. Until computeStartView() runs, cameraX_ and cameraY_ hold the start tile's column and
 * row; afterwards they hold a node position, so running it again would read a position as a tile.
 */
#include <cmath>

#include "BackgroundMap/HexMap.h"
#include "base/Director.h"
#include "gamedata/GameMode.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/Player.h"

namespace {

// The map node is turned by 10 degrees; the start tile's offset turns with it.
constexpr float kStartViewTurn = -0.17453292f;
constexpr int kCameraTag = 1;

}  // namespace

void Player::computeStartView() {
  if (!currentMap_) return;
  const float zoom = currentMap_->getScale();
  const cocos2d::Vec2 pixel = currentMap_->getPixelCoordinates(cameraX_, cameraY_);
  const float x = pixel.x * zoom;
  const float y = pixel.y * zoom;
  const float c = std::cos(kStartViewTurn);
  const float s = std::sin(kStartViewTurn);
  const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
  // The scaled offset is rotated, then taken from the window centre: with a width of 1000 and a
  // rotated x of 300, the node goes to x = 200.
  cocos2d::Vec2 position(win.width * 0.5f - (x * c - y * s), win.height * 0.5f - (x * s + y * c));
  currentMap_->alignTargetPositionToMapBorder(position, zoom);
  cameraX_ = position.x;
  cameraY_ = position.y;
  cameraZoom_ = zoom;
  const int mode = gameMode();
  // In other cases the view is only stored, and the map moves at a later applyCameraView().
  if (mode == dunefront::GAME_MODE_PASS_AND_PLAY ||
      (mode == dunefront::GAME_MODE_LOBBY_MULTIPLAYER && dunefront::Utility::getProfilePlayer() == this)) {
    applyCameraView();
  }
}

void Player::applyCameraView() {
  if (!currentMap_) return;
  // A camera move still running would overwrite the position set next.
  currentMap_->stopActionByTag(kCameraTag);
  currentMap_->setPosition(cameraX_, cameraY_);
  currentMap_->setScale(cameraZoom_);
}

void Player::rememberCameraView() {
  if (!currentMap_) return;
  cameraX_ = currentMap_->getPosition().x;
  cameraY_ = currentMap_->getPosition().y;
  cameraZoom_ = currentMap_->getScale();
}
