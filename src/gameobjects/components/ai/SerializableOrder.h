#pragma once

#include <vector>

class DataInputStream;
class DataOutputStream;

// The save record of one order. Boolean fields hold 1 or -1; only 1 reads back as set.
struct SerializableOrder {
  int id = -1;
  int tileX = -1;
  int tileY = -1;
  int targetUnitId = -1;
  int targetRadius = -1;
  int squadId = -1;
  int singleOrder = -1;
  int orderType = -1;
  int holdFire = -1;
  int flag1 = -1, flag2 = -1, flag3 = -1, flag4 = -1, flag16 = -1, flag6 = -1, flag7 = -1, flag8 = -1;
  // Room for one value of the concrete order (the defend order's defender count).
  int extraOrderValue = -1;
  int flag9 = -1, flag10 = -1, flag11 = -1;
  int reserved1 = -1, reserved2 = -1;
  int flag12 = -1, flag13 = -1;
  int executeAtLeastOnce = -1;
  int flag14 = -1, flag15 = -1;
  int moveRadius = -1;
  float suppressionPerc = 0.0f;
  std::vector<int> childData;
  std::vector<int> tmpData;

  // Every field, whatever the version.
  void write(DataOutputStream& out, int version) const;
  // All or nothing: a stream cut short or a list longer than the bytes left leaves the record
  // untouched and returns false with a log line. Flag 15 and the move radius exist from
  // version 4 on.
  bool read(DataInputStream& in, int version);
};
