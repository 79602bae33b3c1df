#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "coach/reason.h"
#include "drill/drill_hooks.h"
#include "grammar/grammar_tables.h"
#include "grammar/word_forms.h"

namespace el {

// The widest a sentence may be, blanks widened and all: the question box
// is 74 columns inside its frame, and a column is left blank on each side.
inline constexpr int kSentenceWidth = 72;
// The ending's blank is as wide as the longest ending, whatever it holds.
inline constexpr int kEndingBlankWidth = 2;

// What the phrase is in its sentence.
enum class PhraseRole {
  Subject,            // Hier wohnt der alte Mann.
  Predicate,          // Das ist der alte Mann. (after sein or werden)
  Object,             // Ich sehe den alten Mann.
  IndirectObject,     // Ich gebe dem alten Mann das Geld.
  AfterPreposition,   // mit dem alten Mann
  GenitiveAttribute,  // das Auto des alten Mannes
};

// The place of the ending tables a sentence drills: an article type, or no
// determiner at all (a mass noun in the singular: mit kaltem Wasser), which
// is no article type or ArticleType::NoDeterminer alike. The plural column
// is the plural phrase.
struct SentenceCell {
  std::optional<ArticleType> articleType;
  Case grammaticalCase = Case::Nominative;
  GenderColumn gender = GenderColumn::Masculine;
  friend bool operator==(const SentenceCell&, const SentenceCell&) = default;
};

// A sentence with a place for one phrase. Its German is code page 437; the
// texts are views into the frame table, which lives as long as the program.
struct SentenceFrame {
  Case grammaticalCase = Case::Nominative;
  PhraseRole role = PhraseRole::Subject;
  // The word that decides the case, as row 23 and the map name it: "mit",
  // "helfen", "in", "the subject".
  std::string_view decidingWord{};
  // Its code in the history file, printable ASCII, never to change: "mit",
  // "helfen", "in+dat", "subject".
  std::string_view historyCode{};
  // The deciding word and its rule, as row 23 begins: "mit always takes the
  // dative", "in + liegt (where something is)".
  std::string_view reasonPrefix{};
  // The German before and after the phrase, for a singular and a plural
  // phrase (the verb agrees with a subject): "Hier wohnt ", ".".
  std::string_view before[2]{};
  std::string_view after[2]{};
  // Its English, "{}" standing for the phrase's: "{} lives here.".
  std::string_view english[2]{};
  // Its English where kein negates the verb rather than the phrase, kein
  // then read as a or an: "I do not need {}." (I do not need a new table,
  // not I need no new table). Without it, kein is read as no.
  std::string_view englishWithKein[2]{};
  // The noun kinds it takes, comma-separated: "person,animal".
  std::string_view kinds{};
  // Nouns of those kinds it takes only (when given) or never (singulars,
  // comma-separated): where a kind holds some that would not fit.
  std::string_view onlyNouns{};
  std::string_view notNouns{};
  // Nouns it takes in one number only (singulars, comma-separated): the
  // clothes worn in pairs only in the plural (Sie trägt die Schuhe), the
  // seasons only in the singular.
  std::string_view onlyInPlural{};
  std::string_view onlyInSingular{};
  // Adjectives it takes only, when given (words, comma-separated): where
  // the sentence would contradict some (trotz des guten Wetters).
  std::string_view onlyAdjectives{};
  // Adjectives it never takes: where one would contradict the sentence
  // (Wir gehen in die geschlossene Kirche).
  std::string_view notAdjectives{};
  // The determiners it takes, a bit for each article type (bit 1 the
  // definite article ... bit 11 formal Ihr) and bit 0 for none at all.
  unsigned determiners = 0;
  // The forms of the definite article its preposition merges with (in dem
  // is im, zu der is zur): those cells are never drawn with this frame.
  std::string_view contractions{};
  bool singular = true;
  bool plural = true;
};

// Every frame, nominative ones first, then accusative, dative, genitive.
std::span<const SentenceFrame> SentenceFrames();

// The frames that decide on a case.
std::vector<const SentenceFrame*> FramesFor(Case grammaticalCase);

// True when the frame can draw the phrase: its case, its number, the noun's
// kind, the determiner (none only for a mass noun, which takes no ein and no
// plural), and the adjective's fit to the noun.
bool FrameTakes(const GrammarTables& tables, const SentenceFrame& frame, const SentenceCell& cell,
                const WordNoun& noun, const WordAdjective& adjective);

// The longest form of an article type in any case and gender, the width of
// its blank; 0 for no determiner.
int DeterminerBlankWidth(const GrammarTables& tables, std::optional<ArticleType> articleType);

// A question of sentence mode: the sentence in its parts (code page 437).
struct Sentence {
  std::string before;        // "Ich helfe "
  std::string determiner;    // the form to type: "dem"; empty when there is none
  std::string adjective;     // the stem the ending joins: "alt"
  std::string ending;        // the ending to type: "en"
  std::string noun;          // as the case and number have it: "Mann"
  std::string nounSingular;  // as the dictionary gives it: "Mann"
  std::string after;         // "."
  int determinerWidth = 0;   // the determiner blank's width
  std::string_view decidingWord;
  std::string_view historyCode;
  std::string_view reasonPrefix;
  std::string english;  // "I help the old man."
  friend bool operator==(const Sentence&, const Sentence&) = default;
};

// The sentence for a phrase the frame takes (see FrameTakes).
Sentence ComposeSentence(const GrammarTables& tables, const SentenceFrame& frame,
                         const SentenceCell& cell, const WordNoun& noun,
                         const WordAdjective& adjective);

// The sentence as it reads answered: "Ich helfe dem alten Mann."
std::string SentenceText(const Sentence& sentence);
// Its width on screen with the blanks in place of the answer.
int BlankedWidth(const Sentence& sentence);

// Rows 23 and 24 for a refused key: the deciding word and its rule, then
// the cell in words ("mit always takes the dative: dative, masculine,
// DER-word (der, dieser)"); then the rule of the letter as coach mode
// words it. Each line at most kReasonWidth characters.
ReasonLines ExplainSentenceLetter(const GrammarTables& tables, const Sentence& sentence,
                                  const SentenceCell& cell, LetterKind kind);

// Rows 23 to 25 after the answer was shown: row 23 as for a refused key,
// then the determiner's form (where there is one) and the adjective's
// ending, as coach mode gives them.
ReasonLines ExplainSentenceAnswer(const GrammarTables& tables, const Sentence& sentence,
                                  const SentenceCell& cell);

}  // namespace el
