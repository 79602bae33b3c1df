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

std::vector<DictionaryLine> DictionaryLines(const Program& program) {
  const CurrentQuestion& q = program.question;
  const GrammarTables& t = program.tables;
  const NounEntry& noun = t.Nouns[q.nounIndex];
  std::vector<DictionaryLine> lines;
  if (q.caseIndex == kDative) lines.push_back({"PREP:  ", noun.Preposition, noun.PrepositionGloss});
  lines.push_back(
      {"ART.:  ", t.ArticleLabels[q.articleTypeIndex], t.ArticleGlosses[q.articleTypeIndex]});
  lines.push_back(
      {"ADJ.:  ", t.Adjectives[q.adjectiveIndex], t.AdjectiveGlosses[q.adjectiveIndex]});
  lines.push_back({"NOUN:  ", noun.WithArticle, t.NounGlosses[q.nounIndex]});
  return lines;
}

int LongestText(const Program& program, std::string_view DictionaryLine::*text) {
  std::size_t longest = 0;
  for (const DictionaryLine& line : DictionaryLines(program)) {
    longest = std::max(longest, (line.*text).size());
  }
  return static_cast<int>(longest);
}

}  // namespace

int GermanWidth(const Program& program) {
  return LongestText(program, &DictionaryLine::german);
}

int EnglishWidth(const Program& program) {
  return LongestText(program, &DictionaryLine::english);
}

int DictionaryHeight(const Program& program) {
  return static_cast<int>(DictionaryLines(program).size()) + 2;
}

int DictionaryWidth(const Program& program) {
  return GermanWidth(program) + EnglishWidth(program) + kFixedWidth;
}

void DictionaryPopup(Program& program, int germanWidth) {
  TextScreen& s = program.screen;
  s.setColor(0, 3);
  int row = 3;
  for (const DictionaryLine& line : DictionaryLines(program)) {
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
