#include "settings/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "settings/delivered_settings.h"
#include "console/format.h"

namespace el {
namespace {

// A settings file is five short lines; reading stops well beyond that, so a
// huge file in its place cannot stall the start.
constexpr std::size_t kMaxFileBytes = 64 * 1024;
constexpr float kMaxSpeed = 256;

bool IsLineEnd(char ch) { return ch == '\r' || ch == '\n'; }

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
  std::string Settings::*field;
  std::size_t minimumLength;
  const char* name;
};

constexpr SelectionField kSelections[] = {
    {&Settings::CaseSelection, 4, "case selection (line 1)"},
    {&Settings::GenderSelection, 4, "gender selection (line 2)"},
    {&Settings::ArticleSelection, 11, "article selection (line 3)"},
    {&Settings::OptionSelection, 3, "option selection (line 4)"},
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

void SwitchOnIfAllOff(std::string& selection, std::size_t count) {
  if (selection.compare(0, count, std::string(count, '0')) == 0) {
    selection.replace(0, count, std::string(count, '1'));
  }
}

Settings DeliveredSettings() {
  static const Settings delivered = [] {
    // The delivered file is checked by the tests; parse it without repairs.
    Settings s;
    ItemReader items(DeliveredSettingsFile());
    s.CaseSelection = items.text().value_or("1111");
    s.GenderSelection = items.text().value_or("1111");
    s.ArticleSelection = items.text().value_or("11111111111");
    s.OptionSelection = items.text().value_or("111");
    s.FlagSpeed = ParseSpeed(items.number().value_or("")).value_or(1.0f);
    return s;
  }();
  return delivered;
}

Settings ParseSettings(std::string_view bytes, std::vector<std::string>& problems) {
  const Settings delivered = DeliveredSettings();
  Settings settings;
  ItemReader items(bytes);
  for (const SelectionField& selection : kSelections) {
    std::optional<std::string> item = items.text();
    if (item && item->size() >= selection.minimumLength) {
      settings.*selection.field = *item;
    } else {
      settings.*selection.field = delivered.*selection.field;
      problems.push_back(std::string("the ") + selection.name +
                         (item ? " was too short" : " was missing") +
                         "; the delivered value was used");
    }
  }
  std::optional<std::string> speedItem = items.number();
  std::optional<float> speed = speedItem ? ParseSpeed(*speedItem) : std::nullopt;
  if (speed) {
    settings.FlagSpeed = *speed;
  } else {
    settings.FlagSpeed = delivered.FlagSpeed;
    problems.push_back(std::string("the flag speed (line 5) ") +
                       (speedItem ? "was not a number from above 0 to 256"
                                  : "was missing") +
                       "; the delivered value was used");
  }
  const Settings before = settings;
  SwitchOnIfAllOff(settings.CaseSelection, 4);
  SwitchOnIfAllOff(settings.GenderSelection, 3);
  SwitchOnIfAllOff(settings.ArticleSelection, 11);
  if (!(before == settings)) {
    problems.push_back("a selection had every item off; its items were switched on");
  }
  return settings;
}

std::string FormatSettings(const Settings& settings) {
  return settings.CaseSelection + "\r\n" + settings.GenderSelection + "\r\n" +
         settings.ArticleSelection + "\r\n" + settings.OptionSelection + "\r\n" +
         formatNumber(settings.FlagSpeed) + "\r\n";
}

Settings ReadSettingsFile(const std::string& path, std::vector<std::string>& problems) {
  auto delivered = [&](int error) {
    problems.push_back(path + ": " + std::strerror(error) + "; the delivered settings were used");
    return DeliveredSettings();
  };
  // Not blocking, so a pipe in the file's place cannot hold up the start.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? DeliveredSettings() : delivered(errno);
  std::string bytes;
  char chunk[512];
  while (bytes.size() < kMaxFileBytes) {
    const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, kMaxFileBytes - bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) {
      const int error = errno;
      ::close(fd);
      return delivered(error);
    }
    if (n <= 0) break;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  std::vector<std::string> found;
  Settings settings = ParseSettings(bytes, found);
  for (const std::string& problem : found) problems.push_back(path + ": " + problem);
  return settings;
}

std::optional<std::string> WriteSettingsFile(const std::string& path,
                                             const Settings& settings) {
  const std::string bytes = FormatSettings(settings);
  std::string folder = ".";
  if (auto slash = path.rfind('/'); slash != std::string::npos) {
    folder = slash == 0 ? "/" : path.substr(0, slash);
  }
  std::string temporary = path + ".XXXXXX";
  auto failure = [&](const char* what) {
    return path + ": " + what + ": " + std::strerror(errno);
  };
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) return failure("cannot be written");
  // The new file keeps the old one's permissions; a first file gets the
  // usual ones for a document.
  struct stat old {};
  mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  ::fchmod(fd, mode);
  std::size_t written = 0;
  while (written < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      std::string reason = failure("cannot be written");
      ::close(fd);
      ::unlink(temporary.c_str());
      return reason;
    }
    written += static_cast<std::size_t>(n);
  }
  int synced = ::fsync(fd);
  int syncError = errno;
  if (::close(fd) != 0 || synced != 0) {
    if (synced != 0) errno = syncError;
    std::string reason = failure("cannot be saved");
    ::unlink(temporary.c_str());
    return reason;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    std::string reason = failure("cannot be replaced");
    ::unlink(temporary.c_str());
    return reason;
  }
  // The rename itself reaches the disk with the folder's entry.
  if (int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return std::nullopt;
}

}  // namespace el
