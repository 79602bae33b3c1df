// The floor for latency: a program that only sends back each key it reads,
// with the terminal in raw mode. Its key-to-echo time is what the terminal
// and the machine cost before any program does anything with the key.
#include <termios.h>
#include <unistd.h>

int main() {
  termios mode{};
  if (tcgetattr(STDIN_FILENO, &mode) != 0) return 1;
  const termios saved = mode;
  cfmakeraw(&mode);
  tcsetattr(STDIN_FILENO, TCSANOW, &mode);
  constexpr char kReady[] = "ready";
  if (write(STDOUT_FILENO, kReady, sizeof kReady - 1) < 0) return 1;
  // Ctrl-D ends it.
  for (char byte = 0; read(STDIN_FILENO, &byte, 1) == 1 && byte != 4;) {
    if (write(STDOUT_FILENO, &byte, 1) < 0) break;
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  return 0;
}
