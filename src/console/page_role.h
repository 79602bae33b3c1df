#pragma once

namespace el {

// The console's four pages, each with the role it keeps for the whole run.
// A screen is built unseen on a page above the one shown, from a copy of
// it, and closing the screen only shows the page below again. Such a screen
// takes the page it is drawn over (`below`), and that page is active and
// visible again when it returns.
enum class PageRole {
  Drill,       // the drill screen, active and shown while a question is answered
  Popup,       // over the drill screen: the menus, their panels, the exit box;
               // shown blank while a run loads its data
  FullScreen,  // the title window (over the drill screen) and the manual reader
  Overlay,     // over any of the others: the reference screens over the help
               // menu, the evaluation and what a mode shows after it over
               // the drill screen, the manual reader's pop-ups
};

}  // namespace el
