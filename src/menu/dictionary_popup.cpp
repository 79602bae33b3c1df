#include "menu/dictionary_popup.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "grammar/prepositions.h"
#include "menu/menu_bar.h"

namespace el {
namespace {

constexpr int kLabelColumn = 13;
// The English column starts this far right of the German width: the label
// from column 13 (7 columns) and a gap of 5.
constexpr int kEnglishOffset = 25;
// Left edge and blank, label, gap, margin and right edge.
constexpr int kFixedWidth = 17;

struct DictionaryLine {
  const char* label;
  std::string german;
  std::string_view english;
};

// A phrase of words: its preposition where it has one, its determiner
// where it has one, the adjective and the noun with its article.
std::vector<DictionaryLine> WordsLines(const CurrentQuestion& q) {
  const WordNoun& noun = NounOf(q);
  const WordAdjective& adjective = AdjectiveOf(q);
  std::vector<DictionaryLine> lines;
  const Preposition preposition = PrepositionAt(noun.kind, q.caseIndex, q.preposition);
  if (!preposition.word.empty())
    lines.push_back({"PREP:  ", std::string(preposition.word), preposition.english});
  if (q.articleTypeIndex != ArticleType::NoDeterminer) {
    const ArticleNames& article = NamesOfArticleType(q.articleTypeIndex);
    lines.push_back({"ART.:  ", std::string(article.label), article.gloss});
  }
  lines.push_back({"ADJ.:  ", adjective.word, adjective.english});
  lines.push_back({"NOUN:  ", std::string(NamesOfGender(noun.gender).article) + " " + noun.singular,
                   noun.english});
  return lines;
}

std::vector<DictionaryLine> DictionaryLines(const MenuContext& menu) {
  const CurrentQuestion& q = menu.question;
  if (q.words != nullptr) return WordsLines(q);
  const GrammarTables& t = menu.tables;
  const NounEntry& noun = t.Nouns[q.nounIndex];
  std::vector<DictionaryLine> lines;
  if (q.caseIndex == Case::Dative)
    lines.push_back({"PREP:  ", std::string(noun.Preposition), noun.PrepositionGloss});
  const ArticleNames& article = NamesOfArticleType(q.articleTypeIndex);
  lines.push_back({"ART.:  ", std::string(article.label), article.gloss});
  lines.push_back({"ADJ.:  ", std::string(t.Adjectives[q.adjectiveIndex]),
                   t.AdjectiveGlosses[q.adjectiveIndex]});
  lines.push_back({"NOUN:  ", std::string(noun.WithArticle), t.NounGlosses[q.nounIndex]});
  return lines;
}

template <class Text>
int LongestText(const MenuContext& menu, Text DictionaryLine::*text) {
  std::size_t longest = 0;
  for (const DictionaryLine& line : DictionaryLines(menu)) {
    longest = std::max(longest, (line.*text).size());
  }
  return static_cast<int>(longest);
}

}  // namespace

int GermanWidth(const MenuContext& menu) {
  return LongestText(menu, &DictionaryLine::german);
}

int EnglishWidth(const MenuContext& menu) {
  return LongestText(menu, &DictionaryLine::english);
}

int DictionaryHeight(const MenuContext& menu) {
  return static_cast<int>(DictionaryLines(menu).size()) + 2;
}

int DictionaryWidth(const MenuContext& menu) {
  return GermanWidth(menu) + EnglishWidth(menu) + kFixedWidth;
}

void DictionaryPopup(MenuContext& menu, int germanWidth) {
  TextScreen& s = menu.screen;
  s.setColor(Palette::MenuBar);
  int row = 3;
  for (const DictionaryLine& line : DictionaryLines(menu)) {
    s.locate(row, kLabelColumn);
    s.print(line.label);
    s.print(line.german);
    s.locate(row, germanWidth + kEnglishOffset);
    s.print(line.english);
    ++row;
  }
  DrawExitPrompt(s);
}

}  // namespace el
