#include "drill/feedback_flag.h"

#include <string>

namespace el {
namespace {

void FlagStep(TextScreen& s, float FlagSpeed, std::string_view word, int column) {
  s.locate(21, column);
  s.print(std::string(" ").append(word).append(" "));
  // The speed is positive, so the integer part is its floor.
  const auto units = static_cast<long>(100 * static_cast<double>(FlagSpeed));
  // A step shows its frame even when it has no delay, so the flag is drawn.
  s.delay(static_cast<double>(units) * kFlagDelayUnit);
}

}  // namespace

void ShowFeedback(Drill& drill, bool hadError) {
  TextScreen& s = drill.screen;
  const GrammarTables& tables = drill.tables;
  // The word is drawn for every completed answer, used or not.
  const int praiseIndex = drill.random.draw(kPraiseWords);
  const std::string_view word =
      hadError ? tables.PraiseWords[1] : tables.PraiseWords[praiseIndex];
  s.locate(21, 4);
  s.printLine(word);
  s.pause(1);
  if (hadError) return;
  ++drill.counters.totallyCorrect;
  const int lastColumn = 79 - static_cast<int>(word.size());
  const float speed = drill.settings.FlagSpeed;
  for (int p = 4; p <= lastColumn; ++p) FlagStep(s, speed, word, p);
  for (int p = lastColumn; p >= 4; --p) FlagStep(s, speed, word, p);
}

}  // namespace el
