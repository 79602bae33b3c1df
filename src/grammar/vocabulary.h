#pragma once

#include <array>
#include <string_view>
#include <type_traits>

namespace el {

// The three axes of the ending tables. Their values are the 1-based
// positions the tables and the selections count in (IndexOf).
enum class Case { Nominative = 1, Accusative, Dative, Genitive };
enum class GenderColumn { Masculine = 1, Feminine, Neuter, Plural };
enum class ArticleType {
  Definite = 1,
  Dieser,
  Indefinite,
  Kein,
  Mein,
  Dein,
  Sein,
  Ihr,
  Unser,
  Euer,
  FormalIhr,
  // A row beside the article types: a singular noun without a determiner
  // (kaltes Wasser). The F5 list and the tables have no row for it.
  NoDeterminer
};
// A phrase's number: the plural stands in the plural column.
enum class Number { Singular = 1, Plural };

// A value of one of the axes above: a case, a gender column, an article
// type or a number.
template <class Axis>
concept GrammarAxis = std::is_same_v<Axis, Case> || std::is_same_v<Axis, GenderColumn> ||
    std::is_same_v<Axis, ArticleType> || std::is_same_v<Axis, Number>;

// The position of a value in its tables, from 1.
template <GrammarAxis Axis>
constexpr int IndexOf(Axis value) {
  return static_cast<int>(value);
}

// The value at a position of its tables, from 1.
constexpr Case CaseAt(int index) {
  return static_cast<Case>(index);
}
constexpr GenderColumn GenderColumnAt(int column) {
  return static_cast<GenderColumn>(column);
}
constexpr ArticleType ArticleTypeAt(int type) {
  return static_cast<ArticleType>(type);
}

// Every name a case goes by, the one place each is spelled.
struct CaseNames {
  std::string_view name;          // in a reason and over the map: "nominative"
  std::string_view abbreviation;  // on the drill screen (in capitals on the charts): "nom."
  std::string_view code;          // in the history file, never to change: "nom"
  std::string_view listItem;      // in the F4 list: "NOMINATIVE"
};

// Every name a gender column goes by.
struct GenderNames {
  std::string_view name;          // in a reason: "masculine"
  std::string_view abbreviation;  // the drill screen's gender hint: "m."
  std::string_view code;          // in the history file, never to change: "m"
  std::string_view heading;       // over the map's column: "m"
  std::string_view listItem;      // in the F6 list and over the charts: "Masculine"
  std::string_view article;       // a noun's gender in the words file: "der"
};

// Every name an article type goes by.
struct ArticleNames {
  std::string_view label;     // its German forms, in the dictionary, the map and the history
  std::string_view gloss;     // its English meaning, in the dictionary
  std::string_view title;     // on the drill screen
  std::string_view listItem;  // in the F5 list
};

inline constexpr std::array<CaseNames, 4> kCaseNames{{
    {"nominative", "nom.", "nom", "NOMINATIVE"},
    {"accusative", "acc.", "acc", "ACCUSATIVE"},
    {"dative", "dat.", "dat", "DATIVE"},
    {"genitive", "gen.", "gen", "GENITIVE"},
}};

inline constexpr std::array<GenderNames, 4> kGenderNames{{
    {"masculine", "m.", "m", "m", "Masculine", "der"},
    {"feminine", "f.", "f", "f", "Feminine", "die"},
    {"neuter", "n.", "n", "n", "Neuter", "das"},
    {"plural", "pl.", "pl", "pl", "Plural", ""},
}};

inline constexpr std::array<ArticleNames, 11> kArticleTypeNames{{
    {"der/die/das", "the", "DEFINITE ARTICLE", "definite article"},
    {"dieser", "this", "DIESER", "dieser"},
    {"ein/eine/ein", "a/an", "INDEFINITE ARTICLE", "indefinite article"},
    {"kein", "no", "KEIN", "kein"},
    {"mein", "my", "POSSESSIVE (mein)", "mein"},
    {"dein", "your", "POSSESSIVE (dein)", "dein"},
    {"sein", "his/its", "POSSESSIVE (sein)", "sein"},
    {"ihr", "her/their", "POSSESSIVE (ihr)", "ihr"},
    {"unser", "our", "POSSESSIVE (unser)", "unser"},
    {"euer", "your (pl.)", "POSSESSIVE (euer)", "euer"},
    {"Ihr", "your (Formal)", "POSSESSIVE (Ihr)", "Ihr"},
}};

// The names of the row without a determiner. Its label, its code in the
// history, is one no article type has, so the lines of histories written
// before the row are read as they were.
inline constexpr ArticleNames kNoDeterminerNames{"(none)", "no determiner", "NO DETERMINER",
                                                 "no determiner"};

// The names of the value at a 1-based position of the tables.
constexpr const CaseNames& NamesOfCase(int index) {
  return kCaseNames[static_cast<std::size_t>(index - 1)];
}
constexpr const GenderNames& NamesOfGender(int column) {
  return kGenderNames[static_cast<std::size_t>(column - 1)];
}
constexpr const ArticleNames& NamesOfArticleType(int type) {
  if (type == static_cast<int>(ArticleType::NoDeterminer)) return kNoDeterminerNames;
  return kArticleTypeNames[static_cast<std::size_t>(type - 1)];
}
constexpr const CaseNames& NamesOfCase(Case c) {
  return NamesOfCase(IndexOf(c));
}
constexpr const GenderNames& NamesOfGender(GenderColumn g) {
  return NamesOfGender(IndexOf(g));
}
constexpr const ArticleNames& NamesOfArticleType(ArticleType t) {
  return NamesOfArticleType(IndexOf(t));
}
}  // namespace el
