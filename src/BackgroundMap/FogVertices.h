#pragma once

// The 13 points of one hex cell in the overlay meshes: even numbers are the corners from the
// lower left going clockwise, odd numbers the midpoints of the edges between them, 12 the centre.
enum FogVertices {
  FOG_VERTEX_LOWER_LEFT = 0,
  FOG_VERTEX_LEFT = 1,
  FOG_VERTEX_UPPER_LEFT = 2,
  FOG_VERTEX_UPPER_LEFT_EDGE = 3,
  FOG_VERTEX_TOP = 4,
  FOG_VERTEX_UPPER_RIGHT_EDGE = 5,
  FOG_VERTEX_UPPER_RIGHT = 6,
  FOG_VERTEX_RIGHT = 7,
  FOG_VERTEX_LOWER_RIGHT = 8,
  FOG_VERTEX_LOWER_RIGHT_EDGE = 9,
  FOG_VERTEX_BOTTOM = 10,
  FOG_VERTEX_LOWER_LEFT_EDGE = 11,
  FOG_VERTEX_CENTER = 12,
  FOG_VERTEX_COUNT = 13,
};

// The six neighbour directions in the map's order.
enum MapDirection {
  MAP_DIRECTION_LEFT = 0,
  MAP_DIRECTION_UPPER_LEFT = 1,
  MAP_DIRECTION_UPPER_RIGHT = 2,
  MAP_DIRECTION_RIGHT = 3,
  MAP_DIRECTION_LOWER_RIGHT = 4,
  MAP_DIRECTION_LOWER_LEFT = 5,
};
