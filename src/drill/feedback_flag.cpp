#include "drill/feedback_flag.h"

#include <string>

namespace el {
namespace {

void FlagStep(Program& program, std::string_view word, int column) {
  TextScreen& s = program.screen;
  s.locate(21, column);
  s.print(std::string(" ").append(word).append(" "));
  // The speed is positive, so the integer part is its floor.
  const auto units = static_cast<long>(100 * static_cast<double>(program.settings.FlagSpeed));
  // A step shows its frame even when it has no delay, so the flag is drawn.
  s.delay(static_cast<double>(units) * kFlagDelayUnit);
}

}  // namespace

void ShowFeedback(Program& program) {
  TextScreen& s = program.screen;
  const GrammarTables& tables = program.tables;
  // The word is drawn for every completed answer, used or not.
  const int praiseIndex = program.random.draw(kPraiseWords);
  const std::string_view word =
      program.hadError == 1 ? tables.PraiseWords[1] : tables.PraiseWords[praiseIndex];
  s.locate(21, 4);
  s.printLine(word);
  s.pause(1);
  if (program.hadError == 1) return;
  ++program.counters.totallyCorrect;
  const int lastColumn = 79 - static_cast<int>(word.size());
  for (int p = 4; p <= lastColumn; ++p) FlagStep(program, word, p);
  for (int p = lastColumn; p >= 4; --p) FlagStep(program, word, p);
}

}  // namespace el
