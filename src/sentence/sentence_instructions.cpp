/*
 * Holds the fixed help text for sentence mode as an array of pages and hands it out as a read-only
 * view, with nothing built or copied at run time.
 */
#include "sentence/sentence_instructions.h"

namespace el {
namespace {

// Both pages have 13 strings; the first ends in an empty one to reach that count. The text
// restates keys, row 23 and the refusal rules that other code carries out, so a change there has
// to be repeated here. A hex escape takes in every hex digit after it: \x84 stays whole because a
// comma follows, but a letter from a to f there would become part of it.
constexpr InstructionPage kPages[] = {
    {
        "  Each question is a German sentence with a phrase to complete. Nothing",
        "on the screen says which case the phrase is in: the word that decides it",
        "does. That word is a preposition (mit always takes the dative; in takes",
        "the dative for where something is, the accusative for where it goes), a",
        "verb (helfen takes the dative) or the phrase's role in the sentence (the",
        "subject is in the nominative, the direct object in the accusative, a",
        "noun after a noun in the genitive). To see the case, turn on Show Case",
        "in the options (f8): it then stands beside the article type.",
        "   Type the letters of the determiner, then SPACE or ENTER; then the",
        "letters of the ending, then SPACE or ENTER. Before a plural noun, ein",
        "has no form: press SPACE or ENTER at once. A blank is as wide in every",
        "case, gender and number, so its width tells you nothing.",
        "",
    },
    {
        "   A wrong key is refused, and row 23 gives its reason: the word that",
        "decided the case and its rule. A part ended too early is refused the",
        "same way, and so is a letter where the part is complete. A wrong key",
        "never stands on the screen, so Backspace has nothing to erase.",
        "",
        "   To see the right answer and go on:  Press f10.",
        "",
        "   To see the sentence in English:  Press f2.",
        "",
        "   To exit the menu bar or the program:  Press ESC.",
        "",
        "   German letters:  no answer needs \x84, \x94, \x81 or \xE1. Type determiners",
        "      and endings in the letters a to z; the formal Ihr has a capital I.",
    },
};

}  // namespace

std::span<const InstructionPage> SentenceInstructions() {
  // The array has static storage, so the span stays valid for the whole program.
  return kPages;
}

}  // namespace el
