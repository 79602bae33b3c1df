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
  s.selectPages(PageRole::Drill, PageRole::Popup);
  s.setColor(Palette::DrillBackdrop);
  s.clear();
  s.setColor(Palette::Fill);
  const std::string fillRow(kColumns, kFill);
  for (int row = 2; row <= 20; ++row) {
    s.locate(row, 1);
    s.print(fillRow);
  }
  s.locate(2, 1);
  s.printLine(" f10  Answer ");
  s.locate(3, 1);
  s.setColor(Palette::LegendEscKey);
  s.print(" ESC  ");
  s.setColor(Palette::Fill);
  s.printLine("Exit   ");
  s.setColor(Palette::Frame);
  DrawFrame(s, 12, 3, 18, 78, FrameLine::Double, true);
  DrawDrillFrame(s);
  s.selectPages(PageRole::Drill, PageRole::Drill);
}

void DrawDrillFrame(TextScreen& s) {
  s.locate(1, 1);
  s.setColor(Palette::MenuBar);
  s.print(kMenuBarText);
  s.setColor(Palette::Frame);
  DrawFrame(s, 13, 36, 17, 43, FrameLine::Double, true);
  const std::string blanks(kColumns, ' ');
  for (int row = 13; row <= 17; ++row) {
    s.setColor(Palette::GrammarPanel);
    s.locate(row, 5);
    s.printLine(std::string_view(blanks).substr(0, 30));
  }
  for (int row = 13; row <= 17; ++row) {
    s.setColor(Palette::PhrasePanel);
    s.locate(row, 45);
    s.printLine(std::string_view(blanks).substr(0, 32));
  }
  s.locate(21, 1);
  s.printLine(blanks);
  s.setColor(Palette::BottomBand);
  for (int row = 22; row <= 25; ++row) {
    s.locate(row, 1);
    s.print(blanks);
  }
}

void DrawClockBox(TextScreen& s, bool ShowClock) {
  if (ShowClock) {
    s.setColor(Palette::ClockBox);
    DrawFrame(s, 3, 70, 5, 78, FrameLine::Double, true);
    s.locate(4, 72);
    s.printLine(s.timeOfDay().substr(0, 5));
  } else {
    s.setColor(Palette::Fill);
    for (int row = 3; row <= 5; ++row) {
      s.locate(row, 69);
      s.print(std::string(11, kFill));
    }
  }
  s.setColor(Palette::PhrasePanel);
}

}  // namespace el
