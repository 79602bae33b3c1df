#include "figures.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace el::bench {
namespace {

// Enough digits to read a figure at a glance, whatever its size.
std::string Number(double value) {
  char text[32];
  const double size = std::fabs(value);
  const int decimals = size == 0 || size >= 100 ? 0 : size >= 10 ? 1 : size >= 1 ? 2 : 4;
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string JsonString(const std::string& text) {
  std::string quoted = "\"";
  for (char ch : text) {
    if (ch == '"' || ch == '\\') quoted += '\\';
    quoted += ch;
  }
  return quoted + "\"";
}

std::string JsonNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

}  // namespace

Figure AtMost(std::string name, double value, std::string unit, double limit) {
  Figure figure{std::move(name), value, std::move(unit), {}, value <= limit};
  figure.target = "<= " + Number(limit) + (figure.unit.empty() ? "" : " " + figure.unit);
  return figure;
}

Figure Reported(std::string name, double value, std::string unit) {
  return {std::move(name), value, std::move(unit), {}, std::nullopt};
}

void PrintTable(std::ostream& out, const RunInfo& info, const std::vector<Figure>& figures) {
  out << "Measured " << info.date << " on " << info.cores << " cores"
      << (info.shortMode ? " (short mode: few repetitions, targets not binding)" : "") << ".\n\n"
      << "| figure | ours | target | met | peer | ours / peer |\n"
      << "|---|---|---|---|---|---|\n";
  for (const Figure& f : figures) {
    const std::string unit = f.unit.empty() ? "" : " " + f.unit;
    out << "| " << f.name << " | " << Number(f.value) << unit << " | "
        << (f.target.empty() ? "reported" : f.target) << " | "
        << (f.met ? (*f.met ? "yes" : "NO") : "") << " | " << (f.peer ? Number(*f.peer) + unit : "")
        << " | " << (f.peer && *f.peer != 0 ? Number(f.value / *f.peer) : "") << " |\n";
  }
}

void WriteJson(std::ostream& out, const RunInfo& info, const std::vector<Figure>& figures) {
  out << "{\n  \"date\": " << JsonString(info.date) << ",\n  \"cores\": " << info.cores
      << ",\n  \"short\": " << (info.shortMode ? "true" : "false") << ",\n  \"figures\": [";
  for (std::size_t i = 0; i < figures.size(); ++i) {
    const Figure& f = figures[i];
    out << (i == 0 ? "\n" : ",\n") << "    {\"name\": " << JsonString(f.name)
        << ", \"value\": " << JsonNumber(f.value) << ", \"unit\": " << JsonString(f.unit);
    if (!f.target.empty()) out << ", \"target\": " << JsonString(f.target);
    if (f.met) out << ", \"met\": " << (*f.met ? "true" : "false");
    if (f.peer) out << ", \"peer\": " << JsonNumber(*f.peer);
    out << "}";
  }
  out << "\n  ]\n}\n";
}

}  // namespace el::bench
