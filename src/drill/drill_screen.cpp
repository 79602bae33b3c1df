#include "drill/drill_screen.h"

#include <string>

#include "console/box.h"
#include "menu/menu_bar.h"

namespace el {
namespace {

constexpr char kFill = '\xB1';

}  // namespace

void DrawDrillScreen(TextScreen& s) {
  s.reset();
  s.selectPages(0, 1);
  s.setColor(15, 0);
  s.clear();
  s.setColor(0, 7);
  const std::string fillRow(kColumns, kFill);
  for (int row = 2; row <= 20; ++row) {
    s.locate(row, 1);
    s.print(fillRow);
  }
  s.locate(2, 1);
  s.printLine(" f10  Answer ");
  s.locate(3, 1);
  s.setColor(4, 7);
  s.print(" ESC  ");
  s.setColor(0, 7);
  s.printLine("Exit   ");
  s.setColor(14, 0);
  DrawFrame(s, 12, 3, 18, 78, FrameLine::Double, true);
  DrawDrillFrame(s);
  s.selectPages(0, 0);
}

void DrawDrillFrame(TextScreen& s) {
  s.locate(1, 1);
  s.setColor(0, 3);
  s.print(kMenuBarText);
  s.setColor(14, 0);
  DrawFrame(s, 13, 36, 17, 43, FrameLine::Double, true);
  const std::string blanks(kColumns, ' ');
  for (int row = 13; row <= 17; ++row) {
    s.setColor(15, 1);
    s.locate(row, 5);
    s.printLine(std::string_view(blanks).substr(0, 30));
  }
  for (int row = 13; row <= 17; ++row) {
    s.setColor(15, 4);
    s.locate(row, 45);
    s.printLine(std::string_view(blanks).substr(0, 32));
  }
  s.locate(21, 1);
  s.printLine(blanks);
  s.setColor(15, 3);
  for (int row = 22; row <= 25; ++row) {
    s.locate(row, 1);
    s.print(blanks);
  }
}

void DrawClockBox(TextScreen& s, bool ShowClock) {
  if (ShowClock) {
    s.setColor(15, 3);
    DrawFrame(s, 3, 70, 5, 78, FrameLine::Double, true);
    s.locate(4, 72);
    s.printLine(s.timeOfDay().substr(0, 5));
  } else {
    s.setColor(0, 7);
    for (int row = 3; row <= 5; ++row) {
      s.locate(row, 69);
      s.print(std::string(11, kFill));
    }
  }
  s.setColor(15, 4);
}

}  // namespace el
