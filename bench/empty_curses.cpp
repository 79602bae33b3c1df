// The least a C++ program on ncursesw can do on a terminal: take it over,
// show an empty screen, wait for a key and give the terminal back. What it
// holds in memory is the floor our program is measured against.
#include <curses.h>

#include <clocale>
#include <string>

int main() {
  std::setlocale(LC_ALL, "");
  initscr();
  raw();
  noecho();
  // The C++ library is loaded as in any C++ program: one of its strings.
  const std::string nothing;
  addstr(nothing.c_str());
  refresh();
  getch();
  endwin();
  return 0;
}
