// Writes the README's pictures of the program: one practice run played on
// the scripted terminal by a learner who knows the answers, with a picture
// of each main screen taken from the frames the program showed; then two
// weeks of coach mode, with the pictures of its title, its reasons for a
// refused letter and for an answer shown, and of its map, named coach_*.svg
// apart from the design's own.
//
//   screenshots FOLDER    writes FOLDER/<screen>.svg

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/run_program.h"
#include "coach/calendar.h"
#include "coach/coach.h"
#include "coach/history.h"
#include "drill/phrase.h"
#include "page_svg.h"
#include "support/coach_zone.h"
#include "support/learner_terminal.h"

namespace el {
namespace {

// What the learner does next: type keys, or take a picture of what the keys
// typed last led to.
struct Step {
  std::function<void()> keys;
  std::string picture;
  // The picture shows the screen this many virtual seconds after those keys
  // were scripted; when negative, the screen the program now waits on.
  double secondsAfterKeys = -1;
};

class Session {
 public:
  // Without hooks, the design's drill; with a coach's, coach mode.
  explicit Session(const std::filesystem::path& folder, DrillHooks* coach = nullptr)
      : program_(screen_, coach) {
    program_.files.settings = (folder / "adjdef").string();
    program_.files.manual = (folder / "adjmanua.doc").string();
    terminal_.onIdle([this] { act(); });
  }

  void keys(std::function<void()> keys) { steps_.push_back({std::move(keys), {}}); }
  void picture(std::string name, double secondsAfterKeys = -1) {
    steps_.push_back({nullptr, std::move(name), secondsAfterKeys});
  }
  void press(int scanCode, int times = 1) {
    keys([this, scanCode, times] {
      for (int i = 0; i < times; ++i) terminal_.press(ExtendedKey(scanCode));
    });
  }
  void type(std::string text) {
    keys([this, text] { terminal_.type(text); });
  }
  // The answer to the question on screen, or the part of it before or from
  // its last letter, or its ending alone; with a wrong letter first, the
  // praise comes without a flag.
  enum class Part { Whole, AllButLast, Last, Ending };
  void answer(Part part = Part::Whole, bool wrongFirst = false) {
    keys([this, part, wrongFirst] {
      const Phrase phrase = CurrentPhrase(program_.tables, program_.question);
      const std::string letters = phrase.article + phrase.ending;
      std::string typed = wrongFirst ? "x" : "";
      switch (part) {
        case Part::Whole: typed += letters; break;
        case Part::AllButLast: typed += letters.substr(0, letters.size() - 1); break;
        case Part::Last: typed += letters.back(); break;
        case Part::Ending: typed += phrase.ending; break;
      }
      terminal_.type(typed);
    });
  }
  // The determiner of the question on screen, then a letter that no ending
  // begins with, so the first letter of the ending is refused.
  void refuseEnding() {
    keys([this] {
      terminal_.type(CurrentPhrase(program_.tables, program_.question).article + "x");
    });
  }

  // Plays the steps; the run ends where the script does.
  void play() {
    try {
      RunProgram(program_);
    } catch (const ScriptRanOut&) {
    }
  }
  bool finished() const { return next_ == steps_.size(); }
  const std::vector<std::pair<std::string, Page>>& pictures() const { return pictures_; }

 private:
  void act() {
    while (next_ < steps_.size()) {
      const Step& step = steps_[next_++];
      if (step.keys) {
        keysTime_ = terminal_.elapsed();
        step.keys();
        return;
      }
      pictures_.emplace_back(step.picture, shownAt(step.secondsAfterKeys));
    }
  }
  const Page& shownAt(double secondsAfterKeys) const {
    if (secondsAfterKeys < 0) return terminal_.lastFrame();
    // The frames are in the order shown: the last one early enough.
    const Page* shown = &terminal_.frames().front().page;
    for (const auto& frame : terminal_.frames()) {
      if (frame.time <= keysTime_ + secondsAfterKeys) shown = &frame.page;
    }
    return *shown;
  }

