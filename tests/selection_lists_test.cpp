#include "menu/selection_lists.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/menu_fixture.h"

namespace el {
namespace {

struct ListInfo {
  int item;  // in the menu bar
  int markColumn;
  int count;
  Selection Settings::*selection;
};
constexpr ListInfo kCases{3, 29, 4, &Settings::CaseSelection};
constexpr ListInfo kArticles{4, 41, 11, &Settings::ArticleSelection};
constexpr ListInfo kGenders{5, 56, 4, &Settings::GenderSelection};

struct SelectionLists : MenuScenario {
  Selection& selection(const ListInfo& list) { return program.settings.*list.selection; }
  // The marks a page shows, one character per row: "1" for the on mark,
  // "0" for two blanks.
  static std::string marks(const Page& page, const ListInfo& list) {
    std::string shown;
    for (int i = 1; i <= list.count; ++i) {
      const std::string mark = text(page, i + 2, list.markColumn, 2);
      shown += mark == "\xFB " ? '1' : mark == "  " ? '0' : '?';
    }
    return shown;
  }
  // The one row shown in bright white on black, mark and text alike; 0 when
  // not exactly one is.
  static int cursorRow(const Page& page, const ListInfo& list, int textWidth) {
    int found = 0;
    for (int i = 1; i <= list.count; ++i) {
      if (colours(page, i + 2, list.markColumn, textWidth + 2, 15, 0)) {
        if (found != 0) return 0;
        found = i;
      } else if (!colours(page, i + 2, list.markColumn, textWidth + 2, 0, 3)) {
        return 0;
      }
    }
    return found;
  }
};

TEST_F(SelectionLists, EachListDrawsItsItemsMarksAndCursor) {
  struct Case {
    ListInfo list;
    const char* value;
    std::vector<const char*> items;
  };
  const Case cases[] = {
      {kCases, "1010", {"NOMINATIVE ", "ACCUSATIVE ", "DATIVE     ", "GENITIVE   "}},
      {kArticles,
       "10110011101",
       {"definite article   ", "dieser             ", "indefinite article ", "kein               ",
        "mein               ", "dein               ", "sein               ", "ihr                ",
        "unser              ", "euer               ", "Ihr                "}},
      {kGenders, "0101", {"Masculine  ", "Feminine   ", "Neuter     ", "Plural     "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    selection(c.list) = c.value;
    openMenu(c.list.item, {kEscKey});
    const Page& p = last();
    EXPECT_EQ(marks(p, c.list), c.value);
    const int width = static_cast<int>(std::string(c.items[0]).size());
    for (int i = 1; i <= c.list.count; ++i) {
      EXPECT_EQ(text(p, i + 2, c.list.markColumn + 2, width), c.items[i - 1]);
    }
    EXPECT_EQ(cursorRow(p, c.list, width), 1);
    EXPECT_EQ(text(p, 21, 30, 21), " Press {ESC} to exit ");
    EXPECT_TRUE(colours(p, 21, 30, 21, 15, 4));
    EXPECT_EQ(selection(c.list), c.value);
  }
}

TEST_F(SelectionLists, SpaceSwitchesTheItemUnderTheCursorAndTheListShowsItAtOnce) {
  selection(kCases) = "1010";
  openMenu(kCases.item, {Ext(scan::Down), kSpaceKey, Ext(scan::Down), kSpaceKey, kEscKey});
  EXPECT_EQ(selection(kCases), "1100");
  ASSERT_EQ(framesShown(), 5u);
  EXPECT_EQ(marks(frame(2), kCases), "1110");
  EXPECT_EQ(cursorRow(frame(2), kCases, 11), 2);
  EXPECT_EQ(marks(frame(4), kCases), "1100");
  EXPECT_EQ(cursorRow(frame(4), kCases, 11), 3);
}

TEST_F(SelectionLists, AListLeftAllOffIsSwitchedAllOnByTheNextKeyOtherThanSpace) {
  struct Case {
    const char* what;
    ListInfo list;
    const char* value;
    Key key;
  };
  const Case cases[] = {
      {"Down", kCases, "1000", Ext(scan::Down)},
      {"ESC", kCases, "1000", kEscKey},
      {"ENTER", kArticles, "10000000000", kEnterKey},
      {"F10", kCases, "1000", Ext(scan::F10)},
      {"Home", kArticles, "10000000000", Ext(scan::Home)},
      {"PgDn", kCases, "1000", Ext(scan::PgDn)},
      {"a letter", kCases, "1000", Plain('P')},
      {"Right", kArticles, "10000000000", Ext(scan::Right)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    selection(c.list) = c.value;
    terminal.press(kSpaceKey).press(c.key);
    // ESC and ENTER close the menu themselves; any other key needs an ESC.
    if (c.key != kEscKey && c.key != kEnterKey) terminal.press(kEscKey);
    openMenu(c.list.item, {});
    EXPECT_EQ(terminal.keysLeft(), 0u);
    const std::string allOn(static_cast<std::size_t>(c.list.count), '1');
    EXPECT_EQ(selection(c.list), allOn);
    // The list showed everything off, and the key never stored that.
    EXPECT_EQ(marks(frame(1), c.list), std::string(allOn.size(), '0'));
  }
}

TEST_F(SelectionLists, TheRuleAppliesBeforeTheCursorMoves) {
  selection(kCases) = "1000";
  openMenu(kCases.item, {kSpaceKey, Ext(scan::Down), kEscKey});
  EXPECT_EQ(marks(last(), kCases), "1111");
  EXPECT_EQ(cursorRow(last(), kCases, 11), 2);
}

TEST_F(SelectionLists, TheGenderListNeverLeavesAllThreeNounGendersOff) {
  selection(kGenders) = "1001";
  openMenu(kGenders.item, {kSpaceKey, kSpaceKey, kEscKey});
  // After the first SPACE the list shows only the plural on, while the
  // string already has the three back on; the second SPACE acts on that.
  EXPECT_EQ(marks(frame(1), kGenders), "0001");
  EXPECT_EQ(marks(frame(2), kGenders), "0111");
  EXPECT_EQ(selection(kGenders), "0111");
}

TEST_F(SelectionLists, TheCursorStopsAtTheFirstAndLastRows) {
  struct Case {
    ListInfo list;
    int downs;
    int width;
    int row;
  };
  const Case cases[] = {
      {kCases, 0, 11, 1}, {kCases, 6, 11, 4}, {kArticles, 14, 19, 11}, {kGenders, 3, 11, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.downs);
    terminal.press(Ext(scan::Up));
    for (int i = 0; i < c.downs; ++i) terminal.press(Ext(scan::Down));
    openMenu(c.list.item, {kEscKey});
    EXPECT_EQ(cursorRow(last(), c.list, c.width), c.row);
  }
}

TEST_F(SelectionLists, KeysWithoutAMeaningChangeNothing) {
  selection(kArticles) = "10110011101";
  openMenu(kArticles.item, {Ext(scan::Down), Ext(scan::F10), Ext(scan::Home), Ext(scan::PgDn),
                            Ext(scan::End), Plain('P'), Plain('H'), Plain('1'), kEscKey});
  EXPECT_EQ(selection(kArticles), "10110011101");
  EXPECT_EQ(marks(last(), kArticles), "10110011101");
  EXPECT_EQ(cursorRow(last(), kArticles, 19), 2);
}

TEST_F(SelectionLists, AListReturnsTheKeyThatEndedItInRed) {
  const Key enders[] = {kEscKey,       kEnterKey,     Ext(scan::Left), Ext(scan::Right),
                        Ext(scan::F1), Ext(scan::F2), Ext(scan::F4),   Ext(scan::F5),
                        Ext(scan::F6), Ext(scan::F8)};
  for (const Key& ender : enders) {
    SCOPED_TRACE(ScanCode(ender));
    terminal.press(Plain('x')).press(ender);
    EXPECT_EQ(GenderList(program.menu), ender);
    EXPECT_EQ(screen.foreground(), 15);
    EXPECT_EQ(screen.background(), 4);
  }
}

TEST_F(SelectionLists, AShortSelectionShowsItsMissingItemsOffAndGrowsWhenOneIsSwitched) {
  // Only a damaged settings file gives one.
  selection(kCases) = "01";
  openMenu(kCases.item, {kEscKey});
  EXPECT_EQ(marks(last(), kCases), "0100");
  EXPECT_EQ(selection(kCases), "01");

  openMenu(kCases.item, {Ext(scan::Down), Ext(scan::Down), Ext(scan::Down), kSpaceKey, kEscKey});
  EXPECT_EQ(selection(kCases), "0101");
  EXPECT_EQ(marks(last(), kCases), "0101");
}

}  // namespace
}  // namespace el
