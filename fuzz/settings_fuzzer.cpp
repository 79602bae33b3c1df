// Any bytes in the place of "adjdef": the settings read from them must let the
// drill draw a question, and must survive being written and read again.
#include <cstdint>
#include <string_view>

#include "drill/question_generation.h"
#include "fuzz_check.h"
#include "settings/settings_file.h"

namespace {

// Whether one of the first count items is not switched off, so the draw for
// this selection ends.
bool LeavesSomethingToDraw(const el::Selection& selection, int count) {
  for (int i = 1; i <= count; ++i) {
    if (!selection.isOff(i)) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using el::Require;
  const el::Settings settings =
      *el::ParseSettings(std::string_view(reinterpret_cast<const char*>(data), size));

  Require(LeavesSomethingToDraw(settings.CaseSelection, 4), "a case is left to draw");
  Require(LeavesSomethingToDraw(settings.GenderSelection, 3), "a noun gender is left to draw");
  Require(LeavesSomethingToDraw(settings.ArticleSelection, 11), "an article type is left to draw");
  Require(settings.options.switches.size() >= 3, "the three switches are present");
  Require(settings.options.FlagSpeed > 0 && settings.options.FlagSpeed <= 256,
          "the flag speed is in range");

  const el::Result<el::Settings> again = el::ParseSettings(el::FormatSettings(settings));
  Require(*again == settings, "the written file reads back as the same settings");
  Require(again.problems().empty(), "the written file needs no repair");
  return 0;
}
