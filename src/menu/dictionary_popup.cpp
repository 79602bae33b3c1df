#include "menu/dictionary_popup.h"

#include <algorithm>
#include <string_view>
#include <vector>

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
  std::string_view german;
  std::string_view english;
};

std::vector<DictionaryLine> DictionaryLines(const MenuContext& menu) {
  const CurrentQuestion& q = menu.question;
  const GrammarTables& t = menu.tables;
  const NounEntry& noun = t.Nouns[q.nounIndex];
  std::vector<DictionaryLine> lines;
  if (q.caseIndex == Case::Dative)
    lines.push_back({"PREP:  ", noun.Preposition, noun.PrepositionGloss});
  const ArticleNames& article = NamesOfArticleType(q.articleTypeIndex);
  lines.push_back({"ART.:  ", article.label, article.gloss});
  lines.push_back(
      {"ADJ.:  ", t.Adjectives[q.adjectiveIndex], t.AdjectiveGlosses[q.adjectiveIndex]});
  lines.push_back({"NOUN:  ", noun.WithArticle, t.NounGlosses[q.nounIndex]});
  return lines;
}

int LongestText(const MenuContext& menu, std::string_view DictionaryLine::*text) {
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
