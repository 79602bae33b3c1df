/*
 * Checks how practice records become a map of adjective endings with a box number for each cell,
 * and how that map appears on a text screen and as plain text. The fixture feeds one set of
 * records through BuildEndingsMap for a fixed day, and the tests pass the result on to the
 * drawing, showing and text functions. A recorded cell's box is its index modulo 6, so a test can
 * work out the expected mark without asking the map. RowOf and ColumnOf give the expected places
 * on the screen, and the screen in turn is the standard for the text form.
 */
#include <gtest/gtest.h>

#include "coach/calendar.h"
#include "coach/endings_map.h"
#include "console/cp437.h"
#include "support/coach_zone.h"
#include "support/scripted_terminal.h"

namespace el {
namespace {

const std::int64_t kToday = DaysFromCivil({2026, 12, 23});
// Whole days times 86400 give midnight in UTC, and 12 * 3600 moves that to noon. A record made
// 86400 seconds earlier then falls at noon of the day before, well away from either midnight.
const std::int64_t kNoon = kToday * 86400 + 12 * 3600;

// The row of an article type: the DER-words, a blank row, the EIN-words,
// then the row without a determiner.
int RowOf(ArticleType type) {
  // The added 4 instead of 3 leaves the blank row: index 2 lands on row 5 and index 3 on row 7, so
  // row 6 stays empty.
  return type <= ArticleType::Dieser ? 3 + IndexOf(type) : 4 + IndexOf(type);
}
int ColumnOf(Case c, GenderColumn g) {
  // A case takes 17 columns: four places of 4 and one column of space. Dative feminine is 15 + 2 *
  // 17 + 1 * 4 = 53.
  return 15 + (IndexOf(c) - 1) * 17 + (IndexOf(g) - 1) * 4;
}

// Boxes 0 to 5 spread over the cells, every cell asked yesterday or never.
CellBoxes SomeBoxes() {
  CellBoxes boxes;
  for (int cell = 0; cell < kGrammarCells; ++cell) {
    const int box = cell % 6;
    // Box 0 means never asked, so such a cell gets no record at all. Places that are no cell are
    // skipped too, and their box stays 0.
    if (box == 0 || !IsCell(CellAt(cell))) continue;
    boxes.record(cell, kNoon - 86400, false);
    // The miss above puts the cell in box 1 and each right answer lifts it by one, so box 3 takes
    // one miss and two right answers.
    for (int up = 1; up < box; ++up) boxes.record(cell, kNoon - 86400, true);
  }
  return boxes;
}

// Members are built in the order they are declared, so the zone and the tables must stand before
// the map, whose initialiser reads the tables. Each test gets a fresh fixture, so one that changes
// the map does not disturb another.
struct CoachEndingsMap : ::testing::Test {
  FixedZone zone{"UTC0"};
  GrammarTables tables = LoadedGrammarTables();
  EndingsMap map =
      BuildEndingsMap(tables, SomeBoxes(), kToday, {20, 17, 150, 160}, FiguresScope::ThisRun);
};

TEST_F(CoachEndingsMap, HoldsEveryCellsEndingAndBox) {
  for (int cell = 0; cell < kGrammarCells; ++cell) {
    const GrammarCell c = CellAt(cell);
    EXPECT_EQ(map.endings[cell],
              tables.AdjectiveEnding(c.articleType, c.caseIndex, c.genderColumn));
    EXPECT_EQ(map.boxes[cell], IsCell(c) ? cell % 6 : 0);
  }
  EXPECT_EQ(map.lastDerWord, 2);
  // Asked yesterday, each cell's answers all on that one day: a memory
  // gains little on the day it was missed, so every cell asked is due.
  int expected = 0;
  for (int cell = 0; cell < kGrammarCells; ++cell)
    expected += cell % 6 != 0 && IsCell(CellAt(cell)) ? 1 : 0;
  EXPECT_EQ(map.dueTomorrow, expected);
  EXPECT_EQ(map.stillDue, 0) << "the session says how many the run left";
}

TEST_F(CoachEndingsMap, FiguresOfAHistory) {
  using enum ArticleType;
  using enum Case;
  using enum GenderColumn;
  // The fields of an entry are the time, the cell, the wrong letters, whether the answer was
  // shown, and the tenths of a second taken.
  const std::vector<HistoryEntry> entries = {
      {kNoon, DenseIndex({Definite, Dative, Masculine}), 2, false, 40},     // dem + en, two wrong
      {kNoon, DenseIndex({Indefinite, Nominative, Plural}), 0, false, 10},  // no determiner: e
      {kNoon, DenseIndex({Dieser, Nominative, Masculine}), 0, true, 90},  // shown: letters unknown
      {kNoon, DenseIndex({Unser, Accusative, Neuter}), 0, false, 30},     // unser + es
  };
  MapFigures figures;
  for (const HistoryEntry& entry : entries) CountInFigures(tables, entry, figures);
  EXPECT_EQ(figures.questions, 4);
  // The second and fourth entries are clean. The first has two wrong letters, and the third was
  // shown, which counts as a question but not as a clean one.
  EXPECT_EQ(figures.clean, 2);
  // Right letters are determiner plus ending: dem + en is 5, a lone e is 1, unser + es is 7. The
  // shown answer adds none, and the two wrong letters go into the total alone, giving 13 of 15.
  EXPECT_EQ(figures.rightKeystrokes, 5 + 1 + 7);
  EXPECT_EQ(figures.totalKeystrokes, 5 + 2 + 1 + 7);
}

TEST_F(CoachEndingsMap, ScreenShowsTheGridTheLegendAndTheFigures) {
  ScriptedTerminal terminal;
  TextScreen screen(terminal);
  DrawEndingsMap(screen, map);
  const Page& page = screen.page(0);
  EXPECT_EQ(screen.text(0, 1, 35, 12), "Your endings");
  EXPECT_EQ(screen.text(0, 2, 15, 15), "\xC4 nominative \xC4\xC4");
  EXPECT_EQ(screen.text(0, 2, 49, 15), "\xC4\xC4\xC4 dative \xC4\xC4\xC4\xC4");
  EXPECT_EQ(screen.text(0, 3, 15, 15), "m   f   n   pl ");
  // The literal is split because a hex escape takes in all hex digits that follow, so the digits
  // would otherwise become part of \xFA. The position in the string is the box: the dot for 0,
  // then 1 to 5.
  constexpr char kMarks[] =
      "\xFA"
      "12345";
  std::array<int, 6> colours{};
  for (int cell = 0; cell < kGrammarCells; ++cell) {
    const GrammarCell c = CellAt(cell);
    const int row = RowOf(c.articleType);
    EXPECT_EQ(screen.text(0, row, 2, 12).rfind(NamesOfArticleType(c.articleType).label, 0), 0u);
    const std::string ending(map.endings[cell]);
    const int col = ColumnOf(c.caseIndex, c.genderColumn);
    if (!IsCell(c)) {
      EXPECT_EQ(screen.text(0, row, col, 3), "   ") << "no plural without a determiner";
      continue;
    }
    EXPECT_EQ(screen.text(0, row, col, static_cast<int>(ending.size()) + 1),
              ending + kMarks[cell % 6]);
    // One colour per box, the same for the ending and its mark.
    const int fg = page[CellIndex(row, col)].fg;
    EXPECT_EQ(page[CellIndex(row, col + static_cast<int>(ending.size()))].fg, fg);
    // Zero stands for a box not met yet: its first cell sets the colour, and later cells of the
    // same box are compared with it.
    if (colours[cell % 6] == 0) colours[cell % 6] = fg;
    EXPECT_EQ(colours[cell % 6], fg) << cell;
  }
  EXPECT_EQ(screen.text(0, 6, 1, 80), std::string(80, ' '));
  // A miss and a first right answer read apart at a glance, in words, marks
  // and colours.
  // The marks say what was missed, what is being learnt and what is known,
  // and promise no days the schedule does not keep.
  EXPECT_EQ(screen.text(0, 16, 2, 6), "(none)");
  EXPECT_EQ(screen.text(0, 16, ColumnOf(Case::Genitive, GenderColumn::Neuter), 2), "en");
  EXPECT_EQ(screen.text(0, 18, 4, 62),
            "1 missed, back tomorrow    2 right, back soon    \xFA never asked");
  EXPECT_EQ(screen.text(0, 19, 4, 53), "Right again:  3 learning    4 nearly known    5 known");
  EXPECT_EQ(page[CellIndex(18, 4)].fg, colours[1]);
  // The second entry starts at column 31: the line begins at 4, "1 missed, back tomorrow" has 23
  // characters, and 4 spaces follow.
  EXPECT_EQ(page[CellIndex(18, 31)].fg, colours[2]);
  EXPECT_EQ(page[CellIndex(19, 50)].fg, colours[5]);
  EXPECT_NE(colours[1], colours[2]);
  EXPECT_EQ(screen.text(0, 20, 4, 51), "This run: 17 of 20 questions without a wrong letter");
  // 150 of 160 keystrokes are 93.75 per cent, and the fraction is cut off, not rounded. Column 14
  // puts the figure below the 17, after the ten characters of "This run: ".
  EXPECT_EQ(screen.text(0, 21, 14, 23), "93% of keystrokes right");
  EXPECT_EQ(screen.text(0, 22, 4, 10 + std::to_string(map.dueTomorrow).size() + 10),
            "Tomorrow: " + std::to_string(map.dueTomorrow) + " cells due");
  EXPECT_EQ(screen.text(0, 23, 3, 76), std::string(76, ' ')) << "nothing left due today";
  EXPECT_EQ(screen.text(0, 25, 28, 25), "Press any key to continue");
  // std::unique compares neighbours only, so the colours must be sorted first for equal ones to
  // meet.
  std::sort(colours.begin(), colours.end());
  EXPECT_EQ(std::unique(colours.begin(), colours.end()), colours.end()) << "six different colours";
}

TEST_F(CoachEndingsMap, FiguresInTheirSingularAndWhenThereAreNone) {
  struct Case {
    MapFigures figures;
    FiguresScope scope;
    const char* first;
    const char* second;
  };
  // The figures are questions, clean, right and total keystrokes. With no questions, words replace
  // both numbers, so nothing is divided by zero; 2 of 3 keystrokes show as 66, again cut off.
  const Case cases[] = {
      {{0, 0, 0, 0},
       FiguresScope::ThisRun,
       "This run: no question finished",
       "no keystrokes counted"},
      {{1, 1, 3, 3},
       FiguresScope::ThisRun,
       "This run: 1 of 1 question without a wrong letter",
       "100% of keystrokes right"},
      {{812, 640, 2, 3},
       FiguresScope::AllRuns,
       "All runs: 640 of 812 questions without a wrong letter",
       "66% of keystrokes right"},
  };
  for (const Case& c : cases) {
    ScriptedTerminal terminal;
    TextScreen screen(terminal);
    CellBoxes boxes;
    boxes.record(0, kNoon, true);
    DrawEndingsMap(screen, BuildEndingsMap(tables, boxes, kToday, c.figures, c.scope));
    // Cutting the screen's text to the expected length makes this a comparison of beginnings, so
    // the cases can differ in length.
    EXPECT_EQ(screen.text(0, 20, 4, 60).substr(0, std::string(c.first).size()), c.first);
    EXPECT_EQ(screen.text(0, 21, 14, 30).substr(0, std::string(c.second).size()), c.second);
    EXPECT_EQ(screen.text(0, 22, 4, 21), "Tomorrow: 0 cells due") << "right today: due later";
  }
}

// A run that leaves cells due says so, and how to take them, on the row
// below tomorrow's; lines dated in the future keep their place beside it.
TEST_F(CoachEndingsMap, CellsStillDueAfterTheRunAreNamedWithTheWayToTakeThem) {
  ScriptedTerminal terminal;
  TextScreen screen(terminal);
  map.stillDue = 12;
  map.future = 3;
  DrawEndingsMap(screen, map);
  // The sentence takes 56 of the 76 columns, and the 20 spaces check that the rest of the row is
  // blank.
  EXPECT_EQ(screen.text(0, 23, 3, 76),
            " 12 still due today: N at the exit box goes on with them" + std::string(20, ' '));
  EXPECT_EQ(screen.page(0)[CellIndex(23, 4)].fg, 11);
  EXPECT_EQ(screen.text(0, 22, 32, 38), "3 lines dated in the future, left out ");
  EXPECT_EQ(screen.text(0, 24, 2, 1), "\xC0") << "the frame's bottom below it";
  const std::string text = EndingsMapText(map, {.colour = false, .utf8 = true});
  EXPECT_NE(text.find("\n   12 still due today: N at the exit box goes on with them\n"),
            std::string::npos)
      << text;
}

TEST_F(CoachEndingsMap, ShownUntilAKeyThenBackToThePageOfTheDrill) {
  ScriptedTerminal terminal;
  TextScreen screen(terminal);
  // The key is queued before the call, since ShowEndingsMap returns only after a key; none being
  // left afterwards shows that it took this one.
  terminal.type("x");
  ShowEndingsMap(screen, PageRole::Drill, map);
  EXPECT_EQ(PageText(terminal.lastFrame(), 1, 35, 12), "Your endings");
  EXPECT_EQ(terminal.keysLeft(), 0u);
  EXPECT_EQ(screen.activePage(), 0);
  EXPECT_EQ(screen.visiblePage(), 0);
}

// The text the screen shows on a row, trimmed, in UTF-8.
std::string ScreenLine(const TextScreen& screen, int row) {
  std::string text = screen.text(0, row, 1, 80);
  // On a blank row find_last_not_of gives npos, and adding 1 wraps it to 0, so the whole text is
  // erased and the line is empty.
  text.erase(text.find_last_not_of(' ') + 1);
  std::string utf8;
  AppendCp437AsUtf8(utf8, text);
  return utf8;
}

TEST_F(CoachEndingsMap, TextIsTheSameGridAndFigures) {
  ScriptedTerminal terminal;
  TextScreen screen(terminal);
  DrawEndingsMap(screen, map);
  const std::string text = EndingsMapText(map, {.colour = false, .utf8 = true});
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines[0], " Your endings");
  // Text line row - 1 holds screen row row. The title is checked apart, because the screen sets it
  // at column 35 and the text after one space.
  for (int row = 2; row <= 16; ++row) EXPECT_EQ(lines[row - 1], ScreenLine(screen, row)) << row;
  EXPECT_EQ(lines[16], "");
  // The panel's text without its frame.
  EXPECT_EQ(lines[17], "   1 missed, back tomorrow    2 right, back soon    \xC2\xB7 never asked");
  EXPECT_EQ(lines[18], "   Right again:  3 learning    4 nearly known    5 known");
  EXPECT_EQ(lines[19], "   This run: 17 of 20 questions without a wrong letter");
  EXPECT_EQ(lines[20], "             93% of keystrokes right");
  EXPECT_EQ(lines[21].rfind("   Tomorrow: ", 0), 0u);
  for (char ch : text) EXPECT_NE(ch, '\x1b');
}

TEST_F(CoachEndingsMap, TextInAsciiOrWithColours) {
  const std::string ascii = EndingsMapText(map, {.colour = false, .utf8 = false});
  for (char ch : ascii) {
    EXPECT_TRUE(ch == '\n' || (ch >= ' ' && ch <= '~'))
        << static_cast<int>(static_cast<unsigned char>(ch));
  }
  EXPECT_NE(ascii.find("- nominative --"), std::string::npos);
  // A row has 16 cells, so the fourth begins at cell 48, whose box is 0: the marks run dot, 1, 2,
  // and the dot is a full stop in ASCII.
  EXPECT_NE(ascii.find(" er. e1  es2"), std::string::npos) << ascii;

  const std::string coloured = EndingsMapText(map, {.colour = true, .utf8 = true});
  // Each box in its colour, ending and mark together; headings in bold.
  EXPECT_NE(coloured.find("\x1b[90men\xC2\xB7\x1b[0m"), std::string::npos);
  EXPECT_NE(coloured.find("\x1b[91me1\x1b[0m"), std::string::npos);
  EXPECT_NE(coloured.find("\x1b[92m5 known\x1b[0m"), std::string::npos);
  EXPECT_NE(coloured.find("\x1b[1mThis run:\x1b[0m"), std::string::npos);
  std::string stripped;
  for (std::size_t i = 0; i < coloured.size(); ++i) {
    if (coloured[i] == '\x1b') {
      // This jumps to the m that ends the colour sequence, and the loop's own step passes it. It
      // relies on each escape ending in an m.
      i = coloured.find('m', i);
      continue;
    }
    stripped += coloured[i];
  }
  EXPECT_EQ(stripped, EndingsMapText(map, {.colour = false, .utf8 = true}));
}

}  // namespace
}  // namespace el
