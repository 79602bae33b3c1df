#include <gtest/gtest.h>

#include <string>

#include "coach/reason.h"

namespace el {
namespace {

// What German grammar says about each cell, worked out here without the
// tables: der and dieser are DER-words; ein, kein and the possessives are
// EIN-words, bare in the nominative masculine and neuter and the accusative
// neuter; the indefinite article has no plural.
DeterminerGroup ExpectedGroup(const GrammarCell& cell) {
  if (cell.articleType <= 2) return DeterminerGroup::DerWord;
  if (cell.articleType == 3 && cell.genderColumn == 4) return DeterminerGroup::None;
  const bool bare = (cell.caseIndex == 1 && cell.genderColumn != 2 && cell.genderColumn != 4) ||
                    (cell.caseIndex == 2 && cell.genderColumn == 3);
  return bare ? DeterminerGroup::EinWordWithoutEnding : DeterminerGroup::EinWordWithEnding;
}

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

// The weak ending: -e in the nominative singular and the accusative
// feminine and neuter, -en everywhere else.
std::string WeakEnding(const GrammarCell& cell) {
  const bool e = (cell.caseIndex == 1 && cell.genderColumn != 4) ||
                 (cell.caseIndex == 2 && (cell.genderColumn == 2 || cell.genderColumn == 3));
  return e ? "e" : "en";
}

constexpr const char* kCaseWords[] = {"Nominative", "Accusative", "Dative", "Genitive"};
constexpr const char* kGenderWords[] = {"masculine", "feminine", "neuter", "plural"};

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::string Lower(std::string text) {
  text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

TEST(CoachReason, EveryCellAndLetterFollowsTheGrammar) {
  const GrammarTables tables = LoadedGrammarTables();
  for (int index = 0; index < kGrammarCells; ++index) {
    const GrammarCell cell = CellAt(index);
    const int c = cell.caseIndex - 1;
    const int g = cell.genderColumn - 1;
    SCOPED_TRACE("article type " + std::to_string(cell.articleType) + ", case " +
                 std::to_string(cell.caseIndex) + ", gender column " +
                 std::to_string(cell.genderColumn));
    const DeterminerGroup group = ExpectedGroup(cell);
    ASSERT_EQ(GroupOf(tables, cell), group);
    const bool weak =
        group == DeterminerGroup::DerWord || group == DeterminerGroup::EinWordWithEnding;
    const std::string ending(
        tables.AdjectiveEndings[cell.articleType][cell.caseIndex][cell.genderColumn]);
    const std::string form(
        tables.ArticleForms[cell.articleType][cell.caseIndex][cell.genderColumn]);
    // The line is only right if the letters it names are the ones the
    // grammar predicts for that kind of ending.
    ASSERT_EQ(ending, weak ? WeakEnding(cell) : kStrongAdjectiveEndings[c][g]);
    const std::string caseAndGender = Lower(kCaseWords[c]) + " " + kGenderWords[g];

    for (int noun = 1; noun <= kNouns; ++noun) {
      const ReasonLines determiner = ExplainLetter(tables, cell, noun, LetterKind::Determiner);
      const ReasonLines adjective = ExplainLetter(tables, cell, noun, LetterKind::Ending);
      const ReasonLines answer = ExplainAnswer(tables, cell, noun);
      for (const std::string* line : {&determiner.first, &determiner.second, &adjective.first,
                                      &adjective.second, &answer.first, &answer.second}) {
        EXPECT_LE(line->size(), static_cast<std::size_t>(kReasonWidth)) << *line;
        for (char ch : *line) EXPECT_TRUE(ch >= ' ' && ch <= '~') << *line;
      }

      // Row 23: the case, the gender, the preposition in the dative, the group.
      const std::string& where = adjective.first;
      EXPECT_EQ(where.rfind(std::string(kCaseWords[c]) + ", " + kGenderWords[g], 0), 0u) << where;
      const std::string after = "after \"" + std::string(tables.Nouns[noun].Preposition) + "\":";
      EXPECT_EQ(Contains(where, after), cell.caseIndex == kDative) << where;
      const char* groupWords = group == DeterminerGroup::DerWord ? "is a DER-word"
                               : group == DeterminerGroup::None  ? "no determiner"
                                                                 : "is an EIN-word";
      EXPECT_TRUE(Contains(where, groupWords)) << where;
      EXPECT_EQ(determiner.first, where);

      // Row 24 at an ending letter: weak or strong, and its letters.
      const std::string& why = adjective.second;
      EXPECT_TRUE(Contains(why, weak ? "the weak ending" : "the strong ending")) << why;
      EXPECT_TRUE(why.ends_with(" -" + ending)) << why;
      if (group != DeterminerGroup::None) {
        EXPECT_EQ(why.rfind(form + " ", 0), 0u) << why;
      }

      // Row 24 at a determiner letter: the form and what makes it.
      const std::string& rule = determiner.second;
      switch (group) {
        case DeterminerGroup::None: EXPECT_EQ(rule, why); break;
        case DeterminerGroup::EinWordWithoutEnding:
          EXPECT_EQ(rule, form + " stays " + form + ": an EIN-word takes no ending in the " +
                              caseAndGender);
          break;
        case DeterminerGroup::DerWord:
        case DeterminerGroup::EinWordWithEnding:
          if (cell.articleType == 1) {
            EXPECT_TRUE(Contains(
                rule, "-> " + form + ": the definite article's form for the " + caseAndGender))
                << rule;
          } else {
            const std::string marker = kDeterminerEndings[c][g];
            EXPECT_TRUE(form.ends_with(marker)) << form;
            EXPECT_TRUE(Contains(rule, form + ": -" + marker + " marks the " + caseAndGender))
                << rule;
          }
          break;
      }

      // After the answer is shown: the determiner, then the ending.
      EXPECT_EQ(answer.first, group == DeterminerGroup::None ? where : rule);
      EXPECT_EQ(answer.second, why);
    }
  }
}

TEST(CoachReason, LinesAsTheLearnerReadsThem) {
  const GrammarTables tables = LoadedGrammarTables();
  struct Case {
    GrammarCell cell;
    int noun;
    LetterKind kind;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {{2, 3, 1},
       1,
       LetterKind::Determiner,
       "Dative, masculine, after \"mit\": the determiner is a DER-word (der, dieser)",
       "dieser -> diesem: -em marks the dative masculine"},
      {{2, 3, 1},
       1,
       LetterKind::Ending,
       "Dative, masculine, after \"mit\": the determiner is a DER-word (der, dieser)",
       "diesem already shows the case, so the adjective takes the weak ending -en"},
      {{10, 3, 4},
       9,
       LetterKind::Determiner,
       "Dative, plural, after \"neben\": the determiner is an EIN-word (ein, kein)",
       "euer -> euren: -en marks the dative plural"},
      {{9, 2, 3},
       5,
       LetterKind::Ending,
       "Accusative, neuter: the determiner is an EIN-word (ein, kein)",
       "unser has no ending here, so the adjective takes the strong ending -es"},
      {{3, 4, 4},
       2,
       LetterKind::Ending,
       "Genitive, plural: there is no determiner (ein has no plural)",
       "no determiner shows the case, so the adjective takes the strong ending -er"},
      {{1, 4, 2},
       2,
       LetterKind::Determiner,
       "Genitive, feminine: the determiner is a DER-word (der, dieser)",
       "der/die/das -> der: the definite article's form for the genitive feminine"},
      {{2, 1, 1},
       1,
       LetterKind::Determiner,
       "Nominative, masculine: the determiner is a DER-word (der, dieser)",
       "dieser: -er marks the nominative masculine"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExplainLetter(tables, c.cell, c.noun, c.kind), (ReasonLines{c.first, c.second}));
  }
}

}  // namespace
}  // namespace el
