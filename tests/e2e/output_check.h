#pragma once

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace el {

// A file made to break the program, and what it is made of.
struct HostileFile {
  const char* name;
  std::string bytes;
};

// The pieces of a byte stream written to the terminal that the program
// itself never sends: invalid UTF-8, C1 controls, C0 controls other than
// the few used for cursor moves, the bell and the line-drawing set, and
// escape sequences other than the cursor, colour, mode and title ones it
// uses (its only title is "EndungsLehrer"). Each is returned with a few
// bytes after it, so a failure shows where it came from.
inline std::vector<std::string> ForeignSequences(std::string_view out) {
  std::vector<std::string> found;
  auto report = [&](std::size_t at) { found.push_back(std::string(out.substr(at, 16))); };
  auto digitsOrSemicolons = [](std::string_view s) {
    return s.find_first_not_of("0123456789;") == std::string_view::npos;
  };
  std::size_t i = 0;
  while (i < out.size() && found.size() < 20) {
    const auto byte = static_cast<unsigned char>(out[i]);
    if (byte >= 0x80) {
      // One UTF-8 character; C1 controls are U+0080 to U+009F.
      const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 0;
      bool valid = length != 0 && i + length <= out.size() && byte < 0xF5;
      for (int k = 1; valid && k < length; ++k) {
        valid = (static_cast<unsigned char>(out[i + k]) & 0xC0) == 0x80;
      }
      if (!valid || (byte == 0xC2 && static_cast<unsigned char>(out[i + 1]) < 0xA0)) {
        report(i);
        ++i;
      } else {
        i += length;
      }
      continue;
    }
    if (byte == 0x7F ||
        (byte < 0x20 && std::string_view("\a\b\t\n\r\x0e\x0f\x1b").find(static_cast<char>(byte)) ==
                            std::string_view::npos)) {
      report(i++);
      continue;
    }
    if (byte != 0x1b) {
      ++i;
      continue;
    }
    const std::string_view rest = out.substr(i + 1);
    std::size_t length = 0;  // of the whole sequence, 0 when foreign
    if (rest.starts_with("[")) {
      std::size_t end = 1;
      if (end < rest.size() && (rest[end] == '?' || rest[end] == '>')) ++end;
      const std::size_t paramsFrom = end;
      while (end < rest.size() &&
             (std::isdigit(static_cast<unsigned char>(rest[end])) || rest[end] == ';')) {
        ++end;
      }
      if (end < rest.size()) {
        const char final = rest[end];
        const std::string_view params = rest.substr(paramsFrom, end - paramsFrom);
        const bool windowOp = final == 't';
        // Saving and restoring the window title, the only window operation.
        const bool titleStack =
            params == "22;0" || params == "23;0" || params == "22;0;0" || params == "23;0;0";
        if (std::string_view("@ABCDEFGHJKLMPSTXZdfhlmrs").find(final) != std::string_view::npos ||
            (windowOp && titleStack)) {
          if (digitsOrSemicolons(params)) length = end + 2;
        }
      }
    } else if (rest.starts_with("]0;EndungsLehrer\a") || rest.starts_with("]2;EndungsLehrer\a")) {
      length = 18;
    } else if (rest.starts_with("]0;EndungsLehrer\x1b\\") ||
               rest.starts_with("]2;EndungsLehrer\x1b\\")) {
      length = 19;
    } else if (rest.starts_with("(B") || rest.starts_with("(0") || rest.starts_with(")0")) {
      length = 3;
    } else if (!rest.empty() && std::string_view("78=>M").find(rest[0]) != std::string_view::npos) {
      length = 2;
    }
    if (length == 0) {
      report(i++);
    } else {
      i += length;
    }
  }
  return found;
}

// The same for a VT52, whose sequences are its own: anything but printable
// ASCII, BEL, BS, CR and LF, the cursor placement ESC Y with a printable row
// and column byte, and ESC with one of A-D (moves), H (home), J and K
// (erasures), F and G (graphics on and off).
inline std::vector<std::string> ForeignVt52Sequences(std::string_view out) {
  std::vector<std::string> found;
  auto printable = [](char ch) { return ch >= 0x20 && ch < 0x7F; };
  for (std::size_t i = 0; i < out.size() && found.size() < 20;) {
    const char ch = out[i];
    std::size_t length = 0;  // of what is allowed here, 0 when foreign
    if (printable(ch) || std::string_view("\a\b\r\n").find(ch) != std::string_view::npos) {
      length = 1;
    } else if (ch == '\x1b' && i + 1 < out.size()) {
      const char command = out[i + 1];
      if (command == 'Y') {
        if (i + 3 < out.size() && printable(out[i + 2]) && printable(out[i + 3])) length = 4;
      } else if (std::string_view("ABCDHJKFG").find(command) != std::string_view::npos) {
        length = 2;
      }
    }
    if (length == 0) {
      found.push_back(std::string(out.substr(i, 16)));
      ++i;
    } else {
      i += length;
    }
  }
  return found;
}

}  // namespace el
