#include "grammar/grammar_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace el {
namespace {

struct Tables : ::testing::Test {
  GrammarTables t;
  Tables() { LoadGrammarTables(t); }
};

TEST_F(Tables, NounsLoadWithTrimmedItemsAndDerivedFields) {
  const NounEntry& frau = t.Nouns[2];
  EXPECT_EQ(frau.GenitiveSuffix, "");
  EXPECT_EQ(frau.DativePluralSuffix, "");
  EXPECT_EQ(frau.Gender, 2);
  EXPECT_EQ(t.Nouns[15].Plural, "Kinder");
  EXPECT_EQ(t.Nouns[15].DativePluralSuffix, "n");
  EXPECT_EQ(t.Nouns[9].PrepositionGloss, "next to");
  EXPECT_EQ(t.Nouns[11].PrepositionGloss, "out of");
  EXPECT_EQ(t.Nouns[1].WithArticle, "der Mann");
  EXPECT_EQ(t.Nouns[1].Stem, "Mann");
  EXPECT_EQ(t.Nouns[1].Gender, 1);
  EXPECT_EQ(t.Nouns[1].Plural, "M\x84nner");
  EXPECT_EQ(t.Nouns[11].WithArticle, "die T\x81r");
  EXPECT_EQ(t.Nouns[11].Stem, "T\x81r");
  EXPECT_EQ(t.Nouns[5].AdjectiveMask.substr(0, 6), "000001");
  EXPECT_EQ(t.NounForm(6, 1), "Auto");
  EXPECT_EQ(t.NounForm(6, 2), "Autos");
}

TEST_F(Tables, EveryEntryIsPresentAndWellFormed) {
  for (int n = 1; n <= kNouns; ++n) {
    const NounEntry& noun = t.Nouns[n];
    EXPECT_EQ(noun.AdjectiveMask.size(), 20u) << n;
    EXPECT_NE(noun.AdjectiveMask.find('1'), std::string::npos) << n;
    EXPECT_GE(noun.Gender, 1) << n;
    EXPECT_FALSE(noun.Preposition.empty()) << n;
    EXPECT_FALSE(t.NounGlosses[n].empty()) << n;
  }
  for (int a = 1; a <= kAdjectives; ++a) {
    EXPECT_FALSE(t.Adjectives[a].empty()) << a;
    EXPECT_FALSE(t.AdjectiveStems[a].empty()) << a;
  }
  for (int type = 1; type <= kArticleTypes; ++type) {
    for (int c = 1; c <= kCases; ++c) {
      for (int g = 1; g <= kGenderColumns; ++g) {
        const std::string_view form = t.ArticleForms[type][c][g];
        const std::string_view ending = t.AdjectiveEndings[type][c][g];
        EXPECT_EQ(form == NoForm, type == kIndefiniteArticle && g == kPluralColumn);
        EXPECT_FALSE(ending.empty());
        const std::string letters = std::string(form) + std::string(ending);
        for (char ch : letters) EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(ch)));
      }
    }
  }
  EXPECT_EQ(t.PraiseWords[6], "Weiter so!");
  EXPECT_EQ(t.ArticleTypeNames[5], "POSSESSIVE (mein)");
  EXPECT_EQ(t.GenderAbbreviations[4], "pl.");
  EXPECT_EQ(t.Adjectives[8], "wei\xE1");
}

// What a learner checks against a grammar: plurals, the English of each
// preposition, and the one adjective whose ending joins a shorter stem.
TEST_F(Tables, TheWordsAreStandardGerman) {
  const NounEntry& maus = t.Nouns[8];
  EXPECT_EQ(maus.Plural, "M\x84use");
  EXPECT_EQ(std::string(maus.Plural) + std::string(maus.DativePluralSuffix), "M\x84usen");
  // A preposition means the same with every noun.
  const std::pair<std::string_view, std::string_view> glosses[] = {
      {"mit", "with"}, {"in", "in"}, {"neben", "next to"}, {"auf", "on"}, {"aus", "out of"}};
  for (int n = 1; n <= kNouns; ++n) {
    const NounEntry& noun = t.Nouns[n];
    const auto gloss = std::find_if(std::begin(glosses), std::end(glosses),
                                    [&](const auto& g) { return g.first == noun.Preposition; });
    ASSERT_NE(gloss, std::end(glosses)) << n;
    EXPECT_EQ(noun.PrepositionGloss, gloss->second) << n;
  }
  // "teuer" drops the e of its last syllable before an ending ("teure"); the
  // dictionary still gives it whole, and every other adjective keeps its form.
  EXPECT_EQ(t.Adjectives[11], "teuer");
  EXPECT_EQ(t.AdjectiveStems[11], "teur");
  for (int a = 1; a <= kAdjectives; ++a) {
    if (a != 11) {
      EXPECT_EQ(t.AdjectiveStems[a], t.Adjectives[a]) << a;
    }
  }
}

TEST_F(Tables, SpotValuesOfTheInflectionTables) {
  struct Case {
    int type, c, g;
    const char* form;
    const char* ending;
  };
  for (const Case& x :
       {Case{3, 2, 4, "xx", "e"}, Case{3, 4, 4, "xx", "er"}, Case{10, 1, 1, "euer", "er"},
        Case{10, 2, 1, "euren", "en"}, Case{11, 3, 2, "Ihrer", "en"}, Case{1, 1, 1, "der", "e"},
        Case{2, 3, 4, "diesen", "en"}, Case{9, 2, 1, "unseren", "en"}, Case{4, 1, 3, "kein", "es"},
        Case{3, 1, 1, "ein", "er"}, Case{8, 4, 4, "ihrer", "en"}}) {
    EXPECT_EQ(t.ArticleForms[x.type][x.c][x.g], x.form) << x.type << x.c << x.g;
    EXPECT_EQ(t.AdjectiveEndings[x.type][x.c][x.g], x.ending) << x.type << x.c << x.g;
  }
  EXPECT_EQ(t.AdjectiveEndings[1], t.AdjectiveEndings[2]);
  for (int type = 5; type <= kArticleTypes; ++type) {
    EXPECT_EQ(t.AdjectiveEndings[4], t.AdjectiveEndings[type]);
  }
}

TEST_F(Tables, LoadingAgainGivesTheSameTables) {
  LoadGrammarTables(t);
  EXPECT_EQ(t.Nouns[1].Stem, "Mann");
  GrammarTables fresh;
  LoadGrammarTables(fresh);
  for (int n = 1; n <= kNouns; ++n) EXPECT_EQ(t.Nouns[n].Stem, fresh.Nouns[n].Stem);
}

}  // namespace
}  // namespace el
