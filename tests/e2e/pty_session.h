#pragma once

#include <sys/resource.h>
#include <sys/types.h>
#include <termios.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/file_descriptor.h"

struct VTerm;
struct VTermScreen;

namespace el {

// What an xterm sends for the keys the program reacts to.
namespace xterm {
inline constexpr char kEsc[] = "\x1b";
inline constexpr char kF1[] = "\x1bOP";
inline constexpr char kF2[] = "\x1bOQ";
inline constexpr char kF4[] = "\x1bOS";
inline constexpr char kF6[] = "\x1b[17~";
inline constexpr char kF10[] = "\x1b[21~";
inline constexpr char kDown[] = "\x1b[B";
inline constexpr char kPgDn[] = "\x1b[6~";
inline constexpr char kEnd[] = "\x1b[F";
}  // namespace xterm

// The real program in a pseudo-terminal, its output fed to a terminal
// emulator (libvterm), so a test reads back the cells a person would see.
// The program runs in a fresh folder of its own; the session kills and
// reaps it and removes the folder when it ends, whatever the test did.
class PtySession {
 public:
  struct Options {
    int rows = 25;
    int cols = 80;
    // The settings file to start with; none when empty.
    std::optional<std::string> adjdef{};
    std::vector<std::string> arguments{};
    // The program to run; this project's own binary when empty (another one
    // is run to be measured beside it).
    std::optional<std::string> program{};
    // Environment values that win over the session's defaults
    // (TERM=xterm-256color, LC_ALL=C.UTF-8, no ESCDELAY).
    std::vector<std::pair<std::string, std::string>> environment{};
    // The size past which the program's files cannot grow, in bytes.
    std::optional<rlim_t> fileSizeLimit{};
    // The user (and group of the same number) to run the program as, when
    // the tests run as root.
    std::optional<uid_t> user{};
  };

  // What the emulator shows in one cell. Colours are palette indices, or
  // kDefaultColor where the program left the terminal's default colour.
  struct Cell {
    char32_t ch = U' ';
    int fg = kDefaultColor;
    int bg = kDefaultColor;
    bool bold = false;
  };
  static constexpr int kDefaultColor = -1;

  // waitExit's result when the program did not end in time.
  static constexpr int kNoExit = INT_MIN;

  PtySession() : PtySession(Options{}) {}
  explicit PtySession(const Options& options);
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // Types the bytes, as a terminal sends them for keys.
  void send(std::string_view bytes);

  // Reads the program's output until the predicate holds on a complete
  // screen (the output has paused) or the seconds have passed (real time);
  // false on timeout.
  bool waitUntil(const std::function<bool()>& predicate, double seconds = 5);
  // Waits until the text (UTF-8) stands at the row and column (1-based).
  bool waitForText(int row, int col, std::string_view text, double seconds = 5);
  // Reads the program's output until it waits for a key, having taken every
  // byte typed, and everything it wrote is read; a failure when the seconds
  // (real time) pass first. waitForKeyWait counts any wait a key ends, also
  // a pause that runs out by itself; waitUntilIdle only one that nothing but
  // a key ends, so nothing more happens until the next key: not a pause, nor
  // the escape delay after a lone ESC.
  bool waitForKeyWait(double seconds = 5);
  bool waitUntilIdle(double seconds = 5);
  // Reads output for the seconds given, whatever happens: a span the bench
  // measures the program over. A test waits for a condition instead.
  void readFor(double seconds);

  Cell cell(int row, int col) const;
  // The cells from a row and column, as UTF-8.
  std::string text(int row, int col, int length) const;
  std::string rowText(int row) const { return text(row, 1, cols_); }
  // Every row of the emulator, for a failure message.
  std::string screenDump() const;

  // Changes the window size, as a person dragging the window's edge.
  void resize(int rows, int cols);
  void kill(int signal);
  // Waits for the program to end and reads the rest of its output: the exit
  // code, or minus the signal that ended it, or kNoExit after a timeout (the
  // program is then killed).
  int waitExit(double seconds = 5);
  // Whether the program ends within the seconds while nothing it writes is
  // read, as under a terminal window that has frozen.
  bool endsUnread(double seconds);

  bool altScreen() const { return altScreen_; }
  bool cursorVisible() const { return cursorVisible_; }
  const std::string& title() const { return title_; }
  int bells() const { return bells_; }
  // Everything the program wrote, byte for byte.
  const std::string& received() const { return received_; }
  // The program's process, for reading what it costs from /proc.
  pid_t pid() const { return child_; }
  // The pseudo-terminal's modes as the program left them, and changing
  // them as a shell does while the program is stopped.
  termios terminalModes() const;
  void setTerminalModes(const termios& modes);
  // The emulator's cursor row (1-based).
  int cursorRow() const;
  // The same as `stty -a` shows them for the terminal.
  std::string modesReport() const;
  // What `stty -a` shows for a terminal nobody has changed, of the size.
  static std::string freshModesReport(int rows, int cols);

  // Closes the session's end of the terminal, as when a terminal window is
  // closed under the program: the kernel hangs it up.
  void hangUp();

  const std::filesystem::path& folder() const { return folder_; }
  // A file of the program's folder, byte for byte; empty when missing.
  std::string readFile(const std::string& name) const;

 private:
  // Reads what the program wrote, waiting at most the milliseconds for it:
  // the bytes read, 0 when none came, -1 when the terminal has closed.
  int pump(int timeoutMs);
  enum class KeyWait { Any, Untimed };
  bool waitForKeyWait(KeyWait kind, double seconds);
  bool waitsForKey(bool untimed) const;
  // The program's system call as the kernel reports it (/proc/PID/syscall).
  std::string systemCall() const;

  std::filesystem::path folder_;
  FileDescriptor master_;
  std::string terminalPath_;
  pid_t child_ = -1;
  std::optional<int> exitStatus_;
  bool outputClosed_ = false;
  int rows_;
  int cols_;
  VTerm* vterm_ = nullptr;
  VTermScreen* screen_ = nullptr;
  bool altScreen_ = false;
  bool cursorVisible_ = true;
  std::string title_;
  int bells_ = 0;
  std::string received_;

  friend struct PtySessionCallbacks;
};

}  // namespace el
