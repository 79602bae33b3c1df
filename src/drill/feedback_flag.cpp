#include "drill/feedback_flag.h"

#include <string>

#include "settings/settings_file.h"

namespace el {
namespace {

// One step of the flag; true when a key ended it.
bool FlagStep(TextScreen& s, float FlagSpeed, bool keyEnds, std::string_view word, int column) {
  s.locate(21, column);
  s.print(std::string(" ").append(word).append(" "));
  // The speed is positive, so the integer part is its floor.
  const auto units = static_cast<long>(100 * static_cast<double>(FlagSpeed));
  const double seconds = static_cast<double>(units) * kFlagDelayUnit;
  // A step shows its frame even when it has no delay, so the flag is drawn.
  if (!keyEnds || seconds <= 0) {
    s.delay(seconds);
  } else {
    s.pause(seconds);
  }
  if (!keyEnds || s.readKey().empty()) return false;
  // The key only ends the flag: it is dropped, never judged.
  s.dropKeys();
  return true;
}

}  // namespace

bool ShowFeedback(Drill& drill, bool hadError) {
  TextScreen& s = drill.screen;
  const GrammarTables& tables = drill.tables;
  // The word is drawn for every completed answer, used or not.
  const int praiseIndex = drill.random.draw(kPraiseWords);
  if (hadError && !drill.hooks.wordAfterWrongLetter()) return false;
  const std::string_view word = hadError ? tables.PraiseWords[1] : tables.PraiseWords[praiseIndex];
  s.locate(21, 4);
  s.printLine(word);
  s.pause(1);
  if (hadError) return false;
  ++drill.counters.totallyCorrect;
  const int lastColumn = 79 - static_cast<int>(word.size());
  const float speed = drill.settings.options.FlagSpeed;
  const bool keyEnds = drill.hooks.keyEndsFlag();
  for (int p = 4; p <= lastColumn; ++p) {
    if (FlagStep(s, speed, keyEnds, word, p)) return true;
  }
  for (int p = lastColumn; p >= 4; --p) {
    if (FlagStep(s, speed, keyEnds, word, p)) return true;
  }
  return false;
}

}  // namespace el
