#pragma once

#include <string>

#include "console/keys.h"
#include "console/text_screen.h"

namespace el {

// The text rows of the reader's window, and the step of PgUp and PgDn.
inline constexpr int kManualPageSize = 18;

// The manual reader on the full-screen page: the manual file, 18 lines at a time, with
// paging keys, a help pop-up (F1) and a credits pop-up (F10), until ESC.
// Returns with the page it was opened over (the help menu's) active and
// visible.
void RunManualViewer(TextScreen& s, PageRole below, const std::string& path);

// Applies one key of the reader to TopLine, the number of lines scrolled
// past; F1 and F10 open the pop-ups.
void HandleViewerKey(TextScreen& s, const Key& key, int& TopLine, int LineCount, int PageSize);

// "page:line" of the window's first line, as " 1 : 1  ".
std::string PositionIndicator(int TopLine);

}  // namespace el
