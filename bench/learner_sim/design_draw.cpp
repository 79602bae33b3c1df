#include "design_draw.h"

#include "app/program.h"
#include "coach/cell.h"
#include "drill/question_generation.h"
#include "support/scripted_terminal.h"

namespace el::sim {
namespace {

class Design final : public DrawPolicy {
 public:
  explicit Design(double seed) {
    program_.settings = DeliveredSettings();
    LoadGrammarTables(program_.tables);
    program_.random.seed(seed);
  }
  void startRun(std::int64_t) override {}
  int next(std::int64_t) override {
    GenerateQuestion(program_.drill);
    const CurrentQuestion& q = program_.question;
    return DenseIndex({q.articleTypeIndex, q.caseIndex, q.genderColumn});
  }
  void finished(int, bool, std::int64_t) override {}

 private:
  ScriptedTerminal terminal_;
  TextScreen screen_{terminal_};
  Program program_{screen_};
};

}  // namespace

NamedPolicy DesignDraw() {
  return {"design's draw", [](double seed) { return std::make_unique<Design>(seed); }};
}

}  // namespace el::sim
