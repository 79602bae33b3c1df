#pragma once

#include "core/program.h"

namespace el {

// Declension charts of the current phrase's adjective with a DER-word or an
// EIN-word: every case and gender, the current phrase's cell on blue. The
// closing key stays queued for the help menu.
void ShowDerChart(Program& program);
void ShowEinChart(Program& program);

}  // namespace el
