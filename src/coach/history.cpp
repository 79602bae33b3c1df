#include "coach/history.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

#include "coach/calendar.h"
#include "coach/exponentials.h"
#include "coach/history_file.h"
#include "console/cp437.h"

namespace el {
namespace {

constexpr const char* kFolder = "/endungslehrer";
constexpr const char* kFile = "/history.tsv";
constexpr int kFields = 10;
constexpr std::size_t kTimeWidth = 20;  // "2026-12-23T19:51:31Z"
// A line of the program's is under 200 bytes; anything far longer was not
// written by it and is not held in memory to find out.
constexpr std::size_t kLongestLine = 1024;
constexpr std::size_t kReadChunk = 64 * 1024;
constexpr int kLargestTenths = 99999999;

// Writes all of bytes with one write: a second one could land after another
// run's line. The error when it failed; a short write to a regular file means
// the disk or the quota is full.
std::optional<int> WriteOnce(int fd, std::string_view bytes) {
  for (;;) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (static_cast<std::size_t>(n) < bytes.size()) return ENOSPC;
    return std::nullopt;
  }
}

// The file locked against the other runs' appends while it lives. Only the
// program's own runs take the lock, each for the moment of one append, and
// a run that ends, crashed or killed, lets go of it with its descriptor. A
// run stopped while it holds the lock (SIGSTOP) must not hold this one up
// for ever: after about a second the line is written without it, whole all
// the same, since the descriptor appends.
class AppendLock {
 public:
  explicit AppendLock(int fd) : fd_(fd) {
    for (long wait = 1'000'000; !locked_; wait *= 2) {
      locked_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
      if (locked_ || errno != EWOULDBLOCK || wait > 512'000'000) return;
      const timespec pause{0, wait};
      ::nanosleep(&pause, nullptr);
    }
  }
  ~AppendLock() {
    if (locked_) ::flock(fd_, LOCK_UN);
  }
  AppendLock(const AppendLock&) = delete;
  AppendLock& operator=(const AppendLock&) = delete;

 private:
  int fd_;
  bool locked_ = false;
};

void AppendNumber(std::string& out, std::int64_t value, int width) {
  char digits[24];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0 || count < width);
  while (count > 0) out += digits[--count];
}

void AppendTime(std::string& out, std::int64_t seconds) {
  const std::int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
  const std::int64_t ofDay = seconds - days * 86400;
  const CivilDate date = CivilFromDays(days);
  AppendNumber(out, date.year, 4);
  out += '-';
  AppendNumber(out, date.month, 2);
  out += '-';
  AppendNumber(out, date.day, 2);
  out += 'T';
  AppendNumber(out, ofDay / 3600, 2);
  out += ':';
  AppendNumber(out, ofDay / 60 % 60, 2);
  out += ':';
  AppendNumber(out, ofDay % 60, 2);
  out += 'Z';
}

// The number the digits make, or -1 when there are none, more than
// maxDigits or anything else.
std::int64_t Digits(std::string_view text, std::size_t maxDigits) {
  if (text.empty() || text.size() > maxDigits) return -1;
  std::int64_t value = 0;
  for (char ch : text) {
    const unsigned digit = static_cast<unsigned char>(ch) - unsigned{'0'};
    if (digit > 9) return -1;
    value = value * 10 + digit;
  }
  return value;
}

// Two digits at text[at], or -1.
int TwoDigits(std::string_view text, std::size_t at) {
  const unsigned tens = static_cast<unsigned char>(text[at]) - unsigned{'0'};
  const unsigned ones = static_cast<unsigned char>(text[at + 1]) - unsigned{'0'};
  return tens > 9 || ones > 9 ? -1 : static_cast<int>(tens * 10 + ones);
}

// "12.5": whole seconds and one decimal; -1 when it is not that.
int Tenths(std::string_view text) {
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos || point + 2 != text.size()) return -1;
  const std::int64_t whole = Digits(text.substr(0, point), 7);
  const std::int64_t tenth = Digits(text.substr(point + 1), 1);
  return whole < 0 || tenth < 0 ? -1 : static_cast<int>(whole * 10 + tenth);
}

// Equal texts. The texts compared are a few letters long, shorter than the
// call of a library routine would be worth.
bool Same(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// The position from 1 of the row whose code, the file's own name for a
// case or a gender column, is text; 0 for none.
template <class Names, std::size_t N>
int IndexIn(const std::array<Names, N>& names, std::string_view text) {
  for (std::size_t i = 0; i < N; ++i) {
    if (Same(names[i].code, text)) return static_cast<int>(i + 1);
  }
  return 0;
}

}  // namespace

