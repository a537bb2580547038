/*
 * Turns a key code into a display name by using its number as an index into a constant table. A
 * compile-time check ties the table length to LAST_KEY_CODE, and getKeyCodeName checks the code
 * before it reads, so the lookup needs no search, allocation or mutable state. The names serve for
 * display and not as identifiers: codes 16 and 17 share one name, as do 21 and 36, so a name can't
 * always be turned back into its code.
 */
#include "base/EventKeyboard.h"

namespace cocos2d {

namespace {

// Indexed by key code. Some names are German because the key-binding screen shows them that way.
const char* const kKeyCodeNames[] = {
    "--",                  // 0
    "Pause",               // 1
    "Scroll Lock",         // 2
    "Druck",               // 3
    "sysreq",              // 4
    "pause",               // 5
    "Escape",              // 6
    "T_KEY_BACKSPACE",     // 7
    "T_KEY_TAB",           // 8
    "Rück Tab",            // 9
    "Zurück",              // 10
    "Festelltaste",        // 11
    "Umschalt",            // 12
    "Umschalt rechts",     // 13
    "T_KEY_CTRL_LEFT",     // 14
    "T_KEY_CTRL_RIGHT",    // 15
    "T_KEY_ALT",           // 16
    "T_KEY_ALT",           // 17
    "Menu",                // 18
    "Hyper",               // 19
    "T_KEY_INSERT",        // 20
    "T_KEY_POS1",          // 21
    "T_KEY_PGUP",          // 22
    "T_KEY_DELETE",        // 23
    "T_KEY_END",           // 24
    "T_KEY_PGDWN",         // 25
    "T_KEY_LEFTARROW",     // 26
    "T_KEY_RIGHTARROW",    // 27
    "T_KEY_UPARROW",       // 28
    "T_KEY_DOWNARROW",     // 29
    "Num",                 // 30
    "+ (Num)",             // 31
    "- (Num)",             // 32
    "* (Num)",             // 33
    "/ (Num)",             // 34
    "Enter (Num)",         // 35
    "T_KEY_POS1",          // 36
    "Pfeil hoch (Num)",    // 37
    "bild hoch (Num)",     // 38
    "Pfeil links (Num)",   // 39
    "5 (Num)",             // 40
    "Pfeil rechts (Num)",  // 41
    "ende (Num)",          // 42
    "Pfeil runter (Num)",  // 43
    "bild runter (Num)",   // 44
    "einfg (Num)",         // 45
    "entf (Num)",          // 46
    "F1",                  // 47
    "F2",                  // 48
    "F3",                  // 49
    "F4",                  // 50
    "F5",                  // 51
    "F6",                  // 52
    "F7",                  // 53
    "F8",                  // 54
    "F9",                  // 55
    "F10",                 // 56
    "F11",                 // 57
    "F12",                 // 58
    "T_KEY_SPACE",         // 59
    "EXCLAM",              // 60
    "QUOTE",               // 61
    "NUMBER",              // 62
    "DOLLAR",              // 63
    "PERCENT",             // 64
    "CIRCUMFLEX",          // 65
    "AMPERSAND",           // 66
    "APOSTROPHE",          // 67
    "LEFT PARENTHESIS",    // 68
    "RIGHT PARENTHESIS",   // 69
    "ASTERISK",            // 70
    "+",                   // 71
    ",",                   // 72
    "-",                   // 73
    "PERIOD",              // 74
    "SLASH",               // 75
    "0",                   // 76
    "1",                   // 77
    "2",                   // 78
    "3",                   // 79
    "4",                   // 80
    "5",                   // 81
    "6",                   // 82
    "7",                   // 83
    "8",                   // 84
    "9",                   // 85
    "COLON",               // 86
    "SEMICOLON",           // 87
    "LESS_THAN",           // 88
    "EQUAL",               // 89
    "GREATER_THAN",        // 90
    "QUESTION",            // 91
    "AT",                  // 92
    "A",                   // 93
    "B",                   // 94
    "C",                   // 95
    "D",                   // 96
    "E",                   // 97
    "F",                   // 98
    "G",                   // 99
    "H",                   // 100
    "I",                   // 101
    "J",                   // 102
    "K",                   // 103
    "L",                   // 104
    "M",                   // 105
    "N",                   // 106
    "O",                   // 107
    "P",                   // 108
    "Q",                   // 109
    "R",                   // 110
    "S",                   // 111
    "T",                   // 112
    "U",                   // 113
    "V",                   // 114
    "W",                   // 115
    "X",                   // 116
    "Y",                   // 117
    "Z",                   // 118
    "LEFT_BRACKET",        // 119
    "BACK_SLASH",          // 120
    "RIGHT_BRACKET",       // 121
    "UNDERSCORE",          // 122
    "GRAVE",               // 123
    "a",                   // 124
    "b",                   // 125
    "c",                   // 126
    "d",                   // 127
    "e",                   // 128
    "f",                   // 129
    "g",                   // 130
    "h",                   // 131
    "i",                   // 132
    "j",                   // 133
    "k",                   // 134
    "l",                   // 135
    "m",                   // 136
    "n",                   // 137
    "o",                   // 138
    "p",                   // 139
    "q",                   // 140
    "r",                   // 141
    "s",                   // 142
    "t",                   // 143
    "u",                   // 144
    "v",                   // 145
    "w",                   // 146
    "x",                   // 147
    "y",                   // 148
    "z",                   // 149
    "LEFT_BRACE",          // 150
    "BAR",                 // 151
    "RIGHT_BRACE",         // 152
    "TILDE",               // 153
    "EURO",                // 154
    "POUND",               // 155
    "YEN",                 // 156
    "MIDDLE_DOT",          // 157
    "SEARCH",              // 158
    "DPAD LEFT",           // 159
    "DPAD RIGHT",          // 160
    "DPAD UP",             // 161
    "DPAD DOWN",           // 162
    "DPAD CENTER",         // 163
    "T_KEY_ENTER",         // 164
    "PLAY",                // 165
};

// The table has entries 0 to 165, which makes 166, so LAST_KEY_CODE must be 165. A forgotten comma
// is caught too, because adjacent string literals join and leave one entry fewer. The check sees
// only the count: two swapped names, or a name added at the wrong place while another is dropped,
// still compile. A new key code therefore needs its name at exactly its own index, and every entry
// after an insertion moves up by one together with its code.
static_assert(sizeof(kKeyCodeNames) / sizeof(kKeyCodeNames[0]) == EventKeyboard::LAST_KEY_CODE + 1,
              "one name per key code");

}  // namespace

// Returns a pointer into constant data that lasts as long as the program, so callers neither free
// it nor copy it to keep it. The result is never null, even for a code that is refused, and can go
// straight to code that expects a C string. Upper and lower case letters are separate codes: 93
// gives "A" and 124 gives "a".
const char* EventKeyboard::getKeyCodeName(KeyCode keyCode) {
  // The same integer is checked and then used as the index, so what was tested is what is read.
  const int value = static_cast<int>(keyCode);
  // A KeyCode can carry a number outside the table when it was cast from an integer. Without this
  // check, -1 or 166 would read beyond the array, as the plain array does no bounds check of its
  // own.
  if (!isValidKeyCode(value)) {
    return "";
  }
  // No offset is applied: code 47 reads entry 47, "F1", and code 76 reads entry 76, "0".
  return kKeyCodeNames[value];
}

}  // namespace cocos2d
