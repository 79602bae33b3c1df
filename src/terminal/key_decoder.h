#pragma once

#include <string>
#include <string_view>

#include "console/terminal.h"

namespace el {

// The scan code of a key that no loop of the program reacts to: an Alt
// combination without a letter or digit, a function key the program has no
// use for, bytes that are not a character. It is still a key press, so it
// ends a "press any key" wait, but it is never judged as an answer.
inline constexpr int kUnmappedScan = 0;

// Turns the bytes a terminal sends into keys of the console's key model: one
// code page 437 byte, or 0 and a scan code. It does no I/O: it is fed the
// bytes as they arrive and told when the escape delay has passed since the
// last of them, so a lone ESC can be told from the start of a sequence.
// What a terminal sends that is no key (a report it was asked for by another
// program, a mouse report, a paste's markers) is one key that no loop takes,
// however long: a string (OSC, DCS, APC, PM, SOS) up to BEL or ESC \, a
// control sequence up to its final byte, a mouse report with its three
// bytes. Its bytes are dropped as they come, so it holds no memory.
class KeyDecoder {
 public:
  // With utf8, bytes from 0x80 on are UTF-8; otherwise each is Latin-1.
  explicit KeyDecoder(bool utf8) : utf8_(utf8) {}

  // Appends the keys the bytes complete; a prefix that may still grow into a
  // longer key is kept back.
  void feed(std::string_view bytes, KeyQueue& keys);

  // Whether bytes are kept back or skipped, waiting for more or for the
  // delay.
  bool pending() const { return !buffer_.empty() || skipping_ != Skipping::Nothing; }

  // The escape delay has passed with nothing more typed: what is kept back
  // becomes a key (a lone ESC is ESC, ESC and one byte is Alt + that byte),
  // and a string or sequence still being skipped ends.
  void escapeDelayPassed(KeyQueue& keys);

  // Forgets what is kept back, for keys that must be dropped unread.
  void discard() {
    buffer_.clear();
    skipping_ = Skipping::Nothing;
  }

 private:
  enum class Step { Done, NeedMore };
  enum class Skipping { Nothing, String, Sequence };
  // Takes one key from the front of the buffer, or says more bytes are needed.
  Step decodeOne(KeyQueue& keys, bool final);
  // Drops the bytes of what is being skipped, and at its end gives its key.
  Step skip(KeyQueue& keys, bool final);

  bool utf8_;
  std::string buffer_;
  Skipping skipping_ = Skipping::Nothing;
  // Of a string being skipped: the byte after its ESC, and whether anything
  // came after that.
  char introducer_ = 0;
  bool payload_ = false;
};

// The escape delay in milliseconds: the ESCDELAY environment value when it is
// a whole number, as ncurses reads it, else 25.
int EscapeDelayMs(const char* environmentValue);

}  // namespace el
