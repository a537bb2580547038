/*
 * Exposes map tiles to scripts: three methods read the tile that argSelf yields, and getTileAt
 * looks one up on the current map. The row table at the end ties them to their script names.
 */
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "scripts/ObjectBindings.h"

namespace dunefront {
namespace {

HexTile* self(lua_State* L) { return argSelf<HexTile>(L); }

int getMapPositionX(lua_State* L) { return pushInt(L, self(L)->getMapPositionX()); }
int getMapPositionY(lua_State* L) { return pushInt(L, self(L)->getMapPositionY()); }
int hasSmoke(lua_State* L) { return pushBool(L, self(L)->hasSmoke()); }

int getTileAt(lua_State* L) {
  // The map is a global that may be null, in which case a null tile is pushed without reading the
  // coordinates.
  HexMap* map = HexMap::currentMap;
  return pushObject(L, map != nullptr ? map->getTile(argInt(L, 2), argInt(L, 3)) : nullptr, "HexTile");
}

constexpr BindingCall kMethod = BindingCall::Method;
constexpr BindingExtras kRefused = BindingExtras::Refused;

// getTileAt needs no tile to start from, hence ClassFunction where the others are Method.
const BindingRow kRows[] = {
    {"HexTile", "getMapPositionX", "HexTile.getMapPositionX", kMethod, "", kRefused, false, getMapPositionX},
    {"HexTile", "getMapPositionY", "HexTile.getMapPositonY()", kMethod, "", kRefused, false, getMapPositionY},
    {"HexTile", "hasSmoke", "HexTile.hasSmoke()", kMethod, "", kRefused, false, hasSmoke},
    {"HexTile", "getTileAt", "HexTile.getTileAt()", BindingCall::ClassFunction, "NN", kRefused, false, getTileAt},
};

}  // namespace

const BindingRows kHexTileBindings = {kRows, sizeof kRows / sizeof kRows[0]};

}  // namespace dunefront
