#pragma once

#include <initializer_list>
#include <string>

#include "menu/menu_bar.h"
#include "support/program_fixture.h"

namespace el {

// Page 1 as the menu bar hands it to the help menu: a copy of the drill
// screen with the help box, active and visible.
struct HelpScreens : FixedPhraseFixture {
  HelpScreens() {
    screen.copyPage(PageRole::Drill, PageRole::Popup);
    DrawPopupBox(screen, 0, 8, 21, PageRole::Drill, PageRole::Popup);
    helpPage = screen.page(1);
  }

  const Cell& shown(int row, int col) const { return terminal.lastFrame()[CellIndex(row, col)]; }

  // Whether a page holds the help menu's page as it was before, apart from
  // the given areas.
  bool sameAsHelpPage(const Page& page, std::initializer_list<Area> changed = {}) const {
    return SameOutside(page, helpPage, changed);
  }

  Page helpPage;
};

}  // namespace el
