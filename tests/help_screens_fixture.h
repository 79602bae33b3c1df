#pragma once

#include <initializer_list>
#include <string>

#include "core/drill_screen.h"
#include "menu/menu_bar.h"
#include "program_fixture.h"

namespace el {

// The drill screen on page 0 for a fixed phrase ("den guten Mann": definite
// article, accusative, masculine) and page 1 as the menu bar hands it to the
// help menu: a copy of page 0 with the help box, active and visible.
struct HelpScreens : ProgramFixture {
  HelpScreens() {
    program.question = {.nounIndex = 1,
                        .adjectiveIndex = 1,
                        .caseIndex = 2,
                        .articleTypeIndex = 1,
                        .genderColumn = 1,
                        .number = 1};
    DrawDrillScreen(program);
    screen.copyPage(0, 1);
    DrawPopupBox(screen, 0, 8, 21, 0, 1);
    helpPage = screen.page(1);
  }

  static Key Ext(int scanCode) { return ExtendedKey(scanCode); }
  static Key Plain(char ch) { return Key(1, ch); }

  const Cell& shown(int row, int col) const { return terminal.lastFrame()[CellIndex(row, col)]; }

  struct Area {
    int top, left, bottom, right;
  };
  // Whether a page holds the help menu's page as it was before, apart from
  // the given areas.
  bool sameAsHelpPage(const Page& page, std::initializer_list<Area> changed = {}) const {
    for (int row = 1; row <= kRows; ++row) {
      for (int col = 1; col <= kColumns; ++col) {
        bool excluded = false;
        for (const Area& a : changed) {
          excluded =
              excluded || (row >= a.top && row <= a.bottom && col >= a.left && col <= a.right);
        }
        if (!excluded && page[CellIndex(row, col)] != helpPage[CellIndex(row, col)]) return false;
      }
    }
    return true;
  }

  Page helpPage;
};

}  // namespace el
