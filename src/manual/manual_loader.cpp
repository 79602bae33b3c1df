#include "manual/manual_loader.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "console/cp437.h"
#include "console/file_reading.h"
#include "console/utf8.h"

namespace el {
namespace {

constexpr int kTabWidth = 8;
constexpr char kStandIn = '?';

// The raw lines, at most as many as the reader keeps; a line end after the
// last line starts no new one.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < bytes.size() && lines.size() < kManualMaxLines) {
    std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end;
    if (start < bytes.size()) {
      const bool crLf = bytes.substr(start, 2) == "\r\n";
      start += crLf ? 2 : 1;
    }
  }
  return lines;
}

bool IsUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const Utf8Char decoded = DecodeUtf8(text.substr(pos));
    if (decoded.status != Utf8Status::Complete) return false;
    pos += decoded.length;
  }
  return true;
}

// One line in code page 437 with its tabs expanded, cut to the stored width
// and padded to it. Only a tab in the file is one: a character whose glyph
// has the byte of a tab (the white circle of UTF-8) is kept as that glyph.
std::string StoredLine(std::string_view raw, bool utf8) {
  std::string line;
  for (std::size_t pos = 0; pos < raw.size() && line.size() < kManualLineWidth;) {
    bool tab;
    unsigned char glyph;
    if (utf8) {
      const Utf8Char decoded = DecodeUtf8(raw.substr(pos));
      pos += decoded.length;
      tab = decoded.ch == '\t';
      glyph = decoded.ch < 0x80 ? static_cast<unsigned char>(decoded.ch)
                                : UnicodeToCp437(decoded.ch).value_or(kStandIn);
    } else {
      glyph = static_cast<unsigned char>(raw[pos++]);
      tab = glyph == '\t';
    }
    if (tab) {
      line.append(kTabWidth - line.size() % kTabWidth, ' ');
    } else {
      line += static_cast<char>(glyph);
    }
  }
  line.resize(kManualLineWidth, ' ');
  return line;
}

// The bytes of the manual opened, but only of a regular file, so that a
// pipe, a device or a terminal in its place cannot hold the reader up.
Result<std::string> ReadManualFile(const FileDescriptor& file) {
  if (!file.isOpen()) return Failure{std::strerror(errno)};
  struct stat info {};
  ::fstat(file.get(), &info);
  if (Result<> regular = RegularFile(info); !regular) return regular.failure();
  return ReadUpTo(file, kManualMaxBytes);
}

}  // namespace

ManualText ParseManual(std::string_view bytes) {
  // A byte order mark says UTF-8 and is no part of the text.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  const std::vector<std::string_view> raw = SplitLines(bytes);
  bool utf8 = true;
  for (std::string_view line : raw) utf8 = utf8 && IsUtf8(line);
  ManualText text;
  for (std::string_view line : raw) text.lines.push_back(StoredLine(line, utf8));
  // An empty manual still has its first line, blank.
  if (text.lines.empty()) text.lines.emplace_back(kManualLineWidth, ' ');
  return text;
}

ManualText LoadManual(const std::string& path, std::string_view builtInManual) {
  // Any owner's manual may be shown (the installed copy is root's): it is
  // shown only to the person running the program, every byte as a glyph.
  const FileDescriptor file = OpenToRead(path, true);
  if (!file.isOpen() && errno == ENOENT) return ParseManual(builtInManual);
  const Result<std::string> bytes = ReadManualFile(file);
  if (!bytes) return ParseManual("The manual " + path + " cannot be read: " + bytes.problem());
  return ParseManual(*bytes);
}

}  // namespace el
