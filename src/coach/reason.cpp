#include "coach/reason.h"

#include <optional>

namespace el {
namespace {

constexpr std::string_view kCaseNames[kCases + 1] = {"", "nominative", "accusative", "dative",
                                                     "genitive"};
constexpr std::string_view kGenderNames[kGenderColumns + 1] = {"", "masculine", "feminine",
                                                               "neuter", "plural"};

std::string_view FormOf(const GrammarTables& tables, const GrammarCell& cell) {
  return tables.ArticleForms[cell.articleType][cell.caseIndex][cell.genderColumn];
}

std::string_view EndingOf(const GrammarTables& tables, const GrammarCell& cell) {
  return tables.AdjectiveEndings[cell.articleType][cell.caseIndex][cell.genderColumn];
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

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& ch : lowered) {
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  return lowered;
}

std::string CaseAndGender(const GrammarCell& cell) {
  return std::string(kCaseNames[cell.caseIndex]) + " " +
         std::string(kGenderNames[cell.genderColumn]);
}

std::string CellLine(const GrammarTables& tables, const GrammarCell& cell, int noun) {
  std::string line(kCaseNames[cell.caseIndex]);
  line[0] = static_cast<char>(line[0] - 'a' + 'A');
  line += ", ";
  line += kGenderNames[cell.genderColumn];
  // Only a dative phrase is shown with something before it.
  if (cell.caseIndex == kDative) {
    line += ", after \"";
    line += tables.Nouns[noun].Preposition;
    line += '"';
  }
  line += ": ";
  const std::string_view dictionary = DictionaryForm(tables, cell.articleType);
  switch (GroupOf(tables, cell)) {
    case DeterminerGroup::DerWord:
      return line + "the determiner is a DER-word (" + Examples(tables, true) + ")";
    case DeterminerGroup::EinWordWithEnding:
    case DeterminerGroup::EinWordWithoutEnding:
      return line + "the determiner is an EIN-word (" + Examples(tables, false) + ")";
    case DeterminerGroup::None: break;
  }
  return line + "there is no determiner (" + std::string(dictionary) + " has no " +
         std::string(kGenderNames[cell.genderColumn]) + ")";
}

// Only for a cell with a determiner.
std::string DeterminerLine(const GrammarTables& tables, const GrammarCell& cell) {
  const int type = cell.articleType;
  const std::string form(FormOf(tables, cell));
  if (GroupOf(tables, cell) == DeterminerGroup::EinWordWithoutEnding) {
    return form + " stays " + form + ": an EIN-word takes no ending in the " + CaseAndGender(cell);
  }
  const std::optional<std::string_view> stem = StemOf(tables, type);
  if (!stem) {
    return std::string(tables.ArticleLabels[type]) + " -> " + form + ": the " +
           Lowered(tables.ArticleTypeNames[type]) + "'s form for the " + CaseAndGender(cell);
  }
  const std::string_view dictionary = DictionaryForm(tables, type);
  std::string line = form == dictionary ? form : std::string(dictionary) + " -> " + form;
  return line + ": -" + form.substr(stem->size()) + " marks the " + CaseAndGender(cell);
}

std::string EndingLine(const GrammarTables& tables, const GrammarCell& cell) {
  const std::string ending(EndingOf(tables, cell));
  const std::string form(FormOf(tables, cell));
  switch (GroupOf(tables, cell)) {
    case DeterminerGroup::DerWord:
    case DeterminerGroup::EinWordWithEnding:
      return form + " already shows the case, so the adjective takes the weak ending -" + ending;
    case DeterminerGroup::EinWordWithoutEnding:
      return form + " has no ending here, so the adjective takes the strong ending -" + ending;
    case DeterminerGroup::None: break;
  }
  return "no determiner shows the case, so the adjective takes the strong ending -" + ending;
}

}  // namespace

DeterminerGroup GroupOf(const GrammarTables& tables, const GrammarCell& cell) {
  const std::string_view form = FormOf(tables, cell);
  if (form == NoForm) return DeterminerGroup::None;
  if (!IsEinWord(tables, cell.articleType)) return DeterminerGroup::DerWord;
  return IsBare(tables, cell.articleType, form) ? DeterminerGroup::EinWordWithoutEnding
                                                : DeterminerGroup::EinWordWithEnding;
}

ReasonLines ExplainLetter(const GrammarTables& tables, const GrammarCell& cell, int noun,
                          LetterKind kind) {
  const bool determiner =
      kind == LetterKind::Determiner && GroupOf(tables, cell) != DeterminerGroup::None;
  return {CellLine(tables, cell, noun),
          determiner ? DeterminerLine(tables, cell) : EndingLine(tables, cell)};
}

ReasonLines ExplainAnswer(const GrammarTables& tables, const GrammarCell& cell, int noun) {
  const bool determiner = GroupOf(tables, cell) != DeterminerGroup::None;
  return {determiner ? DeterminerLine(tables, cell) : CellLine(tables, cell, noun),
          EndingLine(tables, cell)};
}

}  // namespace el
