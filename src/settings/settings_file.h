#pragma once

#include <string>
#include <string_view>

#include "console/result.h"

namespace el {

// The learner's choices, kept between uses in the settings file "adjdef".
// Each selection holds one character per item, "1" for on.
struct Settings {
  std::string CaseSelection;     // nominative, accusative, dative, genitive
  std::string GenderSelection;   // masculine, feminine, neuter, plural
  std::string ArticleSelection;  // the eleven article types
  std::string OptionSelection;   // Show Clock, Sound Beep, Show Gender[, speed row]
  float FlagSpeed = 0;           // delay factor of the praise flag
  friend bool operator==(const Settings&, const Settings&) = default;
};

// An item of a selection: "1" is on and "0" off; any other character, or a
// position that a string cut short does not reach, is neither. The lists
// mark only an item that is on, and the drill leaves out only one that is
// off.
enum class SelectionItem { On, Off, Neither };
SelectionItem ItemOf(std::string_view selection, int item);
inline bool IsOn(std::string_view selection, int item) {
  return ItemOf(selection, item) == SelectionItem::On;
}
inline bool IsSwitchedOff(std::string_view selection, int item) {
  return ItemOf(selection, item) == SelectionItem::Off;
}

// A selection whose first count characters are all "0" would leave nothing
// to draw: those characters are switched to "1". A shorter selection is left
// as it is.
void SwitchOnIfAllOff(std::string& selection, std::size_t count);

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
