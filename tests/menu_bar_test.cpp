#include "menu/menu_bar.h"

#include <gtest/gtest.h>

#include <vector>

#include "drill/answer_entry.h"
#include "support/menu_fixture.h"

namespace el {
namespace {

struct MenuBarTest : MenuScenario {
  // The column where the highlighted bar item starts, 0 when none is.
  static int highlightedItem(const Page& page) {
    for (int col = 1; col <= kColumns; ++col) {
      if (at(page, 1, col).fg == 15 && at(page, 1, col).bg == 0) return col;
    }
    return 0;
  }
  void expectClosed() {
    EXPECT_EQ(screen.activePage(), 0);
    EXPECT_EQ(screen.visiblePage(), 0);
    EXPECT_EQ(screen.page(0), drill);
    EXPECT_EQ(screen.foreground(), 15);
    EXPECT_EQ(screen.background(), 4);
  }
};

constexpr Area kPrompt{21, 30, 21, 50};

TEST_F(MenuBarTest, F6HighlightsTheGenderItemAndOpensItsBoxOverTheDrillScreen) {
  EXPECT_EQ(openMenu(5, {kEscKey}), 5);
  // Composed unseen and shown at once: one frame for the whole opening.
  ASSERT_EQ(framesShown(), 1u);
  const Page& p = frame(0);
  EXPECT_EQ(text(p, 1, 1, 80), kMenuBarText);
  EXPECT_TRUE(colours(p, 1, 55, 13, 15, 0));
  EXPECT_TRUE(colours(p, 1, 1, 54, 0, 3));
  EXPECT_TRUE(colours(p, 1, 68, 13, 0, 3));
  EXPECT_TRUE(boxAt(p, {2, 55, 7, 69}));
  EXPECT_TRUE(drillOutside(p, {{1, 55, 1, 67}, {2, 55, 7, 69}, kPrompt}));
  EXPECT_EQ(text(p, 21, 30, 21), " Press {ESC} to exit ");
  EXPECT_TRUE(colours(p, 21, 30, 21, 15, 4));
  expectClosed();
}

TEST_F(MenuBarTest, EveryItemHighlightsItsSegmentAndDrawsItsBox) {
  struct Case {
    int item;
    const char* highlight;
    int column;
    Area box;
  };
  const Case cases[] = {
      {1, " f1 Help  ", 1, {2, 1, 9, 21}},
      // "der/die/das" and "the", "gut" and "good", "der Mann" and "man":
      // 11 + 4 + 17 columns from column 11.
      {2, "  f2 Dictionary  ", 11, {2, 11, 6, 42}},
      {3, "  f4 Cases  ", 28, {2, 28, 7, 42}},
      {4, "  f5 Articles  ", 40, {2, 40, 14, 62}},
      {5, "  f6 Gender  ", 55, {2, 55, 7, 69}},
      {6, "  f8 Options ", 68, {2, 65, 7, 80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.highlight);
    EXPECT_EQ(openMenu(c.item, {kEscKey}), c.item);
    const Page& p = frame(0);
    EXPECT_EQ(text(p, 1, c.column, static_cast<int>(std::string(c.highlight).size())), c.highlight);
    EXPECT_EQ(highlightedItem(p), c.column);
    EXPECT_EQ(text(p, 1, 1, 80), kMenuBarText);
    EXPECT_TRUE(boxAt(p, c.box));
    // Nothing outside the box, the highlight and the prompt is touched.
    EXPECT_TRUE(drillOutside(p, {{1, 1, 1, 80}, c.box, kPrompt}));
    expectClosed();
  }
}

TEST_F(MenuBarTest, OneEscOrEnterClosesTheWholeMenuFromAnyPanel) {
  struct Case {
    int item;
    Key key;
  };
  std::vector<Case> cases;
  for (int item = 1; item <= 6; ++item) cases.push_back({item, kEscKey});
  // In the help menu ENTER opens an entry instead.
  for (int item = 2; item <= 6; ++item) cases.push_back({item, kEnterKey});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(openMenu(c.item, {c.key}), c.item);
    EXPECT_EQ(terminal.keysLeft(), 0u);
    expectClosed();
  }
}

TEST_F(MenuBarTest, LeftRightAndTheFunctionKeysMoveFromItemToItem) {
  struct Case {
    const char* what;
    int start;
    std::vector<Key> keys;
    int lastItem;
    int highlightColumn;
    Area box;
  };
  const Case cases[] = {
      {"Right from Options wraps to Help", 6, {Ext(scan::Right)}, 1, 1, {2, 1, 9, 21}},
      {"Left from Help wraps to Options", 1, {Ext(scan::Left)}, 6, 68, {2, 65, 7, 80}},
      {"Left from Cases", 3, {Ext(scan::Left)}, 2, 11, {2, 11, 6, 42}},
      {"Right twice from Articles", 4, {Ext(scan::Right), Ext(scan::Right)}, 6, 68, {2, 65, 7, 80}},
      {"Right from the dictionary", 2, {Ext(scan::Right)}, 3, 28, {2, 28, 7, 42}},
      {"F8 from Cases", 3, {Ext(scan::F8)}, 6, 68, {2, 65, 7, 80}},
      {"F5 from the dictionary", 2, {Ext(scan::F5)}, 4, 40, {2, 40, 14, 62}},
      {"F1 from the dictionary", 2, {Ext(scan::F1)}, 1, 1, {2, 1, 9, 21}},
      {"F2 from Gender", 5, {Ext(scan::F2)}, 2, 11, {2, 11, 6, 42}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const Key& key : c.keys) terminal.press(key);
    EXPECT_EQ(openMenu(c.start, {kEscKey}), c.lastItem);
    const Page& p = last();
    EXPECT_EQ(highlightedItem(p), c.highlightColumn);
    EXPECT_EQ(text(p, 1, 1, 80), kMenuBarText);
    EXPECT_TRUE(boxAt(p, c.box));
    // The panel opened before has vanished: page 1 was rebuilt from the drill.
    EXPECT_TRUE(drillOutside(p, {{1, 1, 1, 80}, c.box, kPrompt}));
    expectClosed();
  }
}

TEST_F(MenuBarTest, TheDictionaryStaysThroughOrdinaryAndUnusedExtendedKeys) {
  EXPECT_EQ(
      openMenu(2, {Plain('x'), kSpaceKey, Ext(scan::Up), Ext(scan::F10), Ext(scan::PgUp), kEscKey}),
      2);
  // Up, F10 and PgUp open the dictionary afresh, exactly as it was, so the
  // learner never sees anything but the one picture.
  ASSERT_GE(framesShown(), 1u);
  for (std::size_t k = 1; k < framesShown(); ++k) EXPECT_TRUE(frame(k) == frame(0)) << k;
  EXPECT_EQ(terminal.keysLeft(), 0u);
  EXPECT_TRUE(boxAt(last(), {2, 11, 6, 42}));
  expectClosed();
}

TEST_F(MenuBarTest, ItsOwnFunctionKeyOpensAPanelAgainWithTheCursorOnRowOne) {
  struct Case {
    int item;
    int scanCode;
    int markColumn;
  };
  const Case cases[] = {{3, scan::F4, 29}, {4, scan::F5, 41}, {5, scan::F6, 56}, {6, scan::F8, 66}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const Settings before = program.settings;
    EXPECT_EQ(openMenu(c.item, {Ext(scan::Down), Ext(scan::Down), Ext(c.scanCode), kEscKey}),
              c.item);
    EXPECT_TRUE(colours(frame(2), 5, c.markColumn, 2, 15, 0));  // the cursor had moved
    EXPECT_TRUE(colours(last(), 3, c.markColumn, 2, 15, 0));
    EXPECT_TRUE(colours(last(), 5, c.markColumn, 2, 0, 3));
    EXPECT_EQ(program.settings, before);
  }
}

TEST_F(MenuBarTest, TheDrillKeepsItsPhraseOnlyWhenHelpOrTheDictionaryWasOpenLast) {
  struct Case {
    const char* what;
    std::vector<Key> keys;
    bool newPhrase;
  };
  const Case cases[] = {
      {"F1, ESC", {Ext(scan::F1), kEscKey}, false},
      {"F2, ENTER", {Ext(scan::F2), kEnterKey}, false},
      {"F4, ESC: nothing changed", {Ext(scan::F4), kEscKey}, true},
      {"F5, ESC", {Ext(scan::F5), kEscKey}, true},
      {"F6, ENTER", {Ext(scan::F6), kEnterKey}, true},
      {"F8, ESC", {Ext(scan::F8), kEscKey}, true},
      // Only the item open last counts.
      {"F4, Left to the dictionary, ESC", {Ext(scan::F4), Ext(scan::Left), kEscKey}, false},
      {"F2, Right to the cases, ESC", {Ext(scan::F2), Ext(scan::Right), kEscKey}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShowQuestion(program.drill);
    drill = screen.page(0);
    terminal.type("d");  // the first letter of "den", then the menu
    for (const Key& key : c.keys) terminal.press(key);
    const Answer answer = TakeAnswer(program.drill, program.settings.options.soundBeep());
    ASSERT_EQ(answer.end, AnswerEnd::Menu);
    EXPECT_EQ(DrawsNewPhrase(MenuBar(program.menu, answer.menuItem)), c.newPhrase);
    EXPECT_EQ(terminal.keysLeft(), 0u);
    EXPECT_EQ(screen.visiblePage(), 0);
    // Page 0 is as the letter left it: the menu never drew on it.
    EXPECT_EQ(text(screen.page(0), 14, 49, 4), "d__ ");
    EXPECT_TRUE(drillOutside(screen.page(0), {{14, 49, 14, 49}}));
  }
}

TEST_F(MenuBarTest, DrawPopupBoxBuildsTheBoxUnseenAndThenShowsIt) {
  screen.copyPage(PageRole::Drill, PageRole::Popup);
  DrawPopupBox(screen, 27, 6, 15, PageRole::Drill, PageRole::Popup);
  EXPECT_EQ(screen.activePage(), 1);
  EXPECT_EQ(screen.visiblePage(), 1);
  EXPECT_TRUE(boxAt(screen.page(1), {2, 28, 7, 42}));
  // Blank inside, no margin outside, page 0 untouched.
  for (int row = 3; row <= 6; ++row) EXPECT_EQ(screen.text(1, row, 29, 13), std::string(13, ' '));
  EXPECT_TRUE(drillOutside(screen.page(1), {{2, 28, 7, 42}}));
  EXPECT_EQ(screen.page(0), drill);
  EXPECT_TRUE(terminal.frames().empty());
}

}  // namespace
}  // namespace el
