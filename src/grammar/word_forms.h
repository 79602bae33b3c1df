#pragma once

#include <string>
#include <vector>

#include "grammar/vocabulary.h"
#include "grammar/words_file.h"

namespace el {

// Words to draw phrases from: the built-in ones, a learner's, or both.
struct Vocabulary {
  std::vector<WordNoun> nouns;
  std::vector<WordAdjective> adjectives;
};

// The built-in words, read from the copy of data/words.tsv in the program.
Vocabulary BuiltInVocabulary();

// The noun as it stands in a phrase of that case and number (code page
// 437): der Junge, den/dem Jungen, des Jungen; die Männer, den Männern.
// A noun without a plural is given in the singular.
std::string NounInCase(const WordNoun& noun, Case grammaticalCase, Number number);

// What the adjective's endings join: its stem, less a last e, since every
// ending begins with one (müde: müd-en, teuer: teur-en).
std::string JoiningStem(const WordAdjective& adjective);

// True when the adjective names the noun's kind.
bool Fits(const WordAdjective& adjective, const WordNoun& noun);

// The kinds some adjective of the words names, each once: a noun of
// another kind has no adjective to be drawn with.
std::vector<std::string> KindsNamed(const Vocabulary& words);
bool IsNamed(const std::vector<std::string>& kinds, const WordNoun& noun);

}  // namespace el
