#include "terminal/key_decoder.h"

#include <gtest/gtest.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace el {
namespace {

using Keys = std::vector<Key>;

Key Ext(int scanCode) {
  return ExtendedKey(scanCode);
}
Key Byte(char ch) {
  return Key(1, ch);
}

// Feeds the bytes in one go, then lets the escape delay pass.
Keys Decode(std::string_view bytes, bool utf8 = true) {
  KeyDecoder decoder(utf8);
  KeyQueue queue;
  decoder.feed(bytes, queue);
  decoder.escapeDelayPassed(queue);
  return Keys(queue.begin(), queue.end());
}

// Feeds the bytes one at a time, as a slow line would deliver them.
Keys DecodeByteByByte(std::string_view bytes, bool utf8 = true) {
  KeyDecoder decoder(utf8);
  KeyQueue queue;
  for (char ch : bytes) decoder.feed(std::string_view(&ch, 1), queue);
  decoder.escapeDelayPassed(queue);
  return Keys(queue.begin(), queue.end());
}

std::string Show(std::string_view bytes) {
  std::string out;
  for (unsigned char b : bytes) {
    if (b >= 0x21 && b < 0x7F) {
      out += static_cast<char>(b);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "<%02X>", b);
      out += hex;
    }
  }
  return out;
}

struct Case {
  std::string_view bytes;
  Keys keys;
};

// The keys the program reacts to, by their terminfo capabilities. A cursor
// key's description is its keypad-transmit form (ESC O A); the program never
// asks for that mode, so such a key may as well arrive as ESC [ A.
struct DescribedKey {
  const char* capability;
  int scan;
  bool cursorKey = false;
};
constexpr DescribedKey kDescribedKeys[] = {
    {"kf1", scan::F1},           {"kf2", scan::F2},
    {"kf3", scan::F3},           {"kf4", scan::F4},
    {"kf5", scan::F5},           {"kf6", scan::F6},
    {"kf7", scan::F7},           {"kf8", scan::F8},
    {"kf9", scan::F9},           {"kf10", scan::F10},
    {"kf11", scan::F11},         {"kf12", scan::F12},
    {"kcuu1", scan::Up, true},   {"kcud1", scan::Down, true},
    {"kcub1", scan::Left, true}, {"kcuf1", scan::Right, true},
    {"khome", scan::Home, true}, {"kend", scan::End, true},
    {"kpp", scan::PgUp},         {"knp", scan::PgDn},
    {"kich1", scan::Insert},     {"kdch1", scan::Delete},
};

struct DescribedSequence {
  std::string bytes;
  int scan;
  std::string capability;
};

// The sequences a terminal type's description gives for those keys; a key
// it does not describe is not there. Empty when there is no description.
std::vector<DescribedSequence> DescribedSequences(const char* term) {
  int found = 0;
  if (setupterm(term, STDOUT_FILENO, &found) != 0 || found != 1) return {};
  std::vector<DescribedSequence> sequences;
  for (const DescribedKey& key : kDescribedKeys) {
    const char* value = tigetstr(key.capability);
    // ncurses marks a missing string with one of these two pointers.
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) continue;
    const std::string bytes = value;
    sequences.push_back({bytes, key.scan, key.capability});
    if (key.cursorKey && bytes.size() == 3 && bytes.compare(0, 2, "\x1bO") == 0) {
      sequences.push_back({"\x1b[" + bytes.substr(2), key.scan,
                           std::string(key.capability) + " in normal cursor mode"});
    }
  }
  del_curterm(cur_term);
  return sequences;
}

// The sequence, fed in one go or one byte at a time, is its key as soon as
// its last byte arrives: nothing waits for the escape delay, nothing is left.
void ExpectKeyAtOnce(const DescribedSequence& sequence, bool byteByByte) {
  SCOPED_TRACE(sequence.capability + (byteByByte ? " byte by byte: " : " ") + Show(sequence.bytes));
  KeyDecoder decoder(true);
  KeyQueue queue;
  if (byteByByte) {
    for (char ch : sequence.bytes) decoder.feed(std::string_view(&ch, 1), queue);
  } else {
    decoder.feed(sequence.bytes, queue);
  }
  EXPECT_EQ(Keys(queue.begin(), queue.end()), Keys{Ext(sequence.scan)});
  EXPECT_FALSE(decoder.pending());
}

