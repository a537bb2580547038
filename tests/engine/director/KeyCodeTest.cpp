/*
 * Pins the integer and display name of each keyboard code against a table of literals, since saved
 * key bindings store the integers. One case walks the table and compares the enumeration and
 * EventKeyboard::getKeyCodeName with it; the others cover codes that share a value and integers
 * beyond the ends of the range. The valid range is 0 to 165 without gaps, so a new code at the end
 * touches the table, its expected row count and the limits in the last case together.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/EventKeyboard.h"

namespace {

using cocos2d::EventKeyboard;
using KeyCode = EventKeyboard::KeyCode;

// One expected row. The table runs in order of value from 0, so the row index equals the value and
// a missing or doubled number is easy to spot.
struct KeyRow {
  KeyCode code;
  // Kept as a literal instead of being derived from code: if KEY_TAB moved from 8 to 9 because of
  // an enumerator inserted before it, its row would fail, where a derived number would move along
  // unnoticed.
  int value;  // persisted in saved key bindings
  // Not a unique key: 16 and 17 are both T_KEY_ALT, and 21 and 36 are both T_KEY_POS1, so a code
  // can't be found again from its name. Case matters, as "A" is 93 and "a" is 124.
  const char* name;
};

// Every code with the value and the display name the key-binding screen relies on.
const KeyRow kKeys[] = {
    {KeyCode::KEY_NONE, 0, "--"},
    {KeyCode::KEY_PAUSE, 1, "Pause"},
    {KeyCode::KEY_SCROLL_LOCK, 2, "Scroll Lock"},
    {KeyCode::KEY_PRINT, 3, "Druck"},
    {KeyCode::KEY_SYSREQ, 4, "sysreq"},
    {KeyCode::KEY_BREAK, 5, "pause"},
    {KeyCode::KEY_ESCAPE, 6, "Escape"},
    {KeyCode::KEY_BACKSPACE, 7, "T_KEY_BACKSPACE"},
    {KeyCode::KEY_TAB, 8, "T_KEY_TAB"},
    {KeyCode::KEY_BACK_TAB, 9, "Rück Tab"},
    {KeyCode::KEY_RETURN, 10, "Zurück"},
    {KeyCode::KEY_CAPS_LOCK, 11, "Festelltaste"},
    {KeyCode::KEY_SHIFT, 12, "Umschalt"},
    {KeyCode::KEY_RIGHT_SHIFT, 13, "Umschalt rechts"},
    {KeyCode::KEY_CTRL, 14, "T_KEY_CTRL_LEFT"},
    {KeyCode::KEY_RIGHT_CTRL, 15, "T_KEY_CTRL_RIGHT"},
    {KeyCode::KEY_ALT, 16, "T_KEY_ALT"},
    {KeyCode::KEY_RIGHT_ALT, 17, "T_KEY_ALT"},
    {KeyCode::KEY_MENU, 18, "Menu"},
    {KeyCode::KEY_HYPER, 19, "Hyper"},
    {KeyCode::KEY_INSERT, 20, "T_KEY_INSERT"},
    {KeyCode::KEY_HOME, 21, "T_KEY_POS1"},
    {KeyCode::KEY_PG_UP, 22, "T_KEY_PGUP"},
    {KeyCode::KEY_DELETE, 23, "T_KEY_DELETE"},
    {KeyCode::KEY_END, 24, "T_KEY_END"},
    {KeyCode::KEY_PG_DOWN, 25, "T_KEY_PGDWN"},
    {KeyCode::KEY_LEFT_ARROW, 26, "T_KEY_LEFTARROW"},
    {KeyCode::KEY_RIGHT_ARROW, 27, "T_KEY_RIGHTARROW"},
    {KeyCode::KEY_UP_ARROW, 28, "T_KEY_UPARROW"},
    {KeyCode::KEY_DOWN_ARROW, 29, "T_KEY_DOWNARROW"},
    {KeyCode::KEY_NUM_LOCK, 30, "Num"},
    {KeyCode::KEY_KP_PLUS, 31, "+ (Num)"},
    {KeyCode::KEY_KP_MINUS, 32, "- (Num)"},
    {KeyCode::KEY_KP_MULTIPLY, 33, "* (Num)"},
    {KeyCode::KEY_KP_DIVIDE, 34, "/ (Num)"},
    {KeyCode::KEY_KP_ENTER, 35, "Enter (Num)"},
    {KeyCode::KEY_KP_HOME, 36, "T_KEY_POS1"},
    {KeyCode::KEY_KP_UP, 37, "Pfeil hoch (Num)"},
    {KeyCode::KEY_KP_PG_UP, 38, "bild hoch (Num)"},
    {KeyCode::KEY_KP_LEFT, 39, "Pfeil links (Num)"},
    {KeyCode::KEY_KP_FIVE, 40, "5 (Num)"},
    {KeyCode::KEY_KP_RIGHT, 41, "Pfeil rechts (Num)"},
    {KeyCode::KEY_KP_END, 42, "ende (Num)"},
    {KeyCode::KEY_KP_DOWN, 43, "Pfeil runter (Num)"},
    {KeyCode::KEY_KP_PG_DOWN, 44, "bild runter (Num)"},
    {KeyCode::KEY_KP_INSERT, 45, "einfg (Num)"},
    {KeyCode::KEY_KP_DELETE, 46, "entf (Num)"},
    {KeyCode::KEY_F1, 47, "F1"},
    {KeyCode::KEY_F2, 48, "F2"},
    {KeyCode::KEY_F3, 49, "F3"},
    {KeyCode::KEY_F4, 50, "F4"},
    {KeyCode::KEY_F5, 51, "F5"},
    {KeyCode::KEY_F6, 52, "F6"},
    {KeyCode::KEY_F7, 53, "F7"},
    {KeyCode::KEY_F8, 54, "F8"},
    {KeyCode::KEY_F9, 55, "F9"},
    {KeyCode::KEY_F10, 56, "F10"},
    {KeyCode::KEY_F11, 57, "F11"},
    {KeyCode::KEY_F12, 58, "F12"},
    {KeyCode::KEY_SPACE, 59, "T_KEY_SPACE"},
    {KeyCode::KEY_EXCLAM, 60, "EXCLAM"},
    {KeyCode::KEY_QUOTE, 61, "QUOTE"},
    {KeyCode::KEY_NUMBER, 62, "NUMBER"},
    {KeyCode::KEY_DOLLAR, 63, "DOLLAR"},
    {KeyCode::KEY_PERCENT, 64, "PERCENT"},
    {KeyCode::KEY_CIRCUMFLEX, 65, "CIRCUMFLEX"},
    {KeyCode::KEY_AMPERSAND, 66, "AMPERSAND"},
    {KeyCode::KEY_APOSTROPHE, 67, "APOSTROPHE"},
    {KeyCode::KEY_LEFT_PARENTHESIS, 68, "LEFT PARENTHESIS"},
    {KeyCode::KEY_RIGHT_PARENTHESIS, 69, "RIGHT PARENTHESIS"},
    {KeyCode::KEY_ASTERISK, 70, "ASTERISK"},
    {KeyCode::KEY_PLUS, 71, "+"},
    {KeyCode::KEY_COMMA, 72, ","},
    {KeyCode::KEY_MINUS, 73, "-"},
    {KeyCode::KEY_PERIOD, 74, "PERIOD"},
    {KeyCode::KEY_SLASH, 75, "SLASH"},
    {KeyCode::KEY_0, 76, "0"},
    {KeyCode::KEY_1, 77, "1"},
    {KeyCode::KEY_2, 78, "2"},
    {KeyCode::KEY_3, 79, "3"},
    {KeyCode::KEY_4, 80, "4"},
    {KeyCode::KEY_5, 81, "5"},
    {KeyCode::KEY_6, 82, "6"},
    {KeyCode::KEY_7, 83, "7"},
    {KeyCode::KEY_8, 84, "8"},
    {KeyCode::KEY_9, 85, "9"},
    {KeyCode::KEY_COLON, 86, "COLON"},
    {KeyCode::KEY_SEMICOLON, 87, "SEMICOLON"},
    {KeyCode::KEY_LESS_THAN, 88, "LESS_THAN"},
    {KeyCode::KEY_EQUAL, 89, "EQUAL"},
    {KeyCode::KEY_GREATER_THAN, 90, "GREATER_THAN"},
    {KeyCode::KEY_QUESTION, 91, "QUESTION"},
    {KeyCode::KEY_AT, 92, "AT"},
    {KeyCode::KEY_CAPITAL_A, 93, "A"},
    {KeyCode::KEY_CAPITAL_B, 94, "B"},
    {KeyCode::KEY_CAPITAL_C, 95, "C"},
    {KeyCode::KEY_CAPITAL_D, 96, "D"},
    {KeyCode::KEY_CAPITAL_E, 97, "E"},
    {KeyCode::KEY_CAPITAL_F, 98, "F"},
    {KeyCode::KEY_CAPITAL_G, 99, "G"},
    {KeyCode::KEY_CAPITAL_H, 100, "H"},
    {KeyCode::KEY_CAPITAL_I, 101, "I"},
    {KeyCode::KEY_CAPITAL_J, 102, "J"},
    {KeyCode::KEY_CAPITAL_K, 103, "K"},
    {KeyCode::KEY_CAPITAL_L, 104, "L"},
    {KeyCode::KEY_CAPITAL_M, 105, "M"},
    {KeyCode::KEY_CAPITAL_N, 106, "N"},
    {KeyCode::KEY_CAPITAL_O, 107, "O"},
    {KeyCode::KEY_CAPITAL_P, 108, "P"},
    {KeyCode::KEY_CAPITAL_Q, 109, "Q"},
    {KeyCode::KEY_CAPITAL_R, 110, "R"},
    {KeyCode::KEY_CAPITAL_S, 111, "S"},
    {KeyCode::KEY_CAPITAL_T, 112, "T"},
    {KeyCode::KEY_CAPITAL_U, 113, "U"},
    {KeyCode::KEY_CAPITAL_V, 114, "V"},
    {KeyCode::KEY_CAPITAL_W, 115, "W"},
    {KeyCode::KEY_CAPITAL_X, 116, "X"},
    {KeyCode::KEY_CAPITAL_Y, 117, "Y"},
    {KeyCode::KEY_CAPITAL_Z, 118, "Z"},
    {KeyCode::KEY_LEFT_BRACKET, 119, "LEFT_BRACKET"},
    {KeyCode::KEY_BACK_SLASH, 120, "BACK_SLASH"},
    {KeyCode::KEY_RIGHT_BRACKET, 121, "RIGHT_BRACKET"},
    {KeyCode::KEY_UNDERSCORE, 122, "UNDERSCORE"},
    {KeyCode::KEY_GRAVE, 123, "GRAVE"},
    {KeyCode::KEY_A, 124, "a"},
    {KeyCode::KEY_B, 125, "b"},
    {KeyCode::KEY_C, 126, "c"},
    {KeyCode::KEY_D, 127, "d"},
    {KeyCode::KEY_E, 128, "e"},
    {KeyCode::KEY_F, 129, "f"},
    {KeyCode::KEY_G, 130, "g"},
    {KeyCode::KEY_H, 131, "h"},
    {KeyCode::KEY_I, 132, "i"},
    {KeyCode::KEY_J, 133, "j"},
    {KeyCode::KEY_K, 134, "k"},
    {KeyCode::KEY_L, 135, "l"},
    {KeyCode::KEY_M, 136, "m"},
    {KeyCode::KEY_N, 137, "n"},
    {KeyCode::KEY_O, 138, "o"},
    {KeyCode::KEY_P, 139, "p"},
    {KeyCode::KEY_Q, 140, "q"},
    {KeyCode::KEY_R, 141, "r"},
    {KeyCode::KEY_S, 142, "s"},
    {KeyCode::KEY_T, 143, "t"},
    {KeyCode::KEY_U, 144, "u"},
    {KeyCode::KEY_V, 145, "v"},
    {KeyCode::KEY_W, 146, "w"},
    {KeyCode::KEY_X, 147, "x"},
    {KeyCode::KEY_Y, 148, "y"},
    {KeyCode::KEY_Z, 149, "z"},
    {KeyCode::KEY_LEFT_BRACE, 150, "LEFT_BRACE"},
    {KeyCode::KEY_BAR, 151, "BAR"},
    {KeyCode::KEY_RIGHT_BRACE, 152, "RIGHT_BRACE"},
    {KeyCode::KEY_TILDE, 153, "TILDE"},
    {KeyCode::KEY_EURO, 154, "EURO"},
    {KeyCode::KEY_POUND, 155, "POUND"},
    {KeyCode::KEY_YEN, 156, "YEN"},
    {KeyCode::KEY_MIDDLE_DOT, 157, "MIDDLE_DOT"},
    {KeyCode::KEY_SEARCH, 158, "SEARCH"},
    {KeyCode::KEY_DPAD_LEFT, 159, "DPAD LEFT"},
    {KeyCode::KEY_DPAD_RIGHT, 160, "DPAD RIGHT"},
    {KeyCode::KEY_DPAD_UP, 161, "DPAD UP"},
    {KeyCode::KEY_DPAD_DOWN, 162, "DPAD DOWN"},
    {KeyCode::KEY_DPAD_CENTER, 163, "DPAD CENTER"},
    {KeyCode::KEY_ENTER, 164, "T_KEY_ENTER"},
    {KeyCode::KEY_PLAY, 165, "PLAY"},
};

TEST(KeyCode, EveryCodeHasItsPersistedValueAndDisplayName) {
  // The rows 0 to 165 make 166. Without this count, a row lost from the table would simply leave
  // its code unchecked, since the loop only visits what is there.
  ASSERT_EQ(sizeof(kKeys) / sizeof(kKeys[0]), 166u);
  for (const KeyRow& row : kKeys) {
    // The rows share the same source lines below, so the value in the trace is what identifies the
    // failing key.
    SCOPED_TRACE(row.value);
    EXPECT_EQ(static_cast<int>(row.code), row.value);
    // Compares the characters, not the two pointers. Names such as "Rück Tab" hold a non-ASCII
    // letter, so this source and the returned names have to use the same encoding.
    EXPECT_STREQ(EventKeyboard::getKeyCodeName(row.code), row.name);
  }
}

// KEY_BACK and KEY_ESCAPE are one value under two names: a saved binding can't tell them apart,
// and a switch can't have a case for each.
TEST(KeyCode, AliasesShareTheirValues) {
  EXPECT_EQ(KeyCode::KEY_BACK, KeyCode::KEY_ESCAPE);
  // Equality alone would still hold if both names moved to another value together; the literal
  // stops that.
  EXPECT_EQ(static_cast<int>(KeyCode::KEY_BACK), 6);
  // The two enter keys are separate codes, 164 and 35, and KEY_RETURN is a third with 10, so
  // handling one doesn't cover the others.
  EXPECT_EQ(static_cast<int>(KeyCode::KEY_ENTER), 164);
  EXPECT_EQ(static_cast<int>(KeyCode::KEY_KP_ENTER), 35);
}

TEST(KeyCode, ValuesOutsideTheEnumerationHaveNoName) {
  for (int value : {-1, 166, 1000}) {
    SCOPED_TRACE(value);
    EXPECT_FALSE(EventKeyboard::isValidKeyCode(value));
    // The lookup takes whatever integer was cast, so it has to cope with values that have no row.
    // A null result would fail here too, because EXPECT_STREQ tells null from any string.
    EXPECT_STREQ(EventKeyboard::getKeyCodeName(static_cast<KeyCode>(value)), "");
  }
  // Both ends belong to the range. Together with -1 and 166 refused above, this catches a limit
  // that is off by one in either direction, and it makes KEY_NONE, value 0, a valid code.
  EXPECT_TRUE(EventKeyboard::isValidKeyCode(0));
  EXPECT_TRUE(EventKeyboard::isValidKeyCode(165));
}

}  // namespace
