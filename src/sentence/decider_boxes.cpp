#include "sentence/decider_boxes.h"

namespace el {

void DeciderBoxes::record(std::string_view code, std::int64_t time, bool found) {
  auto at = words_.find(code);
  if (at == words_.end()) at = words_.emplace(std::string(code), CellMemory{}).first;
  schedule_.record(at->second, time, days_(time), found);
}

const CellMemory& DeciderBoxes::operator[](std::string_view code) const {
  static const CellMemory kNeverAsked{};
  const auto at = words_.find(code);
  return at == words_.end() ? kNeverAsked : at->second;
}

}  // namespace el
