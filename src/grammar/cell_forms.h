#pragma once

#include <array>
#include <string_view>

#include "grammar/grammar_tables.h"

namespace el {

// The strong endings of a singular adjective that no determiner precedes:
// [case][gender], masculine, feminine, neuter. The genitive masculine and
// neuter take -en, since the noun's -s shows the case (trotz schlechten
// Wetters).
inline constexpr std::array<std::array<std::string_view, 3>, kCases> kNoDeterminerEndings{{
    {"er", "e", "es"},
    {"en", "e", "es"},
    {"em", "er", "em"},
    {"en", "er", "en"},
}};

// Whether a row and a gender column make a cell: the row without a
// determiner has no plural column, the plural without a determiner being
// the indefinite article's.
constexpr bool IsCell(ArticleType type, GenderColumn gender) {
  return type != ArticleType::NoDeterminer || gender != GenderColumn::Plural;
}

// The determiner's form in a cell, NoForm where there is none, and the
// adjective's ending there; for every row, the one without a determiner
// too.
inline std::string_view DeterminerFormIn(const GrammarTables& tables, ArticleType type,
                                         Case grammaticalCase, GenderColumn gender) {
  if (type == ArticleType::NoDeterminer) return NoForm;
  return tables.ArticleForms[IndexOf(type)][IndexOf(grammaticalCase)][IndexOf(gender)];
}

inline std::string_view AdjectiveEndingIn(const GrammarTables& tables, ArticleType type,
                                          Case grammaticalCase, GenderColumn gender) {
  if (type == ArticleType::NoDeterminer) {
    if (gender == GenderColumn::Plural) return {};
    return kNoDeterminerEndings[static_cast<std::size_t>(IndexOf(grammaticalCase) - 1)]
                               [static_cast<std::size_t>(IndexOf(gender) - 1)];
  }
  return tables.AdjectiveEndings[IndexOf(type)][IndexOf(grammaticalCase)][IndexOf(gender)];
}

}  // namespace el
