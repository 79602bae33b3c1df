#include "coach/reason.h"

#include <optional>

namespace el {
namespace {

std::string_view FormOf(const GrammarTables& tables, const GrammarCell& cell) {
  return tables.ArticleForm(cell.articleType, cell.caseIndex, cell.genderColumn);
}

std::string_view EndingOf(const GrammarTables& tables, const GrammarCell& cell) {
  return tables.AdjectiveEnding(cell.articleType, cell.caseIndex, cell.genderColumn);
}

// The form a dictionary lists: the nominative masculine.
std::string_view DictionaryForm(const GrammarTables& tables, int type) {
  return tables.ArticleForms[type][1][1];
}

// An EIN-word is bare in the nominative masculine and neuter alike (ein,
// ein); a DER-word shows the gender there (der, das; dieser, dieses).
bool IsEinWord(const GrammarTables& tables, int type) {
  return tables.ArticleForms[type][1][1] == tables.ArticleForms[type][1][3];
}

bool IsBare(const GrammarTables& tables, int type, std::string_view form) {
  return IsEinWord(tables, type) && form == DictionaryForm(tables, type);
}

// The part a determiner's endings are added to ("dies", "kein", "eur" of
// euer). Every such ending begins with an e (-e, -em, -en, -er, -es), so the
// inflected forms share the stem and that e; forms that share no e before
// they part (der, die, das of the definite article) have no stem and are
// learnt whole.
std::optional<std::string_view> StemOf(const GrammarTables& tables, int type) {
  std::optional<std::string_view> shared;
  for (int c = 1; c <= kCases; ++c) {
    for (int g = 1; g <= kGenderColumns; ++g) {
      const std::string_view form = tables.ArticleForms[type][c][g];
      if (form == NoForm || IsBare(tables, type, form)) continue;
      if (!shared) {
        shared = form;
        continue;
      }
      std::size_t length = 0;
      while (length < shared->size() && length < form.size() && (*shared)[length] == form[length]) {
        ++length;
      }
      shared = shared->substr(0, length);
    }
  }
  if (!shared || shared->empty() || shared->back() != 'e') return std::nullopt;
  return shared->substr(0, shared->size() - 1);
}

// The first DER-word whose forms are its stem and an ending (dieser), whose
// endings show the strong endings whole; nothing when there is none.
std::optional<int> StemmedDerWord(const GrammarTables& tables) {
  for (int type = 1; type <= kArticleTypes; ++type) {
    if (!IsEinWord(tables, type) && StemOf(tables, type)) return type;
  }
  return std::nullopt;
}

// The letter the dictionary form has and the stem drops before an ending
// (the e of euer in euren); nothing when the stem is the form's beginning.
std::optional<char> DroppedLetter(std::string_view dictionary, std::string_view stem) {
  std::size_t at = 0;
  while (at < dictionary.size() && at < stem.size() && dictionary[at] == stem[at]) ++at;
  if (at == stem.size() || at >= dictionary.size()) return std::nullopt;
  const std::string without =
      std::string(dictionary.substr(0, at)) + std::string(dictionary.substr(at + 1));
  if (!without.starts_with(stem)) return std::nullopt;
  return dictionary[at];
}

// The end of a bare form that reads like one of the endings a DER-word adds
// (the -er of unser and euer), which is part of the word; empty when none.
std::string_view EndingLookAlike(const GrammarTables& tables, std::string_view form) {
  const std::optional<int> der = StemmedDerWord(tables);
  if (!der) return {};
  const std::size_t stem = StemOf(tables, *der)->size();
  std::string_view longest;
  for (int c = 1; c <= kCases; ++c) {
    for (int g = 1; g <= kGenderColumns; ++g) {
      const std::string_view ending = tables.ArticleForms[*der][c][g].substr(stem);
      if (ending.size() > longest.size() && ending.size() < form.size() && form.ends_with(ending)) {
        longest = ending;
      }
    }
  }
  return longest;
}

// The first two article types of a kind, as examples of it.
std::string Examples(const GrammarTables& tables, bool derWords) {
  std::string examples;
  int found = 0;
  for (int type = 1; type <= kArticleTypes && found < 2; ++type) {
    if (IsEinWord(tables, type) == derWords) continue;
    if (found++ > 0) examples += ", ";
    examples += DictionaryForm(tables, type);
  }
  return examples;
}

std::string CaseAndGender(const GrammarCell& cell) {
  return std::string(NamesOfCase(cell.caseIndex).name) + " " +
         std::string(NamesOfGender(cell.genderColumn).name);
}

// A line cut to the band: what it says in brackets goes first.
std::string WithinTheBand(const std::string& line, std::size_t brackets) {
  if (line.size() <= static_cast<std::size_t>(kReasonWidth) || brackets == std::string::npos)
    return line;
  return line.substr(0, brackets);
}

// The determiner's family and, for the brackets after it, its examples or
// why the cell has none.
struct Family {
  DeterminerGroup group;
  std::string name;
  std::string brackets;
};

Family FamilyOf(const GrammarTables& tables, const GrammarCell& cell) {
  const DeterminerGroup group = GroupOf(tables, cell);
  switch (group) {
    case DeterminerGroup::DerWord: return {group, "DER-word", Examples(tables, true)};
    case DeterminerGroup::EinWordWithEnding:
    case DeterminerGroup::EinWordWithoutEnding: return {group, "EIN-word", Examples(tables, false)};
    case DeterminerGroup::None: break;
  }
  if (cell.articleType == ArticleType::NoDeterminer) return {group, "no determiner", "a mass noun"};
  return {group, "no determiner",
          std::string(DictionaryForm(tables, IndexOf(cell.articleType))) + " has no " +
              std::string(NamesOfGender(cell.genderColumn).name)};
}

std::string CellLine(const GrammarTables& tables, const GrammarCell& cell,
                     const ReasonWords& words) {
  std::string line(NamesOfCase(cell.caseIndex).name);
  line[0] = static_cast<char>(line[0] - 'a' + 'A');
  line += ", ";
  line += NamesOfGender(cell.genderColumn).name;
  if (!words.preposition.empty()) {
    line += ", after \"";
    line += words.preposition;
    line += '"';
  }
  line += ": ";
  const Family family = FamilyOf(tables, cell);
  switch (family.group) {
    case DeterminerGroup::DerWord: line += "the determiner is a " + family.name; break;
    case DeterminerGroup::EinWordWithEnding:
    case DeterminerGroup::EinWordWithoutEnding:
      line += "the determiner is an " + family.name;
      break;
    case DeterminerGroup::None: line += "there is no determiner"; break;
  }
  return WithinTheBand(line + " (" + family.brackets + ")", line.size());
}

// Only for a cell with a determiner.
std::string DeterminerLine(const GrammarTables& tables, const GrammarCell& cell) {
  const int type = IndexOf(cell.articleType);
  const std::string form(FormOf(tables, cell));
  if (GroupOf(tables, cell) == DeterminerGroup::EinWordWithoutEnding) {
    return form + " stays " + form + ": an EIN-word takes no ending in the " + CaseAndGender(cell);
  }
  const std::optional<std::string_view> stem = StemOf(tables, type);
  if (!stem) {
    // Forms with no stem (der, die, das ...) show the strong ending by its
    // last letter, which the stemmed DER-word shows whole.
    std::string line = form + ": -" + form.back() + " marks the " + CaseAndGender(cell);
    if (const std::optional<int> der = StemmedDerWord(tables)) {
      const std::string example(
          FormOf(tables, {ArticleTypeAt(*der), cell.caseIndex, cell.genderColumn}));
      line += ", as -" + example.substr(StemOf(tables, *der)->size()) + " in " + example;
    }
    return line;
  }
  const std::string_view dictionary = DictionaryForm(tables, type);
  std::string line = form == dictionary ? form : std::string(dictionary) + " -> " + form;
  // A learner who adds the ending to the whole word types "eueren".
  if (const std::optional<char> dropped = DroppedLetter(dictionary, *stem)) {
    line += ", dropping its ";
    line += *dropped;
  }
  return line + ": -" + form.substr(stem->size()) + " marks the " + CaseAndGender(cell);
}

// A singular without a determiner: the adjective takes the ending the
// definite article's form shows, but in the genitive masculine and neuter,
// where the noun's -s already shows the case.
std::string NoDeterminerLine(const GrammarTables& tables, const GrammarCell& cell,
                             const ReasonWords& words) {
  const std::string ending(EndingOf(tables, cell));
  const std::string definite(
      FormOf(tables, {ArticleType::Definite, cell.caseIndex, cell.genderColumn}));
  // The strong ending as the stemmed DER-word shows it whole (dieses).
  std::string strong = ending;
  if (const std::optional<int> der = StemmedDerWord(tables)) {
    strong = std::string(FormOf(tables, {ArticleTypeAt(*der), cell.caseIndex, cell.genderColumn})
                             .substr(StemOf(tables, *der)->size()));
  }
  if (strong == ending)
    return "no determiner: the strong ending -" + ending + " shows the case, as " + definite +
           " would";
  std::string suffix = "s";
  if (words.noun.size() > words.singular.size() && words.noun.starts_with(words.singular))
    suffix = words.noun.substr(words.singular.size());
  const std::string head = "-" + ending + ", not the strong -" + strong + ": the ";
  const std::string tail = " already shows the " + std::string(NamesOfCase(cell.caseIndex).name);
  const std::string named = head + "-" + suffix + " of " + std::string(words.noun) + tail;
  if (named.size() <= static_cast<std::size_t>(kReasonWidth)) return named;
  return head + "noun's -" + suffix + tail;
}

std::string EndingLine(const GrammarTables& tables, const GrammarCell& cell,
                       const ReasonWords& words) {
  if (cell.articleType == ArticleType::NoDeterminer) return NoDeterminerLine(tables, cell, words);
  const std::string ending(EndingOf(tables, cell));
  const std::string form(FormOf(tables, cell));
  switch (GroupOf(tables, cell)) {
    case DeterminerGroup::DerWord:
    case DeterminerGroup::EinWordWithEnding:
      // Not "shows the case": die, das and eine are nominative and
      // accusative alike.
      return form + " carries the strong ending: the adjective takes the weak ending -" + ending;
    case DeterminerGroup::EinWordWithoutEnding: {
      const std::string_view lookAlike = EndingLookAlike(tables, form);
      if (!lookAlike.empty()) {
        return form + "'s -" + std::string(lookAlike) +
               " is no ending, so the adjective takes the strong ending -" + ending;
      }
      return form + " has no ending here, so the adjective takes the strong ending -" + ending;
    }
    case DeterminerGroup::None: break;
  }
  return "no determiner shows the case, so the adjective takes the strong ending -" + ending;
}

}  // namespace

std::string DeterminerKind(const GrammarTables& tables, const GrammarCell& cell) {
  const Family family = FamilyOf(tables, cell);
  return family.name + " (" + family.brackets + ")";
}

DeterminerGroup GroupOf(const GrammarTables& tables, const GrammarCell& cell) {
  const std::string_view form = FormOf(tables, cell);
  if (form == NoForm) return DeterminerGroup::None;
  const int type = IndexOf(cell.articleType);
  if (!IsEinWord(tables, type)) return DeterminerGroup::DerWord;
  return IsBare(tables, type, form) ? DeterminerGroup::EinWordWithoutEnding
                                    : DeterminerGroup::EinWordWithEnding;
}

ReasonLines ExplainLetter(const GrammarTables& tables, const GrammarCell& cell,
                          const ReasonWords& words, LetterKind kind) {
  const bool determiner =
      kind == LetterKind::Determiner && GroupOf(tables, cell) != DeterminerGroup::None;
  return {CellLine(tables, cell, words),
          determiner ? DeterminerLine(tables, cell) : EndingLine(tables, cell, words),
          {}};
}

ReasonLines ExplainAnswer(const GrammarTables& tables, const GrammarCell& cell,
                          const ReasonWords& words) {
  if (GroupOf(tables, cell) == DeterminerGroup::None)
    return {CellLine(tables, cell, words), EndingLine(tables, cell, words), {}};
  return {CellLine(tables, cell, words), DeterminerLine(tables, cell),
          EndingLine(tables, cell, words)};
}

}  // namespace el
