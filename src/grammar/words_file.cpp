#include "grammar/words_file.h"

#include <sys/stat.h>
#include <unistd.h>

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

// The kind as kWordKinds spells it, a view that lives as long as the
// program; none when the word is not a kind.
std::optional<std::string_view> KnownKind(std::string_view kind) {
  for (std::string_view known : kWordKinds)
    if (kind == known) return known;
  return std::nullopt;
}

// Whether form is the word with the suffix.
bool IsWordWith(std::string_view form, std::string_view word, std::string_view suffix) {
  return form.size() == word.size() + suffix.size() && form.starts_with(word) &&
         form.ends_with(suffix);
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
Result<std::string_view> EnglishForm(std::string_view text, std::string_view what) {
  if (text.empty()) return Failure{std::string(what) + " is empty"};
  for (unsigned char c : text)
    if (c < ' ' || c > '~')
      return Failure{std::string(what) + " " + Quoted(text) +
                     " holds a character that is not ASCII"};
  if (text.size() > kWordMaxLength)
    return Failure{std::string(what) + " " + Quoted(text) + " is longer than 20 characters"};
  return text;
}

// Reads one line's fields, noting each problem; a word only when none. The
// forms are kept in the words' WordForms.
class LineReader {
 public:
  LineReader(const std::array<std::string_view, kFieldCount>& fields, WordForms& forms)
      : fields_(fields), forms_(forms) {}

  std::string_view german(Field field, std::string_view what) {
    return take(GermanForm(fields_[field], what));
  }
  std::string_view english(Field field, std::string_view what) {
    return take(EnglishForm(fields_[field], what));
  }
  // A form that is "-" where the word has none.
  MaybeForm germanOrNone(Field field, std::string_view what) {
    if (fields_[field] == kNone) return std::nullopt;
    return german(field, what);
  }
  MaybeForm englishOrNone(Field field, std::string_view what) {
    if (fields_[field] == kNone) return std::nullopt;
    return english(field, what);
  }
  std::string_view operator[](Field field) const { return fields_[field]; }
  void fail(std::string what) { problems_.push_back(std::move(what)); }
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  template <class Form>
  std::string_view take(const Result<Form>& form) {
    if (form) return forms_.keep(*form);
    fail(form.problem());
    return {};
  }

  const std::array<std::string_view, kFieldCount>& fields_;
  WordForms& forms_;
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
  const std::optional<std::string_view> kind = KnownKind(line[kKindsField]);
  if (kind) noun.kind = *kind;
  if (!line[kStem].empty()) line.fail("only an adjective gives a stem");
  if (!kind) line.fail("kind " + Quoted(line[kKindsField]) + " is not one of the kinds");

  // Asked of the fields, since a form with a problem is held as none.
  const bool mass = line[kPlural] == kNone;
  if ((line[kDativePlural] == kNone) != mass || (line[kEnglishPlural] == kNone) != mass)
    line.fail("plural, dative plural and english plural are \"-\" together or not at all");
  else if (kind && IsMassKind(*kind) != mass)
    line.fail(mass ? "only a substance or weather has no plural"
                   : "a substance or weather has no plural: its plural is \"-\"");

  if (!line[kOblique].empty()) {
    noun.oblique = line.german(kOblique, "oblique");
    if (!noun.oblique->ends_with('n') || *noun.oblique == noun.singular)
      line.fail("the oblique form is the word with -n or -en");
    else if (noun.genitive != *noun.oblique && !IsWordWith(noun.genitive, *noun.oblique, "s"))
      line.fail("the genitive of a weak noun is its oblique form, with -s for a mixed one");
    return;
  }
  // A genitive that is neither the word nor the word with -s or -es is a
  // weak or mixed noun's, whose other singular forms no rule can give.
  const std::string_view word = noun.singular;
  const std::string_view genitive = noun.genitive;
  if (genitive.empty() || genitive == word || IsWordWith(genitive, word, "s") ||
      IsWordWith(genitive, word, "es") || IsWordWith(genitive, word, "ses"))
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
    } else if (!adjective.kinds.add(kind)) {
      line.fail("kind " + Quoted(kind) + " is given twice");
    }
  }
}

}  // namespace

bool IsWordKind(std::string_view kind) {
  return KnownKind(kind).has_value();
}

bool KindSet::add(std::string_view kind) {
  for (std::size_t bit = 0; bit < kWordKinds.size(); ++bit) {
    if (kind != kWordKinds[bit]) continue;
    const std::uint32_t mask = std::uint32_t{1} << bit;
    if ((bits_ & mask) != 0) return false;
    bits_ |= mask;
    return true;
  }
  return false;
}

bool KindSet::contains(std::string_view kind) const {
  for (std::size_t bit = 0; bit < kWordKinds.size(); ++bit)
    if (kind == kWordKinds[bit]) return (bits_ >> bit & 1) != 0;
  return false;
}

