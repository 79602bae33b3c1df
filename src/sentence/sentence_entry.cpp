/*
 * Draws the question box and takes the typed answer. LayOut() fixes the columns of the sentence
 * and its blanks, and both the drawing and the entry use it, so keys land on the underscores that
 * were drawn. TakeSentenceAnswer() turns each part into single blanks, has JudgeKey judge them one
 * by one, and asks FitsAnotherCase() about each wrong key. ShowSentence() has to come first, as
 * the entry does not draw the sentence.
 */
#include "sentence/sentence_entry.h"

#include <string>
#include <vector>

namespace el {
namespace {

constexpr int kBoxLeft = 5;
constexpr int kBoxLastRow = 17;
constexpr int kHintRow = 14;

// Where the parts of the sentence stand on its row.
struct SentenceLayout {
  int start;       // the first column of the sentence
  int determiner;  // the determiner's blank, when it has one
  int ending;      // the ending's blank
};

// Texts are code page 437, a byte to a column, so sizes serve as widths. "Ich helfe ___ alt__
// Mann." is 25 wide: it starts at 5 + 47 / 2 = 28, the determiner's blank is at 38, and the
// ending's at 38 + 4 + 3 = 45.
SentenceLayout LayOut(const Sentence& sentence) {
  SentenceLayout at{};
  at.start = kBoxLeft + (kSentenceWidth - BlankedWidth(sentence)) / 2;
  at.determiner = at.start + static_cast<int>(sentence.before.size());
  const int determiner = sentence.determinerWidth > 0 ? sentence.determinerWidth + 1 : 0;
  at.ending = at.determiner + determiner + static_cast<int>(sentence.adjective.size());
  return at;
}

// The form of the part in a case: the determiner's (none where the tables
// have none), or the adjective's ending.
std::string_view FormOf(const GrammarTables& tables, const SentenceCell& cell, Case c,
                        LetterKind kind) {
  const ArticleType type = cell.articleType.value_or(ArticleType::NoDeterminer);
  if (kind == LetterKind::Ending) return tables.AdjectiveEnding(type, c, cell.gender);
  const std::string_view form = tables.ArticleForm(type, c, cell.gender);
  return form == NoForm ? std::string_view() : form;
}

// The blanks of one part: a letter each, then the part's end, which stands
// on the blank's next cell, or just after the blank when the form fills it.
std::vector<Blank> PartBlanks(std::string_view form, int column, int width, LetterKind kind) {
  std::vector<Blank> blanks;
  for (std::size_t i = 0; i < form.size(); ++i) {
    blanks.push_back({.row = kSentenceRow,
                      .column = column + static_cast<int>(i),
                      .letter = form[i],
                      .kind = kind});
  }
  // "dem" in a blank of 3 ends on the space after it; "kein" in a blank of 6 ends on an
  // underscore, the fifth cell. The blank character recorded here matches what stands on screen.
  const int end = static_cast<int>(form.size());
  blanks.push_back({.row = kSentenceRow,
                    .column = column + end,
                    .letter = kPartEnd,
                    .blank = end < width ? '_' : ' ',
                    .kind = kind});
  return blanks;
}

}  // namespace

void ShowSentence(TextScreen& s, const Sentence& sentence, const SentenceCell& cell, int number,
                  const SentenceHints& hints) {
  const std::string blanks(kSentenceWidth, ' ');
  s.setColor(Palette::GrammarPanel);
  s.locate(kHintRow - 1, kBoxLeft);
  s.print(blanks);
  s.locate(kHintRow, kBoxLeft);
  s.print(blanks);
  s.locate(kHintRow, kBoxLeft + 1);
  s.print(cell.articleType ? NamesOfArticleType(IndexOf(*cell.articleType)).title
                           : std::string_view("NO DETERMINER"));
  if (hints.caseHint) {
    s.print("  ");
    s.print(NamesOfCase(IndexOf(cell.grammaticalCase)).abbreviation);
  }
  if (hints.genderHint) {
    s.print("  ");
    s.print(NamesOfGender(IndexOf(cell.gender)).abbreviation);
  }
  const std::string counted = "Question " + std::to_string(number);
  // Ends one column short of the box's right edge: "Question 7" has 10 characters and starts at 5
  // + 72 - 1 - 10 = 66.
  s.locate(kHintRow, kBoxLeft + kSentenceWidth - 1 - static_cast<int>(counted.size()));
  s.print(counted);

  s.setColor(Palette::PhrasePanel);
  for (int row = kHintRow + 1; row <= kBoxLastRow; ++row) {
    s.locate(row, kBoxLeft);
    s.print(blanks);
  }
  const SentenceLayout at = LayOut(sentence);
  s.locate(kSentenceRow, at.start);
  s.print(sentence.before);
  if (sentence.determinerWidth > 0) {
    s.print(std::string(static_cast<std::size_t>(sentence.determinerWidth), '_') + " ");
  }
  s.print(sentence.adjective + std::string(kEndingBlankWidth, '_') + " ");
  s.print(sentence.noun + sentence.after);
}

void ShowSentenceAnswer(TextScreen& s, const Sentence& sentence) {
  s.setColor(Palette::PhrasePanel);
  s.locate(kSentenceRow, kBoxLeft);
  // The answered sentence can be shorter than the blanked one, so the row is cleared first. It
  // starts at the blanked sentence's column, which keeps the words before the phrase in place.
  s.print(std::string(kSentenceWidth, ' '));
  s.locate(kSentenceRow, LayOut(sentence).start);
  s.print(SentenceText(sentence));
}

bool FitsAnotherCase(const GrammarTables& tables, const SentenceCell& cell, LetterKind kind,
                     std::string_view typed, const Key& key) {
  const bool endsPart = IsKey(key, kSpace) || IsKey(key, kEnter);
  std::string attempt(typed);
  if (!endsPart) attempt += key;
  for (int c = 1; c <= kCases; ++c) {
    if (c == IndexOf(cell.grammaticalCase)) continue;
    const std::string_view form = FormOf(tables, cell, static_cast<Case>(c), kind);
    // A letter needs only to go on towards a form, while SPACE or ENTER needs the whole of it. For
    // the dative "dem", typing "n" after "de" makes "den", the accusative, so it fits; SPACE after
    // "de" fits nothing.
    if (endsPart ? form == attempt : form.starts_with(attempt)) return true;
  }
  return false;
}

SentenceAnswer TakeSentenceAnswer(Drill& drill, const Sentence& sentence, const SentenceCell& cell,
                                  bool soundBeep, const RefusedKey& refused) {
  TextScreen& s = drill.screen;
  // Keys typed during the pause after the previous question are dropped so
  // they are never judged.
  s.dropKeys();
  s.setColor(Palette::PhrasePanel);
  const SentenceLayout at = LayOut(sentence);
  struct Part {
    std::string_view form;
    int column;
    int width;
    LetterKind kind;
  };
  std::vector<Part> parts;
  if (sentence.determinerWidth > 0) {
    parts.push_back(
        {sentence.determiner, at.determiner, sentence.determinerWidth, LetterKind::Determiner});
  }
  // The ending comes last, and is there even when the sentence has no determiner.
  parts.push_back({sentence.ending, at.ending, kEndingBlankWidth, LetterKind::Ending});

  SentenceAnswer result;
  Key typed;
  for (const Part& part : parts) {
    const std::vector<Blank> blanks = PartBlanks(part.form, part.column, part.width, part.kind);
    for (std::size_t i = 0; i < blanks.size(); ++i) {
      for (;;) {
        const Judged judged =
            JudgeKey(drill, blanks[i], result.answer, typed, soundBeep, BackspaceKey::Ignored);
        if (judged == Judged::Right) break;
        if (judged == Judged::Left) {
          if (result.answer.end == AnswerEnd::Shown) ShowSentenceAnswer(s, sentence);
          return result;
        }
        // The first i letters of the form are those already typed right, as the loop moves on only
        // after a right key.
        const bool caseMiss =
            FitsAnotherCase(drill.tables, cell, part.kind, part.form.substr(0, i), typed);
        ++result.wrongKeys;
        if (caseMiss) ++result.caseMisses;
        refused(part.kind, caseMiss);
      }
    }
    // The part is complete: what is left of its blank is no longer asked.
    const int rest = part.width - static_cast<int>(part.form.size());
    // After "e" one underscore is left in the ending's two cells and is wiped; the noun does not
    // move up.
    if (rest > 0) {
      s.locate(kSentenceRow, part.column + static_cast<int>(part.form.size()));
      s.print(std::string(static_cast<std::size_t>(rest), ' '));
    }
  }
  return result;
}

}  // namespace el
