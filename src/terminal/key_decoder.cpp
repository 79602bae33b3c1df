#include "terminal/key_decoder.h"

#include <algorithm>
#include <cstdlib>

#include "console/cp437.h"
#include "console/utf8.h"

namespace el {
namespace {

constexpr char kEscByte = '\x1b';
constexpr int kDefaultEscapeDelayMs = 25;
// No key a terminal sends is this long: a control sequence that runs on
// past it is some other message of the terminal's, skipped to its end
// without being kept.
constexpr std::size_t kLongestSequence = 32;
// The key the DOS console gives for Ctrl+@ (Ctrl+Space), which a terminal
// sends as a 0 byte: a plain 0 byte would read as the start of an extended key.
constexpr int kCtrlAtScan = 3;

struct Sequence {
  std::string_view bytes;
  int scan;
};

// Every escape sequence the program knows, in the form it has once the
// modifier parameter is taken off (ESC [ 1 ; 5 A reads as ESC [ A with
// Ctrl): xterm and its kin, tmux and screen, the Linux console.
constexpr Sequence kSequences[] = {
    {"\x1b[A", scan::Up},    {"\x1b[B", scan::Down},    {"\x1b[C", scan::Right},
    {"\x1b[D", scan::Left},  {"\x1bOA", scan::Up},      {"\x1bOB", scan::Down},
    {"\x1bOC", scan::Right}, {"\x1bOD", scan::Left},    {"\x1b[H", scan::Home},
    {"\x1b[F", scan::End},   {"\x1bOH", scan::Home},    {"\x1bOF", scan::End},
    {"\x1b[1~", scan::Home}, {"\x1b[4~", scan::End},    {"\x1b[7~", scan::Home},
    {"\x1b[8~", scan::End},  {"\x1b[2~", scan::Insert}, {"\x1b[3~", scan::Delete},
    {"\x1b[5~", scan::PgUp}, {"\x1b[6~", scan::PgDn},   {"\x1bOP", scan::F1},
    {"\x1bOQ", scan::F2},    {"\x1bOR", scan::F3},      {"\x1bOS", scan::F4},
    {"\x1b[P", scan::F1},    {"\x1b[Q", scan::F2},      {"\x1b[R", scan::F3},
    {"\x1b[S", scan::F4},    {"\x1b[11~", scan::F1},    {"\x1b[12~", scan::F2},
    {"\x1b[13~", scan::F3},  {"\x1b[14~", scan::F4},    {"\x1b[15~", scan::F5},
    {"\x1b[17~", scan::F6},  {"\x1b[18~", scan::F7},    {"\x1b[19~", scan::F8},
    {"\x1b[20~", scan::F9},  {"\x1b[21~", scan::F10},   {"\x1b[23~", scan::F11},
    {"\x1b[24~", scan::F12}, {"\x1b[[A", scan::F1},     {"\x1b[[B", scan::F2},
    {"\x1b[[C", scan::F3},   {"\x1b[[D", scan::F4},     {"\x1b[[E", scan::F5},
};

// The key of ESC, the introducer ([ or O), the parameter that names the key
// and the final byte.
int ScanOfSequence(char introducer, std::string_view name, char final) {
  for (const Sequence& s : kSequences) {
    if (s.bytes[1] == introducer && s.bytes.back() == final &&
        s.bytes.substr(2, s.bytes.size() - 3) == name) {
      return s.scan;
    }
  }
  return kUnmappedScan;
}

bool IsFunctionKey(int scanCode) {
  return (scanCode >= scan::F1 && scanCode <= scan::F10) || scanCode == scan::F11 ||
         scanCode == scan::F12;
}

// A key held with modifiers is the key the PC keyboard gave for it, which is
// what the program's loops expect: Shift with a cursor, paging or editing
// key is that key; Ctrl or Alt with one, and any modifier with a function
// key, made another key, which no loop takes. The modifier parameter is 1
// plus 1 for Shift, 2 for Alt, 4 for Ctrl and 8 for Meta.
int ModifiedScan(int scanCode, std::string_view modifier) {
  if (scanCode == kUnmappedScan || modifier.empty() || modifier == "1") return scanCode;
  if (modifier == "2" && !IsFunctionKey(scanCode)) return scanCode;
  return kUnmappedScan;
}

// The DOS console's scan codes for Alt + a letter or digit; any other Alt
// combination has no use here.
int AltScan(unsigned char byte) {
  static constexpr std::string_view kRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  static constexpr int kRowStarts[] = {16, 30, 44};
  if (byte >= 'a' && byte <= 'z') byte = static_cast<unsigned char>(byte - 'a' + 'A');
  for (int row = 0; row < 3; ++row) {
    const std::size_t at = kRows[row].find(static_cast<char>(byte));
    if (at != std::string_view::npos) return kRowStarts[row] + static_cast<int>(at);
  }
  if (byte >= '1' && byte <= '9') return 120 + (byte - '1');
  if (byte == '0') return 129;
  return kUnmappedScan;
}

bool IsContinuation(unsigned char byte) {
  return byte >= 0x80 && byte <= 0xBF;
}

Key CharacterKey(char32_t ch) {
  // A character the console cannot show is still one key typed; "?" keeps it
  // visible as such, and no expected letter is ever "?". So is one whose
  // glyph has a control byte: as a key, § would be Ctrl+U and ← ESC.
  const std::optional<unsigned char> byte = UnicodeToCp437(ch);
  const bool printable = byte && *byte >= 0x20 && *byte != 0x7F;
  return Key(1, static_cast<char>(printable ? *byte : '?'));
}

// One UTF-8 character from the start of bytes: how many bytes it takes and
// its key, or 0 when the bytes may still grow into it. Bytes that are not
// UTF-8 (a stray continuation byte, a bad lead, a cut-off sequence) are taken
// with all the continuation bytes after them as a single unmapped key, so
// noise never turns into several keys.
std::size_t TakeUtf8(std::string_view bytes, bool final, Key& key) {
  const Utf8Char decoded = DecodeUtf8(bytes);
  if (decoded.status == Utf8Status::Complete) {
    key = CharacterKey(decoded.ch);
    return decoded.length;
  }
  if (decoded.status == Utf8Status::Incomplete && !final) return 0;
  // Not a character: the run of continuation bytes belongs to it.
  std::size_t i = decoded.length;
  while (i < bytes.size() && IsContinuation(static_cast<unsigned char>(bytes[i]))) ++i;
  if (i == bytes.size() && !final) return 0;
  key = ExtendedKey(kUnmappedScan);
  return i;
}

// A plain byte or character from the start of bytes (not ESC).
std::size_t TakeCharacter(std::string_view bytes, bool utf8, bool final, Key& key) {
  const unsigned char byte = static_cast<unsigned char>(bytes[0]);
  if (byte == 0) {
    key = ExtendedKey(kCtrlAtScan);
  } else if (byte == 0x7F) {
    key = Key(1, '\b');  // the Backspace key of most terminals
  } else if (byte < 0x80) {
    key = Key(1, static_cast<char>(byte));
  } else if (utf8) {
    return TakeUtf8(bytes, final, key);
  } else {
    key = CharacterKey(byte);  // Latin-1: the byte is the code point
  }
  return 1;
}

// The key a complete control sequence stands for, from its parameters and
// final byte. In ESC [ n ; m ~ the first parameter names the key and the
// second holds the modifiers, as it does in ESC [ 1 ; m A, where the final
// byte names it; ESC O m P has the modifiers alone.
int ScanOfParameters(char introducer, std::string_view parameters, char final) {
  const std::size_t semicolon = parameters.find(';');
  std::string_view name = parameters.substr(0, semicolon);
  std::string_view modifier =
      semicolon == std::string_view::npos ? std::string_view() : parameters.substr(semicolon + 1);
  if (introducer == 'O') {
    modifier = parameters;
    name = {};
  } else if (final != '~' && name == "1") {
    name = {};
  }
  return ModifiedScan(ScanOfSequence(introducer, name, final), modifier);
}

// How a control sequence (CSI or SS3) at the start of bytes ends.
struct SequenceEnd {
  std::size_t length;  // 0 when more bytes may complete it
  int scan;
  bool runsOn;  // kLongestSequence bytes without an end: the rest is skipped
};

// A sequence broken by a byte that cannot belong to it ends just before that
// byte, unknown.
SequenceEnd TakeSequence(std::string_view bytes, bool final) {
  const char introducer = bytes[1];
  const bool csi = introducer == '[';
  // The Linux console's F1-F5: ESC [ [ and one letter.
  if (csi && bytes.size() >= 3 && bytes[2] == '[') {
    if (bytes.size() < 4) return {final ? 3u : 0u, kUnmappedScan, false};
    const unsigned char last = static_cast<unsigned char>(bytes[3]);
    if (last < 0x40 || last > 0x7E) return {3, kUnmappedScan, false};  // no final byte
    return {4, ScanOfSequence(introducer, "[", bytes[3]), false};
  }
  // A mouse report in the X10 form: ESC [ M and three bytes from 32 up, for
  // the button, the column and the row.
  if (csi && bytes.size() >= 3 && bytes[2] == 'M') {
    constexpr std::size_t kReportLength = 6;
    std::size_t i = 3;
    while (i < kReportLength && i < bytes.size() && static_cast<unsigned char>(bytes[i]) >= 0x20) {
      ++i;
    }
    if (i < kReportLength && i == bytes.size() && !final) return {0, kUnmappedScan, false};
    return {i, kUnmappedScan, false};
  }
  std::size_t i = 2;
  bool intermediates = false;
  for (; i < bytes.size() && i < kLongestSequence; ++i) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    if (b >= 0x30 && b <= 0x3F && !intermediates) continue;
    if (b >= 0x20 && b <= 0x2F) {
      intermediates = true;
      continue;
    }
    if (b >= 0x40 && b <= 0x7E) {
      // No key of ours has intermediates.
      const int scanCode = intermediates
                               ? kUnmappedScan
                               : ScanOfParameters(introducer, bytes.substr(2, i - 2), bytes[i]);
      return {i + 1, scanCode, false};
    }
    return {i, kUnmappedScan, false};  // a byte no sequence holds: the sequence is broken
  }
  if (i < kLongestSequence) return {i == bytes.size() && !final ? 0 : i, kUnmappedScan, false};
  return {i, kUnmappedScan, true};
}

// ESC and one of these starts a string the terminal sends (a colour or
// capability report, a title): an operating system command, a device control
// string, an application program command, a privacy message, a start of
// string.
bool IsStringIntroducer(char ch) {
  return ch == ']' || ch == 'P' || ch == '_' || ch == '^' || ch == 'X';
}

}  // namespace

