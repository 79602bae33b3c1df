/*
 * Checks the sentences that explain a determiner or an adjective ending against German grammar
 * worked out a second time here. Expect turns an article type, case, gender column and noun into
 * the expected lines, using ExpectedGroup, WeakEnding and the small ending tables; the first test
 * compares these with ExplainLetter and ExplainAnswer. The loaded grammar tables are compared with
 * the same expectations first, since the sentences quote forms from them. The other tests hold
 * complete sentences as literals and cover mass nouns, long nouns and long prepositions. Article
 * types and nouns count from 1 throughout, while the helpers here take case and gender column from
 * 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "coach/reason.h"
#include "grammar/prepositions.h"

namespace el {
namespace {

// What German grammar says about each cell, written out here without the
// tables or the code that composes the reasons.

constexpr const char* kCaseWords[] = {"Nominative", "Accusative", "Dative", "Genitive"};
// The plural fills the fourth column, so it is handled like a gender: g == 3 means plural in every
// table and condition below.
constexpr const char* kGenderWords[] = {"masculine", "feminine", "neuter", "plural"};
// The preposition each noun's dative phrase is shown with, nouns 1 to 15.
constexpr const char* kPrepositions[] = {"mit",   "mit", "mit", "mit", "in",  "mit", "in", "mit",
                                         "neben", "auf", "aus", "mit", "auf", "mit", "mit"};

// The strong endings, by case and gender column: what a DER-word adds to its
// stem, and what an adjective shows when nothing before it does (which
// differs only in the genitive masculine and neuter).
constexpr const char* kDeterminerEndings[4][4] = {{"er", "e", "es", "e"},
                                                  {"en", "e", "es", "e"},
                                                  {"em", "er", "em", "en"},
                                                  {"es", "er", "es", "er"}};
constexpr const char* kStrongAdjectiveEndings[4][4] = {{"er", "e", "es", "e"},
                                                       {"en", "e", "es", "e"},
                                                       {"em", "er", "em", "en"},
                                                       {"en", "er", "en", "er"}};
// Whole words, because the article is not a stem plus the endings above: die is not d + e. Expect
// quotes only the last letter of these forms.
constexpr const char* kDefiniteArticle[4][4] = {{"der", "die", "das", "die"},
                                                {"den", "die", "das", "die"},
                                                {"dem", "der", "dem", "den"},
                                                {"des", "der", "des", "der"}};
// Article types 2 to 11: the dictionary form, and the stem its endings
// join; euer drops its e before one (euren).
constexpr const char* kDictionaryForms[] = {"",     "dieser", "ein",   "kein", "mein", "dein",
                                            "sein", "ihr",    "unser", "euer", "Ihr"};
// Joined to kDeterminerEndings: dies + em gives diesem, eur + en gives euren. Both lists are read
// at type - 1, and the first entry is empty because type 1 takes its form from kDefiniteArticle.
constexpr const char* kStems[] = {"",     "dies", "ein",   "kein", "mein", "dein",
                                  "sein", "ihr",  "unser", "eur",  "Ihr"};
constexpr int kDefinite = 1;
constexpr int kIndefinite = 3;
// Counts from 1 like the other type numbers, so euer is entry 9 of kDictionaryForms.
constexpr int kEuer = 10;

// The weak ending: -e in the nominative singular and the accusative
// feminine and neuter, -en everywhere else.
std::string WeakEnding(int c, int g) {
  // The accusative masculine is the singular cell that breaks the pattern: c = 1, g = 0 gives -en
  // (den guten), while c = 1, g = 2 gives -e (das gute).
  const bool e = (c == 0 && g != 3) || (c == 1 && (g == 1 || g == 2));
  return e ? "e" : "en";
}

// EIN-words are bare in the nominative masculine and neuter and the
// accusative neuter; the indefinite article has no plural.
DeterminerGroup ExpectedGroup(int type, int c, int g) {
  // Types 1 and 2, der and dieser, show an ending in every cell, so case and gender need no look.
  if (type <= 2) return DeterminerGroup::DerWord;
  // Has to come before the test for bare forms: that one is false for g == 3, and ein would be
  // given an ending in a plural it does not have.
  if (type == kIndefinite && g == 3) return DeterminerGroup::None;
  // For kein, c = 1 and g = 2 leaves kein bare, while c = 1 and g = 0 makes it keinen.
  const bool bare = (c == 0 && (g == 0 || g == 2)) || (c == 1 && g == 2);
  return bare ? DeterminerGroup::EinWordWithoutEnding : DeterminerGroup::EinWordWithEnding;
}

// What one cell should produce. The form stays empty when there is no determiner, and the
// determiner rule is then the same sentence as the ending rule.
struct Expected {
  DeterminerGroup group;
  std::string form;
  std::string ending;
  std::string cell;        // row 23
  std::string determiner;  // the rule of a determiner letter
  std::string why;         // the rule of an ending letter
};

// Builds the forms and sentences for one cell. The noun matters in the dative alone, where it
// picks the preposition. For type 2, c = 2, g = 0 the marker is em, the form diesem and the ending
// en, and the determiner rule reads "dieser -> diesem: -em marks the dative masculine".
Expected Expect(int type, int c, int g, int noun) {
  Expected e;
  e.group = ExpectedGroup(type, c, g);
  const std::string caseAndGender = std::string(kGenderWords[g]);
  std::string lowerCase = kCaseWords[c];
  // The case opens the first line with a capital but stands inside the sentence in the rules. The
  // arithmetic suits the plain ASCII letters of kCaseWords: D becomes d.
  lowerCase[0] = static_cast<char>(lowerCase[0] - 'A' + 'a');
  const std::string cg = lowerCase + " " + caseAndGender;
  const std::string dictionary = kDictionaryForms[type - 1];
  // Read for the definite article too, whose rule points to the matching form of dieser.
  const std::string marker = kDeterminerEndings[c][g];

  e.cell = std::string(kCaseWords[c]) + ", " + kGenderWords[g];
  if (c == 2) e.cell += std::string(", after \"") + kPrepositions[noun - 1] + "\"";
  switch (e.group) {
    case DeterminerGroup::DerWord: e.cell += ": the determiner is a DER-word (der, dieser)"; break;
    case DeterminerGroup::EinWordWithEnding:
    case DeterminerGroup::EinWordWithoutEnding:
      e.cell += ": the determiner is an EIN-word (ein, kein)";
      break;
    case DeterminerGroup::None: e.cell += ": there is no determiner (ein has no plural)"; break;
  }

  switch (e.group) {
    case DeterminerGroup::DerWord:
    case DeterminerGroup::EinWordWithEnding:
      e.ending = WeakEnding(c, g);
      if (type == kDefinite) {
        e.form = kDefiniteArticle[c][g];
        // For c = 2, g = 0 the form is dem, so this gives "dem: -m marks the dative masculine, as
        // -em in diesem".
        e.determiner = e.form + ": -" + e.form.back() + " marks the " + cg + ", as -" + marker +
                       " in dies" + marker;
      } else {
        e.form = kStems[type - 1] + marker;
        // The arrow appears only if the word changes. In the nominative masculine dies + er is
        // dieser again, so the line starts "dieser: -er marks". A form of euer always differs from
        // its dictionary form, as its stem has lost an e.
        e.determiner = (e.form == dictionary ? e.form : dictionary + " -> " + e.form) +
                       (type == kEuer ? ", dropping its e" : "") + ": -" + marker + " marks the " +
                       cg;
      }
      e.why =
          e.form + " carries the strong ending: the adjective takes the weak ending -" + e.ending;
      break;
    case DeterminerGroup::EinWordWithoutEnding:
      e.ending = kStrongAdjectiveEndings[c][g];
      e.form = dictionary;
      e.determiner = e.form + " stays " + e.form + ": an EIN-word takes no ending in the " + cg;
      // The -er of unser and euer is part of the word, not an ending.
      e.why = e.form +
              (e.form.ends_with("er") ? "'s -er is no ending, so" : " has no ending here, so") +
              " the adjective takes the strong ending -" + e.ending;
      break;
    case DeterminerGroup::None:
      e.ending = kStrongAdjectiveEndings[c][g];
      e.why = "no determiner shows the case, so the adjective takes the strong ending -" + e.ending;
      // With no determiner letter to explain, a question about either letter gets the ending's
      // reason. It is copied, so the line above must come first.
      e.determiner = e.why;
      break;
  }
  return e;
}

// The design's phrases show a preposition in the dative only.
ReasonWords DesignWords(int c, int noun) {
  // An empty preposition stands for none, which matches Expect adding the "after" part for c == 2
  // alone. The noun's forms are left at their defaults.
  return {.preposition = c == 2 ? kPrepositions[noun - 1] : ""};
}

TEST(CoachReason, EveryCellNounAndLetterReadsAsTheGrammarSays) {
  const GrammarTables tables = LoadedGrammarTables();
  // The lists of stems and dictionary forms end at type 11, so a larger kArticleTypes would make
  // Expect read past them.
  for (int index = 0; index < kArticleTypes * kCases * kGenderColumns; ++index) {
    const GrammarCell cell = CellAt(index);
    const int type = IndexOf(cell.articleType);
    // The cell's own numbers start at 1, so dative is 3 there and 2 in the tables above. The type
    // is not shifted.
    const int c = IndexOf(cell.caseIndex) - 1;
    const int g = IndexOf(cell.genderColumn) - 1;
    SCOPED_TRACE("article type " + std::to_string(type) + ", case " + std::to_string(c + 1) +
                 ", gender column " + std::to_string(g + 1));
    // Any noun would do for these checks: group, form and ending do not depend on it.
    const Expected first = Expect(type, c, g, 1);
    // A wrong group, form or ending ends the test here, as each sentence built from it would fail
    // as well.
    ASSERT_EQ(GroupOf(tables, cell), first.group);
    // The texts are only right if the tables hold the forms they name.
    const std::string_view form =
        tables.ArticleForm(cell.articleType, cell.caseIndex, cell.genderColumn);
    // The grammar tables mark a missing article with NoForm, while Expect leaves the form empty,
    // so the two are matched up here.
    ASSERT_EQ(first.group == DeterminerGroup::None ? std::string(NoForm) : first.form, form);
    ASSERT_EQ(first.ending,
              tables.AdjectiveEnding(cell.articleType, cell.caseIndex, cell.genderColumn));

    for (int noun = 1; noun <= kNouns; ++noun) {
      const Expected e = Expect(type, c, g, noun);
      const ReasonWords words = DesignWords(c, noun);
      const ReasonLines determiner = ExplainLetter(tables, cell, words, LetterKind::Determiner);
      const ReasonLines ending = ExplainLetter(tables, cell, words, LetterKind::Ending);
      const ReasonLines answer = ExplainAnswer(tables, cell, words);
      // A question about one letter fills two lines: the cell, then the rule. The third must be
      // empty.
      EXPECT_EQ(determiner, (ReasonLines{e.cell, e.determiner, {}}));
      EXPECT_EQ(ending, (ReasonLines{e.cell, e.why, {}}));
      // Without a determiner both rules are one sentence, and the full answer must not show it
      // twice.
      if (e.group == DeterminerGroup::None) {
        EXPECT_EQ(answer, (ReasonLines{e.cell, e.why, {}}));
      } else {
        EXPECT_EQ(answer, (ReasonLines{e.cell, e.determiner, e.why}));
      }
      for (const std::string* line : {&answer.first, &answer.second, &answer.third}) {
        // size() counts bytes. The next check allows printable ASCII alone, so bytes and screen
        // columns agree; an umlaut in a sentence would fail it.
        EXPECT_LE(line->size(), static_cast<std::size_t>(kReasonWidth)) << *line;
        for (char ch : *line) EXPECT_TRUE(ch >= ' ' && ch <= '~') << *line;
      }
    }
  }
}

// These lines are typed out rather than built by Expect, so a slip in Expect cannot hide a wrong
// sentence here. CellAt takes type, case and gender column, each from 1: (10, 2, 1) is euer in the
// accusative masculine.
TEST(CoachReason, LinesAsTheLearnerReadsThem) {
  const GrammarTables tables = LoadedGrammarTables();
  struct Case {
    GrammarCell cell;
    const char* preposition;
    LetterKind kind;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {CellAt(2, 3, 1), "mit", LetterKind::Determiner,
       "Dative, masculine, after \"mit\": the determiner is a DER-word (der, dieser)",
       "dieser -> diesem: -em marks the dative masculine"},
      {CellAt(2, 3, 1), "mit", LetterKind::Ending,
       "Dative, masculine, after \"mit\": the determiner is a DER-word (der, dieser)",
       "diesem carries the strong ending: the adjective takes the weak ending -en"},
      {CellAt(1, 3, 1), "auf", LetterKind::Determiner,
       "Dative, masculine, after \"auf\": the determiner is a DER-word (der, dieser)",
       "dem: -m marks the dative masculine, as -em in diesem"},
      {CellAt(10, 2, 1), "", LetterKind::Determiner,
       "Accusative, masculine: the determiner is an EIN-word (ein, kein)",
       "euer -> euren, dropping its e: -en marks the accusative masculine"},
      {CellAt(9, 2, 3), "", LetterKind::Ending,
       "Accusative, neuter: the determiner is an EIN-word (ein, kein)",
       "unser's -er is no ending, so the adjective takes the strong ending -es"},
      {CellAt(4, 1, 1), "", LetterKind::Ending,
       "Nominative, masculine: the determiner is an EIN-word (ein, kein)",
       "kein has no ending here, so the adjective takes the strong ending -er"},
      {CellAt(3, 4, 4), "", LetterKind::Ending,
       "Genitive, plural: there is no determiner (ein has no plural)",
       "no determiner shows the case, so the adjective takes the strong ending -er"},
      {CellAt(1, 2, 2), "", LetterKind::Ending,
       "Accusative, feminine: the determiner is a DER-word (der, dieser)",
       "die carries the strong ending: the adjective takes the weak ending -e"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExplainLetter(tables, c.cell, {.preposition = c.preposition}, c.kind),
              (ReasonLines{c.first, c.second, {}}));
  }
  // After F10 the cell comes first, as for a refused letter.
  EXPECT_EQ(
      ExplainAnswer(tables, CellAt(10, 3, 4), {.preposition = "neben"}),
      (ReasonLines{"Dative, plural, after \"neben\": the determiner is an EIN-word (ein, kein)",
                   "euer -> euren, dropping its e: -en marks the dative plural",
                   "euren carries the strong ending: the adjective takes the weak ending -en"}));
}

// The row without a determiner: the adjective shows the case as the
// definite article would, but in the genitive masculine and neuter.
TEST(CoachReason, WithoutADeterminerTheAdjectiveShowsTheCase) {
  const GrammarTables tables = LoadedGrammarTables();
  struct Row {
    GrammarCell cell;
    ReasonWords words;
    const char* first;
    const char* second;
  };
  // Falls in the same group as ein in the plural, but the wording must differ: "a mass noun"
  // instead of "ein has no plural", and the ending is compared with the definite article.
  constexpr ArticleType kNone = ArticleType::NoDeterminer;
  const Row rows[] = {
      {{kNone, Case::Nominative, GenderColumn::Neuter},
       {"", "Wasser", "Wasser"},
       "Nominative, neuter: there is no determiner (a mass noun)",
       "no determiner: the strong ending -es shows the case, as das would"},
      {{kNone, Case::Accusative, GenderColumn::Masculine},
       {"ohne", "Kaffee", "Kaffee"},
       "Accusative, masculine, after \"ohne\": there is no determiner (a mass noun)",
       "no determiner: the strong ending -en shows the case, as den would"},
      {{kNone, Case::Dative, GenderColumn::Neuter},
       {"mit", "Wasser", "Wasser"},
       "Dative, neuter, after \"mit\": there is no determiner (a mass noun)",
       "no determiner: the strong ending -em shows the case, as dem would"},
      {{kNone, Case::Dative, GenderColumn::Feminine},
       {"bei", "Luft", "Luft"},
       "Dative, feminine, after \"bei\": there is no determiner (a mass noun)",
       "no determiner: the strong ending -er shows the case, as der would"},
      {{kNone, Case::Genitive, GenderColumn::Feminine},
       {"trotz", "Milch", "Milch"},
       "Genitive, feminine, after \"trotz\": there is no determiner (a mass noun)",
       "no determiner: the strong ending -er shows the case, as der would"},
      {{kNone, Case::Genitive, GenderColumn::Neuter},
       {"trotz", "Wetters", "Wetter"},
       "Genitive, neuter, after \"trotz\": there is no determiner (a mass noun)",
       "-en, not the strong -es: the -s of Wetters already shows the genitive"},
      {{kNone, Case::Genitive, GenderColumn::Masculine},
       {"wegen", "Regens", "Regen"},
       "Genitive, masculine, after \"wegen\": there is no determiner (a mass noun)",
       "-en, not the strong -es: the -s of Regens already shows the genitive"},
      {{kNone, Case::Genitive, GenderColumn::Neuter},
       {"", "Fleisches", "Fleisch"},
       "Genitive, neuter: there is no determiner (a mass noun)",
       "-en, not the strong -es: the -es of Fleisches already shows the genitive"},
      // A learner's long noun is not named where the line would not fit.
      {{kNone, Case::Genitive, GenderColumn::Masculine},
       {"trotz", "Orangenmarmeladensafts", "Orangenmarmeladensaft"},
       "Genitive, masculine, after \"trotz\": there is no determiner (a mass noun)",
       "-en, not the strong -es: the noun's -s already shows the genitive"},
  };
  for (const Row& c : rows) {
    SCOPED_TRACE(c.first);
    // There is no determiner letter to ask about: both explain the ending.
    const ReasonLines lines{c.first, c.second, {}};
    EXPECT_EQ(ExplainLetter(tables, c.cell, c.words, LetterKind::Determiner), lines);
    EXPECT_EQ(ExplainLetter(tables, c.cell, c.words, LetterKind::Ending), lines);
    EXPECT_EQ(ExplainAnswer(tables, c.cell, c.words), lines);
    EXPECT_EQ(GroupOf(tables, c.cell), DeterminerGroup::None);
  }
}

// A phrase of the words has a preposition in any case but the nominative:
// the first row names it, and leaves out its examples where the line would
// pass the band's width.
TEST(CoachReason, EveryPrepositionFitsTheBand) {
  const GrammarTables tables = LoadedGrammarTables();
  // With "(ein, kein)" this line would be 80 characters long, so the examples go. The genitive
  // line below keeps its examples at 75.
  EXPECT_EQ(
      ExplainLetter(tables, CellAt(4, 2, 1), {.preposition = "hinter"}, LetterKind::Ending).first,
      "Accusative, masculine, after \"hinter\": the determiner is an EIN-word");
  EXPECT_EQ(
      ExplainLetter(tables, CellAt(1, 4, 3), {.preposition = "wegen"}, LetterKind::Ending).first,
      "Genitive, neuter, after \"wegen\": the determiner is a DER-word (der, dieser)");
  for (std::string_view kind : {"person", "animal", "thing", "clothing", "vehicle", "food",
                                "substance", "weather", "building", "place", "time", "text"}) {
    for (int index = 0; index < kGrammarCells; ++index) {
      const GrammarCell cell = CellAt(index);
      // The index also runs over combinations that are no cell of the grammar; they have no
      // sentence to measure.
      if (!IsCell(cell)) continue;
      for (const Preposition& p : PrepositionsFor(kind, cell.caseIndex)) {
        // The long noun goes with every cell, whatever its gender, to strain the genitive sentence
        // too: naming it there would take 80 characters.
        const ReasonLines answer =
            ExplainAnswer(tables, cell, {p.word, "Schokoladenkuchens", "Schokoladenkuchen"});
        for (const std::string* line : {&answer.first, &answer.second, &answer.third}) {
          EXPECT_LE(line->size(), static_cast<std::size_t>(kReasonWidth)) << *line;
        }
        // Shortening may drop the examples but not the preposition.
        EXPECT_NE(answer.first.find(std::string(p.word)), std::string::npos);
      }
    }
  }
}

}  // namespace
}  // namespace el