HistoryLocation HistoryLocationFrom(const char* stateHome, const char* home) {
  if (stateHome != nullptr && stateHome[0] == '/') {
    return std::string(stateHome) + kFolder + kFile;
  }
  if (home == nullptr || home[0] == '\0') {
    return Failure{"HOME is not set, so there is no place for the history"};
  }
  if (home[0] != '/') {
    return Failure{"HOME is not an absolute path, so there is no place for the history"};
  }
  return std::string(home) + "/.local/state" + kFolder + kFile;
}

std::string HistoryLine(const FinishedQuestion& question) {
  const GrammarCell& cell = question.question.cell;
  std::string line;
  line.reserve(128);
  AppendTime(line, question.time);
  line += '\t';
  AppendCp437AsUtf8(line, NamesOfArticleType(cell.articleType).label);
  line += '\t';
  line += NamesOfCase(cell.caseIndex).code;
  line += '\t';
  line += NamesOfGender(cell.genderColumn).code;
  for (std::string_view text : {question.noun, question.adjective, question.answer}) {
    line += '\t';
    AppendCp437AsUtf8(line, text);
  }
  line += '\t';
  AppendNumber(line, std::clamp(question.wrong, 0, kMostWrongLetters), 1);
  line += question.shown ? "\t1\t" : "\t0\t";
  const auto clamped = static_cast<int>(RoundWithin(question.seconds * 10, 0, kLargestTenths));
  AppendNumber(line, clamped / 10, 1);
  line += '.';
  line += static_cast<char>('0' + clamped % 10);
  line += '\n';
  return line;
}

HistoryParser::HistoryParser() {
  for (int type = 1; type <= kCoachRows; ++type) {
    AppendCp437AsUtf8(labels_[type], NamesOfArticleType(type).label);
  }
}

std::optional<std::int64_t> HistoryParser::time(std::string_view text) {
  if (text.size() != kTimeWidth || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
      text[13] != ':' || text[16] != ':' || text[19] != 'Z') {
    return std::nullopt;
  }
  // Lines come in runs of one day: its date is worked out once.
  if (std::memcmp(text.data(), lastDate_, sizeof lastDate_) != 0) {
    const int century = TwoDigits(text, 0);
    const int yearOfCentury = TwoDigits(text, 2);
    const int month = TwoDigits(text, 5);
    const int day = TwoDigits(text, 8);
    const int year = century * 100 + yearOfCentury;
    if (century < 0 || yearOfCentury < 0 || year < 1970 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month)) {
      return std::nullopt;
    }
    std::memcpy(lastDate_, text.data(), sizeof lastDate_);
    lastDay_ = DaysFromCivil({year, month, day});
  }
  const int hour = TwoDigits(text, 11);
  const int minute = TwoDigits(text, 14);
  const int second = TwoDigits(text, 17);
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    return std::nullopt;
  }
  return lastDay_ * 86400 + hour * 3600 + minute * 60 + second;
}

std::optional<HistoryEntry> HistoryParser::parse(std::string_view line) {
  if (line.size() > kLongestLine) return std::nullopt;
  // The time has a fixed width; one pass over the rest of the line finds
  // where each other field ends.
  if (line.size() <= kTimeWidth || line[kTimeWidth] != '\t') return std::nullopt;
  const char* ends[kFields];
  int tabs = 0;
  const char* const first = line.data();
  const char* const stop = first + line.size();
  ends[tabs++] = first + kTimeWidth;
  for (const char* p = first + kTimeWidth + 1; p != stop; ++p) {
    if (*p != '\t') continue;
    if (tabs == kFields - 1) return std::nullopt;
    ends[tabs++] = p;
  }
  if (tabs != kFields - 1) return std::nullopt;
  ends[tabs] = stop;
  std::string_view fields[kFields];
  const char* start = first;
  for (int i = 0; i < kFields; ++i) {
    fields[i] = std::string_view(start, static_cast<std::size_t>(ends[i] - start));
    start = ends[i] + 1;
  }

  const std::optional<std::int64_t> at = time(fields[0]);
  if (!at) return std::nullopt;
  int type = 0;
  for (int t = 1; t <= kCoachRows && type == 0; ++t) {
    if (Same(labels_[t], fields[1])) type = t;
  }
  const int caseIndex = IndexIn(kCaseNames, fields[2]);
  const int genderColumn = IndexIn(kGenderNames, fields[3]);
  if (type == 0 || caseIndex == 0 || genderColumn == 0) return std::nullopt;
  if (!IsCell(CellAt(type, caseIndex, genderColumn))) return std::nullopt;
  if (fields[4].empty() || fields[5].empty() || fields[6].empty()) return std::nullopt;
  const std::int64_t wrong = std::min<std::int64_t>(Digits(fields[7], 9), kMostWrongLetters);
  const int tenths = Tenths(fields[9]);
  const bool shown = Same(fields[8], "1");
  if (wrong < 0 || !(shown || Same(fields[8], "0")) || tenths < 0) return std::nullopt;
  return HistoryEntry{*at, DenseIndex(CellAt(type, caseIndex, genderColumn)),
                      static_cast<int>(wrong), shown, tenths};
}

