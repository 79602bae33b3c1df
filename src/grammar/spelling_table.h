#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace el {

// Finds a word by its spelling among words the caller keeps, each named by
// its position: open addressing over a power of two, so that it needs no
// floating point (the library's hash tables size themselves with ceil,
// which alone would load the maths library).
class SpellingTable {
 public:
  // Room for count words, kept at most half full.
  explicit SpellingTable(std::size_t count) {
    std::size_t size = 16;
    while (size < 2 * count) size *= 2;
    slots_.assign(size, kEmpty);
  }

  // The position stored for the word spelt so, if any, found through
  // spellingAt(position).
  template <class SpellingAt>
  std::optional<std::size_t> find(std::string_view spelling, SpellingAt spellingAt) {
    const std::uint32_t slot = slotOf(spelling, spellingAt);
    if (slot == kEmpty) return std::nullopt;
    return slot;
  }

  // The same, but when there is none, position is stored for the word and
  // nothing returned.
  template <class SpellingAt>
  std::optional<std::size_t> findOrAdd(std::string_view spelling, std::size_t position,
                                       SpellingAt spellingAt) {
    if (2 * (count_ + 1) > slots_.size()) grow(spellingAt);
    std::uint32_t& slot = slotOf(spelling, spellingAt);
    if (slot != kEmpty) return slot;
    slot = static_cast<std::uint32_t>(position);
    ++count_;
    return std::nullopt;
  }

 private:
  static constexpr std::uint32_t kEmpty = UINT32_MAX;

  static std::size_t hash(std::string_view spelling) {
    std::size_t h = 14695981039346656037u;  // FNV-1a
    for (unsigned char c : spelling) h = (h ^ c) * 1099511628211u;
    return h;
  }

  template <class SpellingAt>
  std::uint32_t& slotOf(std::string_view spelling, SpellingAt& spellingAt) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash(spelling) & mask;; i = (i + 1) & mask) {
      if (slots_[i] == kEmpty || spellingAt(slots_[i]) == spelling) return slots_[i];
    }
  }

  template <class SpellingAt>
  void grow(SpellingAt& spellingAt) {
    std::vector<std::uint32_t> old(2 * slots_.size(), kEmpty);
    old.swap(slots_);
    for (std::uint32_t position : old) {
      if (position != kEmpty) slotOf(spellingAt(position), spellingAt) = position;
    }
  }

  std::vector<std::uint32_t> slots_;
  std::size_t count_ = 0;
};

}  // namespace el
