#include "grammar/word_forms.h"

#include "grammar/built_in_words.h"

namespace el {

Vocabulary VocabularyOf(WordsFile&& file) {
  return {std::move(file.nouns), std::move(file.adjectives), std::move(file.forms)};
}

Vocabulary BuiltInVocabulary() {
  return VocabularyOf(ReadWordsFile(BuiltInWordsFile()));
}

std::string NounInCase(const WordNoun& noun, Case grammaticalCase, Number number) {
  if (number == Number::Plural && noun.plural) {
    return std::string(grammaticalCase == Case::Dative ? *noun.dativePlural : *noun.plural);
  }
  switch (grammaticalCase) {
    case Case::Nominative: return std::string(noun.singular);
    case Case::Genitive: return std::string(noun.genitive);
    case Case::Accusative:
    case Case::Dative: return std::string(noun.oblique.value_or(noun.singular));
  }
  return std::string(noun.singular);
}

std::string JoiningStem(const WordAdjective& adjective) {
  std::string stem(adjective.stem);
  if (stem.size() > 1 && stem.back() == 'e') stem.pop_back();
  return stem;
}

bool Fits(const WordAdjective& adjective, const WordNoun& noun) {
  return adjective.kinds.contains(noun.kind);
}

KindSet KindsNamed(const Vocabulary& words) {
  KindSet kinds;
  for (const WordAdjective& adjective : words.adjectives) kinds |= adjective.kinds;
  return kinds;
}

bool IsNamed(KindSet kinds, const WordNoun& noun) {
  return kinds.contains(noun.kind);
}

}  // namespace el