HistoryReader::HistoryReader(std::int64_t now, std::function<void(const HistoryEntry&)> take)
    : now_(now), take_(std::move(take)) {}

void HistoryReader::line(std::string_view text) {
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  if (text == kHistoryHeader) return;
  if (std::optional<HistoryEntry> entry = parser_.parse(text)) {
    if (entry->time > now_) {
      ++future_;
    } else {
      take_(*entry);
    }
  } else {
    ++skipped_;
  }
}

void HistoryReader::feed(std::string_view bytes) {
  for (std::size_t end; (end = bytes.find('\n')) != std::string_view::npos;
       bytes.remove_prefix(end + 1)) {
    if (overlong_) {
      overlong_ = false;
    } else if (partial_.empty()) {
      line(bytes.substr(0, end));
    } else {
      partial_.append(bytes.data(), end);
      line(partial_);
      partial_.clear();
    }
  }
  if (overlong_) return;
  // A line longer than any that parses (its CR aside) is counted once and
  // its bytes are dropped as they come.
  if (partial_.size() + bytes.size() > kLongestLine + 1) {
    ++skipped_;
    overlong_ = true;
    partial_.clear();
    return;
  }
  partial_.append(bytes);
}

std::int64_t HistoryReader::finish() {
  // A last line without its line end was torn by a crash.
  if (!partial_.empty()) ++skipped_;
  partial_.clear();
  overlong_ = false;
  return skipped_;
}

Result<HistoryRead> ReadHistory(const std::string& path, std::int64_t now,
                                const std::function<void(const HistoryEntry&)>& take,
                                const ReadProgress& progress) {
  constexpr std::string_view kNotRead = "; the history was not read";
  // The descriptor is closed however the read ends, a signal to end the
  // program included.
  const Result<OpenedHistory> file = OpenHistoryFile(path, HistoryAccess::Read);
  if (!file) return Failure{file.problem() + std::string(kNotRead)};
  if (!file->fd.isOpen()) return HistoryRead{};
  HistoryReader reader(now, take);
  std::string chunk(kReadChunk, '\0');
  for (std::int64_t done = 0;;) {
    if (progress) progress(done, file->size);
    const ssize_t n = ::read(file->fd.get(), chunk.data(), chunk.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Failure{path + ": " + std::strerror(errno) + std::string(kNotRead)};
    if (n == 0) break;
    done += n;
    // A file that grew past the limit while it was read is read no further.
    if (done > kLargestHistory) {
      return Failure{path + ": " + std::string(kHistoryTooLarge) + std::string(kNotRead)};
    }
    reader.feed(std::string_view(chunk.data(), static_cast<std::size_t>(n)));
  }
  return HistoryRead{.skipped = reader.finish(), .future = reader.future()};
}

Result<History> ReadHistory(const std::string& path, std::int64_t now) {
  History history;
  const Result<HistoryRead> read =
      ReadHistory(path, now, [&](const HistoryEntry& entry) { history.entries.push_back(entry); });
  if (!read) return read.failure();
  history.skipped = read->skipped;
  history.future = read->future;
  return history;
}

Result<HistoryLog> HistoryLog::Open(const std::string& path) {
  Result<OpenedHistory> file = OpenHistoryFile(path, HistoryAccess::Append);
  if (!file) return Failure{file.problem() + "; the history is not kept"};
  HistoryLog log(path, std::move(file->fd));
  const AppendLock lock(log.fd_.get());
  struct stat info {};
  if (::fstat(log.fd_.get(), &info) != 0 || info.st_size > 0) return log;
  if (auto error = WriteOnce(log.fd_.get(), std::string(kHistoryHeader) + '\n')) {
    // A torn header would make the file look like another program's.
    [[maybe_unused]] const int emptied = ::ftruncate(log.fd_.get(), 0);
    return Failure{path + ": " + std::strerror(*error) + "; the history is not kept"};
  }
  return log;
}

Result<> HistoryLog::append(std::string_view line) {
  const int fd = fd_.get();
  const AppendLock lock(fd);
  // The end of the file as it is now: another run may have torn its last
  // line since this one looked.
  struct stat info {};
  char last = '\n';
  if (::fstat(fd, &info) == 0 && info.st_size > 0 && ::pread(fd, &last, 1, info.st_size - 1) != 1) {
    last = '\n';
  }
  const std::string bytes = last != '\n' ? '\n' + std::string(line) : std::string(line);
  if (auto error = WriteOnce(fd, bytes)) {
    return Failure{path_ + ": " + std::strerror(*error) +
                   "; the history misses questions of this run"};
  }
  return {};
}

}  // namespace el
