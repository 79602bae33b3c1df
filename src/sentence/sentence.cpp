#include "sentence/sentence.h"

#include <algorithm>
#include <cctype>

namespace el {
namespace {

constexpr unsigned Bit(ArticleType type) {
  return 1u << IndexOf(type);
}

// With a possessive, Mann and Frau are a husband and a wife.
struct Spouse {
  std::string_view noun;
  std::string_view english;
};
constexpr Spouse kSpouses[] = {{"Mann", "husband"}, {"Frau", "wife"}};

const Spouse* SpouseNamed(std::string_view noun) {
  for (const Spouse& spouse : kSpouses) {
    if (spouse.noun == noun) return &spouse;
  }
  return nullptr;
}
// One has one of each, and with a possessive never more (seine Väter).
constexpr std::string_view kOnlyOne = "Mann,Frau,Vater,Mutter";
// What one does not call one's own (meine Person, unser Herr, mein Sommer).
constexpr std::string_view kNoOnesOwn = "Mensch,Person,Herr,Dame,Fr\x81hling,Sommer,Herbst,Winter";
// What a town shares: ours, but not mine or yours (mein Rathaus, deine
// U-Bahn).
constexpr std::string_view kShared =
    "Rathaus,Bahnhof,Kino,Museum,Theater,Turm,Bibliothek,Krankenhaus,Park,Bus,Zug,"
    "Stra\xE1"
    "enbahn,U-Bahn";
// Adjectives only a singular takes: a whole cake, not these whole tomatoes.
constexpr std::string_view kSingularAdjectives = "ganz";
// Mass nouns whose English is a plural: these vegetables are.
constexpr std::string_view kPluralInEnglish = "Gem\x81se";
// Weather an adjective does not describe, adjective then noun (warm snow).
constexpr std::string_view kOddWeather =
    "warm Schnee,schlecht Schnee,gut Schnee,frisch Regen,schlecht Regen,gut Regen,frisch Wetter";
// Adjectives that describe no person in a sentence: an open uncle is no
// English, a wet guest no one's to thank.
constexpr std::string_view kNotForPeople = "offen,nass";

bool IsPossessive(ArticleType type) {
  return IndexOf(type) >= IndexOf(ArticleType::Mein) &&
         IndexOf(type) <= IndexOf(ArticleType::FormalIhr);
}

// Whether a comma-separated list holds the word.
bool Lists(std::string_view list, std::string_view word) {
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    if (list.substr(0, comma) == word) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

// Whether the text holds the word whole, bounded by what is not a letter.
bool HoldsWord(std::string_view text, std::string_view word) {
  for (std::size_t at = text.find(word); at != std::string_view::npos;
       at = text.find(word, at + 1)) {
    const auto letter = [](char c) {
      return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
    };
    const bool startsWord = at == 0 || !letter(text[at - 1]);
    const std::size_t end = at + word.size();
    const bool endsWord = end == text.size() || !letter(text[end]);
    if (startsWord && endsWord) return true;
  }
  return false;
}

// The cell's row: its article type, or the row without a determiner.
ArticleType TypeOf(const SentenceCell& cell) {
  return cell.articleType.value_or(ArticleType::NoDeterminer);
}

// The cell as coach mode's tables and reasons take it.
GrammarCell CoachCell(const SentenceCell& cell) {
  return {TypeOf(cell), cell.grammaticalCase, cell.gender};
}

// The bit of the frames' determiners the cell's determiner is.
unsigned DeterminerBit(const SentenceCell& cell) {
  return TypeOf(cell) == ArticleType::NoDeterminer ? 1u : Bit(TypeOf(cell));
}

int NumberIndex(const SentenceCell& cell) {
  return cell.gender == GenderColumn::Plural ? 1 : 0;
}

std::string DeterminerForm(const GrammarTables& tables, const SentenceCell& cell) {
  const std::string_view form = tables.ArticleForm(TypeOf(cell), cell.grammaticalCase, cell.gender);
  return form == NoForm ? std::string() : std::string(form);
}

std::string EndingFor(const GrammarTables& tables, const SentenceCell& cell) {
  return std::string(tables.AdjectiveEnding(TypeOf(cell), cell.grammaticalCase, cell.gender));
}

// The English of the determiner: the first word of its gloss ("his" of
// "his/its"), "these" for the plural of "this", a or an as the next word
// sounds, and nothing for the plural of a.
std::string EnglishDeterminer(const SentenceCell& cell, std::string_view next, bool plural,
                              bool keinAsA) {
  const ArticleType type =
      keinAsA && TypeOf(cell) == ArticleType::Kein ? ArticleType::Indefinite : TypeOf(cell);
  if (type == ArticleType::NoDeterminer) return {};
  std::string_view gloss = NamesOfArticleType(type).gloss;
  // Both halves where neither comes first: her/their.
  if (type != ArticleType::Ihr) gloss = gloss.substr(0, gloss.find_first_of("/ "));
  if (type == ArticleType::Dieser && plural) return "these";
  if (type == ArticleType::Indefinite) {
    if (plural) return {};
    const bool vowel =
        !next.empty() && std::string_view("aeiou").find(next[0]) != std::string_view::npos;
    const bool soundsLikeYou =
        next.starts_with("uni") || next.starts_with("use") || next.starts_with("eu");
    const bool silentH = next.starts_with("hon") || next.starts_with("hour");
    return (vowel && !soundsLikeYou) || silentH ? "an" : "a";
  }
  return std::string(gloss);
}

// Whether the phrase's English is a plural: that of a plural phrase, or a
// mass noun's such as vegetables.
bool EnglishIsPlural(const SentenceCell& cell, const WordNoun& noun) {
  return cell.gender == GenderColumn::Plural || Lists(kPluralInEnglish, noun.singular);
}

std::string EnglishNoun(const SentenceCell& cell, const WordNoun& noun) {
  if (const Spouse* spouse = SpouseNamed(noun.singular); spouse && IsPossessive(TypeOf(cell))) {
    return std::string(spouse->english);
  }
  const bool plural = cell.gender == GenderColumn::Plural;
  return std::string(plural && noun.englishPlural ? *noun.englishPlural : noun.english);
}

std::string EnglishPhrase(const SentenceCell& cell, const WordNoun& noun,
                          const WordAdjective& adjective, bool keinAsA) {
  std::string phrase =
      EnglishDeterminer(cell, adjective.english, EnglishIsPlural(cell, noun), keinAsA);
  if (!phrase.empty()) phrase += ' ';
  phrase += adjective.english;
  phrase += ' ';
  phrase += EnglishNoun(cell, noun);
  return phrase;
}

std::string ComposeEnglish(std::string_view frame, const std::string& phrase) {
  std::string english(frame);
  const std::size_t slot = english.find("{}");
  if (slot != std::string::npos) english.replace(slot, 2, phrase);
  if (!english.empty()) {
    english[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(english[0])));
  }
  return english;
}

// The cell in words after the deciding word: "dative, masculine, DER-word
// (der, dieser)"; without its examples when the line is short of room.
std::string CellInWords(const GrammarTables& tables, const SentenceCell& cell, bool examples) {
  std::string words = std::string(NamesOfCase(IndexOf(cell.grammaticalCase)).name) + ", " +
                      std::string(NamesOfGender(IndexOf(cell.gender)).name) + ", ";
  std::string kind = DeterminerKind(tables, CoachCell(cell));
  if (!examples) kind = kind.substr(0, kind.find(" ("));
  return words + kind;
}

// The phrase's words as coach mode's reasons name them.
ReasonWords WordsOf(const Sentence& sentence) {
  return {.noun = sentence.noun, .singular = sentence.nounSingular};
}

// Row 23: the deciding word and its rule, then the cell in words.
std::string DecidingLine(const GrammarTables& tables, const Sentence& sentence,
                         const SentenceCell& cell) {
  const std::string prefix = std::string(sentence.reasonPrefix) + ": ";
  const std::string line = prefix + CellInWords(tables, cell, true);
  if (line.size() <= static_cast<std::size_t>(kReasonWidth)) return line;
  return prefix + CellInWords(tables, cell, false);
}

}  // namespace

std::vector<const SentenceFrame*> FramesFor(Case grammaticalCase) {
  std::vector<const SentenceFrame*> frames;
  for (const SentenceFrame& frame : SentenceFrames()) {
    if (frame.grammaticalCase == grammaticalCase) frames.push_back(&frame);
  }
  return frames;
}

bool FrameTakes(const GrammarTables& tables, const SentenceFrame& frame, const SentenceCell& cell,
                const WordNoun& noun, const WordAdjective& adjective) {
  if (frame.grammaticalCase != cell.grammaticalCase) return false;
  const bool plural = cell.gender == GenderColumn::Plural;
  if (plural ? !frame.plural || !noun.plural : !frame.singular || noun.gender != cell.gender) {
    return false;
  }
  const bool mass = !noun.plural;
  if (!(frame.determiners & DeterminerBit(cell))) return false;
  const ArticleType type = TypeOf(cell);
  if (type == ArticleType::NoDeterminer) {
    if (!mass) return false;
  } else {
    // A mass noun is counted by no ein; the weather is no one's.
    if (mass && type == ArticleType::Indefinite) return false;
    if (noun.kind == "weather" && IsPossessive(type)) return false;
    if (plural && IsPossessive(type) && Lists(kOnlyOne, noun.singular)) return false;
    if (IsPossessive(type) && Lists(kNoOnesOwn, noun.singular)) return false;
    if (IsPossessive(type) && type != ArticleType::Unser && Lists(kShared, noun.singular)) {
      return false;
    }
    if (type == ArticleType::Definite && Lists(frame.contractions, DeterminerForm(tables, cell))) {
      return false;
    }
  }
  if (!Lists(frame.kinds, noun.kind) || !Fits(adjective, noun)) return false;
  if (!frame.onlyNouns.empty() && !Lists(frame.onlyNouns, noun.singular)) return false;
  if (Lists(frame.notNouns, noun.singular)) return false;
  if (Lists(plural ? frame.onlyInSingular : frame.onlyInPlural, noun.singular)) return false;
  if (!frame.onlyAdjectives.empty() && !Lists(frame.onlyAdjectives, adjective.word)) return false;
  if (Lists(frame.notAdjectives, adjective.word)) return false;
  if (noun.kind == "person" && Lists(kNotForPeople, adjective.word)) return false;
  if (plural && Lists(kSingularAdjectives, adjective.word)) return false;
  if (noun.kind == "weather" &&
      Lists(kOddWeather, std::string(adjective.word) + ' ' + std::string(noun.singular))) {
    return false;
  }
  // The sentence names no noun twice (Das Buch liegt neben dem Buch).
  const int n = NumberIndex(cell);
  if (HoldsWord(frame.before[n], noun.singular) || HoldsWord(frame.after[n], noun.singular)) {
    return false;
  }
  return BlankedWidth(ComposeSentence(tables, frame, cell, noun, adjective)) <= kSentenceWidth;
}

int DeterminerBlankWidth(const GrammarTables& tables, std::optional<ArticleType> articleType) {
  std::size_t widest = 0;
  for (int c = 1; c <= kCases; ++c) {
    for (int g = 1; g <= kGenderColumns; ++g) {
      const std::string_view form = tables.ArticleForm(
          articleType.value_or(ArticleType::NoDeterminer), CaseAt(c), GenderColumnAt(g));
      if (form != NoForm) widest = std::max(widest, form.size());
    }
  }
  return static_cast<int>(widest);
}

Sentence ComposeSentence(const GrammarTables& tables, const SentenceFrame& frame,
                         const SentenceCell& cell, const WordNoun& noun,
                         const WordAdjective& adjective) {
  const int n = NumberIndex(cell);
  Sentence sentence;
  sentence.before = frame.before[n];
  sentence.determiner = DeterminerForm(tables, cell);
  sentence.adjective = JoiningStem(adjective);
  sentence.ending = EndingFor(tables, cell);
  sentence.noun =
      NounInCase(noun, cell.grammaticalCase, n == 1 ? Number::Plural : Number::Singular);
  sentence.nounSingular = noun.singular;
  sentence.after = frame.after[n];
  sentence.determinerWidth = DeterminerBlankWidth(tables, cell.articleType);
  sentence.decidingWord = frame.decidingWord;
  sentence.historyCode = frame.historyCode;
  sentence.reasonPrefix = frame.reasonPrefix;
  const int e = EnglishIsPlural(cell, noun) ? 1 : 0;
  const bool keinAsA = TypeOf(cell) == ArticleType::Kein && !frame.englishWithKein[e].empty();
  sentence.english = ComposeEnglish(keinAsA ? frame.englishWithKein[e] : frame.english[e],
                                    EnglishPhrase(cell, noun, adjective, keinAsA));
  return sentence;
}

std::string SentenceText(const Sentence& sentence) {
  std::string text = sentence.before;
  if (!sentence.determiner.empty()) text += sentence.determiner + ' ';
  return text + sentence.adjective + sentence.ending + ' ' + sentence.noun + sentence.after;
}

int BlankedWidth(const Sentence& sentence) {
  const int determiner = sentence.determinerWidth > 0 ? sentence.determinerWidth + 1 : 0;
  return static_cast<int>(sentence.before.size()) + determiner +
         static_cast<int>(sentence.adjective.size()) + kEndingBlankWidth + 1 +
         static_cast<int>(sentence.noun.size() + sentence.after.size());
}

ReasonLines ExplainSentenceLetter(const GrammarTables& tables, const Sentence& sentence,
                                  const SentenceCell& cell, LetterKind kind) {
  // Row 24 is coach mode's.
  return {DecidingLine(tables, sentence, cell),
          ExplainLetter(tables, CoachCell(cell), WordsOf(sentence), kind).second,
          {}};
}

ReasonLines ExplainSentenceAnswer(const GrammarTables& tables, const Sentence& sentence,
                                  const SentenceCell& cell) {
  ReasonLines lines = ExplainAnswer(tables, CoachCell(cell), WordsOf(sentence));
  lines.first = DecidingLine(tables, sentence, cell);
  return lines;
}

}  // namespace el