KeyDecoder::Step KeyDecoder::decodeOne(KeyQueue& keys, bool final) {
  if (skipping_ != Skipping::Nothing) return skip(keys, final);
  const std::string_view bytes = buffer_;
  Key key;
  std::size_t taken = 0;
  if (bytes[0] != kEscByte) {
    taken = TakeCharacter(bytes, utf8_, final, key);
  } else if (bytes.size() == 1) {
    // Only the silence after it tells a lone ESC from the start of a key.
    if (!final) return Step::NeedMore;
    key = Key(1, kEsc);
    taken = 1;
  } else if (bytes[1] == kEscByte) {
    key = Key(1, kEsc);  // ESC typed twice: the first is complete
    taken = 1;
  } else if (IsStringIntroducer(bytes[1])) {
    // Its payload is skipped as it comes, never kept.
    skipping_ = Skipping::String;
    introducer_ = bytes[1];
    payload_ = false;
    buffer_.erase(0, 2);
    return Step::Done;
  } else if ((bytes[1] == '[' || bytes[1] == 'O') && (bytes.size() > 2 || !final)) {
    const SequenceEnd end = TakeSequence(bytes, final);
    if (end.length == 0) return Step::NeedMore;
    if (end.runsOn) {
      skipping_ = Skipping::Sequence;
      buffer_.erase(0, end.length);
      return Step::Done;
    }
    key = ExtendedKey(end.scan);
    taken = end.length;
  } else if (static_cast<unsigned char>(bytes[1]) < 0x80) {
    key = ExtendedKey(AltScan(static_cast<unsigned char>(bytes[1])));
    taken = 2;
  } else {
    // Alt with a character beyond ASCII: one key, of no use to any loop.
    Key character;
    taken = TakeCharacter(bytes.substr(1), utf8_, final, character);
    if (taken == 0) return Step::NeedMore;
    key = ExtendedKey(kUnmappedScan);
    ++taken;
  }
  if (taken == 0) return Step::NeedMore;
  keys.push_back(std::move(key));
  buffer_.erase(0, taken);
  return Step::Done;
}

