#include "drill/answer_entry.h"

#include <gtest/gtest.h>

#include "drill/drill_screen.h"
#include "support/program_fixture.h"

namespace el {
namespace {

struct AnswerEntry : ProgramFixture {
  AnswerEntry() { DrawDrillScreen(screen); }

  void ask(int noun, int adjective, int caseIndex, int type, int number) {
    program.question = QuestionAt(program.tables, noun, adjective, caseIndex, type, number);
    ShowQuestion(program.drill);
  }
  // Panel row r, without its trailing blanks.
  std::string row(int r) const {
    std::string text = screen.text(0, r, 45, 32);
    return text.erase(text.find_last_not_of(' ') + 1);
  }
};

TEST_F(AnswerEntry, PhrasesAreLaidOutInTheRightPanel) {
  struct Case {
    int noun, adjective, caseIndex, type, number;
    const char* row14;
    const char* row16;
  };
  const Case cases[] = {
      // Indefinite article in the plural: no determiner, the ending follows.
      {1, 1, 1, 3, 2, "    gut_ M\x84nner", ""},
      // Dative: the preposition first; a length of exactly 25 stays on row 14.
      {9, 10, 3, 5, 1, "    neben ______ klein__ Radio", ""},
      // Genitive singular with its suffix, and a feminine noun without one.
      {1, 1, 4, 1, 1, "    ___ gut__ Mannes", ""},
      {2, 1, 4, 1, 1, "    ___ gut__ Frau", ""},
      // Dative plural with its suffix.
      {1, 1, 3, 1, 2, "    mit ___ gut__ M\x84nnern", ""},
      // A dative plural in -en, and "teuer" shown as the stem its ending joins.
      {8, 2, 3, 1, 2, "    mit ___ d\x81nn__ M\x84usen", ""},
      {5, 11, 1, 3, 1, "    ___ teur__ Haus", ""},
      // Longer than 25: the noun moves to row 16.
      {10, 18, 3, 9, 1, "    auf _______ freundlich__", "    Teppich"},
  };
  for (const Case& c : cases) {
    ask(c.noun, c.adjective, c.caseIndex, c.type, c.number);
    EXPECT_EQ(row(14), c.row14) << c.noun << "/" << c.type;
    EXPECT_EQ(row(16), c.row16) << c.noun << "/" << c.type;
  }
}

TEST_F(AnswerEntry, LeftPanelShowsTypeCaseAndTheGenderHint) {
  program.genderHint = true;
  ask(9, 10, 3, 5, 1);
  EXPECT_EQ(screen.text(0, 14, 5, 30), "  POSSESSIVE (mein)           ");
  EXPECT_EQ(screen.text(0, 16, 5, 30), "  dat.    n.                  ");
  EXPECT_EQ(screen.cell(0, 16, 15), (Cell{'n', 15, 1}));
  program.genderHint = false;
  ask(1, 1, 1, 3, 2);
  EXPECT_EQ(screen.text(0, 16, 5, 30), "  nom.                        ");
  EXPECT_EQ(screen.text(0, 14, 5, 30), "  INDEFINITE ARTICLE          ");
}

TEST_F(AnswerEntry, RightLettersCompleteTheAnswer) {
  ask(9, 10, 3, 5, 1);  // "neben meinem kleinen Radio"
  terminal.type("meinem").type("en");
  const Answer answer = TakeAnswer(program.drill, program.settings.options.soundBeep());
  EXPECT_EQ(answer.end, AnswerEnd::Completed);
  EXPECT_FALSE(answer.hadError);
  EXPECT_EQ(row(14), "    neben meinem kleinen Radio");
  EXPECT_EQ(program.counters.totalKeystrokes, 8);
  EXPECT_EQ(program.counters.correctKeystrokes, 8);
}

TEST_F(AnswerEntry, TeuerTakesItsEndingWithoutTheE) {
  ask(5, 11, 1, 3, 1);
  terminal.type("ein").type("es");
  EXPECT_EQ(TakeAnswer(program.drill, program.settings.options.soundBeep()).end,
            AnswerEnd::Completed);
  EXPECT_EQ(row(14), "    ein teures Haus");  // not "teueres"
}

TEST_F(AnswerEntry, WithoutADeterminerTheEntryStartsAtTheEnding) {
  ask(1, 1, 1, 3, 2);
  terminal.type("e");
  EXPECT_EQ(TakeAnswer(program.drill, program.settings.options.soundBeep()).end,
            AnswerEnd::Completed);
  EXPECT_EQ(screen.text(0, 14, 49, 11), "gute M\x84nner");
}

TEST_F(AnswerEntry, WrongLettersAreRefused) {
  ask(11, 6, 1, 11, 1);                       // "Ihre schöne Tür"
  program.settings.options.switches = "111";  // Sound Beep on
  terminal.type("i");                         // case matters
  terminal.type("\x01");                      // Ctrl+A is judged, and wrong
  terminal.press(ExtendedKey(scan::Left));    // ignored
  terminal.press(ExtendedKey(30));            // Alt+A: ignored
  terminal.type("Ihre").type("e");
  const Answer answer = TakeAnswer(program.drill, program.settings.options.soundBeep());
  EXPECT_EQ(answer.end, AnswerEnd::Completed);
  EXPECT_TRUE(answer.hadError);
  EXPECT_EQ(program.counters.totalKeystrokes, 7);
  EXPECT_EQ(program.counters.correctKeystrokes, 5);
  ASSERT_EQ(terminal.bells().size(), 2u);
  // The wrong letter was on screen while the bell rang.
  bool sawWrongLetter = false;
  for (const auto& frame : terminal.frames()) {
    sawWrongLetter |= frame.page[CellIndex(14, 49)].ch == 'i';
  }
  EXPECT_TRUE(sawWrongLetter);
}

TEST_F(AnswerEntry, WithoutTheBeepTheBlankComesBackAtOnce) {
  ask(2, 1, 1, 1, 1);
  program.settings.options.switches = "101";  // Sound Beep off
  terminal.type("x");
  terminal.press(ExtendedKey(scan::F10));
  EXPECT_EQ(TakeAnswer(program.drill, program.settings.options.soundBeep()).end, AnswerEnd::Shown);
  EXPECT_TRUE(terminal.bells().empty());
  for (const auto& frame : terminal.frames()) EXPECT_NE(frame.page[CellIndex(14, 49)].ch, 'x');
  EXPECT_EQ(row(14), "    die gute Frau");
  EXPECT_EQ(program.counters.totalKeystrokes, 1);
  EXPECT_EQ(program.counters.correctKeystrokes, 0);
}

// The entry only says how it ended: a menu key or ESC leaves the drill
// screen as the letters left it, opens nothing and takes no further key.
TEST_F(AnswerEntry, MenuKeysAndEscEndTheEntryWithoutOpeningAnything) {
  struct Case {
    Key key;
    AnswerEnd end;
    int menuItem;
  };
  const Case cases[] = {
      {ExtendedKey(scan::F1), AnswerEnd::Menu, 1}, {ExtendedKey(scan::F2), AnswerEnd::Menu, 2},
      {ExtendedKey(scan::F4), AnswerEnd::Menu, 3}, {ExtendedKey(scan::F5), AnswerEnd::Menu, 4},
      {ExtendedKey(scan::F6), AnswerEnd::Menu, 5}, {ExtendedKey(scan::F8), AnswerEnd::Menu, 6},
      {Key(1, kEsc), AnswerEnd::Escape, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menuItem);
    ask(2, 1, 1, 1, 1);  // "die gute Frau"
    // F3, F7 and F9 open nothing and are passed over.
    terminal.type("d").press(ExtendedKey(scan::F3)).press(ExtendedKey(scan::F7));
    terminal.press(ExtendedKey(scan::F9)).press(c.key).type("i");
    const Answer answer = TakeAnswer(program.drill, program.settings.options.soundBeep());
    EXPECT_EQ(answer.end, c.end);
    EXPECT_EQ(answer.menuItem, c.menuItem);
    EXPECT_EQ(terminal.keysLeft(), 1u);
    EXPECT_EQ(screen.visiblePage(), 0);
    EXPECT_EQ(row(14), "    d__ gut_ Frau");
    EXPECT_EQ(screen.waitKey(), "i");
  }
}

TEST_F(AnswerEntry, ShowAnswerKeepsTheNounOnItsRow) {
  ask(10, 18, 3, 9, 1);
  ShowAnswer(screen, program.tables, program.question);
  EXPECT_EQ(row(14), "    auf unserem freundlichen");
  EXPECT_EQ(row(16), "    Teppich");
}

TEST_F(AnswerEntry, KeysWaitingBeforeTheQuestionAreDropped) {
  ask(2, 1, 1, 1, 1);
  terminal.pressDuringPause("q");
  terminal.pressDuringPause("q");
  terminal.type("die").type("e");
  EXPECT_EQ(TakeAnswer(program.drill, program.settings.options.soundBeep()).end,
            AnswerEnd::Completed);
  EXPECT_EQ(program.counters.totalKeystrokes, 4);
}

}  // namespace
}  // namespace el
