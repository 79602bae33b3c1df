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
constexpr int kLabelWidth = 7;
// Left edge and blank before the label, two blanks and the right edge after
// a line of English alone.
constexpr int kWholeLineMargins = 5;

std::vector<DictionaryLine> DictionaryLines(const MenuContext& menu) {
  if (menu.dictionary != nullptr) return *menu.dictionary;
  const CurrentQuestion& q = menu.question;
  const GrammarTables& t = menu.tables;
  const NounEntry& noun = t.Nouns[q.nounIndex];
  std::vector<DictionaryLine> lines;
  if (q.caseIndex == kDative) lines.push_back({"PREP:  ", noun.Preposition, noun.PrepositionGloss});
  const ArticleNames& article = NamesOfArticleType(q.articleTypeIndex);
  lines.push_back({"ART.:  ", article.label, article.gloss});
  lines.push_back(
      {"ADJ.:  ", t.Adjectives[q.adjectiveIndex], t.AdjectiveGlosses[q.adjectiveIndex]});
  lines.push_back({"NOUN:  ", noun.WithArticle, t.NounGlosses[q.nounIndex]});
  return lines;
}

// The longest of the texts, of the lines that have German.
int LongestText(const MenuContext& menu, std::string_view DictionaryLine::*text) {
  std::size_t longest = 0;
  for (const DictionaryLine& line : DictionaryLines(menu)) {
    if (!line.german.empty()) longest = std::max(longest, (line.*text).size());
  }
  return static_cast<int>(longest);
}

// The widest of the lines of English alone, label included.
int LongestWholeLine(const MenuContext& menu) {
  std::size_t longest = 0;
  for (const DictionaryLine& line : DictionaryLines(menu)) {
    if (line.german.empty()) longest = std::max(longest, line.english.size());
  }
  return longest == 0 ? 0 : static_cast<int>(longest) + kLabelWidth;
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
  // Label, German and English with the gap between them, or a line of
  // English alone with the margins (the box's edges and a blank each side).
  return std::max(GermanWidth(menu) + EnglishWidth(menu) + kFixedWidth,
                  LongestWholeLine(menu) + kWholeLineMargins);
}

void DictionaryPopup(MenuContext& menu, int germanWidth) {
  TextScreen& s = menu.screen;
  s.setColor(Palette::MenuBar);
  int row = 3;
  for (const DictionaryLine& line : DictionaryLines(menu)) {
    s.locate(row, kLabelColumn);
    s.print(line.label);
    s.print(line.german);
    if (!line.german.empty()) s.locate(row, germanWidth + kEnglishOffset);
    s.print(line.english);
    ++row;
  }
  DrawExitPrompt(s);
}

}  // namespace el
