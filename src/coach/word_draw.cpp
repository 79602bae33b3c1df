#include "coach/word_draw.h"

#include <algorithm>
#include <array>
#include <string>

#include "drill/question_generation.h"
#include "drill/words_phrase.h"

namespace el {
namespace {

bool IsMassNoun(const WordNoun& noun) {
  return noun.kind == "substance" || noun.kind == "weather";
}

// Whether the noun can stand in the cell, before the adjectives are asked.
bool NounFits(const Selections& selections, const GrammarCell& cell, const WordNoun& noun) {
  if (cell.genderColumn == GenderColumn::Plural) {
    return noun.plural.has_value() && !selections.genders.isOff(IndexOf(noun.gender));
  }
  if (noun.gender != cell.genderColumn) return false;
  return cell.articleType != ArticleType::NoDeterminer || IsMassNoun(noun);
}

bool Drawable(const Selections& selections, const GrammarCell& cell) {
  if (selections.cases.isOff(IndexOf(cell.caseIndex))) return false;
  if (cell.articleType == ArticleType::NoDeterminer)
    return !selections.articles.isOff(IndexOf(ArticleType::Indefinite));
  if (cell.genderColumn == GenderColumn::Plural && !selections.genders.isOn(kPluralColumn))
    return false;
  return !selections.articles.isOff(IndexOf(cell.articleType));
}

// Whether the cell has a second pair of noun and adjective besides one.
bool HasAnotherPair(const Vocabulary& words, const Selections& selections,
                    const GrammarCell& cell) {
  int pairs = 0;
  for (const WordNoun& noun : words.nouns) {
    if (!NounFits(selections, cell, noun)) continue;
    for (const WordAdjective& adjective : words.adjectives) {
      if (Fits(adjective, noun) && ++pairs > 1) return true;
    }
  }
  return false;
}

}  // namespace

std::vector<int> AllowedCells(const Vocabulary& words, const Selections& selections) {
  const std::vector<std::string> kinds = KindsNamed(words);
  // For each cell's shape, whether some noun fills it.
  std::array<bool, kGenderColumns + 1> singular{};
  std::array<bool, kGenderColumns + 1> mass{};
  bool plural = false;
  for (const WordNoun& noun : words.nouns) {
    if (!IsNamed(kinds, noun)) continue;
    const int gender = IndexOf(noun.gender);
    singular[gender] = true;
    mass[gender] = mass[gender] || IsMassNoun(noun);
    plural = plural || (noun.plural && !selections.genders.isOff(gender));
  }
  std::vector<int> allowed;
  for (int index = 0; index < kGrammarCells; ++index) {
    const GrammarCell cell = CellAt(index);
    if (!IsCell(cell) || !Drawable(selections, cell)) continue;
    const int gender = IndexOf(cell.genderColumn);
    const bool filled = cell.genderColumn == GenderColumn::Plural       ? plural
                        : cell.articleType == ArticleType::NoDeterminer ? mass[gender]
                                                                        : singular[gender];
    if (filled && !selections.genders.isOff(gender)) allowed.push_back(index);
  }
  return allowed;
}

CoachQuestion WordsFor(const GrammarTables& tables, const Vocabulary& words,
                       const Selections& selections, int index, const CoachQuestion* missed,
                       Random& random) {
  const std::vector<std::string> kinds = KindsNamed(words);
  CoachQuestion question;
  question.cell = CellAt(index);
  question.number =
      question.cell.genderColumn == GenderColumn::Plural ? Number::Plural : Number::Singular;
  const bool avoid = missed != nullptr && HasAnotherPair(words, selections, question.cell);
  const int nouns = static_cast<int>(words.nouns.size());
  const int adjectives = static_cast<int>(words.adjectives.size());
  const WordNoun* noun = nullptr;
  const WordAdjective* adjective = nullptr;
  do {
    question.noun = DrawUntil(random, nouns, [&](int n) {
      const WordNoun& candidate = words.nouns[static_cast<std::size_t>(n - 1)];
      return IsNamed(kinds, candidate) && NounFits(selections, question.cell, candidate);
    });
    noun = &words.nouns[static_cast<std::size_t>(question.noun - 1)];
    question.adjective = DrawUntil(random, adjectives, [&](int a) {
      return Fits(words.adjectives[static_cast<std::size_t>(a - 1)], *noun);
    });
    adjective = &words.adjectives[static_cast<std::size_t>(question.adjective - 1)];
  } while (avoid && question.noun == missed->noun && question.adjective == missed->adjective);
  question.preposition = DrawPreposition(random, tables,
                                         {*noun,
                                          *adjective,
                                          {},
                                          question.cell.articleType,
                                          question.cell.caseIndex,
                                          question.cell.genderColumn,
                                          question.number});
  return question;
}

}  // namespace el
