#include "drill/answer_entry.h"

#include <string>
#include <vector>

#include "drill/phrase.h"

namespace el {
namespace {

constexpr int kPhraseRow = 14;
constexpr int kSecondRow = 16;
constexpr int kPhraseColumn = 49;

// Where the phrase's first row starts: a long one further left.
int StartColumn(const Phrase& phrase) {
  return kPhraseColumn - phrase.leftShift;
}

void PrintNoun(TextScreen& s, const Phrase& phrase) {
  if (phrase.nounOnSecondRow) s.locate(kSecondRow, StartColumn(phrase));
  s.print(phrase.noun);
}

}  // namespace

void ShowQuestion(Drill& drill) {
  TextScreen& s = drill.screen;
  const CurrentQuestion& q = drill.question;
  const GrammarTables& tables = drill.tables;
  const std::string blanks(29 + kMostLeftShift, ' ');
  s.setColor(Palette::GrammarPanel);
  s.locate(14, 7);
  s.print(std::string_view(blanks).substr(0, 28));
  s.locate(16, 7);
  s.print(std::string_view(blanks).substr(0, 28));
  s.locate(14, 7);
  s.print(NamesOfArticleType(q.articleTypeIndex).title);
  s.locate(16, 7);
  s.printZone(NamesOfCase(q.caseIndex).abbreviation);
  // The hint follows the option as it was at the previous display.
  if (drill.genderHint) s.print(NamesOfGender(q.genderColumn).abbreviation);

  s.setColor(Palette::PhrasePanel);
  const Phrase phrase = CurrentPhrase(tables, q);
  // The panel's rows are blanked from column 48 as the design does; with
  // words, from where a long phrase may have started.
  const int blankFrom = q.words != nullptr ? 48 - kMostLeftShift : 48;
  const std::string_view rowBlanks = std::string_view(blanks).substr(0, 29 + 48 - blankFrom);
  s.locate(kPhraseRow, blankFrom);
  s.print(rowBlanks);
  s.locate(kSecondRow, blankFrom);
  s.print(rowBlanks);
  if (!phrase.preposition.empty()) {
    s.locate(kPhraseRow, StartColumn(phrase));
    s.print(phrase.preposition);
  }
  s.locate(kPhraseRow, StartColumn(phrase) + phrase.prepOffset);
  if (!phrase.article.empty()) s.print(std::string(phrase.article.size(), '_') + " ");
  s.print(phrase.adjective + std::string(phrase.ending.size(), '_') + " ");
  PrintNoun(s, phrase);
}

void ShowAnswer(TextScreen& s, const GrammarTables& tables, const CurrentQuestion& q) {
  const Phrase phrase = CurrentPhrase(tables, q);
  s.setColor(Palette::PhrasePanel);
  s.locate(kPhraseRow, StartColumn(phrase) + phrase.prepOffset);
  if (!phrase.article.empty()) s.print(phrase.article + " ");
  s.print(phrase.adjective + phrase.ending + " ");
  PrintNoun(s, phrase);
}

Answer TakeAnswer(Drill& drill, bool soundBeep) {
  TextScreen& s = drill.screen;
  RunCounters& counters = drill.counters;
  // Keys typed during the pause after the previous question are dropped so
  // they are never judged.
  s.dropKeys();
  const Phrase phrase = CurrentPhrase(drill.tables, drill.question);
  struct Blank {
    int column;
    char letter;
    LetterKind kind;
  };
  std::vector<Blank> blanks;
  const int start = StartColumn(phrase) + phrase.prepOffset;
  for (std::size_t i = 0; i < phrase.article.size(); ++i) {
    blanks.push_back({start + static_cast<int>(i), phrase.article[i], LetterKind::Determiner});
  }
  const int articleWidth = phrase.article.empty() ? 0 : static_cast<int>(phrase.article.size()) + 1;
  const int endingStart = start + articleWidth + static_cast<int>(phrase.adjective.size());
  for (std::size_t i = 0; i < phrase.ending.size(); ++i) {
    blanks.push_back({endingStart + static_cast<int>(i), phrase.ending[i], LetterKind::Ending});
  }

  Answer answer;
  for (const Blank& blank : blanks) {
    for (;;) {
      s.locate(kPhraseRow, blank.column);
      const Key key = s.waitKey();
      if (IsExtended(key)) {
        if (const int item = MenuItemOfKey(key); item != 0) {
          answer.end = AnswerEnd::Menu;
          answer.menuItem = item;
          return answer;
        }
        if (ScanCode(key) == scan::F10) {
          ShowAnswer(s, drill.tables, drill.question);
          answer.end = AnswerEnd::Shown;
          return answer;
        }
        continue;  // arrows, paging keys, Alt combinations: ignored
      }
      if (IsKey(key, kEsc)) {
        answer.end = AnswerEnd::Escape;
        return answer;
      }
      // An attempt: the byte is compared as it is, so case matters.
      s.print(key);
      ++counters.totalKeystrokes;
      if (key[0] == blank.letter) {
        ++counters.correctKeystrokes;
        break;
      }
      if (soundBeep) s.beep();
      s.locate(kPhraseRow, blank.column);
      s.print("_");
      answer.hadError = true;
      drill.hooks.letterRefused(drill, blank.kind);
    }
  }
  return answer;
}

}  // namespace el
