#include "grammar/prepositions.h"

#include <array>

namespace el {
namespace {

struct KindPreposition {
  std::string_view kind;
  Case governs;
  Preposition preposition;
};

constexpr Case kAcc = Case::Accusative;
constexpr Case kDat = Case::Dative;
constexpr Case kGen = Case::Genitive;

// By kind, then by case. The English is what the preposition means with
// that kind: vor is "in front of" a bus and "before" the winter, bei is
// "at" a person's and "in" the weather.
constexpr std::array kKindPrepositions = std::to_array<KindPreposition>({
    {"person", kAcc, {"f\x81r", "for"}},
    {"person", kAcc, {"ohne", "without"}},
    {"person", kDat, {"mit", "with"}},
    {"person", kDat, {"von", "from"}},
    {"person", kDat, {"bei", "at, with"}},
    {"person", kGen, {"wegen", "because of"}},
    {"animal", kAcc, {"f\x81r", "for"}},
    {"animal", kAcc, {"ohne", "without"}},
    {"animal", kDat, {"mit", "with"}},
    {"animal", kDat, {"von", "from"}},
    {"thing", kAcc, {"f\x81r", "for"}},
    {"thing", kAcc, {"ohne", "without"}},
    {"thing", kAcc, {"neben", "next to"}},
    {"thing", kDat, {"mit", "with"}},
    {"thing", kDat, {"neben", "next to"}},
    {"furniture", kAcc, {"f\x81r", "for"}},
    {"furniture", kAcc, {"ohne", "without"}},
    {"furniture", kAcc, {"auf", "onto"}},
    {"furniture", kAcc, {"neben", "next to"}},
    {"furniture", kAcc, {"unter", "under"}},
    {"furniture", kDat, {"mit", "with"}},
    {"furniture", kDat, {"auf", "on"}},
    {"furniture", kDat, {"neben", "next to"}},
    {"furniture", kDat, {"unter", "under"}},
    {"clothing", kAcc, {"f\x81r", "for"}},
    {"clothing", kAcc, {"ohne", "without"}},
    {"clothing", kAcc, {"in", "into"}},
    {"clothing", kDat, {"mit", "with"}},
    {"clothing", kDat, {"in", "in"}},
    {"vehicle", kAcc, {"ohne", "without"}},
    {"vehicle", kAcc, {"vor", "in front of"}},
    {"vehicle", kAcc, {"neben", "next to"}},
    {"vehicle", kAcc, {"hinter", "behind"}},
    {"vehicle", kDat, {"mit", "with, by"}},
    {"vehicle", kDat, {"vor", "in front of"}},
    {"vehicle", kDat, {"neben", "next to"}},
    {"vehicle", kDat, {"hinter", "behind"}},
    {"food", kAcc, {"f\x81r", "for"}},
    {"food", kAcc, {"ohne", "without"}},
    {"food", kDat, {"mit", "with"}},
    {"food", kDat, {"nach", "after"}},
    {"drink", kAcc, {"f\x81r", "for"}},
    {"drink", kAcc, {"ohne", "without"}},
    {"drink", kDat, {"mit", "with"}},
    {"drink", kDat, {"nach", "after"}},
    {"substance", kAcc, {"ohne", "without"}},
    {"substance", kDat, {"mit", "with"}},
    {"substance", kDat, {"aus", "(made) from"}},
    {"substance", kGen, {"statt", "instead of"}},
    {"weather", kDat, {"bei", "in"}},
    {"weather", kGen, {"trotz", "despite"}},
    {"weather", kGen, {"wegen", "because of"}},
    {"building", kAcc, {"in", "into"}},
    {"building", kAcc, {"vor", "in front of"}},
    {"building", kAcc, {"neben", "next to"}},
    {"building", kAcc, {"hinter", "behind"}},
    {"building", kDat, {"in", "in"}},
    {"building", kDat, {"aus", "out of"}},
    {"building", kDat, {"vor", "in front of"}},
    {"building", kDat, {"neben", "next to"}},
    {"building", kDat, {"hinter", "behind"}},
    {"room", kAcc, {"in", "into"}},
    {"room", kAcc, {"vor", "in front of"}},
    {"room", kAcc, {"neben", "next to"}},
    {"room", kDat, {"in", "in"}},
    {"room", kDat, {"aus", "out of"}},
    {"room", kDat, {"vor", "in front of"}},
    {"room", kDat, {"neben", "next to"}},
    {"institution", kAcc, {"in", "into"}},
    {"institution", kAcc, {"vor", "in front of"}},
    {"institution", kAcc, {"neben", "next to"}},
    {"institution", kAcc, {"hinter", "behind"}},
    {"institution", kDat, {"in", "in"}},
    {"institution", kDat, {"aus", "out of"}},
    {"institution", kDat, {"vor", "in front of"}},
    {"institution", kDat, {"neben", "next to"}},
    {"institution", kDat, {"hinter", "behind"}},
    {"place", kAcc, {"in", "into, to"}},
    {"place", kDat, {"in", "in"}},
    {"place", kDat, {"aus", "from"}},
    {"time", kDat, {"seit", "since"}},
    {"time", kDat, {"nach", "after"}},
    {"time", kDat, {"vor", "before"}},
    {"time", kDat, {"in", "in"}},
    {"time", kGen, {"w\x84hrend", "during"}},
    {"text", kAcc, {"ohne", "without"}},
    {"text", kDat, {"mit", "with"}},
    {"text", kDat, {"in", "in"}},
    {"text", kDat, {"nach", "after"}},
    {"text", kGen, {"wegen", "because of"}},
});

}  // namespace

std::vector<Preposition> PrepositionsFor(std::string_view kind, Case grammaticalCase) {
  std::vector<Preposition> found;
  for (const KindPreposition& entry : kKindPrepositions) {
    if (entry.kind == kind && entry.governs == grammaticalCase) found.push_back(entry.preposition);
  }
  return found;
}

Preposition PrepositionAt(std::string_view kind, Case grammaticalCase, int position) {
  const std::vector<Preposition> prepositions = PrepositionsFor(kind, grammaticalCase);
  if (position <= 0 || position > static_cast<int>(prepositions.size())) return {};
  return prepositions[static_cast<std::size_t>(position - 1)];
}

}  // namespace el
