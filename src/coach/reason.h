#pragma once

#include <string>
#include <string_view>

#include "coach/cell.h"
#include "drill/drill_hooks.h"
#include "grammar/grammar_tables.h"

namespace el {

// The widest a line of the bottom band may be: it is written from column 3
// and must leave the band's last two columns blank.
inline constexpr int kReasonWidth = 76;

// What the determiner of a cell is, which decides whether the adjective
// must show the case itself.
enum class DeterminerGroup {
  DerWord,               // der, dieser: an ending in every cell
  EinWordWithEnding,     // ein, kein, mein ... where they take an ending
  EinWordWithoutEnding,  // ein, kein, mein ... bare (nom. m. and n., acc. n.)
  None,                  // no determiner at all (the plural of ein)
};

DeterminerGroup GroupOf(const GrammarTables& tables, const GrammarCell& cell);

// The determiner of a cell in words, as a reason names it after the case
// and gender: "DER-word (der, dieser)", "EIN-word (ein, kein)", "no
// determiner (ein has no plural)", "no determiner (a mass noun)".
std::string DeterminerKind(const GrammarTables& tables, const GrammarCell& cell);

// Lines for rows 23, 24 and 25 of the bottom band, in code page 437, each
// at most kReasonWidth characters; only a whole answer has a third.
struct ReasonLines {
  std::string first;
  std::string second;
  std::string third;
  friend bool operator==(const ReasonLines&, const ReasonLines&) = default;
};

// The words of the phrase a reason speaks of: its preposition (empty when
// it has none) and its noun as shown and in the singular (Wetters, Wetter).
struct ReasonWords {
  std::string_view preposition = {};
  std::string_view noun = {};
  std::string_view singular = {};
};

// Why the letter now expected is what it is: the cell in words (with the
// phrase's preposition), then the rule for that letter. A cell without a
// determiner has only ending letters; asked about a determiner letter it
// explains the ending. What a line says in brackets is left out where the
// line would pass kReasonWidth.
ReasonLines ExplainLetter(const GrammarTables& tables, const GrammarCell& cell,
                          const ReasonWords& words, LetterKind kind);

// The whole answer, after it was shown: the cell in words, the determiner's
// form (where there is one), then the adjective's ending.
ReasonLines ExplainAnswer(const GrammarTables& tables, const GrammarCell& cell,
                          const ReasonWords& words);

}  // namespace el
