#include "menu/help_menu.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/help_screens_fixture.h"

namespace el {
namespace {

constexpr const char* kEntries[] = {" Credits           ", " Instructions      ",
                                    " Read manual       ", " Adjective Endings ",
                                    " DER-words (chart) ", " EIN-words (chart) "};

struct HelpMenuTest : HelpScreens {
  static constexpr Area kEntryArea{3, 2, 8, 20};
  static constexpr Area kPromptArea{21, 30, 21, 50};

  Key LastKey;

  void run() { LastKey = HelpMenu(program.menu); }
  void pressAll(const std::vector<Key>& keys) {
    for (const Key& key : keys) terminal.press(key);
  }
  // The entry shown highlighted in the last frame, checking every entry's
  // text and colours on the way.
  int highlightedEntry() const {
    int highlighted = 0;
    for (int i = 1; i <= 6; ++i) {
      EXPECT_EQ(terminal.shownText(i + 2, 2, 19), kEntries[i - 1]);
      const Cell& cell = shown(i + 2, 2);
      if (cell.fg == 15 && cell.bg == 0) {
        EXPECT_EQ(highlighted, 0) << "two entries highlighted";
        highlighted = i;
      } else {
        EXPECT_EQ(cell.fg, 0);
        EXPECT_EQ(cell.bg, 3);
      }
    }
    return highlighted;
  }
  // Number of times the shown screen changed to one whose given row starts
  // with the given text.
  int timesShown(int row, int col, std::string_view text) const {
    int count = 0;
    bool wasShown = false;
    for (const auto& frame : terminal.frames()) {
      std::string found;
      for (std::size_t i = 0; i < text.size(); ++i) {
        found += static_cast<char>(frame.page[CellIndex(row, col + static_cast<int>(i))].ch);
      }
      const bool isShown = found == text;
      if (isShown && !wasShown) ++count;
      wasShown = isShown;
    }
    return count;
  }
  void expectClosedWith(const Key& key) {
    EXPECT_EQ(LastKey, key);
    EXPECT_EQ(screen.activePage(), 1);
    EXPECT_EQ(screen.visiblePage(), 1);
    EXPECT_EQ(screen.foreground(), 0);
    EXPECT_EQ(screen.background(), 3);
    EXPECT_EQ(terminal.keysLeft(), 0u);
  }
};

TEST_F(HelpMenuTest, DrawsPromptAndMovesTheCursorWithinTheSixEntries) {
  pressAll({Ext(scan::Up)});
  for (int i = 0; i < 6; ++i) terminal.press(Ext(scan::Down));
  terminal.press(Plain(kEsc));
  run();
  expectClosedWith(Plain(kEsc));
  EXPECT_EQ(highlightedEntry(), 6);
  EXPECT_EQ(terminal.shownText(21, 30, 21), " Press {ESC} to exit ");
  EXPECT_EQ(shown(21, 30), (Cell{' ', 15, 4}));
  EXPECT_EQ(shown(21, 50), (Cell{' ', 15, 4}));
  // The box and everything else stays as the menu bar drew it.
  EXPECT_TRUE(sameAsHelpPage(screen.page(1), {kEntryArea, kPromptArea}));
}

TEST_F(HelpMenuTest, StartsOnTheFirstEntry) {
  pressAll({Plain(kEsc)});
  run();
  EXPECT_EQ(highlightedEntry(), 1);
}

TEST_F(HelpMenuTest, EndsOnEscArrowsAndMenuKeysOnly) {
  const Key closing[] = {Plain(kEsc),   Ext(scan::Left), Ext(scan::Right),
                         Ext(scan::F1), Ext(scan::F2),   Ext(scan::F4),
                         Ext(scan::F5), Ext(scan::F6),   Ext(scan::F8)};
  for (const Key& key : closing) {
    // Keys without a meaning here are passed over.
    pressAll({Plain(kSpace), Plain('a'), Ext(scan::F10), Ext(scan::F3), Ext(scan::PgDn),
              Ext(scan::Home), key});
    run();
    SCOPED_TRACE(ScanCode(key));
    expectClosedWith(key);
    EXPECT_EQ(highlightedEntry(), 1);
  }
}

// After a screen, the keys that closed it reach the help menu, except for
// the manual reader, which takes its own ESC.
TEST_F(HelpMenuTest, KeysThatCloseAScreenReachTheMenu) {
  struct Case {
    int entry;
    std::vector<Key> closingKeys;
    int cursorAfter;
  };
  const Case cases[] = {
      {1, {Ext(scan::Down)}, 2},
      {2, {Ext(scan::Down), Ext(scan::Down)}, 4},
      {3, {Plain(kEsc), Ext(scan::Down)}, 4},
      {4, {Ext(scan::Up)}, 3},
      {5, {Ext(scan::Down)}, 6},
      {6, {Plain('x'), Ext(scan::Up)}, 5},
  };
  const Page drill = screen.page(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    for (int i = 1; i < c.entry; ++i) terminal.press(Ext(scan::Down));
    terminal.press(Plain(kEnter));
    pressAll(c.closingKeys);
    terminal.press(Plain(kEsc));
    run();
    expectClosedWith(Plain(kEsc));
    EXPECT_EQ(highlightedEntry(), c.cursorAfter);
    // Every screen drew elsewhere and gave the menu its page back.
    EXPECT_TRUE(sameAsHelpPage(screen.page(1), {kEntryArea, kPromptArea}));
    EXPECT_EQ(screen.page(0), drill);
  }
}

TEST_F(HelpMenuTest, EnterAfterAScreenOpensItAgainAndEscThereClosesTheMenu) {
  for (int i = 0; i < 3; ++i) terminal.press(Ext(scan::Down));
  pressAll({Plain(kEnter), Plain(kEnter), Plain(kEsc)});
  run();
  expectClosedWith(Plain(kEsc));
  EXPECT_EQ(timesShown(9, 30, "Adjective Endings"), 2);
}

TEST_F(HelpMenuTest, CreditsShowTheTitleWindowOverTheDrillScreen) {
  const Page drill = screen.page(0);
  pressAll({Plain(kEnter), Plain(kEsc)});
  run();
  expectClosedWith(Plain(kEsc));
  const auto& frames = terminal.frames();
  ASSERT_EQ(frames.size(), 3u);  // the menu, the title window, the menu again
  const Page& title = frames[1].page;
  EXPECT_EQ(title[CellIndex(8, 8)].ch, 'E');
  // Around the window the drill screen shows, not the help box.
  for (int row = 2; row <= 5; ++row) {
    EXPECT_EQ(title[CellIndex(row, 1)], drill[CellIndex(row, 1)]);
  }
  EXPECT_EQ(screen.page(0), drill);
  EXPECT_EQ(highlightedEntry(), 1);
}

}  // namespace
}  // namespace el
