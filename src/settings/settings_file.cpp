#include "settings/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "console/file_descriptor.h"
#include "console/file_reading.h"
#include "console/format.h"
#include "settings/delivered_settings.h"

namespace el {
namespace {

// A settings file is five short lines; reading stops well beyond that, so a
// huge file in its place cannot stall the start.
constexpr std::size_t kMaxFileBytes = 64 * 1024;
constexpr float kMaxSpeed = 256;

bool IsLineEnd(char ch) {
  return ch == '\r' || ch == '\n';
}

// Reads the file item by item: blanks and line ends before an item are
// skipped; a text ends at a comma or a line end, a number also at a blank.
class ItemReader {
 public:
  explicit ItemReader(std::string_view bytes) : bytes_(bytes) {}

  std::optional<std::string> text() {
    if (!skipToItem()) return std::nullopt;
    std::size_t start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !IsLineEnd(bytes_[pos_])) ++pos_;
    std::string item(bytes_.substr(start, pos_ - start));
    if (pos_ < bytes_.size() && bytes_[pos_] == ',') ++pos_;
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
    return item;
  }

  std::optional<std::string> number() {
    if (!skipToItem()) return std::nullopt;
    std::size_t start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && bytes_[pos_] != ' ' &&
           bytes_[pos_] != '\t' && !IsLineEnd(bytes_[pos_])) {
      ++pos_;
    }
    std::string item(bytes_.substr(start, pos_ - start));
    if (pos_ < bytes_.size() && bytes_[pos_] == ',') ++pos_;
    return item;
  }

 private:
  bool skipToItem() {
    while (pos_ < bytes_.size() &&
           (bytes_[pos_] == ' ' || bytes_[pos_] == '\t' || IsLineEnd(bytes_[pos_]))) {
      ++pos_;
    }
    return pos_ < bytes_.size();
  }

  std::string_view bytes_;
  std::size_t pos_ = 0;
};

std::optional<float> ParseSpeed(const std::string& item) {
  if (item.empty()) return std::nullopt;
  // A plain decimal number, a leading point allowed; strtod alone would
  // also take hexadecimal, "inf" and "nan".
  for (char ch : item) {
    if (!std::strchr("0123456789.+-eE", ch)) return std::nullopt;
  }
  char* end = nullptr;
  double value = std::strtod(item.c_str(), &end);
  if (end != item.c_str() + item.size()) return std::nullopt;
  if (!std::isfinite(value) || value <= 0 || value > kMaxSpeed) return std::nullopt;
  // The file keeps the seven digits formatNumber writes: the speed is taken
  // as the number it will be written as, so writing it and reading it back
  // changes nothing.
  const std::string written = formatNumber(static_cast<float>(value));
  auto speed = static_cast<float>(std::strtod(written.c_str(), nullptr));
  if (speed <= 0) return std::nullopt;
  return speed;
}

struct SelectionField {
  Selection& (*field)(Settings&);
  std::size_t minimumLength;
  const char* name;
};

constexpr SelectionField kSelections[] = {
    {[](Settings& s) -> Selection& { return s.CaseSelection; }, 4, "case selection (line 1)"},
    {[](Settings& s) -> Selection& { return s.GenderSelection; }, 4, "gender selection (line 2)"},
    {[](Settings& s) -> Selection& { return s.ArticleSelection; }, 11,
     "article selection (line 3)"},
    {[](Settings& s) -> Selection& { return s.options.switches; }, 3, "option selection (line 4)"},
};

}  // namespace

SelectionItem ItemOf(std::string_view selection, int item) {
  if (item < 1 || item > static_cast<int>(selection.size())) return SelectionItem::Neither;
  switch (selection[static_cast<std::size_t>(item - 1)]) {
    case '1': return SelectionItem::On;
    case '0': return SelectionItem::Off;
    default: return SelectionItem::Neither;
  }
}

void Selection::toggle(int item) {
  if (static_cast<int>(items_.size()) < item) items_.resize(static_cast<std::size_t>(item), '0');
  char& mark = items_[static_cast<std::size_t>(item - 1)];
  mark = mark == '1' ? '0' : '1';
}

bool Selection::switchOnIfAllOff(std::size_t count) {
  if (items_.compare(0, count, std::string(count, '0')) != 0) return false;
  items_.replace(0, count, std::string(count, '1'));
  return true;
}

