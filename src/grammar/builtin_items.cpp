#include <algorithm>
#include <functional>
#include <iterator>

#include "grammar/grammar_tables.h"

namespace el {
namespace {

// The built-in words and forms, in code page 437. A new adjective is one
// row of kAdjectiveRows, a new noun one row of kNounRows; the names of the
// article types, cases and genders are grammar/vocabulary.h's.

// The praise flag's words.
constexpr std::array<std::string_view, kPraiseWords> kPraise = {
    "Gut!", "Wunderbar!", "Super!", "Fabelhaft!", "Spitze!", "Weiter so!", "Toll!"};

struct AdjectiveRow {
  std::string_view word;   // as the dictionary gives it: "teuer"
  std::string_view gloss;  // its English: "expensive"
  // What an ending joins, where it is not the word: "teuer" drops the e of
  // its last syllable before an ending ("teure").
  std::string_view stem = {};
};

constexpr AdjectiveRow kAdjectiveRows[] = {
    {"gut", "good"},
    {"d\x81nn", "thin"},
    {"intelligent", "intelligent"},
    {"faul", "lazy"},
    {"nett", "nice"},
    {"sch\x94n", "pretty"},
    {"langsam", "slow"},
    {"wei\xE1", "white"},
    {"gro\xE1", "big"},
    {"klein", "little/small"},
    {"teuer", "expensive", "teur"},
    {"billig", "cheap"},
    {"lang", "long"},
    {"kurz", "short"},
    {"braun", "brown"},
    {"schwarz", "black"},
    {"laut", "loud"},
    {"freundlich", "friendly"},
    {"bequem", "comfortable"},
    {"offen", "open"},
};
constexpr int kAdjectiveCount = static_cast<int>(std::size(kAdjectiveRows));

struct NounRow {
  std::string_view singular;            // with its article: "der Mann"
  std::string_view genitiveSuffix;      // "es"; empty when it takes none
  std::string_view plural;              // "M\x84nner"
  std::string_view dativePluralSuffix;  // "n"; empty when it takes none
  std::string_view gloss;               // its English: "man"
  std::string_view preposition;         // what stands before it in the dative
  std::string_view prepositionGloss;
  // The adjectives it goes with, by their words; the rest stay empty.
  std::array<std::string_view, kAdjectiveCount> adjectives;
};

// clang-format off
constexpr NounRow kNounRows[] = {
    {"der Mann", "es", "M\x84nner", "n", "man", "mit", "with",
     {"gut", "d\x81nn", "intelligent", "faul", "nett", "gro\xE1", "klein", "kurz", "laut",
      "freundlich"}},
    {"die Frau", "", "Frauen", "", "woman", "mit", "with",
     {"gut", "d\x81nn", "intelligent", "faul", "nett", "sch\x94n", "klein", "kurz", "laut",
      "freundlich"}},
    {"die Katze", "", "Katzen", "", "cat", "mit", "with",
     {"gut", "d\x81nn", "sch\x94n", "langsam", "wei\xE1", "gro\xE1", "klein", "braun", "schwarz",
      "laut", "freundlich"}},
    {"der Hund", "es", "Hunde", "n", "dog", "mit", "with",
     {"gut", "d\x81nn", "sch\x94n", "langsam", "wei\xE1", "gro\xE1", "klein", "teuer", "braun",
      "schwarz", "laut", "freundlich"}},
    {"das Haus", "es", "H\x84user", "n", "house", "in", "in",
     {"sch\x94n", "wei\xE1", "gro\xE1", "klein", "teuer", "billig", "braun", "bequem", "offen"}},
    {"das Auto", "s", "Autos", "", "car", "mit", "with",
     {"gut", "nett", "sch\x94n", "langsam", "wei\xE1", "gro\xE1", "klein", "teuer", "billig",
      "lang", "braun", "schwarz", "bequem"}},
    {"das Buch", "es", "B\x81" "cher", "n", "book", "in", "in",
     {"gut", "d\x81nn", "sch\x94n", "wei\xE1", "gro\xE1", "klein", "teuer", "billig", "braun",
      "schwarz", "offen"}},
    {"die Maus", "", "M\x84use", "n", "mouse", "mit", "with",
     {"d\x81nn", "intelligent", "sch\x94n", "langsam", "wei\xE1", "gro\xE1", "klein", "braun",
      "schwarz"}},
    {"das Radio", "s", "Radios", "", "radio", "neben", "next to",
     {"sch\x94n", "wei\xE1", "gro\xE1", "klein", "teuer", "billig", "braun", "schwarz", "laut"}},
    {"der Teppich", "es", "Teppiche", "n", "carpet", "auf", "on",
     {"gut", "d\x81nn", "nett", "sch\x94n", "wei\xE1", "gro\xE1", "klein", "teuer", "billig",
      "lang", "kurz", "braun", "schwarz", "bequem"}},
    {"die T\x81r", "", "T\x81ren", "", "door", "aus", "out of",
     {"sch\x94n", "wei\xE1", "gro\xE1", "klein", "teuer", "billig", "braun", "schwarz", "offen"}},
    {"der Freund", "es", "Freunde", "n", "friend", "mit", "with",
     {"gut", "d\x81nn", "intelligent", "faul", "nett", "langsam", "gro\xE1", "klein", "laut",
      "freundlich"}},
    {"der Sessel", "s", "Sessel", "n", "armchair", "auf", "on",
     {"gut", "sch\x94n", "wei\xE1", "gro\xE1", "klein", "teuer", "billig", "braun", "schwarz",
      "bequem"}},
    {"der Sch\x81ler", "s", "Sch\x81ler", "n", "student", "mit", "with",
     {"gut", "d\x81nn", "intelligent", "faul", "nett", "gro\xE1", "klein", "laut", "freundlich"}},
    {"das Kind", "es", "Kinder", "n", "child", "mit", "with",
     {"gut", "d\x81nn", "intelligent", "faul", "nett", "sch\x94n", "langsam", "gro\xE1", "klein",
      "laut", "freundlich"}},
};
// clang-format on
constexpr int kNounCount = static_cast<int>(std::size(kNounRows));

// Four rows, one a case (nominative, accusative, dative, genitive), each
// masculine, feminine, neuter, plural.
using Grid = std::array<std::array<std::string_view, 4>, 4>;

// An article type's forms and the adjective's endings after them.
struct Declension {
  Grid forms;  // NoForm where there is none
  Grid endings;
};

// The adjective's endings after a DER-word, after the indefinite article
// (strong in the plural, where it has no form), and after the other
// EIN-words.
constexpr Grid kAfterDerWord = {{{"e", "e", "e", "en"},
                                 {"en", "e", "e", "en"},
                                 {"en", "en", "en", "en"},
                                 {"en", "en", "en", "en"}}};
constexpr Grid kAfterEin = {{{"er", "e", "es", "e"},
                             {"en", "e", "es", "e"},
                             {"en", "en", "en", "en"},
                             {"en", "en", "en", "er"}}};
constexpr Grid kAfterEinWord = {{{"er", "e", "es", "en"},
                                 {"en", "e", "es", "en"},
                                 {"en", "en", "en", "en"},
                                 {"en", "en", "en", "en"}}};

// In the order of ArticleType.
constexpr Declension kDeclensions[] = {
    {{{{"der", "die", "das", "die"},
       {"den", "die", "das", "die"},
       {"dem", "der", "dem", "den"},
       {"des", "der", "des", "der"}}},
     kAfterDerWord},
    {{{{"dieser", "diese", "dieses", "diese"},
       {"diesen", "diese", "dieses", "diese"},
       {"diesem", "dieser", "diesem", "diesen"},
       {"dieses", "dieser", "dieses", "dieser"}}},
     kAfterDerWord},
    {{{{"ein", "eine", "ein", NoForm},
       {"einen", "eine", "ein", NoForm},
       {"einem", "einer", "einem", NoForm},
       {"eines", "einer", "eines", NoForm}}},
     kAfterEin},
    {{{{"kein", "keine", "kein", "keine"},
       {"keinen", "keine", "kein", "keine"},
       {"keinem", "keiner", "keinem", "keinen"},
       {"keines", "keiner", "keines", "keiner"}}},
     kAfterEinWord},
    {{{{"mein", "meine", "mein", "meine"},
       {"meinen", "meine", "mein", "meine"},
       {"meinem", "meiner", "meinem", "meinen"},
       {"meines", "meiner", "meines", "meiner"}}},
     kAfterEinWord},
    {{{{"dein", "deine", "dein", "deine"},
       {"deinen", "deine", "dein", "deine"},
       {"deinem", "deiner", "deinem", "deinen"},
       {"deines", "deiner", "deines", "deiner"}}},
     kAfterEinWord},
    {{{{"sein", "seine", "sein", "seine"},
       {"seinen", "seine", "sein", "seine"},
       {"seinem", "seiner", "seinem", "seinen"},
       {"seines", "seiner", "seines", "seiner"}}},
     kAfterEinWord},
    {{{{"ihr", "ihre", "ihr", "ihre"},
       {"ihren", "ihre", "ihr", "ihre"},
       {"ihrem", "ihrer", "ihrem", "ihren"},
       {"ihres", "ihrer", "ihres", "ihrer"}}},
     kAfterEinWord},
    {{{{"unser", "unsere", "unser", "unsere"},
       {"unseren", "unsere", "unser", "unsere"},
       {"unserem", "unserer", "unserem", "unseren"},
       {"unseres", "unserer", "unseres", "unserer"}}},
     kAfterEinWord},
    {{{{"euer", "eure", "euer", "eure"},
       {"euren", "eure", "euer", "eure"},
       {"eurem", "eurer", "eurem", "euren"},
       {"eures", "eurer", "eures", "eurer"}}},
     kAfterEinWord},
    {{{{"Ihr", "Ihre", "Ihr", "Ihre"},
       {"Ihren", "Ihre", "Ihr", "Ihre"},
       {"Ihrem", "Ihrer", "Ihrem", "Ihren"},
       {"Ihres", "Ihrer", "Ihres", "Ihrer"}}},
     kAfterEinWord},
};
static_assert(std::size(kDeclensions) == kArticleTypes, "one declension an article type");

// What the tables hold is worked out from the rows when the program is
// built, so that a row that cannot be drawn from fails the build.

// The position of the adjective with that word, from 1; 0 when none has it.
constexpr int AdjectiveNamed(std::string_view word) {
  for (int a = 1; a <= kAdjectiveCount; ++a) {
    if (kAdjectiveRows[a - 1].word == word) return a;
  }
  return 0;
}

// The gender column a noun's article gives: 0 when it is none of der, die,
// das.
constexpr int GenderOfArticle(std::string_view singular) {
  for (int g = IndexOf(GenderColumn::Masculine); g < kPluralColumn; ++g) {
    const std::string_view article = NamesOfGender(g).article;
    if (singular.size() > article.size() && singular.starts_with(article) &&
        singular[article.size()] == ' ') {
      return g;
    }
  }
  return 0;
}

// Every adjective word names one adjective; every noun has an article, and
// names adjectives that exist, each once, and at least one, since the draw
// would never end without.
constexpr bool RowsAreSound() {
  for (int a = 1; a <= kAdjectiveCount; ++a) {
    if (AdjectiveNamed(kAdjectiveRows[a - 1].word) != a) return false;
  }
  for (const NounRow& noun : kNounRows) {
    if (GenderOfArticle(noun.singular) == 0 || noun.adjectives[0].empty()) return false;
    for (auto name = noun.adjectives.begin(); name != noun.adjectives.end() && !name->empty();
         ++name) {
      if (AdjectiveNamed(*name) == 0 || std::find(noun.adjectives.begin(), name, *name) != name) {
        return false;
      }
    }
  }
  return true;
}
static_assert(RowsAreSound(),
              "a noun row has no article, or names no adjective, one twice or one not in "
              "kAdjectiveRows");

using Mask = std::array<char, kAdjectiveCount>;

// For each noun, from 1, a "1" where adjective k goes with it, else a "0".
constexpr std::array<Mask, kNounCount + 1> kMasks = [] {
  std::array<Mask, kNounCount + 1> masks{};
  for (int n = 1; n <= kNounCount; ++n) {
    Mask& mask = masks[static_cast<std::size_t>(n)];
    mask.fill('0');
    for (const std::string_view& name : kNounRows[n - 1].adjectives) {
      if (name.empty()) break;
      mask[static_cast<std::size_t>(AdjectiveNamed(name) - 1)] = '1';
    }
  }
  return masks;
}();

constexpr std::array<NounEntry, kNounCount + 1> kNounEntries = [] {
  std::array<NounEntry, kNounCount + 1> nouns{};
  for (int n = 1; n <= kNounCount; ++n) {
    const NounRow& row = kNounRows[n - 1];
    const int gender = GenderOfArticle(row.singular);
    const Mask& mask = kMasks[static_cast<std::size_t>(n)];
    nouns[static_cast<std::size_t>(n)] = {
        .WithArticle = row.singular,
        .Stem = row.singular.substr(NamesOfGender(gender).article.size() + 1),
        .GenitiveSuffix = row.genitiveSuffix,
        .Plural = row.plural,
        .DativePluralSuffix = row.dativePluralSuffix,
        .AdjectiveMask = std::string_view(mask.data(), mask.size()),
        .Preposition = row.preposition,
        .PrepositionGloss = row.prepositionGloss,
        .Gender = gender};
  }
  return nouns;
}();

// One field of every row, from 1.
template <std::size_t N, class Row, class Field>
constexpr std::array<std::string_view, N + 1> Column(const Row (&rows)[N], Field field) {
  std::array<std::string_view, N + 1> column{};
  for (std::size_t i = 0; i < N; ++i) column[i + 1] = std::invoke(field, rows[i]);
  return column;
}

constexpr auto kNounGlosses = Column(kNounRows, &NounRow::gloss);
constexpr auto kAdjectiveWords = Column(kAdjectiveRows, &AdjectiveRow::word);
constexpr auto kAdjectiveGlosses = Column(kAdjectiveRows, &AdjectiveRow::gloss);
constexpr auto kAdjectiveStems = Column(
    kAdjectiveRows, [](const AdjectiveRow& row) { return row.stem.empty() ? row.word : row.stem; });

constexpr GrammarTables::Block BlockOf(Grid Declension::*grid) {
  GrammarTables::Block block{};
  for (int t = 1; t <= kArticleTypes; ++t) {
    for (int c = 1; c <= kCases; ++c) {
      for (int g = 1; g <= kGenderColumns; ++g) {
        block[t][c][g] = (kDeclensions[t - 1].*grid)[c - 1][g - 1];
      }
    }
  }
  return block;
}
constexpr GrammarTables::Block kArticleForms = BlockOf(&Declension::forms);
constexpr GrammarTables::Block kAdjectiveEndings = BlockOf(&Declension::endings);

}  // namespace

const int kAdjectives = kAdjectiveCount;
const int kNouns = kNounCount;

void LoadGrammarTables(GrammarTables& tables) {
  std::copy(kPraise.begin(), kPraise.end(), tables.PraiseWords.begin() + 1);
  tables.AdjectiveGlosses = kAdjectiveGlosses;
  tables.NounGlosses = kNounGlosses;
  tables.Adjectives = kAdjectiveWords;
  tables.AdjectiveStems = kAdjectiveStems;
  tables.Nouns = kNounEntries;
  tables.ArticleForms = kArticleForms;
  tables.AdjectiveEndings = kAdjectiveEndings;
}

GrammarTables LoadedGrammarTables() {
  GrammarTables tables;
  LoadGrammarTables(tables);
  return tables;
}

}  // namespace el
