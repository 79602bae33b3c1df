#pragma once

#include <string_view>
#include <vector>

#include "grammar/vocabulary.h"

namespace el {

// A preposition a phrase can begin with, and what it means there.
struct Preposition {
  std::string_view word;     // code page 437: "f\x81r"
  std::string_view english;  // "for"
  friend bool operator==(const Preposition&, const Preposition&) = default;
};

// The prepositions that fit every noun of a kind (a words file's kind) and
// govern the case, in a fixed order: none in the nominative, and none where
// the kind has none of that case (weather and times in the accusative, most
// kinds in the genitive). A two-way preposition is given in the accusative
// as a direction (auf den Tisch, onto) and in the dative as a place (auf
// dem Tisch, on).
std::vector<Preposition> PrepositionsFor(std::string_view kind, Case grammaticalCase);

// The preposition at a position from 1 of PrepositionsFor the kind and
// case; empty for 0, or for a position past them.
Preposition PrepositionAt(std::string_view kind, Case grammaticalCase, int position);

}  // namespace el
