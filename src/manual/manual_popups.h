#pragma once

#include "console/text_screen.h"

namespace el {

// The manual reader's key list, over a copy of the reader's page. It takes
// the key that closes it, so that key does nothing in the reader.
void ShowManualHelp(TextScreen& s);

// The reader's credits. The key that closes them stays queued and is the
// reader's next key.
void ShowManualCredits(TextScreen& s);

}  // namespace el
