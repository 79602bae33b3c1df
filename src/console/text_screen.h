#pragma once

#include <string>
#include <string_view>

#include "console/page_role.h"
#include "console/palette.h"
#include "console/terminal.h"

namespace el {

// The 80x25 text console of the program: four pages of cells, an active page
// that is written and a visible page that is shown, a write position and the
// current colours. It keeps the one key queue of the program. The visible
// page reaches the terminal only when the program waits (for a key, in a
// pause, before a delay, at the bell), so the terminal sees whole frames.
class TextScreen {
 public:
  explicit TextScreen(Terminal& terminal);

  void reset();
  void selectPages(PageRole active, PageRole visible);
  void copyPage(PageRole source, PageRole target);
  void locate(int row, int col);
  void setColor(ColorPair colors);
  void print(std::string_view text);
  void printLine(std::string_view text);
  void printZone(std::string_view text);
  void clear();

  // The next queued key, or an empty key at once when none is waiting.
  Key readKey();
  // Drops every key typed so far, queued or still in the terminal: the
  // "call readKey until it returns an empty text" loop.
  void dropKeys();
  // Waits as long as needed for a key and takes it from the queue: the
  // "call readKey until it returns a key" loop, as one blocking wait.
  Key waitKey();
  // Waits until a key is pressed after the pause began, or the seconds have
  // passed; 0 seconds waits for a key only. The key stays queued.
  void pause(double seconds);
  void beep();
  // A delay for an animation step: shows the frame, then sleeps.
  void delay(double seconds);
  // Shows the visible page now: the program's last screen, as it ends.
  void flush() { present(); }
  // Takes what the terminal has without waiting, for a long piece of work
  // that looks now and then: keys typed so far join the queue, and a signal
  // to end the program ends it.
  void poll() { terminal_.pollKeys(queue_); }

  // "hh:mm:ss" on the 24-hour clock.
  std::string timeOfDay();
  double secondsSinceMidnight();

  // Inspection, for the program's own logic and for tests.
  const Page& page(int n) const { return pages_[n]; }
  const Cell& cell(int page, int row, int col) const { return pages_[page][CellIndex(row, col)]; }
  int activePage() const { return active_; }
  int visiblePage() const { return visible_; }
  int row() const { return row_; }
  int column() const { return col_; }
  int foreground() const { return fg_; }
  int background() const { return bg_; }
  ColorPair colors() const { return {fg_, bg_}; }
  // A page's text from a row and column, as written (code page 437).
  std::string text(int page, int row, int col, int length) const;

 private:
  void put(unsigned char ch);
  void present();

  Terminal& terminal_;
  std::array<Page, kPageCount> pages_{};
  // Bumped on every change of a page, so a wait knows whether the visible
  // page needs showing again.
  std::array<unsigned, kPageCount> versions_{};
  int shownPage_ = -1;
  unsigned shownVersion_ = 0;
  int active_ = 0;
  int visible_ = 0;
  int row_ = 1;
  int col_ = 1;
  int fg_ = Palette::Plain.fg;
  int bg_ = Palette::Plain.bg;
  KeyQueue queue_;
};

}  // namespace el
