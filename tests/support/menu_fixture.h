#pragma once

#include <initializer_list>
#include <string>

#include "menu/menu_bar.h"
#include "support/program_fixture.h"

namespace el {

// The menu bar opened from the drill screen as the answer entry does, and a
// look at what the learner saw.
struct MenuScenario : FixedPhraseFixture {
  MenuScenario() { drill = screen.page(0); }

  static inline const Key kEscKey = Plain(kEsc);
  static inline const Key kEnterKey = Plain(kEnter);
  static inline const Key kSpaceKey = Plain(kSpace);

  // Opens item MenuChoice with the keys scripted and returns the item that
  // was open when the menu closed; firstFrame is the first frame it showed.
  int openMenu(int MenuChoice, std::initializer_list<Key> keys) {
    for (const Key& key : keys) terminal.press(key);
    firstFrame = terminal.frames().size();
    return MenuBar(program.menu, MenuChoice);
  }

  // The frames shown since the menu opened, frame(0) first. The terminal
  // records every frame handed to it, the same picture again included.
  std::size_t framesShown() const { return terminal.frames().size() - firstFrame; }
  const Page& frame(std::size_t k) const { return terminal.frames().at(firstFrame + k).page; }
  const Page& last() const { return terminal.lastFrame(); }

  static std::string text(const Page& page, int row, int col, int length) {
    return PageText(page, row, col, length);
  }
  static const Cell& at(const Page& page, int row, int col) { return page[CellIndex(row, col)]; }
  static bool colours(const Page& page, int row, int col, int length, int fg, int bg) {
    for (int i = 0; i < length; ++i) {
      const Cell& c = at(page, row, col + i);
      if (c.fg != fg || c.bg != bg) return false;
    }
    return true;
  }

  // Whether a page equals the drill screen outside the given areas.
  bool drillOutside(const Page& page, std::initializer_list<Area> areas) const {
    return SameOutside(page, drill, areas);
  }

  // Whether a box with single lines stands at these rows and columns, all
  // in black on cyan.
  static bool boxAt(const Page& page, Area box) {
    if (at(page, box.top, box.left).ch != 0xDA || at(page, box.top, box.right).ch != 0xBF ||
        at(page, box.bottom, box.left).ch != 0xC0 || at(page, box.bottom, box.right).ch != 0xD9) {
      return false;
    }
    for (int col = box.left + 1; col < box.right; ++col) {
      if (at(page, box.top, col).ch != 0xC4 || at(page, box.bottom, col).ch != 0xC4) return false;
    }
    for (int row = box.top + 1; row < box.bottom; ++row) {
      if (at(page, row, box.left).ch != 0xB3 || at(page, row, box.right).ch != 0xB3) return false;
    }
    for (int row = box.top; row <= box.bottom; ++row) {
      for (int col : {box.left, box.right}) {
        if (at(page, row, col).fg != 0 || at(page, row, col).bg != 3) return false;
      }
    }
    return true;
  }

  Page drill;
  std::size_t firstFrame = 0;
};

}  // namespace el