Settings DeliveredSettings() {
  static const Settings delivered = [] {
    // The delivered file is checked by the tests; parse it without repairs.
    Settings s;
    ItemReader items(DeliveredSettingsFile());
    s.CaseSelection = items.text().value_or("1111");
    s.GenderSelection = items.text().value_or("1111");
    s.ArticleSelection = items.text().value_or("11111111111");
    s.options.switches = items.text().value_or("111");
    s.options.FlagSpeed = ParseSpeed(items.number().value_or("")).value_or(1.0f);
    return s;
  }();
  return delivered;
}

Result<Settings> ParseSettings(std::string_view bytes) {
  Settings delivered = DeliveredSettings();
  Result<Settings> parsed = Settings{};
  Settings& settings = *parsed;
  ItemReader items(bytes);
  for (const SelectionField& selection : kSelections) {
    Selection& field = selection.field(settings);
    std::optional<std::string> item = items.text();
    if (item && item->size() >= selection.minimumLength) {
      field = *item;
    } else {
      field = selection.field(delivered);
      parsed.note(std::string("the ") + selection.name +
                  (item ? " was too short" : " was missing") + "; the delivered value was used");
    }
  }
  std::optional<std::string> speedItem = items.number();
  std::optional<float> speed = speedItem ? ParseSpeed(*speedItem) : std::nullopt;
  if (speed) {
    settings.options.FlagSpeed = *speed;
  } else {
    settings.options.FlagSpeed = delivered.options.FlagSpeed;
    parsed.note(std::string("the flag speed (line 5) ") +
                (speedItem ? "was not a number from above 0 to 256" : "was missing") +
                "; the delivered value was used");
  }
  const bool casesOn = settings.CaseSelection.switchOnIfAllOff(4);
  const bool gendersOn = settings.GenderSelection.switchOnIfAllOff(3);
  const bool articlesOn = settings.ArticleSelection.switchOnIfAllOff(11);
  if (casesOn || gendersOn || articlesOn) {
    parsed.note("a selection had every item off; its items were switched on");
  }
  return parsed;
}

std::string FormatSettings(const Settings& settings) {
  return settings.CaseSelection.line() + "\r\n" + settings.GenderSelection.line() + "\r\n" +
         settings.ArticleSelection.line() + "\r\n" + settings.options.switches.line() + "\r\n" +
         formatNumber(settings.options.FlagSpeed) + "\r\n";
}

