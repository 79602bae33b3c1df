#include "reference/charts.h"

#include <gtest/gtest.h>

#include <string>

#include "support/help_screens_fixture.h"

namespace el {
namespace {

enum class Family { Der, Ein };

struct Charts : HelpScreens {
  Family family = Family::Der;

  // Opens the chart for a question and checks that it hands the help menu
  // its page back with the closing key still queued.
  void show(Family f, int articleType, int adjective, int caseIndex, int genderColumn) {
    family = f;
    program.question.articleTypeIndex = articleType;
    program.question.adjectiveIndex = adjective;
    program.question.caseIndex = caseIndex;
    program.question.genderColumn = genderColumn;
    program.question.number = genderColumn == 4 ? 2 : 1;
    terminal.press(Plain(kEnter));
    if (f == Family::Der) {
      ShowDerChart(screen, program.tables, program.question);
    } else {
      ShowEinChart(screen, program.tables, program.question);
    }
    EXPECT_EQ(screen.activePage(), 1);
    EXPECT_EQ(screen.visiblePage(), 1);
    EXPECT_TRUE(sameAsHelpPage(screen.page(1)));
    EXPECT_EQ(screen.readKey(), Plain(kEnter));
  }
  int cellColumn(int p) const { return family == Family::Der ? 15 * p : 17 * p - 5; }
  static int RowOf(int caseIndex) { return 3 * caseIndex + 9; }
  // The text of one chart cell as shown: up to the blanks that follow it.
  std::string cell(int caseIndex, int p) const {
    const std::string text = terminal.shownText(RowOf(caseIndex), cellColumn(p), 20);
    return text.substr(0, text.find("  "));
  }
  const Cell& cellStart(int caseIndex, int p) const {
    return shown(RowOf(caseIndex), cellColumn(p));
  }
};

TEST_F(Charts, EachChartTakesItsDeterminerFromTheQuestionsFamily) {
  struct Case {
    Family family;
    int questionType;
    const char* forms[4];  // masculine column, nominative to genitive
  };
  const Case cases[] = {
      {Family::Der, 2, {"dieser", "diesen", "diesem", "dieses"}},
      {Family::Der, 1, {"der", "den", "dem", "des"}},
      {Family::Der, 3, {"der", "den", "dem", "des"}},
      {Family::Der, 9, {"der", "den", "dem", "des"}},
      {Family::Ein, 1, {"ein", "einen", "einem", "eines"}},
      {Family::Ein, 2, {"ein", "einen", "einem", "eines"}},
      {Family::Ein, 3, {"ein", "einen", "einem", "eines"}},
      {Family::Ein, 4, {"kein", "keinen", "keinem", "keines"}},
      {Family::Ein, 9, {"unser", "unseren", "unserem", "unseres"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.questionType);
    show(c.family, c.questionType, 1, 1, 1);
    for (int k = 1; k <= 4; ++k) {
      const std::string shownCell = cell(k, 1);
      EXPECT_EQ(shownCell.substr(0, shownCell.find(' ')), c.forms[k - 1]);
    }
  }
}

TEST_F(Charts, IndefiniteArticleHasAnEmptyStrongPluralColumn) {
  show(Family::Ein, 3, 1, 1, 1);
  const char* endings[] = {"e", "e", "en", "er"};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(cell(k, 4), std::string(" gut") + endings[k - 1]);
    EXPECT_EQ(shown(RowOf(k), 64).fg, 10) << k;
  }
  show(Family::Ein, 9, 1, 1, 1);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(cellStart(k, 4), (Cell{'u', 10, 0}));
    EXPECT_EQ(shown(RowOf(k), 71).fg, 15) << k;  // "unsere gute": the adjective
  }
}

TEST_F(Charts, LongAdjectivesAreShownAsGross) {
  struct Case {
    int adjective;
    const char* shown;
  };
  // intelligent, freundlich, langsam (seven letters), gut
  for (const Case& c :
       {Case{3, "gro\xE1"}, Case{18, "gro\xE1"}, Case{7, "langsam"}, Case{1, "gut"}}) {
    for (Family f : {Family::Der, Family::Ein}) {
      show(f, 1, c.adjective, 1, 1);
      EXPECT_EQ(cell(3, 2), std::string(f == Family::Der ? "der " : "einer ") + c.shown + "en");
    }
  }
}

// "teuer" drops the e of its last syllable before every ending.
TEST_F(Charts, TeuerIsShownAsTheStemItsEndingsJoin) {
  const char* der[4] = {"der teure", "den teuren", "dem teuren", "des teuren"};
  const char* ein[4] = {"ein teurer", "einen teuren", "einem teuren", "eines teuren"};
  for (Family f : {Family::Der, Family::Ein}) {
    show(f, 1, 11, 1, 1);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(cell(k, 1), (f == Family::Der ? der : ein)[k - 1]);
    EXPECT_EQ(cell(1, 3), f == Family::Der ? "das teure" : "ein teures");
    EXPECT_EQ(cell(4, 4), f == Family::Der ? "der teuren" : " teurer");
  }
}

TEST_F(Charts, CellColoursGroupTheEndings) {
  // Foreground of the adjective and of the determiner, case by case.
  const int derAdjective[4][4] = {
      {14, 14, 14, 15}, {15, 14, 14, 15}, {15, 15, 15, 15}, {15, 15, 15, 15}};
  const int einAdjective[4][4] = {
      {10, 14, 10, 15}, {15, 14, 10, 15}, {15, 15, 15, 15}, {15, 15, 15, 15}};
  for (Family f : {Family::Der, Family::Ein}) {
    show(f, 5, 1, 1, 1);  // "mein" for the EIN chart
    for (int k = 1; k <= 4; ++k) {
      for (int p = 1; p <= 4; ++p) {
        const int adjective = (f == Family::Der ? derAdjective : einAdjective)[k - 1][p - 1];
        const int determiner = f == Family::Ein && adjective == 10 ? 11 : 10;
        const std::string text = cell(k, p);
        const int adjectiveColumn = cellColumn(p) + static_cast<int>(text.find(' ')) + 1;
        EXPECT_EQ(cellStart(k, p).fg, determiner) << k << "," << p;
        EXPECT_EQ(shown(RowOf(k), adjectiveColumn).ch, 'g');
        EXPECT_EQ(shown(RowOf(k), adjectiveColumn).fg, adjective) << k << "," << p;
        EXPECT_EQ(shown(RowOf(k), adjectiveColumn + 3).fg, adjective) << k << "," << p;
      }
    }
  }
}

TEST_F(Charts, TheQuestionsCellIsOnBlue) {
  struct Case {
    int caseIndex, genderColumn;
  };
  for (Family f : {Family::Der, Family::Ein}) {
    for (Case q : {Case{3, 2}, Case{1, 4}, Case{4, 1}}) {
      show(f, 1, 1, q.caseIndex, q.genderColumn);
      for (int k = 1; k <= 4; ++k) {
        for (int p = 1; p <= 4; ++p) {
          const bool highlighted = k == q.caseIndex && p == q.genderColumn;
          const int length = static_cast<int>(cell(k, p).size());
          for (int i = 0; i < length; ++i) {
            EXPECT_EQ(shown(RowOf(k), cellColumn(p) + i).bg, highlighted ? 1 : 0)
                << k << "," << p << "+" << i;
          }
          EXPECT_EQ(shown(RowOf(k), cellColumn(p) + length).bg, 0);
        }
      }
    }
  }
}

TEST_F(Charts, FrameHeadingsAndOutline) {
  struct Layout {
    Family family;
    int headingColumn;
    const char* heading;
    int left, right;  // the outline's edges
  };
  for (const Layout& l :
       {Layout{Family::Der, 16, "Masculine      Feminine       Neuter          Plural", 13, 58},
        Layout{Family::Ein, 13, "Masculine        Feminine         Neuter           Plural", 11,
               60}}) {
    show(l.family, 1, 1, 1, 1);
    EXPECT_EQ(terminal.shownText(10, l.headingColumn, 60).substr(0, std::string(l.heading).size()),
              l.heading);
    EXPECT_EQ(shown(10, l.headingColumn).fg, 12);
    const char* labels[] = {"NOM.", "ACC.", "DAT.", "GEN."};
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(terminal.shownText(RowOf(k), 5, 4), labels[k - 1]);
      EXPECT_EQ(shown(RowOf(k), 5).fg, 12);
    }
    // The outer frame, rows 8 to 23, with its black margin.
    EXPECT_EQ(terminal.shownText(8, 2, 3), " \xDA\xC4");
    EXPECT_EQ(terminal.shownText(8, 77, 3), "\xC4\xBF ");
    EXPECT_EQ(terminal.shownText(23, 2, 3), " \xC0\xC4");
    EXPECT_EQ(terminal.shownText(23, 77, 3), "\xC4\xD9 ");
    EXPECT_EQ(terminal.shownText(9, 2, 78), " \xB3" + std::string(74, ' ') + "\xB3 ");
    EXPECT_EQ(shown(22, 3), (Cell{0xB3, 14, 0}));
    EXPECT_EQ(terminal.shownText(25, 30, 25), "Press any key to continue");
    EXPECT_EQ(shown(25, 30), (Cell{'P', 0, 3}));
    EXPECT_EQ(shown(24, 3), helpPage[CellIndex(24, 3)]);

    // The step-shaped outline round nominative m./f./n. and accusative f./n.
    struct Piece {
      int row, col;
      unsigned char ch;
    };
    const Piece pieces[] = {
        {11, l.left, 0xDA},      {11, l.left + 1, 0xC4}, {11, l.right - 1, 0xC4},
        {11, l.right, 0xBF},     {12, l.left, 0xB3},     {13, l.left, 0xC0},
        {13, 27, 0xC4},          {13, 28, 0xBF},         {14, 28, 0xB3},
        {15, 28, 0xB3},          {16, 28, 0xC0},         {16, 29, 0xC4},
        {16, l.right - 1, 0xC4}, {16, l.right, 0xD9},    {12, l.right, 0xB3},
        {15, l.right, 0xB3},     {16, 27, ' '},          {14, l.left, ' '},
    };
    for (const Piece& p : pieces) {
      EXPECT_EQ(shown(p.row, p.col).ch, p.ch) << p.row << "," << p.col;
      EXPECT_EQ(shown(p.row, p.col).fg, 14) << p.row << "," << p.col;
    }
  }
}

}  // namespace
}  // namespace el
