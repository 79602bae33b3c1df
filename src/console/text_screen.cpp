#include "console/text_screen.h"

#include <algorithm>
#include <cstdio>

namespace el {
namespace {

constexpr int kZoneWidth = 14;
constexpr int kLastZoneStart = 71;

}  // namespace

TextScreen::TextScreen(Terminal& terminal) : terminal_(terminal) {
  for (auto& page : pages_) page.fill(Cell{});
}

void TextScreen::reset() {
  // The console is always the 80x25 colour text mode; resetting it only
  // brings back the start-up colours and the write position.
  setColor(Palette::Plain);
  row_ = 1;
  col_ = 1;
}

void TextScreen::selectPages(PageRole active, PageRole visible) {
  active_ = static_cast<int>(active);
  visible_ = static_cast<int>(visible);
}

void TextScreen::copyPage(PageRole source, PageRole target) {
  pages_[static_cast<int>(target)] = pages_[static_cast<int>(source)];
  ++versions_[static_cast<int>(target)];
}

void TextScreen::locate(int row, int col) {
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, kColumns);
}

void TextScreen::setColor(ColorPair colors) {
  fg_ = colors.fg & 15;
  bg_ = colors.bg & 7;
}

void TextScreen::put(unsigned char ch) {
  if (col_ > kColumns) {
    col_ = 1;
    ++row_;
  }
  // Text never scrolls the page: whatever would fall below row 25 is dropped.
  if (row_ > kRows) return;
  pages_[active_][CellIndex(row_, col_)] =
      Cell{ch, static_cast<unsigned char>(fg_), static_cast<unsigned char>(bg_)};
  ++col_;
}

void TextScreen::print(std::string_view text) {
  for (char ch : text) put(static_cast<unsigned char>(ch));
  if (!text.empty()) ++versions_[active_];
}

void TextScreen::printLine(std::string_view text) {
  print(text);
  row_ = std::min(row_ + 1, kRows + 1);
  col_ = 1;
}

void TextScreen::printZone(std::string_view text) {
  print(text);
  if (col_ > kLastZoneStart) {
    row_ = std::min(row_ + 1, kRows + 1);
    col_ = 1;
    return;
  }
  col_ = ((col_ - 1 + kZoneWidth - 1) / kZoneWidth) * kZoneWidth + 1;
}

void TextScreen::clear() {
  pages_[active_].fill(Cell{' ', static_cast<unsigned char>(fg_), static_cast<unsigned char>(bg_)});
  ++versions_[active_];
  row_ = 1;
  col_ = 1;
}

Key TextScreen::readKey() {
  if (queue_.empty()) terminal_.pollKeys(queue_);
  if (queue_.empty()) return {};
  Key key = std::move(queue_.front());
  queue_.pop_front();
  return key;
}

void TextScreen::dropKeys() {
  while (!readKey().empty()) {
  }
}

Key TextScreen::waitKey() {
  present();
  while (queue_.empty()) terminal_.waitForKeys(queue_, std::nullopt, WaitPurpose::TakeKey);
  Key key = std::move(queue_.front());
  queue_.pop_front();
  return key;
}

void TextScreen::pause(double seconds) {
  // Keys typed before the pause began are queued first, so only a key
  // pressed during the pause can end it; the frame goes out after that, so
  // a key typed in answer to it always counts.
  terminal_.pollKeys(queue_);
  present();
  std::optional<double> timeout;
  if (seconds > 0) timeout = seconds;
  terminal_.waitForKeys(queue_, timeout, WaitPurpose::Pause);
}

void TextScreen::beep() {
  // The frame goes out first, so what caused the bell is seen while it rings.
  present();
  terminal_.beep();
}

void TextScreen::delay(double seconds) {
  present();
  terminal_.sleep(seconds);
}

std::string TextScreen::timeOfDay() {
  // Whole seconds: the clock never goes below midnight.
  const long total = static_cast<long>(secondsSinceMidnight()) % 86400;
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02ld:%02ld:%02ld", total / 3600, total / 60 % 60,
                total % 60);
  return buffer;
}

double TextScreen::secondsSinceMidnight() {
  return terminal_.secondsSinceMidnight();
}

std::string TextScreen::text(int page, int row, int col, int length) const {
  return PageText(pages_[page], row, col, length);
}

void TextScreen::present() {
  if (shownPage_ == visible_ && shownVersion_ == versions_[visible_]) return;
  terminal_.show(pages_[visible_]);
  shownPage_ = visible_;
  shownVersion_ = versions_[visible_];
}

}  // namespace el
