// Any bytes as a words file: every word taken must be one the screen draws
// in the question box, and every line refused must be named by its number.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "grammar/words_file.h"

namespace {

// Code page 437's letters of a German word: ä ö ü Ä Ö Ü ß.
constexpr std::string_view kGermanLetters = "\x84\x94\x81\x8E\x99\x9A\xE1";

// Only letters, the German letters, hyphen and blank, 1 to 20 of them.
bool Drawable(std::string_view form) {
  if (form.empty() || form.size() > el::kWordMaxLength) return false;
  return std::all_of(form.begin(), form.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == ' ' ||
           kGermanLetters.find(c) != std::string_view::npos;
  });
}

// Printable ASCII, 1 to 20 characters.
bool DrawableEnglish(std::string_view text) {
  if (text.empty() || text.size() > el::kWordMaxLength) return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

bool DrawableOrNone(el::MaybeForm form) {
  return !form || Drawable(*form);
}

// Neither a C0 control nor DEL, and no C1 control in UTF-8 (U+0080 to
// U+009F, C2 80 to C2 9F).
bool FreeOfControls(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) return false;
    if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F)
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using el::Require;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const el::WordsFile words = el::ReadWordsFile(text);
  const int lines = std::max(1, static_cast<int>(std::count(text.begin(), text.end(), '\n')) +
                                    (text.empty() || text.back() == '\n' ? 0 : 1));

  int lastLine = 0;
  for (const el::WordsProblem& problem : words.problems) {
    Require(problem.line >= 1 && problem.line <= lines, "a problem names a line of the input");
    Require(problem.line >= lastLine, "problems come in the order of their lines");
    lastLine = problem.line;
    Require(!problem.what.empty() && FreeOfControls(problem.what),
            "a problem is said without a control character");
  }
  const auto refused = [&](int line) {
    return std::any_of(words.problems.begin(), words.problems.end(),
                       [&](const el::WordsProblem& problem) { return problem.line == line; });
  };
  for (const el::WordNoun& noun : words.nouns) {
    Require(noun.line >= 2 && noun.line <= lines && !refused(noun.line),
            "a noun comes from a line without a problem");
    Require(Drawable(noun.singular) && Drawable(noun.genitive) && DrawableOrNone(noun.plural) &&
                DrawableOrNone(noun.dativePlural) && DrawableOrNone(noun.oblique),
            "a noun's forms are drawable");
    Require(noun.plural.has_value() == noun.dativePlural.has_value() &&
                noun.plural.has_value() == noun.englishPlural.has_value(),
            "a noun has all its plurals or none");
    Require(DrawableEnglish(noun.english) &&
                (!noun.englishPlural || DrawableEnglish(*noun.englishPlural)),
            "a noun's English is drawable");
    Require(el::IsWordKind(noun.kind), "a noun is of a known kind");
  }
  for (const el::WordAdjective& adjective : words.adjectives) {
    Require(adjective.line >= 2 && adjective.line <= lines && !refused(adjective.line),
            "an adjective comes from a line without a problem");
    Require(
        Drawable(adjective.word) && Drawable(adjective.stem) && DrawableEnglish(adjective.english),
        "an adjective's forms are drawable");
    Require(!adjective.kinds.empty(), "an adjective fits some kind");
  }
  return 0;
}
