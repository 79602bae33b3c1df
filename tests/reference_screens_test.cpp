#include <gtest/gtest.h>

#include <string>

#include "reference/endings_explanation.h"
#include "reference/instructions.h"
#include "support/help_screens_fixture.h"
#include "support/screen_picture.h"

namespace el {
namespace {

std::string Padded(std::string text) {
  text.resize(74, ' ');
  return text;
}

struct ReferenceScreens : HelpScreens {
  const Page& frame(std::size_t n) const { return terminal.frames().at(n).page; }
  static std::string Text(const Page& page, int row, int col, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += static_cast<char>(page[CellIndex(row, col + i)].ch);
    return text;
  }
  // The window of rows 8 to 24 over the help menu, with its prompt on row 25.
  void expectWindow(const Page& page) {
    EXPECT_EQ(Text(page, 8, 2, 3), " \xDA\xC4");
    EXPECT_EQ(Text(page, 8, 76, 4), "\xC4\xC4\xBF ");
    EXPECT_EQ(Text(page, 24, 2, 3), " \xC0\xC4");
    EXPECT_EQ(Text(page, 24, 77, 3), "\xC4\xD9 ");
    for (int row = 9; row <= 23; ++row) {
      EXPECT_EQ(page[CellIndex(row, 2)], (Cell{' ', 14, 0}));
      EXPECT_EQ(page[CellIndex(row, 3)], (Cell{0xB3, 14, 0}));
      EXPECT_EQ(page[CellIndex(row, 78)], (Cell{0xB3, 14, 0}));
      EXPECT_EQ(page[CellIndex(row, 79)], (Cell{' ', 14, 0}));
    }
    EXPECT_EQ(Text(page, 25, 30, 25), "Press any key to continue");
    EXPECT_EQ(page[CellIndex(25, 30)], (Cell{'P', 0, 3}));
    // Rows 1 to 7, columns 1 and 80 and the rest of row 25 are the help menu's.
    EXPECT_TRUE(sameAsHelpPage(page, {{8, 2, 24, 79}, {25, 30, 25, 54}}));
  }
  void expectBackOnTheHelpMenu() {
    EXPECT_EQ(screen.activePage(), 1);
    EXPECT_EQ(screen.visiblePage(), 1);
    EXPECT_TRUE(sameAsHelpPage(screen.page(1)));
  }
};

TEST_F(ReferenceScreens, InstructionsShowTwoPagesAndLeaveBothKeysQueued) {
  // A key typed before the screen opens turns no page.
  terminal.pressDuringPause(Plain('q'));
  screen.pause(1);
  terminal.press(Plain(kEsc)).press(Ext(scan::Down));
  ShowInstructions(screen, PageRole::Popup);
  expectBackOnTheHelpMenu();
  EXPECT_EQ(screen.readKey(), Plain('q'));
  EXPECT_EQ(screen.readKey(), Plain(kEsc));
  EXPECT_EQ(screen.readKey(), Ext(scan::Down));

  ASSERT_EQ(terminal.frames().size(), 3u);  // the help menu, then two pages
  const Page& first = frame(1);
  const Page& second = frame(2);
  expectWindow(first);
  expectWindow(second);
  for (const Page* page : {&first, &second}) {
    EXPECT_EQ(Text(*page, 9, 33, 12), "Instructions");
    EXPECT_EQ((*page)[CellIndex(9, 33)], (Cell{'I', 15, 0}));
    EXPECT_EQ(Text(*page, 10, 4, 74), std::string(74, ' '));
  }
  EXPECT_EQ(Text(first, 11, 4, 74),
            "  The program is designed to be as user-friendly as possible. Complete the");
  // Shorter lines leave the rest of their row blank.
  EXPECT_EQ(Text(first, 16, 4, 74), Padded("normally and an evaluation of your work is given."));
  EXPECT_EQ(Text(first, 20, 4, 74),
            Padded("to change options and SPACE to toggle between on (\xFB) and off. Start out "));
  EXPECT_EQ(Text(first, 23, 4, 74),
            Padded("work with the program.  Continue until you have mastered all the forms."));
  EXPECT_EQ(first[CellIndex(23, 4)], (Cell{'w', 15, 0}));

  // The second page covers every character of the first.
  EXPECT_EQ(Text(second, 11, 4, 74),
            "   To exit the menu bar or the program: Press ESC.                        ");
  for (int row : {12, 15, 17, 19}) EXPECT_EQ(Text(second, row, 4, 74), std::string(74, ' '));
  EXPECT_EQ(Text(second, 16, 4, 74),
            "   To change speed of right answer flag:  Press f8 and reset speed value. ");
  EXPECT_EQ(
      Text(second, 20, 4, 74),
      "   German letters:  no answer needs \x84, \x94, \x81 or \xE1. Type determiners        ");
  EXPECT_EQ(second[CellIndex(20, 40)], (Cell{0x84, 15, 0}));
  for (int row : {22, 23}) EXPECT_EQ(Text(second, row, 4, 74), std::string(74, ' '));
}

// The explanation's tables: each ending stands under its gender heading,
// strong endings in light green, the weak "e" in yellow and "en" in white.
TEST_F(ReferenceScreens, EndingsExplanationAlignsAndColoursBothTables) {
  terminal.press(Ext(scan::PgDn));
  ShowEndingsExplanation(screen, PageRole::Popup);
  expectBackOnTheHelpMenu();
  EXPECT_EQ(screen.readKey(), Ext(scan::PgDn));

  ASSERT_EQ(terminal.frames().size(), 1u);
  const Page& page = frame(0);
  expectWindow(page);
  EXPECT_TRUE(LooksLike(page, "endings_explanation"));
  EXPECT_EQ(Text(page, 9, 30, 17), "Adjective Endings");
  EXPECT_EQ(Text(page, 10, 4, 74), std::string(74, ' '));

  const int strongColumns[] = {25, 30, 34, 39};
  const int weakColumns[] = {54, 59, 63, 67};
  const char* headings[] = {"m.", "f.", "n.", "pl."};
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(Text(page, 13, strongColumns[p], 3).substr(0, std::string(headings[p]).size()),
              headings[p]);
    EXPECT_EQ(Text(page, 13, weakColumns[p], 3).substr(0, std::string(headings[p]).size()),
              headings[p]);
    EXPECT_EQ(page[CellIndex(13, weakColumns[p])].fg, 12);
  }
  const char* labels[] = {"Nom.", "Acc.", "Dat.", "Gen."};
  const char* strong[4][4] = {{"er", "e", "es", "e"},
                              {"en", "e", "es", "e"},
                              {"em", "er", "em", "en"},
                              {"es", "er", "es", "er"}};
  const char* weak[4][4] = {{"e", "e", "e", "en"},
                            {"en", "e", "e", "en"},
                            {"en", "en", "en", "en"},
                            {"en", "en", "en", "en"}};
  for (int c = 0; c < 4; ++c) {
    const int row = 14 + c;
    SCOPED_TRACE(labels[c]);
    EXPECT_EQ(Text(page, row, 9, 4), labels[c]);
    EXPECT_EQ(page[CellIndex(row, 9)].fg, 12);
    for (int p = 0; p < 4; ++p) {
      const std::string s = strong[c][p];
      const std::string w = weak[c][p];
      EXPECT_EQ(Text(page, row, strongColumns[p], static_cast<int>(s.size()) + 1), s + " ");
      EXPECT_EQ(page[CellIndex(row, strongColumns[p])].fg, 10);
      EXPECT_EQ(Text(page, row, weakColumns[p], static_cast<int>(w.size()) + 1), w + " ");
      EXPECT_EQ(page[CellIndex(row, weakColumns[p])].fg, w == "e" ? 14 : 15);
    }
  }

