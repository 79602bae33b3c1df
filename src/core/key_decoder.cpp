#include "core/key_decoder.h"

#include <algorithm>
#include <cstdlib>

#include "console/utf8.h"
#include "core/cp437.h"

namespace el {
namespace {

constexpr char kEscByte = '\x1b';
constexpr int kDefaultEscapeDelayMs = 25;
// No key a terminal sends is this long; a longer run without an end is noise
// and must not hold back the keys after it.
constexpr std::size_t kLongestSequence = 32;
// The key the DOS console gives for Ctrl+@ (Ctrl+Space), which a terminal
// sends as a 0 byte: a plain 0 byte would read as the start of an extended key.
constexpr int kCtrlAtScan = 3;

struct Sequence {
  std::string_view bytes;
  int scan;
};

// Every escape sequence the program knows, in the form it has once the
// modifier parameters are dropped (ESC [ 1 ; 5 A reads as ESC [ A): xterm
// and its kin, tmux and screen, the Linux console.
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

int ScanOfSequence(std::string_view normalised) {
  for (const Sequence& s : kSequences) {
    if (s.bytes == normalised) return s.scan;
  }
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

// The length of the control sequence (CSI or SS3) at the start of bytes, its
// normalised form, or 0 when more bytes may complete it. A sequence broken by
// a byte that cannot belong to it ends just before that byte, unknown.
std::size_t TakeSequence(std::string_view bytes, bool final, std::string& normalised) {
  const bool csi = bytes[1] == '[';
  // The Linux console's F1-F5: ESC [ [ and one letter.
  if (csi && bytes.size() >= 3 && bytes[2] == '[') {
    if (bytes.size() < 4) return final ? 3 : 0;
    const unsigned char last = static_cast<unsigned char>(bytes[3]);
    if (last < 0x40 || last > 0x7E) return 3;  // broken before a byte that is no final
    normalised = bytes.substr(0, 4);
    return 4;
  }
  std::size_t i = 2;
  std::size_t firstParameterEnd = std::string_view::npos;
  bool intermediates = false;
  for (; i < bytes.size() && i < kLongestSequence; ++i) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    if (b >= 0x30 && b <= 0x3F && !intermediates) {
      if (b == ';' && firstParameterEnd == std::string_view::npos) firstParameterEnd = i;
      continue;
    }
    if (b >= 0x20 && b <= 0x2F) {
      intermediates = true;
      continue;
    }
    if (b >= 0x40 && b <= 0x7E) {
      if (intermediates) return i + 1;  // no key of ours has intermediates
      const std::size_t parametersEnd = std::min(firstParameterEnd, i);
      std::string_view first = bytes.substr(2, parametersEnd - 2);
      const char finalByte = bytes[i];
      // Modifiers and SS3 parameters say nothing about which key it is.
      if (!csi || (finalByte != '~' && first == "1")) first = {};
      normalised.reserve(kLongestSequence);
      normalised.assign(bytes.substr(0, 2));
      normalised.append(first);
      normalised.push_back(finalByte);
      return i + 1;
    }
    return i;  // a byte no sequence holds: the sequence is broken
  }
  if (i == bytes.size() && !final && i < kLongestSequence) return 0;
  return i;
}

}  // namespace

KeyDecoder::Step KeyDecoder::decodeOne(KeyQueue& keys, bool final) {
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
  } else if ((bytes[1] == '[' || bytes[1] == 'O') && (bytes.size() > 2 || !final)) {
    std::string normalised;
    taken = TakeSequence(bytes, final, normalised);
    if (taken == 0) return Step::NeedMore;
    key = ExtendedKey(ScanOfSequence(normalised));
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

void KeyDecoder::feed(std::string_view bytes, KeyQueue& keys) {
  buffer_.append(bytes);
  while (!buffer_.empty() && decodeOne(keys, false) == Step::Done) {
  }
}

void KeyDecoder::escapeDelayPassed(KeyQueue& keys) {
  while (!buffer_.empty()) decodeOne(keys, true);
}

int EscapeDelayMs(const char* environmentValue) {
  if (environmentValue == nullptr || *environmentValue == '\0') return kDefaultEscapeDelayMs;
  char* end = nullptr;
  const long value = std::strtol(environmentValue, &end, 10);
  if (*end != '\0' || value < 0 || value > 60'000) return kDefaultEscapeDelayMs;
  return static_cast<int>(value);
}

}  // namespace el
