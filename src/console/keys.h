#pragma once

#include <array>
#include <string>

namespace el {

// A keystroke as the console delivers it: empty when nothing was typed, one
// byte for an ordinary key (its code page 437 character), or two bytes for an
// extended key: a 0 byte followed by the key's scan code.
using Key = std::string;

namespace scan {
inline constexpr int F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65, F8 = 66,
                     F9 = 67, F10 = 68, F11 = 133, F12 = 134;
inline constexpr int Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79, Down = 80,
                     PgDn = 81, Insert = 82, Delete = 83;
}  // namespace scan

inline constexpr char kEsc = 27;
inline constexpr char kEnter = 13;
inline constexpr char kSpace = 32;
inline constexpr char kBackspace = 8;

inline Key ExtendedKey(int scanCode) {
  return Key{'\0', static_cast<char>(scanCode)};
}
inline bool IsExtended(const Key& key) {
  return key.size() == 2;
}
inline int ScanCode(const Key& key) {
  return IsExtended(key) ? static_cast<unsigned char>(key[1]) : -1;
}
inline bool IsKey(const Key& key, char ch) {
  return key.size() == 1 && key[0] == ch;
}

// The function keys that open the items of the menu bar, in the bar's order:
// Help, Dictionary, Cases, Articles, Gender, Options. The answer entry ends
// at them, and the menus move from item to item with them.
inline constexpr std::array<int, 6> kMenuKeys = {scan::F1, scan::F2, scan::F4,
                                                 scan::F5, scan::F6, scan::F8};

// The bar item (1 to 6) that a function key opens, or 0 for any other key.
inline int MenuItemOfKey(const Key& key) {
  for (std::size_t i = 0; i < kMenuKeys.size(); ++i) {
    if (ScanCode(key) == kMenuKeys[i]) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace el
