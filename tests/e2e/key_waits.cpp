// Waits for keys on its terminal through the system call its first argument
// names (read, poll, ppoll, select, pselect6, epoll_wait, epoll_pwait), with
// a deadline of a minute when the second is "timed", so that the harness's
// look at a program waiting for a key can be checked against every way of
// waiting. "pipe" waits on a pipe alone, which no key ends. It shows
// "ready", then each key taken on the next row, and ends after ten keys.
#include <poll.h>
#include <sys/epoll.h>
#include <sys/select.h>
#include <sys/syscall.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

constexpr int kDeadlineMs = 60000;

// Waits until a key can be read; false when the way is unknown.
bool Wait(const char* way, bool timed) {
  timespec deadline{kDeadlineMs / 1000, 0};
  if (std::strcmp(way, "read") == 0) return true;  // the read itself waits
  if (std::strcmp(way, "ppoll") == 0) {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    return ::syscall(SYS_ppoll, &fd, 1, timed ? &deadline : nullptr, nullptr, 8) >= 0;
  }
#ifdef SYS_poll
  if (std::strcmp(way, "poll") == 0) {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    return ::syscall(SYS_poll, &fd, 1, timed ? kDeadlineMs : -1) >= 0;
  }
#endif
  fd_set reading;
  FD_ZERO(&reading);
  FD_SET(STDIN_FILENO, &reading);
#ifdef SYS_select
  if (std::strcmp(way, "select") == 0) {
    timeval selectDeadline{kDeadlineMs / 1000, 0};
    return ::syscall(SYS_select, 1, &reading, nullptr, nullptr,
                     timed ? &selectDeadline : nullptr) >= 0;
  }
#endif
  if (std::strcmp(way, "pselect6") == 0) {
    return ::syscall(SYS_pselect6, 1, &reading, nullptr, nullptr, timed ? &deadline : nullptr,
                     nullptr) >= 0;
  }
  const int epoll = ::epoll_create1(0);
  epoll_event watched{};
  watched.events = EPOLLIN;
  ::epoll_ctl(epoll, EPOLL_CTL_ADD, STDIN_FILENO, &watched);
  epoll_event ready{};
  long result = -1;
#ifdef SYS_epoll_wait
  if (std::strcmp(way, "epoll_wait") == 0) {
    result = ::syscall(SYS_epoll_wait, epoll, &ready, 1, timed ? kDeadlineMs : -1);
  }
#endif
  if (std::strcmp(way, "epoll_pwait") == 0) {
    result = ::syscall(SYS_epoll_pwait, epoll, &ready, 1, timed ? kDeadlineMs : -1, nullptr, 8);
  }
  ::close(epoll);
  return result >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const bool timed = argc > 2 && std::strcmp(argv[2], "timed") == 0;
  termios modes{};
  ::tcgetattr(STDIN_FILENO, &modes);
  ::cfmakeraw(&modes);
  // A timed read: it returns when a byte comes or the tenths of a second
  // have passed.
  modes.c_cc[VMIN] = timed ? 0 : 1;
  modes.c_cc[VTIME] = timed ? 255 : 0;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &modes);
  if (std::strcmp(argv[1], "pipe") == 0) {
    int ends[2];
    if (::pipe(ends) != 0) return 1;
    std::printf("ready");
    std::fflush(stdout);
    pollfd fd{ends[0], POLLIN, 0};
    ::poll(&fd, 1, -1);
    return 0;
  }
  std::printf("ready\r\n");
  std::fflush(stdout);
  for (int keys = 0; keys < 10;) {
    if (!Wait(argv[1], timed)) return 2;
    char key = 0;
    if (::read(STDIN_FILENO, &key, 1) == 1) {
      std::printf("%c", key);
      std::fflush(stdout);
      ++keys;
    }
  }
  return 0;
}
