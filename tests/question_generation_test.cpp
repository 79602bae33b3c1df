#include "drill/question_generation.h"

#include <gtest/gtest.h>

#include <map>

#include "grammar/prepositions.h"
#include "support/few_words.h"
#include "support/program_fixture.h"

namespace el {
namespace {

struct Generation : ProgramFixture {
  static constexpr int kDraws = 5000;

  // Draws many questions and checks the invariants every draw must keep.
  std::vector<CurrentQuestion> drawMany(const Settings& settings) {
    program.settings = settings;
    program.random.seed(4242);
    std::vector<CurrentQuestion> drawn;
    for (int i = 0; i < kDraws; ++i) {
      GenerateQuestion(program.drill);
      const CurrentQuestion& q = program.question;
      const NounEntry& noun = program.tables.Nouns[q.nounIndex];
      EXPECT_EQ(q.number == Number::Plural, q.genderColumn == GenderColumn::Plural);
      if (q.number == Number::Singular) {
        EXPECT_EQ(IndexOf(q.genderColumn), noun.Gender);
      }
      EXPECT_NE(settings.GenderSelection.line()[noun.Gender - 1], '0');
      EXPECT_NE(noun.AdjectiveMask[q.adjectiveIndex - 1], '0');
      EXPECT_NE(settings.CaseSelection.line()[IndexOf(q.caseIndex) - 1], '0');
      EXPECT_NE(settings.ArticleSelection.line()[IndexOf(q.articleTypeIndex) - 1], '0');
      drawn.push_back(q);
    }
    return drawn;
  }
};

TEST_F(Generation, FeminineAndPluralOnly) {
  auto drawn = drawMany({"1111", "0101", "11111111111", "111", 1});
  int plural = 0;
  for (const auto& q : drawn) {
    EXPECT_EQ(program.tables.Nouns[q.nounIndex].Gender, 2);
    plural += q.number == Number::Plural;
  }
  EXPECT_NEAR(plural / double(kDraws), 0.2, 0.02);
}

TEST_F(Generation, WithoutThePluralNoNumberIsDrawn) {
  auto drawn = drawMany({"1111", "1110", "11111111111", "111", 1});
  for (const auto& q : drawn) EXPECT_EQ(q.number, Number::Singular);
  // The plural draw is the only extra use of the random source: with the
  // plural off, the same seed gives a different (shorter) consumption.
  Random plain;
  plain.seed(4242);
  int noun = plain.draw(kNouns);
  EXPECT_EQ(drawn.front().nounIndex, noun);
}

TEST_F(Generation, OnlyTheDativeAndOnlyIhr) {
  auto drawn = drawMany({"0010", "1111", "00000000001", "111", 1});
  for (const auto& q : drawn) {
    EXPECT_EQ(q.caseIndex, Case::Dative);
    EXPECT_EQ(q.articleTypeIndex, ArticleType::FormalIhr);
  }
}

TEST_F(Generation, DrawsAreUniformOverWhatIsSelected) {
  auto drawn = drawMany({"1111", "1111", "11111111111", "111", 1});
  std::map<int, int> nouns, cases, types;
  for (const auto& q : drawn) {
    ++nouns[q.nounIndex];
    ++cases[IndexOf(q.caseIndex)];
    ++types[IndexOf(q.articleTypeIndex)];
  }
  // Every noun, case and article type is drawn, each about as often.
  EXPECT_EQ(nouns.size(), static_cast<std::size_t>(kNouns));
  EXPECT_EQ(cases.size(), static_cast<std::size_t>(kCases));
  EXPECT_EQ(types.size(), static_cast<std::size_t>(kArticleTypes));
  for (auto [noun, count] : nouns) EXPECT_NEAR(count / double(kDraws), 1.0 / kNouns, 0.015);
  for (auto [c, count] : cases) EXPECT_NEAR(count / double(kDraws), 1.0 / kCases, 0.025);
  for (auto [t, count] : types) EXPECT_NEAR(count / double(kDraws), 1.0 / kArticleTypes, 0.015);
}

TEST_F(Generation, MasculineWithPluralKeepsTheMasculineNounInThePlural) {
  auto drawn = drawMany({"1111", "1001", "11111111111", "111", 1});
  for (const auto& q : drawn) EXPECT_EQ(program.tables.Nouns[q.nounIndex].Gender, 1);
}

// With a words file the design's draw takes its words: a noun whose
// gender is on and that some adjective fits, the plural only of a noun
// that has one, an adjective of the noun's kind, a preposition of it. With
// no noun of a gender that is on it falls back to the tables' own.
TEST_F(Generation, WithWordsItDrawsTheirsAndTheTablesWhenNoneFits) {
  const Vocabulary words = FewLearnerWords();
  program.drill.words = &words;
  program.random.seed(77);
  std::map<std::string, int> nouns;
  for (int i = 0; i < 2000; ++i) {
    GenerateQuestion(program.drill);
    const CurrentQuestion& q = program.question;
    ASSERT_EQ(q.words, &words);
    const WordNoun& noun = NounOf(q);
    ++nouns[noun.singular];
    EXPECT_TRUE(Fits(AdjectiveOf(q), noun));
    EXPECT_EQ(q.number == Number::Plural, q.genderColumn == GenderColumn::Plural);
    if (q.number == Number::Plural) {
      EXPECT_TRUE(noun.plural);
    } else {
      EXPECT_EQ(q.genderColumn, noun.gender);
    }
    EXPECT_NE(q.articleTypeIndex, ArticleType::NoDeterminer);
    EXPECT_EQ(q.preposition == 0, PrepositionsFor(noun.kind, q.caseIndex).empty());
  }
  EXPECT_EQ(nouns.size(), 2u) << "the letter has no adjective to go with";
  EXPECT_GT(nouns["Katze"], 0);
  EXPECT_GT(nouns["Regen"], 0);

  // Neuter alone: none of the words, so the tables' neuter nouns.
  program.settings.GenderSelection = Selection("0010");
  GenerateQuestion(program.drill);
  EXPECT_EQ(program.question.words, nullptr);
  EXPECT_EQ(program.tables.Nouns[program.question.nounIndex].Gender, 3);
  EXPECT_EQ(program.question.preposition, 0);
}

TEST(Selections, OnlyAZeroSwitchesAnItemOff) {
  EXPECT_TRUE(IsSwitchedOff("10", 2));
  EXPECT_FALSE(IsSwitchedOff("1x", 2));
  EXPECT_FALSE(IsSwitchedOff("1", 4));  // past the end of a short string
}

}  // namespace
}  // namespace el
