#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "console/result.h"

namespace el {

// An item of a selection: "1" is on and "0" off; any other character, or a
// position that a line cut short does not reach, is neither. The lists
// mark only an item that is on, and the drill leaves out only one that is
// off.
enum class SelectionItem { On, Off, Neither };
SelectionItem ItemOf(std::string_view selection, int item);
inline bool IsSwitchedOff(std::string_view selection, int item) {
  return ItemOf(selection, item) == SelectionItem::Off;
}

// The items of one list, item 1 first, each on, off or neither. It keeps
// the line of the settings file it was read from, a damaged one included,
// so that saving settings nobody changed writes the same bytes again.
class Selection {
 public:
  Selection() = default;
  // The items as a line of the settings file writes them.
  Selection(std::string line) : items_(std::move(line)) {}
  Selection(const char* line) : items_(line) {}
  explicit Selection(std::string_view line) : items_(line) {}
  // A list of count items, every one on.
  static Selection AllOn(std::size_t count) { return Selection(std::string(count, '1')); }

  bool isOn(int item) const { return ItemOf(items_, item) == SelectionItem::On; }
  bool isOff(int item) const { return IsSwitchedOff(items_, item); }
  // Switches an item on, or off when it is on. A line cut short by a damaged
  // file grows by items that are off up to this one, so the switch never
  // writes past its end.
  void toggle(int item);
  // Items 1 to count all off would leave nothing to draw: they are switched
  // on. A shorter selection is left as it is. Says whether it switched.
  bool switchOnIfAllOff(std::size_t count);
  // How many items the line holds.
  std::size_t size() const { return items_.size(); }
  // The line of the settings file.
  const std::string& line() const { return items_; }

  friend bool operator==(const Selection&, const Selection&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Selection& s) { return out << s.items_; }

 private:
  std::string items_;
};

// Show Clock, Sound Beep and Show Gender, switched on and off on the
// options panel's first three rows, and the praise flag's speed on its
// fourth. Show Case, on a fifth row where a mode offers it, is the line's
// fifth item: a line of four items, as the design writes it, has it off,
// and a reader of four items never looks at it.
struct Options {
  Selection switches;   // the three switches; a fourth item marks the speed row
  float FlagSpeed = 0;  // delay factor of the praise flag
  bool showClock() const { return switches.isOn(1); }
  bool soundBeep() const { return switches.isOn(2); }
  bool showGender() const { return switches.isOn(3); }
  bool showCase() const { return switches.isOn(kCaseHintItem); }
  static constexpr int kCaseHintItem = 5;
  friend bool operator==(const Options&, const Options&) = default;
};

// The learner's choices, kept between uses in the settings file "adjdef".
struct Settings {
  Selection CaseSelection;     // nominative, accusative, dative, genitive
  Selection GenderSelection;   // masculine, feminine, neuter, plural
  Selection ArticleSelection;  // the eleven article types
  Options options;
  friend bool operator==(const Settings&, const Settings&) = default;
};

// The settings delivered with the program (data/adjdef, built in).
Settings DeliveredSettings();

// Reads the five fields from the bytes of a settings file. A missing or
// damaged field takes its delivered value and a selection that leaves
// nothing to draw is switched all on; each repair is one of the result's
// problems. There is always a value.
Result<Settings> ParseSettings(std::string_view bytes);

// The exact bytes of a settings file: five lines ended by CR LF.
std::string FormatSettings(const Settings& settings);

// Reads the settings file at path, following only the running user's own
// links. A missing file gives the delivered settings silently; one that is
// not a regular file, belongs to another user (or is reached through
// another user's link), cannot be read or is damaged gives them with a
// problem. There is always a value.
Result<Settings> ReadSettingsFile(const std::string& path);

// Replaces the file at path, or the file the running user's own links lead
// to, atomically (a temporary file in its folder, flushed to disk, renamed
// over the old one), keeping its permission bits and, where the user may
// give it that group, its group; a new file gets 0666 less the umask. A file
// that the reader would not use (another user's, not a regular file,
// unreadable) or that its owner has made read-only is left as it is.
// Fails, with the reason, when the file was not written.
Result<> WriteSettingsFile(const std::string& path, const Settings& settings);

}  // namespace el
