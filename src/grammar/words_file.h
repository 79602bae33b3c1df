#pragma once

#include <sys/stat.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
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

// The kinds of noun, in the order of their bits in a KindSet.
inline constexpr std::array<std::string_view, 16> kWordKinds = {
    "person",    "animal",  "thing",    "furniture", "clothing",    "vehicle", "food", "drink",
    "substance", "weather", "building", "room",      "institution", "place",   "time", "text"};

// Some of the kinds of noun, one bit each.
class KindSet {
 public:
  // Adds a kind of kWordKinds; false, and nothing added, for another word.
  bool add(std::string_view kind);
  bool contains(std::string_view kind) const;
  bool empty() const { return bits_ == 0; }
  KindSet& operator|=(KindSet other) {
    bits_ |= other.bits_;
    return *this;
  }
  bool operator==(const KindSet&) const = default;

 private:
  std::uint32_t bits_ = 0;
};

// The text the words' forms are views of, held in blocks that never move:
// the views stay good when the words and this are moved. Never copied,
// since a copy's words would still view the original.
class WordForms {
 public:
  WordForms() = default;
  WordForms(WordForms&&) = default;
  WordForms& operator=(WordForms&&) = default;
  WordForms(const WordForms&) = delete;
  WordForms& operator=(const WordForms&) = delete;

  // A view of the form as held here: a copy of it, or of the forms kept
  // last where it is among them.
  std::string_view keep(std::string_view form);

 private:
  static constexpr std::size_t kBlockSize = 16 * 1024;
  // How far back a form is looked for among those kept before it.
  static constexpr std::size_t kAlikeWindow = 64;
  std::vector<std::unique_ptr<char[]>> blocks_;
  // The last block's size, and how much of it holds forms.
  std::size_t blockSize_ = 0;
  std::size_t used_ = 0;
};

// A form a word may have or not, with std::optional's ways of asking, in
// the room of a view: no form is empty, so an empty view is none.
class MaybeForm {
 public:
  MaybeForm() = default;
  MaybeForm(std::nullopt_t) {}
  MaybeForm(std::string_view form) : form_(form) {}

  bool has_value() const { return !form_.empty(); }
  explicit operator bool() const { return has_value(); }
  std::string_view operator*() const { return form_; }
  const std::string_view* operator->() const { return &form_; }
  std::string_view value_or(std::string_view other) const { return has_value() ? form_ : other; }
  bool operator==(const MaybeForm&) const = default;
  friend bool operator==(const MaybeForm& form, std::nullopt_t) { return !form; }
  friend bool operator==(const MaybeForm& form, std::string_view other) {
    return form && form.form_ == other;
  }

 private:
  std::string_view form_;
};

// A noun's forms are views of the WordForms of the words it is read with
// (WordsFile, Vocabulary), which it must not outlive.
struct WordNoun {
  int line = 0;
  GenderColumn gender = GenderColumn::Masculine;
  std::string_view singular;
  std::string_view genitive;
  // Both missing for a mass noun (a substance or the weather).
  MaybeForm plural;
  MaybeForm dativePlural;
  // The accusative and dative (and, but for its -s, the genitive) singular
  // of a weak or mixed noun: den/dem/des Jungen, des Namens.
  MaybeForm oblique;
  std::string_view english;
  MaybeForm englishPlural;
  // One of kWordKinds.
  std::string_view kind;
};

struct WordAdjective {
  int line = 0;
  std::string_view word;
  // What the endings join: the word itself unless the line gives a stem.
  std::string_view stem;
  std::string_view english;
  KindSet kinds;
};

// A line that was not taken, and why, in words that hold no control
// character (any from the file are shown as \xNN).
struct WordsProblem {
  int line = 0;
  std::string what;
};

// A words file as read: moved, never copied (WordForms).
struct WordsFile {
  std::vector<WordNoun> nouns;
  std::vector<WordAdjective> adjectives;
  std::vector<WordsProblem> problems;
  WordForms forms;
};

// The kinds of noun a noun is one of and an adjective names.
bool IsWordKind(std::string_view kind);

// Reads a words file's text: the lines without a problem become words,
// every other line is one problem or more, with its number.
WordsFile ReadWordsFile(std::string_view text);
// The same, its words and problems added after those already there; a word
// is given twice only when this text gives it twice.
void AppendWords(std::string_view text, WordsFile& words);

// The same for an open words file, read from its start a piece at a time:
// only a regular one, and only up to a size far past any list of words.
// The reason when it is not read, and then none of its words is added.
Result<> AppendWordsFile(const FileDescriptor& file, const struct stat& info, WordsFile& words);

// Opens and reads the file at path as the program's other files are read
// (a regular file, never a blocking open); the reason when it cannot.
Result<WordsFile> LoadWordsFile(const std::string& path);

}  // namespace el
