#include "grammar/words_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "console/cp437.h"
#include "console/file_reading.h"
#include "console/utf8.h"
#include "grammar/spelling_table.h"

namespace el {
namespace {

// A file far larger than any list of words a learner writes is not read.
constexpr std::size_t kWordsFileMaxBytes = 16 * 1024 * 1024;

constexpr std::array<std::string_view, 16> kKinds = {
    "person",    "animal",  "thing",    "furniture", "clothing",    "vehicle", "food", "drink",
    "substance", "weather", "building", "room",      "institution", "place",   "time", "text"};
// The kinds of noun without a plural, drilled in the singular without a
// determiner.
constexpr std::array<std::string_view, 2> kMassKinds = {"substance", "weather"};

enum Field {
  kType,
  kWord,
  kGender,
  kGenitive,
  kPlural,
  kDativePlural,
  kOblique,
  kStem,
  kEnglish,
  kEnglishPlural,
  kKindsField,
  kFieldCount
};

// Where a line gives "-", the word has no such form.
constexpr std::string_view kNone = "-";

// A line's fields; past the eleventh only counted.
struct Fields {
  std::array<std::string_view, kFieldCount> field;
  std::size_t count = 0;
};

Fields SplitFields(std::string_view line) {
  Fields fields;
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(line.find('\t', start), line.size());
    if (fields.count < kFieldCount) fields.field[fields.count] = line.substr(start, end - start);
    ++fields.count;
    if (end == line.size()) return fields;
    start = end + 1;
  }
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// A field as a problem quotes it: every control character and every byte
// that is not UTF-8 shown as its code, so no byte of the file can act on
// the terminal the problem is printed to.
std::string Quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "\"";
  const auto code = [&](unsigned char byte) {
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 15];
  };
  while (!text.empty()) {
    const Utf8Char c = DecodeUtf8(text);
    if (c.status != Utf8Status::Complete || c.ch < 0x20 || (c.ch >= 0x7F && c.ch <= 0x9F)) {
      code(static_cast<unsigned char>(text[0]));
      text.remove_prefix(1);
    } else {
      out += text.substr(0, c.length);
      text.remove_prefix(c.length);
    }
  }
  return out + "\"";
}

bool IsMassKind(std::string_view kind) {
  for (std::string_view mass : kMassKinds)
    if (kind == mass) return true;
  return false;
}

// The code page 437 form of a German word, or what is wrong with it: only
// letters, the German letters, hyphen and blank, at most 20 of them.
Result<std::string> GermanForm(std::string_view text, std::string_view what) {
  const auto failure = [&](std::string_view why) {
    return Failure{std::string(what) + " " + Quoted(text) + std::string(why)};
  };
  if (text.empty()) return Failure{std::string(what) + " is empty"};
  const auto plain = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == ' ';
  };
  std::string screen;
  screen.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    // Most letters are plain ones, as they stand in code page 437 too.
    if (plain(text[at])) {
      screen += text[at++];
      continue;
    }
    const Utf8Char c = DecodeUtf8(text.substr(at));
    const bool german =
        c.status == Utf8Status::Complete &&
        std::u32string_view(U"\u00E4\u00F6\u00FC\u00C4\u00D6\u00DC\u00DF").find(c.ch) !=
            std::u32string_view::npos;
    if (!german)
      return failure(" holds a character other than a letter, a German letter, hyphen or blank");
    screen += static_cast<char>(*UnicodeToCp437(c.ch));
    at += c.length;
  }
  if (screen.size() > kWordMaxLength) return failure(" is longer than 20 characters");
  return screen;
}

// English as it stands: printable ASCII, at most 20 characters.
Result<std::string> EnglishForm(std::string_view text, std::string_view what) {
  if (text.empty()) return Failure{std::string(what) + " is empty"};
  for (unsigned char c : text)
    if (c < ' ' || c > '~')
      return Failure{std::string(what) + " " + Quoted(text) +
                     " holds a character that is not ASCII"};
  if (text.size() > kWordMaxLength)
    return Failure{std::string(what) + " " + Quoted(text) + " is longer than 20 characters"};
  return std::string(text);
}

// Reads one line's fields, noting each problem; a word only when none.
class LineReader {
 public:
  explicit LineReader(const std::array<std::string_view, kFieldCount>& fields) : fields_(fields) {}