std::string_view WordForms::keep(std::string_view form) {
  if (form.empty()) return {};
  if (!blocks_.empty()) {
    // A word's forms are much alike and kept one after another: the form
    // may be among the last ones (Hunde in Hundes), or go on from where
    // they end (Hundes after Hund).
    char* const block = blocks_.back().get();
    const std::size_t from = used_ - std::min(used_, kAlikeWindow);
    const std::string_view last(block + from, used_ - from);
    if (const std::size_t at = last.find(form); at != std::string_view::npos)
      return last.substr(at, form.size());
    for (std::size_t overlap = std::min(last.size(), form.size() - 1); overlap > 0; --overlap) {
      if (!last.ends_with(form.substr(0, overlap))) continue;
      if (blockSize_ - used_ < form.size() - overlap) break;
      std::copy(form.begin() + static_cast<std::ptrdiff_t>(overlap), form.end(), block + used_);
      used_ += form.size() - overlap;
      return {block + used_ - form.size(), form.size()};
    }
  }
  if (blockSize_ - used_ < form.size()) {
    blockSize_ = std::max(kBlockSize, form.size());
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(blockSize_));
    used_ = 0;
  }
  char* at = blocks_.back().get() + used_;
  std::copy(form.begin(), form.end(), at);
  used_ += form.size();
  return {at, form.size()};
}

namespace {

// How many lines of a text or a file begin as a noun's and an adjective's.
struct WordCounts {
  std::size_t nouns = 0;
  std::size_t adjectives = 0;

  void count(std::string_view line) {
    nouns += line.starts_with("noun\t") ? 1 : 0;
    adjectives += line.starts_with("adj\t") ? 1 : 0;
  }
};

// Calls each(line) for each line of the text, without its line end; a
// last line end ends the last line, no line after it.
template <class Each>
void ForEachLine(std::string_view text, Each&& each) {
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    each(text.substr(start, end - start));
    start = end + 1;
  }
}

// The same for an open file read from its start a piece at a time, so that
// a long file is never held whole; how many bytes it has, or the system's
// reason when a read fails.
template <class Each>
Result<std::size_t> ForEachLine(const FileDescriptor& file, Each&& each) {
  if (::lseek(file.get(), 0, SEEK_SET) != 0) return Failure{std::strerror(errno)};
  std::array<char, 16 * 1024> piece{};
  // A line that goes on into the next piece.
  std::string begun;
  std::size_t total = 0;
  while (total < kWordsFileMaxBytes) {
    const ssize_t n =
        ::read(file.get(), piece.data(), std::min(piece.size(), kWordsFileMaxBytes - total));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Failure{std::strerror(errno)};
    if (n == 0) break;
    total += static_cast<std::size_t>(n);
    std::string_view rest(piece.data(), static_cast<std::size_t>(n));
    for (std::size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
      if (begun.empty()) {
        each(rest.substr(0, end));
      } else {
        begun += rest.substr(0, end);
        each(std::string_view(begun));
        begun.clear();
      }
      rest.remove_prefix(end + 1);
    }
    begun += rest;
  }
  if (!begun.empty()) each(std::string_view(begun));
  return total;
}

// Reads a words file line by line into the words, after those already
// there.
class WordsReader {
 public:
  // Room for the words counted at once, so that the lists are never copied
  // while they grow: a long file's would for a moment be held twice.
  WordsReader(WordsFile& words, WordCounts counts)
      : words_(words),
        firstNoun_(words.nouns.size()),
        firstAdjective_(words.adjectives.size()),
        firstLine_(counts.nouns + counts.adjectives) {
    words.nouns.reserve(words.nouns.size() + counts.nouns);
    words.adjectives.reserve(words.adjectives.size() + counts.adjectives);
  }

  void read(std::string_view content);

 private:
  void problem(std::string what) { words_.problems.push_back({number_, std::move(what)}); }

  // The words this reading has met, each by a position of the table: its
  // noun, its adjective or its refused line, by the remainder of three.
  enum Place : std::size_t { kNounPlace, kAdjectivePlace, kRefusedPlace, kPlaces };
  std::pair<std::string_view, int> wordAt(std::size_t position) const {
    const std::size_t at = position / kPlaces;
    switch (position % kPlaces) {
      case kNounPlace: {
        const WordNoun& noun = words_.nouns[firstNoun_ + at];
        return {noun.singular, noun.line};
      }
      case kAdjectivePlace: {
        const WordAdjective& adjective = words_.adjectives[firstAdjective_ + at];
        return {adjective.word, adjective.line};
      }
      default: return refused_[at];
    }
  }

