/*
 * Checks the two-way mapping between game actions and key codes, the names shown for both, and the
 * stored form of the bindings. The stored form is a bare run of 32-bit codes in action order
 * without a count, so the reader must learn from the file version how many to take. The save test
 * therefore fixes size and positions, and the load test fixes the version at which the grid key
 * joined.
 */
#include <gtest/gtest.h>

#include "Bytes.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gamedata/KeyBindings.h"

using dunefront::KeyAction;
using dunefront::KeyBindings;

namespace {

DataInputStream* streamOver(const std::string& bytes) {
  return DataInputStream::createWithData(bytes.data(), bytes.size());
}

TEST(KeyBindings, DefaultsMapActionsAndKeysBothWays) {
  const KeyBindings keys;
  const struct {
    KeyAction action;
    int key;
  } cases[] = {
      {dunefront::KEY_ACTION_END_TURN, 164},   {dunefront::KEY_ACTION_SHOW_ATTACK_RANGE, 59},
      {dunefront::KEY_ACTION_CAMERA_LEFT, 26}, {dunefront::KEY_ACTION_ZOOM_IN, 149},
      {dunefront::KEY_ACTION_RADAR, 49},       {dunefront::KEY_ACTION_MG_NEST, 148},
      {dunefront::KEY_ACTION_GRID, 130},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(keys.getKeyFor(c.action), c.key) << c.action;
    EXPECT_EQ(keys.getActionFor(c.key), c.action) << c.key;
  }
  EXPECT_EQ(keys.getActionFor(131), -1);  // "h" is free
}

TEST(KeyBindings, SharedKeyResolvesToTheSmallestAction) {
  KeyBindings keys;
  // Code 164 already belongs to the end-turn action, so two actions now share it and the reverse
  // lookup picks the lower one. The radar's former key 49 becomes free and gives -1 until
  // setDefault() restores it.
  keys.setKeyForAction(dunefront::KEY_ACTION_RADAR, 164);
  EXPECT_EQ(keys.getKeyFor(dunefront::KEY_ACTION_RADAR), 164);
  EXPECT_EQ(keys.getActionFor(164), dunefront::KEY_ACTION_END_TURN);
  EXPECT_EQ(keys.getActionFor(49), -1);
  keys.setDefault();
  EXPECT_EQ(keys.getActionFor(49), dunefront::KEY_ACTION_RADAR);
}

TEST(KeyBindings, KeyNamesCoverEveryEngineCode) {
  // Codes run from 0 to 165 without gaps. Letters and function keys are consecutive: F1 at 47 puts
  // F12 at 58, and "A" at 93 puts "Z" at 118. Codes 16 and 17 share one name.
  for (int code = 0; code <= 165; ++code) EXPECT_FALSE(KeyBindings::getStringFor(code).empty()) << code;
  const struct {
    int code;
    const char* name;
  } cases[] = {
      {0, "--"},
      {16, "T_KEY_ALT"},
      {17, "T_KEY_ALT"},
      {36, "T_KEY_POS1"},
      {47, "F1"},
      {58, "F12"},
      {76, "0"},
      {85, "9"},
      {93, "A"},
      {118, "Z"},
      {124, "a"},
      {149, "z"},
      {164, "T_KEY_ENTER"},
      {165, "PLAY"},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyBindings::getStringFor(c.code), c.name) << c.code;
  EXPECT_EQ(KeyBindings::getStringFor(166), "");
  EXPECT_EQ(KeyBindings::getStringFor(-1), "");
}

TEST(KeyBindings, ActionNamesAndOutOfRangeActions) {
  EXPECT_EQ(KeyBindings::getStringFor(dunefront::KEY_ACTION_END_TURN), "T_KEY_ACTION_END_TURN");
  EXPECT_EQ(KeyBindings::getStringFor(dunefront::KEY_ACTION_GRID), "T_OPTIONS_GRID");
  // There are 29 actions, 0 to 28, so 29 is the first value past the end.
  EXPECT_EQ(KeyBindings::getStringFor(static_cast<KeyAction>(29)), "");
  EXPECT_EQ(KeyBindings::getStringFor(static_cast<KeyAction>(-1)), "");
}

TEST(KeyBindings, SaveWritesTwentyNineCodesInActionOrder) {
  KeyBindings keys;
  // Zoom-out has index 8, so its unbound key must appear as a 0 in codes[8] and not be left out,
  // which would shift the codes after it.
  keys.setKeyForAction(dunefront::KEY_ACTION_ZOOM_OUT, 0);
  DataOutputStream* out = DataOutputStream::createInMemory();
  keys.save(out);
  const std::string& bytes = out->getBytes();
  ASSERT_EQ(bytes.size(), 29u * 4);
  DataInputStream* in = streamOver(bytes);
  std::vector<int> codes;
  for (int i = 0; i < 29; ++i) codes.push_back(in->readInt32());
  EXPECT_EQ(codes[0], 164);
  EXPECT_EQ(codes[8], 0);
  EXPECT_EQ(codes[28], 130);
}

TEST(KeyBindings, LoadReadsTheGridKeyOnlyAfterVersionTen) {
  const struct {
    int version;
    int expectedGridKey;
    size_t bytesLeft;
  } cases[] = {{9, 130, 4}, {10, 130, 4}, {11, 77, 0}, {12, 77, 0}};
  for (const auto& c : cases) {
    dftest::Bytes file;
    // The file holds 28 codes, with 0 for action 2, and then 77 for the grid. Up to version 10 the
    // reader takes 28 * 4 = 112 bytes, leaves 4 and keeps the default 130; from version 11 it
    // takes all 116.
    for (int i = 0; i < 28; ++i) file.be32(i == 2 ? 0 : 100 + i);
    file.be32(77);
    KeyBindings keys;
    DataInputStream* in = streamOver(file);
    keys.load(in, c.version);
    EXPECT_EQ(keys.getKeyFor(dunefront::KEY_ACTION_GRID), c.expectedGridKey) << c.version;
    EXPECT_EQ(keys.getKeyFor(dunefront::KEY_ACTION_END_TURN), 100) << c.version;
    // A stored 0 unbinds the action rather than falling back to its default.
    EXPECT_EQ(keys.getKeyFor(dunefront::KEY_ACTION_SELECT_ACTIVE), 0) << c.version;
    EXPECT_EQ(in->getRemaining(), c.bytesLeft) << c.version;
  }
}

}  // namespace
