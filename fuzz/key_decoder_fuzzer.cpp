// The terminal's bytes, cut into reads wherever the input says.
//
// Byte 0 chooses UTF-8 (bit 0) and what the rest means (bit 1); byte 1 seeds
// where the reads are cut. The rest is either any bytes at all, with the
// escape delay passing now and then between reads, or a list of keys as a
// keyboard types them, which must come out as exactly those keys.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/cp437.h"
#include "console/utf8.h"
#include "fuzz_check.h"
#include "terminal/key_decoder.h"

namespace {

using el::Key;
using el::Require;
using Keys = std::vector<Key>;

// Where the reads are cut: one to eight bytes at a time, now and then all
// that is left, and (for any bytes) the delay passing after one in four.
class ReadPlan {
 public:
  explicit ReadPlan(std::uint8_t seed) : state_(seed * 2654435761u + 1) {}
  std::size_t nextLength(std::size_t left) {
    step();
    if ((state_ >> 16) % 16 == 0) return left;
    return std::min<std::size_t>(left, 1 + (state_ >> 20) % 8);
  }
  bool delayPasses() { return (state_ >> 24) % 4 == 0; }

 private:
  void step() { state_ = state_ * 1103515245u + 12345u; }
  std::uint32_t state_;
};

bool IsControl(unsigned char ch) {
  return ch < 0x20 || ch == 0x7F;
}

Keys Decode(std::string_view bytes, bool utf8) {
  el::KeyDecoder decoder(utf8);
  el::KeyQueue queue;
  decoder.feed(bytes, queue);
  decoder.escapeDelayPassed(queue);
  return Keys(queue.begin(), queue.end());
}

// Any bytes: every key is a well-formed key; a control key comes only from a
// control byte; since the delay turns all that is kept back into keys, the
// keys are those of the stretches between the delays each read in one go.
void CheckAnyBytes(std::string_view bytes, bool utf8, ReadPlan plan) {
  el::KeyDecoder decoder(utf8);
  el::KeyQueue queue;
  Keys expected;
  std::size_t stretchStart = 0;
  for (std::size_t pos = 0; pos < bytes.size();) {
    const std::size_t length = plan.nextLength(bytes.size() - pos);
    decoder.feed(bytes.substr(pos, length), queue);
    pos += length;
    if (pos == bytes.size() || plan.delayPasses()) {
      decoder.escapeDelayPassed(queue);
      Require(!decoder.pending(), "nothing is kept back after the delay");
      const Keys stretch = Decode(bytes.substr(stretchStart, pos - stretchStart), utf8);
      expected.insert(expected.end(), stretch.begin(), stretch.end());
      stretchStart = pos;
    }
  }
  const Keys keys(queue.begin(), queue.end());
  Require(keys == expected, "cutting the reads changes no key");
  Require(keys.size() <= bytes.size(), "every key takes a byte");
  std::size_t controlKeys = 0;
  for (const Key& key : keys) {
    Require((key.size() == 1 && key[0] != '\0') || (key.size() == 2 && key[0] == '\0'),
            "a key is one byte or a 0 byte and a scan code");
    if (key.size() == 1 && IsControl(static_cast<unsigned char>(key[0]))) ++controlKeys;
  }
  std::size_t controlBytes = 0;
  for (char ch : bytes) controlBytes += IsControl(static_cast<unsigned char>(ch)) ? 1 : 0;
  Require(controlKeys <= controlBytes, "a control key comes only from a control byte");
  // ESC is the first byte of every key it belongs to, so a broken key never
  // takes it: the arrow after any bytes at all is still an arrow.
  const Keys withArrow = Decode(std::string(bytes) + "\x1b[A", utf8);
  Require(!withArrow.empty() && withArrow.back() == el::ExtendedKey(el::scan::Up),
          "ESC always starts a new key");
}

// One key as a keyboard sends it, with the key it must become. A key that a
// further byte could extend (ESC alone, Alt+O, Alt+[) is followed by the
// escape delay.
struct TypedKey {
  std::string bytes;
  Key key;
  bool delayAfter = false;
};

struct NamedKey {
  std::string_view bytes;  // without ESC; "[15~" and "[A" may carry a modifier
  int scan;
};
constexpr NamedKey kNamedKeys[] = {
    {"[A", el::scan::Up},    {"OB", el::scan::Down},    {"[C", el::scan::Right},
    {"OD", el::scan::Left},  {"[H", el::scan::Home},    {"OF", el::scan::End},
    {"[4~", el::scan::End},  {"[3~", el::scan::Delete}, {"[5~", el::scan::PgUp},
    {"[6~", el::scan::PgDn}, {"OP", el::scan::F1},      {"[12~", el::scan::F2},
    {"[S", el::scan::F4},    {"[15~", el::scan::F5},    {"[21~", el::scan::F10},
    {"[[A", el::scan::F1},   {"[[E", el::scan::F5},     {"[24~", el::scan::F12},
};

// A character typed as itself: its code page 437 byte, or "?" when it has
// none or its byte would read as a control key.
Key CharacterKey(char32_t ch) {
  const std::optional<unsigned char> byte = el::UnicodeToCp437(ch);
  return Key(1, static_cast<char>(byte && !IsControl(*byte) ? *byte : '?'));
}

// A message a terminal sends on its own or for another program, however
// long: a string (OSC, DCS, APC, PM, SOS) ended by BEL or ST, a control
// sequence of any length, a mouse report, a paste's markers.
template <typename Take>
std::string TerminalMessage(Take& take) {
  const std::size_t length = take() * 4;
  std::string message = "\x1b";
  switch (take() % 5) {
    case 0: {
      message += "]P_^X"[take() % 5];
      for (std::size_t i = 0; i < length; ++i) {
        const unsigned char byte = take();
        message += static_cast<char>(byte == 0x07 || byte == 0x1B ? 'x' : byte);
      }
      message += take() % 2 ? "\x07" : "\x1b\\";
      break;
    }
    case 1:  // a report: the private marker keeps it from being a key
      message += "[?";
      for (std::size_t i = 0; i < length; ++i) message += static_cast<char>(0x30 + take() % 16);
      message += static_cast<char>(0x40 + take() % 63);
      break;
    case 2:  // X10 mouse: the button, the column and the row from 32 up
      message += "[M";
      for (int i = 0; i < 3; ++i) message += static_cast<char>(0x20 | take());
      break;
    case 3:
      message += "[<" + std::to_string(take()) + ";" + std::to_string(take() * 7) + ";" +
                 std::to_string(take() * 3) + (take() % 2 ? "M" : "m");
      break;
    default: message += take() % 2 ? "[200~" : "[201~"; break;
  }
  return message;
}

// The key the payload starts with, taking the bytes it uses off the front.
TypedKey NextTypedKey(std::string_view& payload, bool utf8) {
  auto take = [&payload]() -> unsigned char {
    if (payload.empty()) return 0;
    const auto byte = static_cast<unsigned char>(payload[0]);
    payload.remove_prefix(1);
    return byte;
  };
  const std::string esc = "\x1b";
  auto character = [&](std::string& out) -> char32_t {
    if (!utf8) {
      const unsigned char byte = take() | 0x80;
      out += static_cast<char>(byte);
      return byte;  // Latin-1
    }
    char32_t ch = 0;
    for (int i = 0; i < 3; ++i) ch = ch << 8 | take();
    ch %= 0x110000;
    if (ch < 0x80) ch += 0x80;
    if (ch >= 0xD800 && ch <= 0xDFFF) ch -= 0x800;  // no surrogates
    el::AppendUtf8(out, ch);
    return ch;
  };
  TypedKey typed;
  switch (take() % 8) {
    case 0: {  // an ASCII key, control keys included
      const unsigned char byte = take() & 0x7F;
      typed.bytes = std::string(1, static_cast<char>(byte));
      typed.key = byte == 0      ? el::ExtendedKey(3)
                  : byte == 0x7F ? Key(1, '\b')
                                 : Key(1, static_cast<char>(byte));
      typed.delayAfter = byte == 0x1B;
      break;
    }
    case 1: {  // a named key, with Shift, Alt or Ctrl where the form allows
      const NamedKey& named = kNamedKeys[take() % std::size(kNamedKeys)];
      const unsigned char modifier = take() % 17;
      std::string body(named.bytes);
      bool modified = false;
      if (modifier >= 2 && body[0] == '[' && body[1] != '[') {
        const std::string parameter = ";" + std::to_string(modifier);
        if (body.back() == '~') {
          body.insert(body.size() - 1, parameter);
        } else {
          body.insert(1, "1" + parameter);
        }
        modified = true;
      } else if (modifier >= 2 && body[0] == 'O') {
        body.insert(1, std::to_string(modifier));
        modified = true;
      }
      typed.bytes = esc + body;
      // Shift with a cursor or paging key is that key; any other modified
      // key is another key, as on the PC keyboard.
      const bool function = (named.scan >= el::scan::F1 && named.scan <= el::scan::F10) ||
                            named.scan == el::scan::F11 || named.scan == el::scan::F12;
      const bool same = !modified || (modifier == 2 && !function);
      typed.key = el::ExtendedKey(same ? named.scan : el::kUnmappedScan);
      break;
    }
    case 2:  // a character beyond ASCII
      typed.key = CharacterKey(character(typed.bytes));
      break;
    case 3: {  // Alt with an ASCII key: what it gives alone, an extended key
      const unsigned char byte = take() & 0x7F;
      typed.bytes = esc + static_cast<char>(byte == 0x1B ? 'x' : byte);
      typed.delayAfter = std::string_view("O[]P_^X").find(typed.bytes[1]) != std::string_view::npos;
      const Keys alone = Decode(typed.bytes, utf8);
      Require(alone.size() == 1 && el::IsExtended(alone[0]), "Alt and a key is one extended key");
      typed.key = alone[0];
      break;
    }
    case 4:  // Alt with a character beyond ASCII
      typed.bytes = esc;
      character(typed.bytes);
      typed.key = el::ExtendedKey(el::kUnmappedScan);
      break;
    case 5:  // a key the program does not know
      typed.bytes = take() % 2 ? esc + "[Z" : esc + "[" + std::to_string(25 + take()) + "~";
      typed.key = el::ExtendedKey(el::kUnmappedScan);
      break;
    case 6:  // what a terminal sends that is no key
      typed.bytes = TerminalMessage(take);
      typed.key = el::ExtendedKey(el::kUnmappedScan);
      break;
    default:  // the escape key
      typed.bytes = esc;
      typed.key = Key(1, el::kEsc);
      typed.delayAfter = true;
      break;
  }
  return typed;
}

// Typed keys: exactly those keys, each delivered as soon as its last byte is
// read unless a further byte could still extend it.
void CheckTypedKeys(std::string_view payload, bool utf8, ReadPlan plan) {
  std::vector<TypedKey> typed;
  while (!payload.empty()) typed.push_back(NextTypedKey(payload, utf8));
  el::KeyDecoder decoder(utf8);
  el::KeyQueue queue;
  Keys expected;
  // The keys are read in stretches that end where the delay passes.
  for (std::size_t first = 0; first < typed.size();) {
    std::string stretch;
    std::vector<std::size_t> keyEnds;
    std::size_t last = first;
    for (; last < typed.size(); ++last) {
      stretch += typed[last].bytes;
      keyEnds.push_back(stretch.size());
      if (typed[last].delayAfter) break;
    }
    std::size_t keyCount = expected.size();
    for (std::size_t i = first; i <= last && i < typed.size(); ++i) {
      expected.push_back(typed[i].key);
    }
    for (std::size_t pos = 0, next = 0; pos < stretch.size();) {
      const std::size_t length = plan.nextLength(stretch.size() - pos);
      decoder.feed(std::string_view(stretch).substr(pos, length), queue);
      pos += length;
      while (next < keyEnds.size() && keyEnds[next] <= pos) ++next;
      const bool atKeyEnd = next > 0 && keyEnds[next - 1] == pos;
      if (atKeyEnd && !typed[first + next - 1].delayAfter) {
        Require(!decoder.pending() && queue.size() == keyCount + next,
                "a key nothing can extend is delivered at once");
      }
    }
    decoder.escapeDelayPassed(queue);
    first = last + 1;
  }
  Require(Keys(queue.begin(), queue.end()) == expected, "typed keys come out as themselves");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const bool utf8 = data[0] & 1;
  const ReadPlan plan(data[1]);
  const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
  if (data[0] & 2) {
    CheckTypedKeys(rest, utf8, plan);
  } else {
    CheckAnyBytes(rest, utf8, plan);
  }
  return 0;
}
