#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace el {

inline constexpr int kManualMaxLines = 600;
inline constexpr int kManualLineWidth = 96;
// A manual is a few dozen kilobytes; reading stops here so that a huge file
// cannot stall the reader.
inline constexpr std::size_t kManualMaxBytes = 4 << 20;

// The manual as the reader shows it: at least one and at most 600 lines of
// code page 437 text, each padded with blanks or cut to 96 characters.
struct ManualText {
  std::vector<std::string> lines;
};

// Splits a manual's bytes into lines. CR LF, LF and CR each end a line. Text
// that is valid UTF-8 is converted to code page 437 ("?" for characters it
// lacks); any other text is taken as code page 437 already. Tabs advance to
// the next multiple of 8 columns; every other byte is kept, since the
// console shows each byte as a glyph and never as a control.
ManualText ParseManual(std::string_view bytes);

// Reads the manual file. A missing file gives the built-in manual; a file
// that cannot be read gives one line naming it and the reason.
ManualText LoadManual(const std::string& path, std::string_view builtInManual);

}  // namespace el