namespace {

// The most links followed from the settings file's name to the file.
constexpr int kMostLinks = 8;

// The settings file behind a name, the way git treats a repository that is
// not the user's: a link or a file that belongs to another user is neither
// read nor written, whoever runs the program (root included), since whoever
// owns it could have put anything there, a set-user-ID program or a link to
// another user's private file. A link of the user's own is followed, so a
// settings file kept elsewhere (as dotfile managers do) is read and saved
// where it is. Only a regular file is used; one that is not to be used
// fails with "name: reason".
struct SettingsFile {
  std::string path;   // the name, or the file a link of the user's leads to
  FileDescriptor fd;  // open for reading, when it exists
  struct stat info {};
  int error = 0;  // why it could not be opened (ENOENT: it is missing)
};

Result<SettingsFile> FindSettingsFile(const std::string& path) {
  SettingsFile file;
  file.path = path;
  const uid_t user = ::geteuid();
  for (int link = 0; link <= kMostLinks; ++link) {
    // The name is opened first and looked at through the descriptor, never
    // the other way round: a look at a name before opening it could see
    // another file than the one opened.
    file.fd = OpenToRead(file.path, false);
    if (file.fd.isOpen()) {
      ::fstat(file.fd.get(), &file.info);
      if (Result<> own = OwnRegularFile(file.info); !own) {
        return Failure{file.path + ": " + own.problem()};
      }
      return file;
    }
    if (errno != ELOOP) {
      file.error = errno;
      return file;
    }
    // A link (or a folder on the way that loops). It is looked at through
    // a descriptor of the link itself.
    const FileDescriptor at(::open(file.path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat linkInfo {};
    if (!at.isOpen() || ::fstat(at.get(), &linkInfo) != 0 || !S_ISLNK(linkInfo.st_mode)) {
      file.error = !at.isOpen() ? errno : ELOOP;
      return file;
    }
    if (linkInfo.st_uid != user) {
      return Failure{file.path + ": a link that belongs to another user"};
    }
    char target[4096];
    const ssize_t length = ::readlinkat(at.get(), "", target, sizeof target);
    if (length <= 0 || static_cast<std::size_t>(length) == sizeof target) {
      file.error = length < 0 ? errno : ENAMETOOLONG;
      return file;
    }
    const std::string_view to(target, static_cast<std::size_t>(length));
    // A relative target starts in the link's folder.
    const std::size_t slash = file.path.rfind('/');
    file.path = to.starts_with('/') || slash == std::string::npos
                    ? std::string(to)
                    : file.path.substr(0, slash + 1) + std::string(to);
  }
  file.error = ELOOP;
  return file;
}

// The permissions a new file gets: the umask is read by setting it and
// setting it back, which only this thread, the program's one, could see.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The bytes of the settings file found; "name: reason" when it is not read.
Result<std::string> BytesOf(const Result<SettingsFile>& file) {
  if (!file) return file.failure();
  if (file->error != 0) return Failure{file->path + ": " + std::strerror(file->error)};
  Result<std::string> bytes = ReadUpTo(file->fd, kMaxFileBytes);
  if (!bytes) return Failure{file->path + ": " + bytes.problem()};
  return bytes;
}

}  // namespace

Result<Settings> ReadSettingsFile(const std::string& path) {
  const Result<SettingsFile> file = FindSettingsFile(path);
  if (file && file->error == ENOENT) return DeliveredSettings();
  const Result<std::string> bytes = BytesOf(file);
  if (!bytes) {
    Result<Settings> delivered(DeliveredSettings());
    delivered.note(bytes.problem() + "; the delivered settings were used");
    return delivered;
  }
  const Result<Settings> parsed = ParseSettings(*bytes);
  Result<Settings> settings(*parsed);
  for (const std::string& problem : parsed.problems()) settings.note(file->path + ": " + problem);
  return settings;
}

Result<> WriteSettingsFile(const std::string& path, const Settings& settings) {
  // A file that is not used is never replaced: not another user's, and not
  // one that exists but could not be read (its contents would be lost).
  const Result<SettingsFile> found = FindSettingsFile(path);
  if (!found) return found.failure();
  const SettingsFile& file = *found;
  const bool exists = file.fd.isOpen();
  if (file.error != 0 && file.error != ENOENT) {
    return Failure{file.path + ": cannot be read: " + std::strerror(file.error)};
  }
  // A file its owner has made read-only is the owner's word that it stays
  // as it is.
  if (exists && (file.info.st_mode & S_IWUSR) == 0) {
    return Failure{file.path + ": read-only, so it is kept as it is"};
  }
  // The new file keeps the old one's permissions, but never set-user-ID,
  // set-group-ID or sticky; a first file gets what the umask leaves.
  mode_t mode = exists ? (file.info.st_mode & 0777) : NewFileMode();
  const std::string& target = file.path;
  const std::string bytes = FormatSettings(settings);
  std::string folder = ".";
  if (auto slash = target.rfind('/'); slash != std::string::npos) {
    folder = slash == 0 ? "/" : target.substr(0, slash);
  }
  // In the target's own folder, so that the rename replaces it at once.
  std::string temporary = target + ".XXXXXX";
  auto failure = [&](const char* what) {
    return Failure{target + ": " + what + ": " + std::strerror(errno)};
  };
  FileDescriptor fd(::mkstemp(temporary.data()));
  if (!fd.isOpen()) return failure("cannot be written");
  // It keeps the old file's group where the user may give it that group;
  // where not, the group's permissions go too, so the file's new group
  // gains nothing the old one had.
  if (exists && ::fchown(fd.get(), static_cast<uid_t>(-1), file.info.st_gid) != 0) mode &= ~0070;
  ::fchmod(fd.get(), mode);
  std::size_t written = 0;
  while (written < bytes.size()) {
    ssize_t n = ::write(fd.get(), bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      Failure reason = failure("cannot be written");
      fd.reset();
      ::unlink(temporary.c_str());
      return reason;
    }
    written += static_cast<std::size_t>(n);
  }
  int synced;
  while ((synced = ::fsync(fd.get())) != 0 && errno == EINTR) {
  }
  const int syncError = errno;
  if (const int closeError = fd.closeChecked(); closeError != 0 || synced != 0) {
    errno = synced != 0 ? syncError : closeError;
    Failure reason = failure("cannot be saved");
    ::unlink(temporary.c_str());
    return reason;
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    Failure reason = failure("cannot be replaced");
    ::unlink(temporary.c_str());
    return reason;
  }
  // The rename itself reaches the disk with the folder's entry.
  if (const FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      dir.isOpen()) {
    ::fsync(dir.get());
  }
  return {};
}

}  // namespace el