  // The colour-coded words of the running text.
  struct Word {
    int row, col;
    std::string text;
    int colour;
  };
  const Word words[] = {
      {11, 4, " 1) German articles and adjectives usually take endings before nouns.", 15},
      {12, 48, "strong ", 10},
      {12, 58, "weak ", 14},
      {12, 63, "endings.", 15},
      {13, 15, "Strong:", 10},
      {13, 47, "Weak:", 14},
      {18, 47, "strong ", 10},
      {19, 21, "weak ", 14},
      {19, 53, "weak ", 14},
      {19, 67, "-e ", 14},
      {19, 70, "and -en.", 15},
      {20, 4, " 4) The determiners ein, kein and the possessives (mein, dein ...) have", 15},
      {21, 8, "no ending", 11},
      {21, 17, " in the nom. m. and n. and the acc. n. There, and before", 15},
      {22, 57, "strong ", 10},
      {23, 17, "GEN m./n. sg.", 12},
      {23, 43, "-es", 10},
      {23, 46, " when no article is present.)", 15},
  };
  for (const Word& w : words) {
    EXPECT_EQ(Text(page, w.row, w.col, static_cast<int>(w.text.size())), w.text) << w.row;
    for (int i = 0; i < static_cast<int>(w.text.size()); ++i) {
      EXPECT_EQ(page[CellIndex(w.row, w.col + i)].fg, w.colour) << w.row << "," << w.col + i;
    }
  }
  EXPECT_EQ(Text(page, 23, 75, 3), "   ");
}

}  // namespace
}  // namespace el