TEST(KeyDecoder, EveryKeyAsTheTerminalDescriptionsGiveItIsThatKey) {
  for (const char* term : {"xterm-256color", "screen", "tmux-256color", "linux", "rxvt", "vt220"}) {
    SCOPED_TRACE(term);
    const std::vector<DescribedSequence> sequences = DescribedSequences(term);
    ASSERT_FALSE(sequences.empty()) << "no terminfo description";
    // The arrows, at least, every one of these terminals has.
    for (int arrow : {scan::Up, scan::Down, scan::Left, scan::Right}) {
      EXPECT_TRUE(std::any_of(sequences.begin(), sequences.end(),
                              [&](const DescribedSequence& s) { return s.scan == arrow; }))
          << "no arrow " << arrow;
    }
    for (const DescribedSequence& sequence : sequences) {
      ExpectKeyAtOnce(sequence, false);
      ExpectKeyAtOnce(sequence, true);
    }
  }
}

// As on the PC keyboard: Shift with a cursor or paging key is that key; Ctrl
// or Alt with one, and any modifier with a function key, is another key.
TEST(KeyDecoder, ModifiedKeysAreTheKeysThePcKeyboardGave) {
  const Case cases[] = {
      // Shift with a cursor or paging key, or no modifier at all: the key
      {"\x1b[1;2A", {Ext(scan::Up)}},
      {"\x1b[1;2D", {Ext(scan::Left)}},
      {"\x1b[1;2H", {Ext(scan::Home)}},
      {"\x1b[1;2F", {Ext(scan::End)}},
      {"\x1b[5;2~", {Ext(scan::PgUp)}},
      {"\x1b[6;2~", {Ext(scan::PgDn)}},
      {"\x1bO2B", {Ext(scan::Down)}},
      {"\x1b[1;1A", {Ext(scan::Up)}},
      {"\x1b[21;1~", {Ext(scan::F10)}},
      // Ctrl, Alt, Shift and Ctrl with one: another key
      {"\x1b[1;5A", {Ext(kUnmappedScan)}},
      {"\x1b[1;3B", {Ext(kUnmappedScan)}},
      {"\x1b[1;6C", {Ext(kUnmappedScan)}},
      {"\x1b[5;5~", {Ext(kUnmappedScan)}},
      {"\x1b[6;3~", {Ext(kUnmappedScan)}},
      {"\x1b[1;3H", {Ext(kUnmappedScan)}},
      // a function key with any modifier: Shift+F1, Ctrl+F4, Shift+F5,
      // Ctrl+F10, Alt+F10, Meta+F12
      {"\x1b[1;2P", {Ext(kUnmappedScan)}},
      {"\x1bO2P", {Ext(kUnmappedScan)}},
      {"\x1b[1;5S", {Ext(kUnmappedScan)}},
      {"\x1b[15;2~", {Ext(kUnmappedScan)}},
      {"\x1b[21;5~", {Ext(kUnmappedScan)}},
      {"\x1b[21;3~", {Ext(kUnmappedScan)}},
      {"\x1b[24;9~", {Ext(kUnmappedScan)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Decode(c.bytes), c.keys) << Show(c.bytes);
    EXPECT_EQ(DecodeByteByByte(c.bytes), c.keys) << "byte by byte: " << Show(c.bytes);
  }
}

// What a terminal sends on its own or for another program (reports of its
// colours, capabilities and cursor, mouse reports, a paste's markers) is
// one key that no loop takes, however long, and the key after it is itself.
TEST(KeyDecoder, TerminalRepliesAreOneIgnoredKeyHoweverLong) {
  const std::string longCsi = "\x1b[?" + std::string(60, '1') + "c";
  const std::string brokenLongCsi = "\x1b[" + std::string(40, '1') + "\x1b[B";
  const std::string longOsc = "\x1b]52;c;" + std::string(5000, 'A') + "\x07";
  const std::string_view replies[] = {
      "\x1b]11;rgb:0000/0000/0000\x07",    // a background colour, ended by BEL
      "\x1b]11;rgb:ffff/ffff/ffff\x1b\\",  // ... and by ST
      "\x1bP1+r544e=787465726d\x1b\\",     // a capability
      "\x1bP>|XTerm(390)\x1b\\",           // the terminal's version
      "\x1b_Gi=1;OK\x1b\\",                // an application program command
      "\x1b^privacy\x1b\\",
      "\x1bXstart of string\x1b\\",
      "\x1b]\x07",  // empty
      longOsc,
      longCsi,
      "\x1b[12;40R",      // the cursor's place
      "\x1b[M !!",        // an X10 mouse press
      "\x1b[M#\xff\xff",  // ... far out, in raw bytes
      "\x1b[<0;120;45M",  // SGR mouse, pressed
      "\x1b[<0;120;45m",  // ... released
      "\x1b[200~",        // a paste starts
      "\x1b[201~",        // ... and ends
  };
  for (std::string_view reply : replies) {
    const std::string bytes = std::string(reply) + "x";
    const Keys keys = {Ext(kUnmappedScan), Byte('x')};
    EXPECT_EQ(Decode(bytes), keys) << Show(bytes);
    EXPECT_EQ(DecodeByteByByte(bytes), keys) << "byte by byte: " << Show(bytes);
    EXPECT_EQ(Decode(bytes, false), keys) << "Latin-1: " << Show(bytes);
  }
  const Case cases[] = {
      // broken off by a key: ESC starts it, and a mouse report takes no
      // control byte
      {"\x1b]11;rgb\x1b[A", {Ext(kUnmappedScan), Ext(scan::Up)}},
      {"\x1bP1+r\x1b\x1b", {Ext(kUnmappedScan), Byte(kEsc), Byte(kEsc)}},
      {"\x1b[M !\r", {Ext(kUnmappedScan), Byte('\r')}},
      {brokenLongCsi, {Ext(kUnmappedScan), Ext(scan::Down)}},
      // cut off by the escape delay
      {"\x1b]11;rgb:00", {Ext(kUnmappedScan)}},
      {"\x1b[M!", {Ext(kUnmappedScan)}},
      // the introducers alone were typed: Alt+P and Alt+X, Alt+]
      {"\x1bP", {Ext(25)}},
      {"\x1bX", {Ext(45)}},
      {"\x1b]", {Ext(kUnmappedScan)}},
      {"\x1bP\x1b[A", {Ext(25), Ext(scan::Up)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Decode(c.bytes), c.keys) << Show(c.bytes);
    EXPECT_EQ(DecodeByteByByte(c.bytes), c.keys) << "byte by byte: " << Show(c.bytes);
  }
}

TEST(KeyDecoder, UnknownSequencesAreOneIgnoredKeyNeverEscAndJunk) {
  const Case cases[] = {
      {"\x1b[25~", {Ext(kUnmappedScan)}},
      {"\x1b[Z", {Ext(kUnmappedScan)}},      // Shift+Tab
      {"\x1b[?1;2c", {Ext(kUnmappedScan)}},  // a terminal's answer
      {"\x1b[1;5X", {Ext(kUnmappedScan)}},
      {"\x1bOx", {Ext(kUnmappedScan)}},   // keypad 8, application mode
      {"\x1b[ q", {Ext(kUnmappedScan)}},  // intermediates
      {"\x1b[99~q", {Ext(kUnmappedScan), Byte('q')}},
      // broken off by a byte no sequence holds: what came before is dropped
      {"\x1b[12\r", {Ext(kUnmappedScan), Byte('\r')}},
      {"\x1b[1;\x1b[A", {Ext(kUnmappedScan), Ext(scan::Up)}},
      {"\x1b[[\x1b[A", {Ext(kUnmappedScan), Ext(scan::Up)}},
      {"\x1b[[\r", {Ext(kUnmappedScan), Byte('\r')}},
      // cut off by the escape delay
      {"\x1b[15", {Ext(kUnmappedScan)}},
      {"\x1b[[", {Ext(kUnmappedScan)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Decode(c.bytes), c.keys) << Show(c.bytes);
    EXPECT_EQ(DecodeByteByByte(c.bytes), c.keys) << "byte by byte: " << Show(c.bytes);
  }
  // A run of parameters longer than any key is skipped as it comes, however
  // long, and the key after it is delivered at once.
  KeyDecoder decoder(true);
  KeyQueue queue;
  decoder.feed("\x1b[", queue);
  for (int n = 0; n < 1000; ++n) decoder.feed(std::string(100, '1'), queue);
  EXPECT_TRUE(queue.empty());
  decoder.feed("\r", queue);
  EXPECT_EQ(Keys(queue.begin(), queue.end()), (Keys{Ext(kUnmappedScan), Byte('\r')}))
      << queue.size() << " keys";
}

TEST(KeyDecoder, AltCombinationsAreExtendedKeys) {
  const Case cases[] = {
      {"\x1bq", {Ext(16)}},
      {"\x1bp", {Ext(25)}},
      {"\033a", {Ext(30)}},
      {"\x1bl", {Ext(38)}},
      {"\x1bz", {Ext(44)}},
      {"\x1bm", {Ext(50)}},
      {"\x1bQ", {Ext(16)}},
      {"\x1bM", {Ext(50)}},
      {"\0331", {Ext(120)}},
      {"\0339", {Ext(128)}},
      {"\0330", {Ext(129)}},
      // Alt+O and Alt+[ are known only once the delay has passed
      {"\x1bO", {Ext(24)}},
      {"\x1b[", {Ext(kUnmappedScan)}},
      // other combinations: one key that no loop takes
      {"\x1b-", {Ext(kUnmappedScan)}},
      {"\x1b\r", {Ext(kUnmappedScan)}},
      {"\x1b\x7f", {Ext(kUnmappedScan)}},
      {"\x1b\xc3\xa4", {Ext(kUnmappedScan)}},      // Alt+ä
      {"\x1b\xe2\x82\xac", {Ext(kUnmappedScan)}},  // Alt+€
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Decode(c.bytes), c.keys) << Show(c.bytes);
    EXPECT_EQ(DecodeByteByByte(c.bytes), c.keys) << "byte by byte: " << Show(c.bytes);
  }
}

TEST(KeyDecoder, PlainBytes) {
  const Case cases[] = {
      {"a", {Byte('a')}},
      {"Ihr", {Byte('I'), Byte('h'), Byte('r')}},
      {"\r", {Byte('\r')}},
      {" ", {Byte(' ')}},
      {"\x03\x1a", {Byte('\x03'), Byte('\x1a')}},  // Ctrl+C and Ctrl+Z are keys
      {"\t\n", {Byte('\t'), Byte('\n')}},
      {"\x7f", {Byte('\b')}},
      {"\b", {Byte('\b')}},
      {std::string_view("\0", 1), {Ext(3)}},
      {"\x1b", {Byte(kEsc)}},
      {"\x1b\x1b", {Byte(kEsc), Byte(kEsc)}},
      {"\x1b\x1b[A", {Byte(kEsc), Ext(scan::Up)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Decode(c.bytes), c.keys) << Show(c.bytes);
    EXPECT_EQ(DecodeByteByByte(c.bytes), c.keys) << "byte by byte: " << Show(c.bytes);
  }
}

TEST(KeyDecoder, Utf8CharactersAreOneKeyEach) {
  const Case cases[] = {
      {"\xc3\xa4", {Byte('\x84')}},  // ä
      {"\xc3\xb6\xc3\xbc\xc3\x9f", {Byte('\x94'), Byte('\x81'), Byte('\xe1')}},
      {"\xc3\x84", {Byte('\x8e')}},       // Ä
      {"\xe2\x94\x82", {Byte('\xb3')}},   // │ has its byte too
      {"\xc2\xa0", {Byte('\xff')}},       // no-break space
      {"\xe2\x82\xac", {Byte('?')}},      // € has no byte: one "?"
      {"\xf0\x9f\x98\x80", {Byte('?')}},  // an emoji
      {"\xc2\x85", {Byte('?')}},          // a C1 control is never a control
      // nor is a character whose glyph has a control byte: § would be
      // Ctrl+U, ← ESC, ♪ ENTER, ◘ Backspace and ⌂ DEL
      {"\xc2\xa7", {Byte('?')}},
      {"\xe2\x86\x90", {Byte('?')}},
      {"\xe2\x99\xaa", {Byte('?')}},
      {"\xe2\x97\x98", {Byte('?')}},
      {"\xe2\x8c\x82", {Byte('?')}},
      {"a\xc3\xa4"
       "b",
       {Byte('a'), Byte('\x84'), Byte('b')}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Decode(c.bytes), c.keys) << Show(c.bytes);
    EXPECT_EQ(DecodeByteByByte(c.bytes), c.keys) << "byte by byte: " << Show(c.bytes);
  }
}

TEST(KeyDecoder, InvalidUtf8IsOneIgnoredKeyAndNeverHangs) {
  const Case cases[] = {
      {"\xa4", {Ext(kUnmappedScan)}},  // a stray continuation byte
      {"\x80\x80\x80", {Ext(kUnmappedScan)}},
      {"\xff\xfe", {Ext(kUnmappedScan), Ext(kUnmappedScan)}},  // two bad leads
      {"\xc0\xaf", {Ext(kUnmappedScan)}},                      // overlong "/"
      {"\xe0\x80\xaf", {Ext(kUnmappedScan)}},                  // overlong, three bytes
      {"\xed\xa0\x80", {Ext(kUnmappedScan)}},                  // a surrogate
      {"\xf4\x90\x80\x80", {Ext(kUnmappedScan)}},              // beyond U+10FFFF
      {"\xc3", {Ext(kUnmappedScan)}},                          // cut off
      {"\xe2\x82", {Ext(kUnmappedScan)}},
      {"\xc3"
       "a",
       {Ext(kUnmappedScan), Byte('a')}},  // broken by a letter
      {"\xc3\xc3\xa4", {Ext(kUnmappedScan), Byte('\x84')}},
      {"\xe2\x82\x1b[A", {Ext(kUnmappedScan), Ext(scan::Up)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Decode(c.bytes), c.keys) << Show(c.bytes);
    EXPECT_EQ(DecodeByteByByte(c.bytes), c.keys) << "byte by byte: " << Show(c.bytes);
  }
}

TEST(KeyDecoder, WithoutUtf8HighBytesAreLatin1) {
  const Case cases[] = {
      {"\xe4", {Byte('\x84')}},              // ä
      {"\xdf", {Byte('\xe1')}},              // ß
      {"\xc3\xa4", {Byte('?'), Byte('?')}},  // UTF-8 read as Latin-1: Ã and ¤
      {"\x85", {Byte('?')}},                 // C1 control
      {"\xa7\xb6", {Byte('?'), Byte('?')}},  // § and ¶: their glyphs are controls
      {"\x1b\xe4", {Ext(kUnmappedScan)}},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes, false), c.keys) << Show(c.bytes);
}

TEST(KeyDecoder, AKeyIsDeliveredOnlyWhenNothingCanExtendIt) {
  KeyDecoder decoder(true);
  KeyQueue queue;
  decoder.feed("\x1b", queue);
  EXPECT_TRUE(queue.empty());  // a lone ESC waits for the delay
  EXPECT_TRUE(decoder.pending());
  decoder.feed("[2", queue);
  EXPECT_TRUE(queue.empty());
  decoder.feed("1~x\x1b", queue);  // the rest arrived within the delay
  EXPECT_EQ(Keys(queue.begin(), queue.end()), (Keys{Ext(scan::F10), Byte('x')}));
  EXPECT_TRUE(decoder.pending());
  queue.clear();
  decoder.escapeDelayPassed(queue);
  EXPECT_EQ(Keys(queue.begin(), queue.end()), Keys{Byte(kEsc)});
  EXPECT_FALSE(decoder.pending());

  decoder.feed("\xc3", queue);
  decoder.discard();  // keys dropped unread leave nothing behind
  EXPECT_FALSE(decoder.pending());
  queue.clear();
  decoder.feed("a", queue);
  EXPECT_EQ(Keys(queue.begin(), queue.end()), Keys{Byte('a')});
}

TEST(KeyDecoder, AltLetterIsDeliveredAtOnce) {
  KeyDecoder decoder(true);
  KeyQueue queue;
  decoder.feed("\033a", queue);
  EXPECT_EQ(Keys(queue.begin(), queue.end()), Keys{Ext(30)});
  EXPECT_FALSE(decoder.pending());
}

TEST(EscapeDelay, TheUsersValueWinsWhenItIsAWholeNumber) {
  EXPECT_EQ(EscapeDelayMs(nullptr), 25);
  EXPECT_EQ(EscapeDelayMs(""), 25);
  EXPECT_EQ(EscapeDelayMs("100"), 100);
  EXPECT_EQ(EscapeDelayMs("0"), 0);
  EXPECT_EQ(EscapeDelayMs("fast"), 25);
  EXPECT_EQ(EscapeDelayMs("10ms"), 25);
  EXPECT_EQ(EscapeDelayMs("-5"), 25);
}

}  // namespace
}  // namespace el
