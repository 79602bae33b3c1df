#include "grammar/word_forms.h"

#include <algorithm>

#include "grammar/built_in_words.h"

namespace el {

Vocabulary BuiltInVocabulary() {
  WordsFile file = ReadWordsFile(BuiltInWordsFile());
  return Vocabulary{std::move(file.nouns), std::move(file.adjectives)};
}

std::string NounInCase(const WordNoun& noun, Case grammaticalCase, Number number) {
  if (number == Number::Plural && noun.plural) {
    return grammaticalCase == Case::Dative ? *noun.dativePlural : *noun.plural;
  }
  switch (grammaticalCase) {
    case Case::Nominative: return noun.singular;
    case Case::Genitive: return noun.genitive;
    case Case::Accusative:
    case Case::Dative: return noun.oblique.value_or(noun.singular);
  }
  return noun.singular;
}

std::string JoiningStem(const WordAdjective& adjective) {
  std::string stem = adjective.stem;
  if (stem.size() > 1 && stem.back() == 'e') stem.pop_back();
  return stem;
}

bool Fits(const WordAdjective& adjective, const WordNoun& noun) {
  return std::find(adjective.kinds.begin(), adjective.kinds.end(), noun.kind) !=
         adjective.kinds.end();
}

std::vector<std::string> KindsNamed(const Vocabulary& words) {
  std::vector<std::string> kinds;
  for (const WordAdjective& adjective : words.adjectives) {
    for (const std::string& kind : adjective.kinds) {
      if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    }
  }
  return kinds;
}

bool IsNamed(const std::vector<std::string>& kinds, const WordNoun& noun) {
  return std::find(kinds.begin(), kinds.end(), noun.kind) != kinds.end();
}

}  // namespace el
