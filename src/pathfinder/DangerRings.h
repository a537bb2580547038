#pragma once

class AiData;
class SearchGrid;

// The danger a computer player's search adds around the opposing units it has recorded.
namespace DangerRings {

// For a unit of sight s >= -1, every tile at distance k = 1 .. s + 2 gets 20 x (s + 3 - k):
// 20 x (s + 2) next to the unit, falling by 20 per ring. Rings of several units add up; the
// unit's own tile gets none from it. The grid's danger is cleared first.
void add(SearchGrid& grid, AiData* aiData);

}  // namespace DangerRings