  LearnerTerminal terminal_;
  TextScreen screen_{terminal_};
  Program program_;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  double keysTime_ = 0;
  std::vector<std::pair<std::string, Page>> pictures_;
};

// One run with the delivered settings, from the title to the evaluation.
void Script(Session& s) {
  using Part = Session::Part;
  constexpr char kEscape[] = "\x1b";
  s.picture("title");
  s.type(" ");
  s.answer(Part::AllButLast);
  s.picture("question");
  s.answer(Part::Last);
  s.picture("flag", 1.4);
  // At question 2: a list, the dictionary, a chart and the manual.
  s.press(scan::F4);
  s.press(scan::Down);
  s.picture("cases");
  s.type(kEscape);
  s.press(scan::F2);
  s.picture("dictionary");
  s.type(kEscape);
  s.press(scan::F1);
  s.press(scan::Down, 4);
  s.type("\r");
  s.picture("chart");
  s.type(kEscape);  // closes the chart and, left queued, the menu
  s.press(scan::F1);
  s.press(scan::Down, 2);
  s.type("\r");
  s.press(scan::PgDn);
  s.picture("manual");
  s.type(kEscape);
  s.type(kEscape);
  for (int question = 2; question <= 20; ++question) {
    s.answer(Part::Whole, question % 6 == 0);
  }
  s.picture("results");
}

// A day of coach mode: one run, its history in the given folder's "state"
// and the coach's clock standing still at the day's moment, so the coach
// draws the same questions and the map shows the same boxes every time.
class CoachDay {
 public:
  CoachDay(const std::filesystem::path& folder, std::int64_t now)
      : coach_(
            HistoryLocationFrom((folder / "state").c_str(), nullptr), [now] { return now; },
            words_),
        session_(folder, &coach_) {}
  Session& session() { return session_; }

 private:
  const Vocabulary words_ = BuiltInVocabulary();
  Coach coach_;
  Session session_;
};

// The learner plays one run a day for two weeks: enough for the endings
// answered right each time they fell due to climb to box 5.
constexpr int kCoachDays = 14;

// The coach's moment on a day of those weeks, counted from Monday
// 2027-01-04: in UTC, the zone the tool runs in, at the time of day the
// scripted terminal's clock starts at.
std::int64_t CoachMoment(int day) {
  return (DaysFromCivil({2027, 1, 4}) + day) * 86400 + 12 * 3600 + 34 * 60 + 56;
}

// A coach run to its evaluation: every fourth question begun with a wrong
// letter, so that some endings go back to box 1 and come back in the run.
void CoachRun(Session& s) {
  s.type(" ");
  for (int question = 1; question <= 20; ++question) {
    s.answer(Session::Part::Whole, question % 4 == 0);
  }
}

// The last day: the title with what is due, a refused letter with its
// reason, an answer shown with F10, the run, and the map.
void LastCoachRun(Session& s) {
  s.picture("coach_title");
  s.type(" ");
  s.refuseEnding();
  s.picture("coach_reason");
  s.answer(Session::Part::Ending);
  s.press(scan::F10);
  s.picture("coach_answer", 1);
  for (int question = 3; question <= 20; ++question) {
    s.answer(Session::Part::Whole, question % 4 == 0);
  }
  s.type(" ");
  s.picture("coach_endings");
}

}  // namespace
}  // namespace el

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: screenshots FOLDER\n", stderr);
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::string pattern = (std::filesystem::temp_directory_path() / "el-shots-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("screenshots: temporary folder");
    return 1;
  }
  // The coach counts calendar days in the local time zone: one fixed zone
  // gives every machine the same days.
  const el::FixedZone zone("UTC0");
  const std::filesystem::path files = std::filesystem::absolute(pattern);
  std::filesystem::create_directories(files / "design");
  std::filesystem::create_directories(files / "coach");
  std::vector<std::pair<std::string, el::Page>> pictures;
  bool finished = true;
  const auto played = [&](el::Session& session) {
    session.play();
    finished = finished && session.finished();
    pictures.insert(pictures.end(), session.pictures().begin(), session.pictures().end());
  };
  {
    el::Session session(files / "design");
    el::Script(session);
    played(session);
  }
  for (int day = 0; day < el::kCoachDays; ++day) {
    el::CoachDay coach(files / "coach", el::CoachMoment(day));
    if (day + 1 < el::kCoachDays) {
      el::CoachRun(coach.session());
    } else {
      el::LastCoachRun(coach.session());
    }
    played(coach.session());
  }
  std::filesystem::remove_all(files);
  if (!finished) {
    std::fputs("screenshots: the run ended before the script did\n", stderr);
    return 1;
  }
  std::filesystem::create_directories(out);
  for (const auto& [name, page] : pictures) {
    const std::filesystem::path path = out / (name + ".svg");
    std::ofstream file(path, std::ios::binary);
    file << el::PageToSvg(page);
    // Closed before the check, so a write that fails only as the file is
    // flushed (a full disk) is reported too.
    file.close();
    if (!file) {
      std::fprintf(stderr, "screenshots: cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s\n", path.c_str());
  }
  return 0;
}
