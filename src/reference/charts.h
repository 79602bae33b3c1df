#pragma once

#include "console/text_screen.h"
#include "grammar/current_question.h"
#include "grammar/grammar_tables.h"

namespace el {

// Declension charts of the current phrase's adjective with a DER-word or an
// EIN-word: every case and gender, the current phrase's cell on blue, over
// the page below (the help menu's). The closing key stays queued.
void ShowDerChart(TextScreen& s, PageRole below, const GrammarTables& tables,
                  const CurrentQuestion& q);
void ShowEinChart(TextScreen& s, PageRole below, const GrammarTables& tables,
                  const CurrentQuestion& q);

}  // namespace el
