#include "sentence/sentence_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_fixture.h"

namespace el {
namespace {

// "Ich helfe diesem alten Mann.", written out here rather than composed, so
// that the entry is tried on its own.
Sentence HelpThisOldMan() {
  Sentence s;
  s.before = "Ich helfe ";
  s.determiner = "diesem";
  s.adjective = "alt";
  s.ending = "en";
  s.noun = "Mann";
  s.after = ".";
  s.determinerWidth = 6;
  s.decidingWord = "helfen";
  s.historyCode = "helfen";
  s.reasonPrefix = "helfen takes the dative";
  return s;
}
constexpr SentenceCell kDativeMasculine{ArticleType::Dieser, Case::Dative, GenderColumn::Masculine};

struct SentenceEntry : ProgramFixture {
  struct Refusal {
    LetterKind kind;
    bool caseMiss;
    std::string row;  // the sentence's row as the refusal left it
  };
  std::vector<Refusal> refusals;

  SentenceEntry() { DrawDrillScreen(screen); }

  std::string sentenceRow() const {
    std::string text = screen.text(0, kSentenceRow, 5, kSentenceWidth);
    text.erase(text.find_last_not_of(' ') + 1);
    return text.erase(0, text.find_first_not_of(' '));
  }
  SentenceAnswer take(const Sentence& s = HelpThisOldMan(),
                      const SentenceCell& cell = kDativeMasculine) {
    ShowSentence(screen, s, cell, 7, {});
    return TakeSentenceAnswer(program.drill, s, cell, true, [&](LetterKind kind, bool caseMiss) {
      refusals.push_back({kind, caseMiss, sentenceRow()});
    });
  }
};

TEST_F(SentenceEntry, BlanksAreAsWideAsTheDeterminersLongestFormAndTwoForTheEnding) {
  Sentence s = HelpThisOldMan();
  ShowSentence(screen, s, kDativeMasculine, 7, {});
  EXPECT_EQ(sentenceRow(), "Ich helfe ______ alt__ Mann.");
  // dieser's nominative feminine is shorter, and its blanks the same.
  s.determiner = "diese";
  s.ending = "e";
  ShowSentence(screen, s, {ArticleType::Dieser, Case::Nominative, GenderColumn::Feminine}, 7, {});
  EXPECT_EQ(sentenceRow(), "Ich helfe ______ alt__ Mann.");
  EXPECT_EQ(screen.text(0, 14, 5, 72).find("dat."), std::string::npos);
}

TEST_F(SentenceEntry, HintsNameTheCaseAndTheGenderOnlyWhenAskedFor) {
  const Sentence s = HelpThisOldMan();
  struct Row {
    SentenceHints hints;
    const char* row14;
  };
  for (const auto& [hints, row14] :
       {Row{{}, " DIESER"}, Row{{.caseHint = true}, " DIESER  dat."},
        Row{{.genderHint = true}, " DIESER  m."},
        Row{{.caseHint = true, .genderHint = true}, " DIESER  dat.  m."}}) {
    ShowSentence(screen, s, kDativeMasculine, 12, hints);
    EXPECT_EQ(screen.text(0, 14, 5, 20).substr(0, std::string(row14).size() + 2),
              std::string(row14) + "  ");
    EXPECT_NE(screen.text(0, 14, 5, 72).find("Question 12"), std::string::npos);
  }
}

TEST_F(SentenceEntry, EachPartEndsWithSpaceOrEnterAndTheRestOfItsBlankClears) {
  terminal.type("diesem en\r");
  const SentenceAnswer answer = take();
  EXPECT_EQ(answer.answer.end, AnswerEnd::Completed);
  EXPECT_FALSE(answer.answer.hadError);
  EXPECT_EQ(answer.wrongKeys, 0);
  EXPECT_TRUE(refusals.empty());
  EXPECT_EQ(sentenceRow(), "Ich helfe diesem alten Mann.");
  // Every key an attempt, the ends of the parts too.
  EXPECT_EQ(program.counters.totalKeystrokes, 10);
  EXPECT_EQ(program.counters.correctKeystrokes, 10);

  refusals.clear();
  Sentence shorter = HelpThisOldMan();
  shorter.determiner = "diese";
  shorter.ending = "e";
  terminal.type("diese\re ");
  take(shorter, {ArticleType::Dieser, Case::Nominative, GenderColumn::Feminine});
  EXPECT_TRUE(refusals.empty());
  EXPECT_EQ(sentenceRow(), "Ich helfe diese  alte  Mann.");
}

// A part ended too early and a letter past a part's end are wrong keys, each
// refused on its blank; a key that begins or ends another case's form is one
// a right case would have avoided.
TEST_F(SentenceEntry, APartEndedTooEarlyOrALetterPastItsEndIsAWrongKey) {
  struct Case {
    const char* keys;
    std::vector<bool> caseMisses;  // of each refusal in turn
    const char* rowAtFirst;
  };
  const Case cases[] = {
      // dies + ENTER where diesem is wanted: no case's form ends there.
      {"dies\rem en ", {false}, "Ich helfe dies__ alt__ Mann."},
      // diese + SPACE: the nominative feminine's form, not the masculine's.
      {"diese m en ", {false}, "Ich helfe diese_ alt__ Mann."},
      // diesen: the accusative's form.
      {"dieseNnm en ", {false, true}, "Ich helfe diese_ alt__ Mann."},
      // e + SPACE where -en is wanted: the nominative's ending.
      {"diesem e n ", {true}, "Ich helfe diesem alte_ Mann."},
      // A letter where the determiner is complete.
      {"diesemx en ", {false}, "Ich helfe diesem alt__ Mann."},
      // ... and where the ending is.
      {"diesem enn ", {false}, "Ich helfe diesem alten Mann."},
  };
  for (const Case& c : cases) {
    refusals.clear();
    program.counters = {};
    terminal.type(c.keys);
    const SentenceAnswer answer = take();
    EXPECT_EQ(answer.answer.end, AnswerEnd::Completed) << c.keys;
    EXPECT_TRUE(answer.answer.hadError) << c.keys;
    ASSERT_EQ(refusals.size(), c.caseMisses.size()) << c.keys;
    for (std::size_t i = 0; i < refusals.size(); ++i) {
      EXPECT_EQ(refusals[i].caseMiss, c.caseMisses[i]) << c.keys << " " << i;
    }
    EXPECT_EQ(refusals.front().row, c.rowAtFirst) << c.keys;
    EXPECT_EQ(answer.wrongKeys, static_cast<int>(c.caseMisses.size()));
    EXPECT_EQ(sentenceRow(), "Ich helfe diesem alten Mann.") << c.keys;
  }
}

TEST_F(SentenceEntry, BackspaceDoesNothingAndF10WritesTheSentence) {
  terminal.type("die\b\bs").press(ExtendedKey(scan::F10));
  const SentenceAnswer answer = take();
  EXPECT_EQ(answer.answer.end, AnswerEnd::Shown);
  EXPECT_EQ(answer.wrongKeys, 0);
  EXPECT_EQ(program.counters.totalKeystrokes, 4);
  EXPECT_EQ(sentenceRow(), "Ich helfe diesem alten Mann.");
}

TEST(SentenceEntryCases, AKeyFitsAnotherCaseWhenItBeginsOrEndsThatCasesForm) {
  const GrammarTables tables = LoadedGrammarTables();
  struct Row {
    SentenceCell cell;
    LetterKind kind;
    const char* typed;
    Key key;
    bool fits;
  };
  const Key end(1, ' ');
  const Row cases[] = {
      // dieser masculine: dieser, diesen, diesem, dieses.
      {kDativeMasculine, LetterKind::Determiner, "diese", "n", true},
      {kDativeMasculine, LetterKind::Determiner, "diese", "r", true},
      {kDativeMasculine, LetterKind::Determiner, "diese", "x", false},
      {kDativeMasculine, LetterKind::Determiner, "dies", end, false},
      // The ending after diesem: -e is the nominative's, -es the genitive's.
      {kDativeMasculine, LetterKind::Ending, "e", end, true},
      {kDativeMasculine, LetterKind::Ending, "e", "s", false},
      // keine is the plural's nominative and accusative: ending the dative's
      // keinen there is the case missed.
      {{ArticleType::Kein, Case::Dative, GenderColumn::Plural},
       LetterKind::Determiner,
       "keine",
       end,
       true},
      // die is the feminine's nominative and accusative, der its dative.
      {{ArticleType::Definite, Case::Dative, GenderColumn::Feminine},
       LetterKind::Determiner,
       "d",
       "i",
       true},
      // ein has no plural in any case: a letter there is no case's.
      {{ArticleType::Indefinite, Case::Dative, GenderColumn::Plural},
       LetterKind::Determiner,
       "",
       "e",
       false},
  };
  for (const Row& c : cases) {
    EXPECT_EQ(FitsAnotherCase(tables, c.cell, c.kind, c.typed, c.key), c.fits)
        << c.typed << "+" << c.key;
  }
}

}  // namespace
}  // namespace el
