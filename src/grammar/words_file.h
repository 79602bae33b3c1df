#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/file_descriptor.h"
#include "console/result.h"
#include "grammar/vocabulary.h"

namespace el {

// The words file: UTF-8, tab-separated, a header line, then one noun or
// adjective a line; a line starting with # is a comment and a blank line is
// skipped. Its German forms are kept in code page 437, as the screen draws
// them, its English as it stands (printable ASCII).
inline constexpr std::string_view kWordsFileHeader =
    "type\tword\tgender\tgenitive\tplural\tdative plural\toblique\tstem\tenglish\tenglish "
    "plural\tkinds";
// The longest word the question box takes, in characters.
inline constexpr std::size_t kWordMaxLength = 20;

struct WordNoun {
  int line = 0;
  GenderColumn gender = GenderColumn::Masculine;
  std::string singular;
  std::string genitive;
  // Both missing for a mass noun (a substance or the weather).
  std::optional<std::string> plural;
  std::optional<std::string> dativePlural;
  // The accusative and dative (and, but for its -s, the genitive) singular
  // of a weak or mixed noun: den/dem/des Jungen, des Namens.
  std::optional<std::string> oblique;
  std::string english;
  std::optional<std::string> englishPlural;
  std::string kind;
};

struct WordAdjective {
  int line = 0;
  std::string word;
  // What the endings join: the word itself unless the line gives a stem.
  std::string stem;
  std::string english;
  std::vector<std::string> kinds;
};

// A line that was not taken, and why, in words that hold no control
// character (any from the file are shown as \xNN).
struct WordsProblem {
  int line = 0;
  std::string what;
};

struct WordsFile {
  std::vector<WordNoun> nouns;
  std::vector<WordAdjective> adjectives;
  std::vector<WordsProblem> problems;
};

// The kinds of noun a noun is one of and an adjective names.
bool IsWordKind(std::string_view kind);

// Reads a words file's text: the lines without a problem become words,
// every other line is one problem or more, with its number.
WordsFile ReadWordsFile(std::string_view text);
// The same, its words and problems added after those already there; a word
// is given twice only when this text gives it twice.
void AppendWords(std::string_view text, WordsFile& words);

// The text of an open words file: only a regular one, and only up to a size
// far past any list of words. The reason when it is not read.
Result<std::string> ReadWordsText(const FileDescriptor& file, const struct stat& info);

// Opens and reads the file at path as the program's other files are read
// (a regular file, never a blocking open); the reason when it cannot.
Result<WordsFile> LoadWordsFile(const std::string& path);

}  // namespace el
