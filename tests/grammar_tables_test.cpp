#include "grammar/grammar_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace el {
namespace {

constexpr int kIndefiniteArticle = IndexOf(ArticleType::Indefinite);

struct Tables : ::testing::Test {
  GrammarTables t;
  Tables() { LoadGrammarTables(t); }
};

// Each noun's items come trimmed, and what is derived from them follows the
// rules: the gender from the article, the stem after it, a genitive -s or
// -es for masculine and neuter nouns only (-es after s, -s after a vowel or
// an unstressed -el, -er or -en), and a dative plural -n unless the plural
// already ends in n or s.
TEST_F(Tables, NounsLoadWithTrimmedItemsAndDerivedFields) {
  constexpr std::string_view kArticles[] = {"der ", "die ", "das "};
  for (int n = 1; n <= kNouns; ++n) {
    const NounEntry& noun = t.Nouns[n];
    SCOPED_TRACE(std::string(noun.WithArticle));
    for (std::string_view item : {noun.WithArticle, noun.GenitiveSuffix, noun.Plural,
                                  noun.DativePluralSuffix, noun.Preposition}) {
      EXPECT_FALSE(item.starts_with(' ') || item.ends_with(' ')) << "[" << item << "]";
    }
    ASSERT_GE(noun.Gender, 1);
    ASSERT_LE(noun.Gender, 3);
    EXPECT_EQ(noun.WithArticle.substr(0, 4), kArticles[noun.Gender - 1]);
    EXPECT_EQ(noun.Stem, noun.WithArticle.substr(4));
    const std::string_view stem = noun.Stem;
    const auto endsInOneOf = [stem](std::string_view letters) {
      return !stem.empty() && letters.find(stem.back()) != std::string_view::npos;
    };
    if (noun.Gender == 2) {
      EXPECT_EQ(noun.GenitiveSuffix, "");
    } else if (endsInOneOf("s\xE1xz")) {
      EXPECT_EQ(noun.GenitiveSuffix, "es");
    } else if (endsInOneOf("aeiou") || stem.ends_with("el") || stem.ends_with("er") ||
               stem.ends_with("en")) {
      EXPECT_EQ(noun.GenitiveSuffix, "s");
    } else {
      EXPECT_TRUE(noun.GenitiveSuffix == "s" || noun.GenitiveSuffix == "es");
    }
    const bool endsInNOrS = noun.Plural.ends_with('n') || noun.Plural.ends_with('s');
    EXPECT_EQ(noun.DativePluralSuffix, endsInNOrS ? "" : "n");
    EXPECT_EQ(t.NounForm(n, Number::Singular), noun.Stem);
    EXPECT_EQ(t.NounForm(n, Number::Plural), noun.Plural);
  }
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
  EXPECT_EQ(NamesOfArticleType(5).title, "POSSESSIVE (mein)");
  EXPECT_EQ(NamesOfGender(4).abbreviation, "pl.");
  EXPECT_EQ(t.Adjectives[8], "wei\xE1");
}

// The adjectives each noun goes with are named by their words; what the
// draw reads must be the design's list, adjective k at character k, or the
// same seed would draw other phrases.
TEST_F(Tables, EachNounGoesWithTheAdjectivesOfTheDesign) {
  const std::string_view adjectives[] = {"gut",      "d\x81nn", "intelligent", "faul",    "nett",
                                         "sch\x94n", "langsam", "wei\xE1",     "gro\xE1", "klein",
                                         "teuer",    "billig",  "lang",        "kurz",    "braun",
                                         "schwarz",  "laut",    "freundlich",  "bequem",  "offen"};
  const std::pair<std::string_view, std::string_view> nouns[] = {
      {"der Mann", "11111000110001001100"},   {"die Frau", "11111100010001001100"},
      {"die Katze", "11000111110000111100"},  {"der Hund", "11000111111000111100"},
      {"das Haus", "00000101111100100011"},   {"das Auto", "10001111111110110010"},
      {"das Buch", "11000101111100110001"},   {"die Maus", "01100111110000110000"},
      {"das Radio", "00000101111100111000"},  {"der Teppich", "11001101111111110010"},
      {"die T\x81r", "00000101111100110001"}, {"der Freund", "11111010110000001100"},
      {"der Sessel", "10000101111100110010"}, {"der Sch\x81ler", "11111000110000001100"},
      {"das Kind", "11111110110000001100"},
  };
  ASSERT_EQ(std::size(adjectives), static_cast<std::size_t>(kAdjectives));
  ASSERT_EQ(std::size(nouns), static_cast<std::size_t>(kNouns));
  for (int a = 1; a <= kAdjectives; ++a) EXPECT_EQ(t.Adjectives[a], adjectives[a - 1]) << a;
  for (int n = 1; n <= kNouns; ++n) {
    EXPECT_EQ(t.Nouns[n].WithArticle, nouns[n - 1].first) << n;
    EXPECT_EQ(t.Nouns[n].AdjectiveMask, nouns[n - 1].second) << nouns[n - 1].first;
  }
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

// Every determiner form and adjective ending, worked out from the rules of
// German declension rather than copied from the tables.
namespace rules {

// The strong endings, case by case (nominative to genitive), masculine,
// feminine, neuter and plural: those of "dieser".
constexpr std::string_view kStrong[4][4] = {{"er", "e", "es", "e"},
                                            {"en", "e", "es", "e"},
                                            {"em", "er", "em", "en"},
                                            {"es", "er", "es", "er"}};
constexpr std::string_view kDefinite[4][4] = {{"der", "die", "das", "die"},
                                              {"den", "die", "das", "die"},
                                              {"dem", "der", "dem", "den"},
                                              {"des", "der", "des", "der"}};
// The stems of the EIN-words, article types 3 to 11.
constexpr std::string_view kEinWords[] = {"ein", "kein",  "mein", "dein", "sein",
                                          "ihr", "unser", "euer", "Ihr"};

// An EIN-word has no ending in the nominative masculine and neuter and in
// the accusative neuter; elsewhere it takes the strong ending.
std::string_view EinEnding(int c, int g) {
  const bool bare = (c == 1 && (g == 1 || g == 3)) || (c == 2 && g == 3);
  return bare ? "" : kStrong[c - 1][g - 1];
}

// The determiner: "der" and "dieser" as they are; an EIN-word's stem and
// ending, "euer" losing the e of its last syllable before an ending; "ein"
// has no plural.
std::string Form(int type, int c, int g) {
  if (type == 1) return std::string(kDefinite[c - 1][g - 1]);
  if (type == 2) return "dies" + std::string(kStrong[c - 1][g - 1]);
  if (type == kIndefiniteArticle && g == kPluralColumn) return std::string(NoForm);
  const std::string_view ending = EinEnding(c, g);
  std::string stem(kEinWords[type - 3]);
  if (stem == "euer" && !ending.empty()) stem = "eur";
  return stem + std::string(ending);
}

// The adjective takes the strong ending where the determiner shows none (no
// ending of its own, or no determiner at all), and the weak one otherwise:
// -e in the nominative singular and the accusative feminine and neuter,
// -en everywhere else.
std::string_view AdjectiveEnding(int type, int c, int g) {
  const bool noDeterminerEnding =
      type >= kIndefiniteArticle &&
      ((type == kIndefiniteArticle && g == kPluralColumn) || EinEnding(c, g).empty());
  if (noDeterminerEnding) return kStrong[c - 1][g - 1];
  const bool weakE = g != kPluralColumn && (c == 1 || (c == 2 && g != 1));
  return weakE ? "e" : "en";
}

}  // namespace rules

TEST_F(Tables, TheInflectionTablesFollowTheRulesOfDeclension) {
  for (int type = 1; type <= kArticleTypes; ++type) {
    for (int c = 1; c <= kCases; ++c) {
      for (int g = 1; g <= kGenderColumns; ++g) {
        SCOPED_TRACE(testing::Message() << "type " << type << ", case " << c << ", column " << g);
        EXPECT_EQ(t.ArticleForms[type][c][g], rules::Form(type, c, g));
        EXPECT_EQ(t.AdjectiveEndings[type][c][g], rules::AdjectiveEnding(type, c, g));
      }
    }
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
