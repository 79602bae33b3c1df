// Any bytes as the coach's history: the reader must find the same entries
// and skip the same lines whether the bytes come in one chunk or one at a
// time, and the figures built from them (the boxes, the map, the text of
// --stats) must stay true: counts not negative, the share of right
// keystrokes the one the counts give and within 0 to 100, the text free of
// control characters and within 80 columns. The figures are checked twice:
// for the input, and for a history as long as the largest that is read,
// the input over and over (its counts are the input's times the repeats).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "coach/boxes.h"
#include "coach/calendar.h"
#include "coach/endings_map.h"
#include "coach/history.h"
#include "coach/history_file.h"
#include "console/text_screen.h"
#include "fuzz_check.h"

namespace {

using el::Require;

constexpr std::int64_t kNow = 1798055491;  // 2026-12-23T19:51:31Z
constexpr el::TextStyle kStyles[] = {{.colour = false, .utf8 = true},
                                     {.colour = false, .utf8 = false},
                                     {.colour = true, .utf8 = true}};

// A terminal that shows nothing, for drawing the map's screen.
class NoTerminal : public el::Terminal {
 public:
  void show(const el::Page&) override {}
  void pollKeys(el::KeyQueue&) override {}
  void waitForKeys(el::KeyQueue&, std::optional<double>, el::WaitPurpose) override {}
  void beep() override {}
  void sleep(double) override {}
  double secondsSinceMidnight() override { return 0; }
};

struct Read {
  std::vector<el::HistoryEntry> entries;
  std::int64_t skipped = 0;
};

Read ReadAll(std::string_view bytes, std::size_t chunk) {
  Read read;
  el::HistoryReader reader(kNow,
                           [&](const el::HistoryEntry& entry) { read.entries.push_back(entry); });
  for (std::size_t at = 0; at < bytes.size(); at += chunk) reader.feed(bytes.substr(at, chunk));
  read.skipped = reader.finish();
  return read;
}

// The text with its colour sequences (ESC [ digits m) taken out.
std::string WithoutColours(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\x1b' && i + 1 < text.size() && text[i + 1] == '[') {
      std::size_t end = i + 2;
      while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
      Require(end < text.size() && text[end] == 'm', "an escape in the text is a colour");
      i = end;
      continue;
    }
    plain += text[i];
  }
  return plain;
}

void CheckText(const std::string& text, bool utf8, const el::MapFigures& figures) {
  std::size_t columns = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto ch = static_cast<unsigned char>(text[i]);
    if (ch == '\n') {
      columns = 0;
      continue;
    }
    Require(ch >= 0x20 && ch != 0x7F, "the text has no control character");
    Require(utf8 || ch < 0x80, "the ASCII text is ASCII");
    // A C1 control in UTF-8 is C2 80 to C2 9F.
    Require(ch != 0xC2 || i + 1 == text.size() || static_cast<unsigned char>(text[i + 1]) > 0x9F,
            "the text has no C1 control");
    // Every character the text has takes one column.
    if ((ch & 0xC0) != 0x80) ++columns;
    Require(columns <= 80, "every line of the text fits 80 columns");
  }
  Require(text.ends_with('\n'), "the text ends with a line end");
  const std::size_t at = text.find("% of keystrokes right");
  Require((at != std::string::npos) == (figures.totalKeystrokes > 0),
          "the share is given when there are keystrokes");
  if (at == std::string::npos) return;
  const std::size_t start = text.find_last_not_of("0123456789", at - 1) + 1;
  const std::string digits = text.substr(start, at - start);
  Require(!digits.empty() && digits.size() <= 3, "the share is a number of one to three digits");
  const int share = std::stoi(digits);
  Require(share >= 0 && share <= 100, "the share is between 0 and 100");
  const auto exact = static_cast<__int128>(figures.rightKeystrokes) * 100 / figures.totalKeystrokes;
  Require(share == static_cast<int>(exact), "the share is the one the counts give, rounded down");
}

void CheckFigures(const el::GrammarTables& tables, const el::CellBoxes& boxes,
                  const el::MapFigures& figures) {
  Require(figures.questions >= 0 && figures.clean >= 0 && figures.rightKeystrokes >= 0,
          "the counts are not negative");
  Require(figures.clean <= figures.questions, "clean questions are some of the questions");
  Require(figures.rightKeystrokes <= figures.totalKeystrokes,
          "right keystrokes are some of the keystrokes");
  const el::EndingsMap map =
      el::BuildEndingsMap(tables, boxes, el::LocalDay(kNow), figures, el::FiguresScope::AllRuns);
  Require(map.dueTomorrow >= 0 && map.dueTomorrow <= el::kGrammarCells,
          "the cells due tomorrow are some of the cells");
  for (int box : map.boxes) Require(box >= 0 && box <= el::kTopBox, "every box is 0 to 5");
  // The text costs most of a run: one style at a time, in turn.
  const el::TextStyle style = kStyles[static_cast<std::size_t>(figures.questions) % 3];
  const std::string text = el::EndingsMapText(map, style);
  CheckText(style.colour ? WithoutColours(text) : text, style.utf8, figures);
  NoTerminal terminal;
  el::TextScreen screen(terminal);
  el::DrawEndingsMap(screen, map);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const el::GrammarTables tables = el::LoadedGrammarTables();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const Read whole = ReadAll(bytes, bytes.size() + 1);
  const Read byByte = ReadAll(bytes, 1);
  Require(whole.entries == byByte.entries, "byte by byte the same entries are read");
  Require(whole.skipped == byByte.skipped, "byte by byte the same lines are skipped");
  Require(whole.skipped >= 0, "the skipped lines are not negative");

  el::CellBoxes boxes;
  el::MapFigures figures;
  for (const el::HistoryEntry& entry : whole.entries) {
    Require(entry.cell >= 0 && entry.cell < el::kGrammarCells, "an entry names a cell");
    Require(entry.wrong >= 0 && entry.wrong <= el::kMostWrongLetters,
            "an entry's wrong letters are 0 to the cap");
    Require(entry.tenths >= 0, "an entry's seconds are not negative");
    Require(entry.time >= 0 && entry.time <= kNow, "an entry's time is from 1970 to now");
    boxes.record(entry);
    el::CountInFigures(tables, entry, figures);
  }
  CheckFigures(tables, boxes, figures);

  // The input repeated to the largest history that is read.
  const std::int64_t repeats = el::kLargestHistory / static_cast<std::int64_t>(size + 1);
  const el::MapFigures longest{.questions = figures.questions * repeats,
                               .clean = figures.clean * repeats,
                               .rightKeystrokes = figures.rightKeystrokes * repeats,
                               .totalKeystrokes = figures.totalKeystrokes * repeats};
  CheckFigures(tables, boxes, longest);
  return 0;
}