  std::string german(Field field, std::string_view what) {
    return take(GermanForm(fields_[field], what));
  }
  std::string english(Field field, std::string_view what) {
    return take(EnglishForm(fields_[field], what));
  }
  // A form that is "-" where the word has none.
  std::optional<std::string> germanOrNone(Field field, std::string_view what) {
    if (fields_[field] == kNone) return std::nullopt;
    return german(field, what);
  }
  std::optional<std::string> englishOrNone(Field field, std::string_view what) {
    if (fields_[field] == kNone) return std::nullopt;
    return english(field, what);
  }
  std::string_view operator[](Field field) const { return fields_[field]; }
  void fail(std::string what) { problems_.push_back(std::move(what)); }
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  std::string take(Result<std::string> form) {
    if (form) return *form;
    fail(form.problem());
    return {};
  }

  const std::array<std::string_view, kFieldCount>& fields_;
  std::vector<std::string> problems_;
};

void ReadNoun(LineReader& line, WordNoun& noun) {
  const std::string_view gender = line[kGender];
  bool knownGender = false;
  for (GenderColumn column :
       {GenderColumn::Masculine, GenderColumn::Feminine, GenderColumn::Neuter}) {
    if (gender == NamesOfGender(IndexOf(column)).article) {
      noun.gender = column;
      knownGender = true;
    }
  }
  if (!knownGender) line.fail("gender " + Quoted(gender) + " is not der, die or das");
  noun.genitive = line.german(kGenitive, "genitive");
  noun.plural = line.germanOrNone(kPlural, "plural");
  noun.dativePlural = line.germanOrNone(kDativePlural, "dative plural");
  noun.english = line.english(kEnglish, "english");
  noun.englishPlural = line.englishOrNone(kEnglishPlural, "english plural");
  noun.kind = std::string(line[kKindsField]);
  if (!line[kStem].empty()) line.fail("only an adjective gives a stem");
  if (!IsWordKind(noun.kind)) line.fail("kind " + Quoted(noun.kind) + " is not one of the kinds");

  const bool mass = !noun.plural;
  if (!noun.dativePlural != mass || !noun.englishPlural != mass)
    line.fail("plural, dative plural and english plural are \"-\" together or not at all");
  else if (IsWordKind(noun.kind) && IsMassKind(noun.kind) != mass)
    line.fail(mass ? "only a substance or weather has no plural"
                   : "a substance or weather has no plural: its plural is \"-\"");

  if (!line[kOblique].empty()) {
    noun.oblique = line.german(kOblique, "oblique");
    if (!noun.oblique->ends_with('n') || *noun.oblique == noun.singular)
      line.fail("the oblique form is the word with -n or -en");
    else if (noun.genitive != *noun.oblique && noun.genitive != *noun.oblique + "s")
      line.fail("the genitive of a weak noun is its oblique form, with -s for a mixed one");
    return;
  }
  // A genitive that is neither the word nor the word with -s or -es is a
  // weak or mixed noun's, whose other singular forms no rule can give.
  const std::string& word = noun.singular;
  const std::string& genitive = noun.genitive;
  if (genitive.empty() || genitive == word || genitive == word + "s" || genitive == word + "es" ||
      genitive == word + "ses")
    return;
  if (genitive.ends_with('n') || genitive.ends_with("ns"))
    line.fail("a weak noun gives its oblique form (den/dem/des Jungen)");
  else
    line.fail("genitive " + Quoted(line[kGenitive]) + " is not the word with -s or -es");
}

void ReadAdjective(LineReader& line, WordAdjective& adjective) {
  for (Field field : {kGender, kGenitive, kPlural, kDativePlural, kOblique, kEnglishPlural}) {
    if (!line[field].empty()) {
      line.fail("an adjective gives no gender, noun forms or plural");
      break;
    }
  }
  adjective.stem = line[kStem].empty() ? adjective.word : line.german(kStem, "stem");
  adjective.english = line.english(kEnglish, "english");
  if (line[kKindsField].empty()) line.fail("an adjective names the kinds it fits");
  for (std::string_view kind : Split(line[kKindsField], ',')) {
    if (line[kKindsField].empty()) break;
    if (!IsWordKind(kind)) {
      line.fail("kind " + Quoted(kind) + " is not one of the kinds");
    } else if (std::find(adjective.kinds.begin(), adjective.kinds.end(), kind) !=
               adjective.kinds.end()) {
      line.fail("kind " + Quoted(kind) + " is given twice");
    } else {
      adjective.kinds.emplace_back(kind);
    }
  }
}

}  // namespace

