// Any bytes in the place of "adjmanua.doc" give the reader its shape of lines;
// and a manual written in UTF-8 shows every glyph of code page 437 as itself.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/cp437.h"
#include "console/utf8.h"
#include "fuzz_check.h"
#include "manual/manual_loader.h"

namespace {

using el::Require;

constexpr auto kMaxLines = static_cast<std::size_t>(el::kManualMaxLines);
constexpr auto kWidth = static_cast<std::size_t>(el::kManualLineWidth);

void RequireShape(const el::ManualText& manual) {
  Require(!manual.lines.empty() && manual.lines.size() <= kMaxLines, "one to 600 lines");
  for (const std::string& line : manual.lines) {
    Require(line.size() == kWidth, "every line is 96 characters");
  }
}

// Plain ASCII reads the same either way, and its tabs and line ends are
// never kept as bytes.
void RequireAsciiControlsConsumed(std::string_view bytes, const el::ManualText& manual) {
  if (std::any_of(bytes.begin(), bytes.end(), [](char ch) { return ch & 0x80; })) return;
  for (const std::string& line : manual.lines) {
    Require(line.find_first_of("\t\r\n") == std::string::npos, "no tab or line end is kept");
  }
}

// The bytes after the first two are glyphs, cut into lines of a length the
// second byte chooses; the first chooses the line end, a byte order mark and
// a line end after the last line. Written in UTF-8, they must read back as
// the very same bytes.
void RequireGlyphsRoundTrip(std::string_view bytes) {
  if (bytes.size() < 2) return;
  const auto options = static_cast<unsigned char>(bytes[0]);
  const std::size_t lineLength = 1 + static_cast<unsigned char>(bytes[1]) % 128;
  const std::string_view glyphs = bytes.substr(2);
  static constexpr std::string_view kLineEnds[] = {"\r\n", "\n", "\r", "\r\n"};
  const std::string_view lineEnd = kLineEnds[options & 3];

  std::string file = options & 4 ? "\xEF\xBB\xBF" : "";
  std::vector<std::string> expected;
  // One line past the most the reader keeps shows that it stops there.
  for (std::size_t start = 0; start < glyphs.size() && start <= kMaxLines * lineLength;
       start += lineLength) {
    if (start != 0) file += lineEnd;
    std::string line;
    for (char ch : glyphs.substr(start, lineLength)) {
      const auto byte = static_cast<unsigned char>(ch);
      el::AppendUtf8(file, el::Cp437ToUnicode(byte));
      // 0x00 and 0xFF share their glyph; the reader gives 0xFF.
      line += static_cast<char>(byte == 0 ? 0xFF : byte);
    }
    line.resize(kWidth, ' ');
    if (expected.size() < kMaxLines) expected.push_back(line);
  }
  if (options & 8) file += lineEnd;
  if (expected.empty()) expected.emplace_back(kWidth, ' ');
  Require(el::ParseManual(file).lines == expected, "UTF-8 glyphs read back as themselves");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const el::ManualText manual = el::ParseManual(bytes);
  RequireShape(manual);
  RequireAsciiControlsConsumed(bytes, manual);
  RequireGlyphsRoundTrip(bytes);
  return 0;
}