KeyDecoder::Step KeyDecoder::skip(KeyQueue& keys, bool final) {
  // A terminator is taken with what it ends; a byte that breaks it off is
  // left to start the next key.
  enum class End { NotYet, Terminator, BrokenOff };
  End end = End::NotYet;
  std::size_t i = 0;
  for (; i < buffer_.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(buffer_[i]);
    if (skipping_ == Skipping::Sequence) {
      if (b >= 0x20 && b <= 0x3F) continue;
      end = b >= 0x40 && b <= 0x7E ? End::Terminator : End::BrokenOff;
      break;
    }
    if (b == '\a') {
      end = End::Terminator;
      break;
    }
    if (b == kEscByte) {
      // ESC \ ends a string; ESC and anything else breaks it off.
      if (i + 1 == buffer_.size()) {
        if (!final) break;
        end = End::BrokenOff;
      } else if (buffer_[i + 1] == '\\') {
        end = End::Terminator;
        ++i;
      } else {
        end = End::BrokenOff;
      }
      break;
    }
    payload_ = true;
  }
  if (end == End::NotYet && !final) {
    buffer_.erase(0, i);
    return Step::NeedMore;
  }
  // A string introducer with nothing after it but the delay or another key
  // was typed: ESC P is Alt+P.
  const bool typed = skipping_ == Skipping::String && !payload_ && end != End::Terminator;
  keys.push_back(
      ExtendedKey(typed ? AltScan(static_cast<unsigned char>(introducer_)) : kUnmappedScan));
  skipping_ = Skipping::Nothing;
  buffer_.erase(0, end == End::Terminator ? i + 1 : i);
  return Step::Done;
}

void KeyDecoder::feed(std::string_view bytes, KeyQueue& keys) {
  buffer_.append(bytes);
  while (pending() && decodeOne(keys, false) == Step::Done) {
  }
}

void KeyDecoder::escapeDelayPassed(KeyQueue& keys) {
  while (pending()) decodeOne(keys, true);
}

int EscapeDelayMs(const char* environmentValue) {
  if (environmentValue == nullptr || *environmentValue == '\0') return kDefaultEscapeDelayMs;
  char* end = nullptr;
  const long value = std::strtol(environmentValue, &end, 10);
  if (*end != '\0' || value < 0 || value > 60'000) return kDefaultEscapeDelayMs;
  return static_cast<int>(value);
}

}  // namespace el