  WordsFile& words_;
  const std::size_t firstNoun_;
  const std::size_t firstAdjective_;
  // The words of the refused lines, and their lines.
  std::vector<std::pair<std::string_view, int>> refused_;
  SpellingTable firstLine_;
  int number_ = 0;
};

void WordsReader::read(std::string_view content) {
  ++number_;
  // A line ended by CR LF, as some editors write them, is the same line.
  if (content.ends_with('\r')) content.remove_suffix(1);
  if (number_ == 1) {
    if (content != kWordsFileHeader)
      problem("the first line is the header, type, word, gender ... kinds, separated by tabs");
    return;
  }
  if (content.empty() || content.starts_with('#')) return;
  const Fields split = SplitFields(content);
  if (split.count != kFieldCount) {
    problem("a line has 11 fields, separated by tabs; this one " + std::to_string(split.count));
    return;
  }
  const std::array<std::string_view, kFieldCount>& fields = split.field;
  const std::string_view type = fields[kType];
  if (type != "noun" && type != "adj") {
    problem("type " + Quoted(type) + " is not noun or adj");
    return;
  }
  Result<std::string> form = GermanForm(fields[kWord], "word");
  if (!form) {
    problem(form.problem());
    return;
  }
  const std::string_view word = words_.forms.keep(*form);
  const auto spellingAt = [&](std::size_t position) { return wordAt(position).first; };
  const std::optional<std::size_t> given = firstLine_.find(word, spellingAt);
  LineReader line(fields, words_.forms);
  if (given) line.fail("given already on line " + std::to_string(wordAt(*given).second));
  // The word goes on its list when its line has no problem.
  const auto take = [&](auto& list, auto& entry, Place place) {
    for (const std::string& what : line.problems()) problem(Quoted(fields[kWord]) + ": " + what);
    std::size_t position = 0;
    if (line.problems().empty()) {
      position = (list.size() - (place == kNounPlace ? firstNoun_ : firstAdjective_)) * kPlaces;
      list.push_back(std::move(entry));
    } else {
      position = refused_.size() * kPlaces;
      place = kRefusedPlace;
      refused_.emplace_back(word, number_);
    }
    if (!given) firstLine_.findOrAdd(word, position + place, spellingAt);
  };
  if (type == "noun") {
    WordNoun noun;
    noun.line = number_;
    noun.singular = word;
    ReadNoun(line, noun);
    take(words_.nouns, noun, kNounPlace);
  } else {
    WordAdjective adjective;
    adjective.line = number_;
    adjective.word = word;
    ReadAdjective(line, adjective);
    take(words_.adjectives, adjective, kAdjectivePlace);
  }
}

const char kEmptyFile[] = "the file is empty: its first line is the header";

}  // namespace

void AppendWords(std::string_view text, WordsFile& words) {
  if (text.empty()) {
    words.problems.push_back({1, kEmptyFile});
    return;
  }
  WordCounts counts;
  ForEachLine(text, [&](std::string_view line) { counts.count(line); });
  WordsReader reader(words, counts);
  ForEachLine(text, [&](std::string_view line) { reader.read(line); });
}

WordsFile ReadWordsFile(std::string_view text) {
  WordsFile words;
  AppendWords(text, words);
  return words;
}

Result<> AppendWordsFile(const FileDescriptor& file, const struct stat& info, WordsFile& words) {
  if (Result<> regular = RegularFile(info); !regular) return regular.failure();
  if (static_cast<std::size_t>(info.st_size) > kWordsFileMaxBytes)
    return Failure{"is over 16 MB, far more than any list of words"};
  // Counted first, then read: the file is read twice, but never held.
  WordCounts counts;
  const Result<std::size_t> size =
      ForEachLine(file, [&](std::string_view line) { counts.count(line); });
  if (!size) return size.failure();
  if (*size == 0) {
    words.problems.push_back({1, kEmptyFile});
    return {};
  }
  const std::size_t nouns = words.nouns.size();
  const std::size_t adjectives = words.adjectives.size();
  const std::size_t problems = words.problems.size();
  WordsReader reader(words, counts);
  if (Result<std::size_t> read =
          ForEachLine(file, [&](std::string_view line) { reader.read(line); });
      !read) {
    // None of a file that could not be read whole is taken.
    words.nouns.resize(nouns);
    words.adjectives.resize(adjectives);
    words.problems.resize(problems);
    return read.failure();
  }
  return {};
}

Result<WordsFile> LoadWordsFile(const std::string& path) {
  const FileDescriptor file = OpenToRead(path, true);
  if (!file.isOpen()) return Failure{std::strerror(errno)};
  struct stat info {};
  if (fstat(file.get(), &info) != 0) return Failure{std::strerror(errno)};
  WordsFile words;
  if (Result<> read = AppendWordsFile(file, info, words); !read) return read.failure();
  return words;
}

}  // namespace el