bool IsWordKind(std::string_view kind) {
  for (std::string_view known : kKinds)
    if (kind == known) return true;
  return false;
}

void AppendWords(std::string_view text, WordsFile& words) {
  const auto problem = [&](int line, std::string what) {
    words.problems.push_back({line, std::move(what)});
  };
  if (text.empty()) {
    problem(1, "the file is empty: its first line is the header");
    return;
  }
  // Room for every word at once, so that the lists are never copied while
  // they grow: a long file's would for a moment be held twice.
  std::size_t nouns = 0;
  std::size_t adjectives = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::string_view rest = text.substr(start);
    nouns += rest.starts_with("noun\t") ? 1 : 0;
    adjectives += rest.starts_with("adj\t") ? 1 : 0;
    const std::size_t end = text.find('\n', start);
    start = end == std::string_view::npos ? text.size() : end + 1;
  }
  words.nouns.reserve(words.nouns.size() + nouns);
  words.adjectives.reserve(words.adjectives.size() + adjectives);
  // Each word by its field in the text, which outlives this reading.
  std::vector<std::pair<std::string_view, int>> firstLines;
  firstLines.reserve(nouns + adjectives);
  SpellingTable firstLine(nouns + adjectives);
  const auto spellingAt = [&](std::size_t at) { return firstLines[at].first; };
  int number = 0;
  // A last line end ends the last line, no line after it.
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view content = text.substr(start, end - start);
    start = end + 1;
    ++number;
    // A line ended by CR LF, as some editors write them, is the same line.
    if (content.ends_with('\r')) content.remove_suffix(1);
    if (number == 1) {
      if (content != kWordsFileHeader)
        problem(number,
                "the first line is the header, type, word, gender ... kinds, "
                "separated by tabs");
      continue;
    }
    if (content.empty() || content.starts_with('#')) continue;
    const Fields split = SplitFields(content);
    if (split.count != kFieldCount) {
      problem(number,
              "a line has 11 fields, separated by tabs; this one " + std::to_string(split.count));
      continue;
    }
    const std::array<std::string_view, kFieldCount>& fields = split.field;
    const std::string_view type = fields[kType];
    if (type != "noun" && type != "adj") {
      problem(number, "type " + Quoted(type) + " is not noun or adj");
      continue;
    }
    Result<std::string> word = GermanForm(fields[kWord], "word");
    if (!word) {
      problem(number, word.problem());
      continue;
    }
    LineReader line(fields);
    if (const auto at = firstLine.findOrAdd(fields[kWord], firstLines.size(), spellingAt))
      line.fail("given already on line " + std::to_string(firstLines[*at].second));
    else
      firstLines.emplace_back(fields[kWord], number);
    // The word goes on its list when its line has no problem.
    const auto take = [&](auto& list, auto& entry) {
      for (const std::string& what : line.problems())
        problem(number, Quoted(fields[kWord]) + ": " + what);
      if (line.problems().empty()) list.push_back(std::move(entry));
    };
    if (type == "noun") {
      WordNoun noun;
      noun.line = number;
      noun.singular = std::move(*word);
      ReadNoun(line, noun);
      take(words.nouns, noun);
    } else {
      WordAdjective adjective;
      adjective.line = number;
      adjective.word = std::move(*word);
      ReadAdjective(line, adjective);
      take(words.adjectives, adjective);
    }
  }
}

WordsFile ReadWordsFile(std::string_view text) {
  WordsFile words;
  AppendWords(text, words);
  return words;
}

Result<std::string> ReadWordsText(const FileDescriptor& file, const struct stat& info) {
  if (Result<> regular = RegularFile(info); !regular) return regular.failure();
  if (static_cast<std::size_t>(info.st_size) > kWordsFileMaxBytes)
    return Failure{"is over 16 MB, far more than any list of words"};
  return ReadUpTo(file, kWordsFileMaxBytes);
}

Result<WordsFile> LoadWordsFile(const std::string& path) {
  const FileDescriptor file = OpenToRead(path, true);
  if (!file.isOpen()) return Failure{std::strerror(errno)};
  struct stat info {};
  if (fstat(file.get(), &info) != 0) return Failure{std::strerror(errno)};
  const Result<std::string> text = ReadWordsText(file, info);
  if (!text) return text.failure();
  return ReadWordsFile(*text);
}

}  // namespace el
