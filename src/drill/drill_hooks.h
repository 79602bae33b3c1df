#pragma once

#include <optional>
#include <string>
#include <vector>

namespace el {

struct Drill;
struct Answer;

// Which letter of the answer a refused key was typed for.
enum class LetterKind { Determiner, Ending };

// The named places where a mode joins the drill. The run loop asks them at
// its steps (a run begins, a question is drawn, shown and finished, the
// evaluation is over, the exit box opens); the question's own screens ask
// only what they show (a refused letter, the praise flag). As they stand
// here each does nothing and changes nothing: the drill with these hooks is
// the design's own, every screen, key and timing.
class DrillHooks {
 public:
  virtual ~DrillHooks() = default;

  // The run loop's steps.

  // A run begins: the drill screen stands on the drill page and the title window
  // comes next. Returns the notes the title window shows (none here).
  virtual std::vector<std::string> runStarted(Drill&) { return {}; }
  // Draws a new phrase into the drill's question, for the next question or
  // in place of one after a menu; false leaves the draw to the design.
  virtual bool drawQuestion(Drill&) { return false; }
  // The question is on screen and its first letter is awaited: each time it
  // is shown, also again after a menu or a declined exit.
  virtual void questionShown(Drill&) {}
  // The question ended: typed to its last letter, or shown with F10. Says
  // how long the pause after it lasts (a key cuts it short).
  virtual double questionFinished(Drill&, const Answer&) { return 2; }
  // The evaluation has been shown and the exit box comes next.
  virtual void evaluationShown(Drill&) {}
  // A problem the exit box shows on its notice row when the settings were
  // saved.
  virtual std::optional<std::string> exitNotice() const { return std::nullopt; }

  // What the question's screens show.

  // A wrong letter was refused; the blank is back on screen.
  virtual void letterRefused(Drill&, LetterKind) {}
  // Whether a key ends the praise flag (and the pause after it).
  virtual bool keyEndsFlag() const { return false; }
  // Whether an answer with a wrong letter is acknowledged with the first
  // praise word on the flag row.
  virtual bool wordAfterWrongLetter() const { return true; }
};

}  // namespace el
