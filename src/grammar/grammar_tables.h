#pragma once

#include <array>
#include <span>
#include <string_view>

#include "grammar/vocabulary.h"

namespace el {

inline constexpr int kArticleTypes = static_cast<int>(kArticleTypeNames.size());
inline constexpr int kCases = static_cast<int>(kCaseNames.size());
inline constexpr int kGenderColumns = static_cast<int>(kGenderNames.size());
// How many built-in adjectives and nouns there are: as many as their
// tables in builtin_items.cpp have rows.
extern const int kAdjectives;
extern const int kNouns;
inline constexpr int kPraiseWords = 7;
inline constexpr int kPluralColumn = IndexOf(GenderColumn::Plural);

// The marker for a determiner that has no form: nothing is shown or typed.
inline constexpr std::string_view NoForm = "xx";

// The strong endings of a singular adjective that no determiner precedes
// (the row without one): [case][gender], masculine, feminine,
// neuter. The genitive masculine and neuter take -en, since the noun's -s
// shows the case (trotz schlechten Wetters).
inline constexpr std::array<std::array<std::string_view, 3>, kCases> kNoDeterminerEndings{{
    {"er", "e", "es"},
    {"en", "e", "es"},
    {"em", "er", "em"},
    {"en", "er", "en"},
}};

// Every text of the tables is a view into the built-in words and forms
// (builtin_items.cpp), which live as long as the program.
struct NounEntry {
  std::string_view WithArticle;  // "der Mann"
  std::string_view Stem;         // "Mann"
  std::string_view GenitiveSuffix;
  std::string_view Plural;
  std::string_view DativePluralSuffix;
  std::string_view AdjectiveMask;  // one character an adjective, "1" where adjective k fits
  std::string_view Preposition;
  std::string_view PrepositionGloss;
  int Gender = 0;  // a GenderColumn's index: 1 masculine, 2 feminine, 3 neuter
};

// Every word and inflection the drill uses. All tables are indexed from 1,
// as the screens and the question record count: index 0 stays unused. The
// words' tables are views of kNouns or kAdjectives entries after that.
struct GrammarTables {
  using Texts = std::span<const std::string_view>;
  using Block = std::array<std::array<std::array<std::string_view, kGenderColumns + 1>, kCases + 1>,
                           kArticleTypes + 1>;

  std::array<std::string_view, kPraiseWords + 1> PraiseWords;
  Texts AdjectiveGlosses;
  Texts NounGlosses;
  Texts Adjectives;      // the dictionary form: "teuer"
  Texts AdjectiveStems;  // what an ending joins: "teur" + "e"
  std::span<const NounEntry> Nouns;
  Block ArticleForms;      // [article type][case][gender column]
  Block AdjectiveEndings;  // [article type][case][gender column]

  // The noun as written in a phrase: the stem in the singular, the plural
  // form in the plural.
  std::string_view NounForm(int noun, Number number) const {
    return number == Number::Plural ? Nouns[noun].Plural : Nouns[noun].Stem;
  }
  // The forms of a cell; the row without a determiner has none, and the
  // strong endings, in the singular only.
  std::string_view ArticleForm(ArticleType type, Case c, GenderColumn g) const {
    if (type == ArticleType::NoDeterminer) return NoForm;
    return ArticleForms[IndexOf(type)][IndexOf(c)][IndexOf(g)];
  }
  std::string_view AdjectiveEnding(ArticleType type, Case c, GenderColumn g) const {
    if (type == ArticleType::NoDeterminer) {
      if (g == GenderColumn::Plural) return {};
      return kNoDeterminerEndings[static_cast<std::size_t>(IndexOf(c) - 1)]
                                 [static_cast<std::size_t>(IndexOf(g) - 1)];
    }
    return AdjectiveEndings[IndexOf(type)][IndexOf(c)][IndexOf(g)];
  }
};

// Fills every table from the built-in words and forms; loading again gives
// the same tables.
void LoadGrammarTables(GrammarTables& tables);
// The tables as loaded, for code that keeps its own.
GrammarTables LoadedGrammarTables();

}  // namespace el
