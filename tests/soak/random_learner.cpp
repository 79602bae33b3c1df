#include "soak/random_learner.h"

#include <cmath>
#include <iterator>

#include "drill/phrase.h"

namespace el {

RandomLearner::RandomLearner(std::uint64_t seed) : state_(seed) {}

void RandomLearner::watch(const Program& program) {
  program_ = &program;
  lastQuestion_ = 0;
}

std::uint64_t RandomLearner::next() {
  // splitmix64: a fixed seed gives the same run every time.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

Key RandomLearner::randomKey() {
  static constexpr int kExtended[] = {scan::F1,   scan::F2,   scan::F3,   scan::F4,     scan::F5,
                                      scan::F6,   scan::F7,   scan::F8,   scan::F9,     scan::F10,
                                      scan::Home, scan::Up,   scan::PgUp, scan::Left,   scan::Right,
                                      scan::End,  scan::Down, scan::PgDn, scan::Delete, 0};
  const std::uint64_t roll = next() % 100;
  if (roll < 40 && program_ != nullptr) {
    // A letter of the answer, so questions get answered.
    const Phrase phrase = CurrentPhrase(program_->tables, program_->question);
    const std::string answer = phrase.article + phrase.ending;
    if (!answer.empty()) return Key(1, answer[next() % answer.size()]);
  }
  if (roll < 60) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxz\x84\x94\x81\xe1.0123456789";
    return Key(1, kLetters[next() % (sizeof kLetters - 1)]);
  }
  if (roll < 80) return ExtendedKey(kExtended[next() % std::size(kExtended)]);
  static constexpr char kOthers[] = {kEnter, kSpace, kEsc, 'n', 'N', 'N', 'N', 8, '\t'};
  return Key(1, kOthers[next() % std::size(kOthers)]);
}

void RandomLearner::note(const std::string& fault) {
  if (fault_.empty()) fault_ = fault;
}

void RandomLearner::check() {
  if (program_ == nullptr) return;
  const RunCounters& c = program_->counters;
  if (c.correctKeystrokes < 0 || c.correctKeystrokes > c.totalKeystrokes) {
    note("correct keystrokes " + std::to_string(c.correctKeystrokes) + " of " +
         std::to_string(c.totalKeystrokes));
  }
  if (c.totallyCorrect < 0 || c.totallyCorrect > c.questionNumber) {
    note("error-free questions " + std::to_string(c.totallyCorrect) + " at question " +
         std::to_string(c.questionNumber));
  }
  if (c.questionNumber < 1 || c.questionNumber > 21) {
    note("question number " + std::to_string(c.questionNumber));
  }
  if (c.questionNumber > lastQuestion_) ++questions_;
  lastQuestion_ = c.questionNumber;
}

void RandomLearner::show(const Page& page) {
  for (const Cell& cell : page) {
    if (cell.fg > 15 || cell.bg > 7) {
      note("a cell coloured " + std::to_string(cell.fg) + " on " + std::to_string(cell.bg));
    }
  }
}

void RandomLearner::pollKeys(KeyQueue& queue) {
  // Now and then a key typed ahead.
  if (next() % 8 == 0) {
    queue.push_back(randomKey());
    ++keys_;
  }
}

void RandomLearner::waitForKeys(KeyQueue& queue, std::optional<double> timeoutSeconds,
                                WaitPurpose purpose) {
  check();
  // A pause mostly runs out; a key wait always gets its key, some time later.
  if (purpose == WaitPurpose::Pause && timeoutSeconds && next() % 4 != 0) {
    now_ += *timeoutSeconds;
    return;
  }
  now_ += static_cast<double>(next() % 2000) / 1000;
  queue.push_back(randomKey());
  ++keys_;
}

double RandomLearner::secondsSinceMidnight() {
  // A long soak runs through many days.
  return std::fmod(8 * 3600 + now_, 24 * 3600);
}

}  // namespace el
