#include "words_bench.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "drill_bench.h"
#include "grammar/words_file.h"

extern char** environ;

namespace el::bench {
namespace {

// How much the long file may add to the start and to the memory, and how
// long --check-words may take on it.
constexpr double kStartAllowanceMs = 20;
constexpr double kMemoryAllowanceKb = 2048;
constexpr double kCheckLimitMs = 50;

constexpr std::array<std::string_view, 10> kCountableKinds = {
    "person", "animal",   "thing", "clothing", "vehicle",
    "food",   "building", "place", "time",     "text"};

// A spelling of its own for each number: syllables of a consonant and a
// vowel, three or more of them, all letters the screen draws (ä among them).
std::string Spelling(int number, bool capital) {
  static constexpr std::string_view kConsonants = "bdfgklmnprstwz";
  static constexpr std::array<std::string_view, 6> kVowels = {"a", "e", "i", "o", "u", "\xc3\xa4"};
  std::string word;
  int rest = number;
  for (int syllable = 0; syllable < 3 || rest > 0; ++syllable) {
    word += kConsonants[static_cast<std::size_t>(rest) % kConsonants.size()];
    rest /= static_cast<int>(kConsonants.size());
    word += kVowels[static_cast<std::size_t>(rest) % kVowels.size()];
    rest /= static_cast<int>(kVowels.size());
  }
  if (capital) word[0] = static_cast<char>(word[0] - 'a' + 'A');
  return word;
}

std::string NounLine(int number) {
  const std::string word = Spelling(number, true) + "ung";
  const std::string english = "thing " + std::to_string(number);
  if (number % 25 == 0) {
    // A weak noun: der Junge, den/dem/des Jungen.
    const std::string weak = Spelling(number, true) + "e";
    return "noun\t" + weak + "\tder\t" + weak + "n\t" + weak + "n\t" + weak + "n\t" + weak +
           "n\t\tboy " + std::to_string(number) + "\tboys " + std::to_string(number) + "\tperson\n";
  }
  if (number % 20 == 0) {
    return "noun\t" + Spelling(number, true) + "\tdas\t" + Spelling(number, true) +
           "s\t-\t-\t\t\tsubstance " + std::to_string(number) + "\t-\tsubstance\n";
  }
  static constexpr std::array<std::string_view, 3> kGenders = {"der", "die", "das"};
  const std::string_view gender = kGenders[static_cast<std::size_t>(number % 3)];
  const std::string genitive = gender == "die" ? word : word + "s";
  return "noun\t" + word + "\t" + std::string(gender) + "\t" + genitive + "\t" + word + "en\t" +
         word + "en\t\t\t" + english + "\t" + english + "s\t" +
         std::string(kCountableKinds[static_cast<std::size_t>(number % kCountableKinds.size())]) +
         "\n";
}

std::string AdjectiveLine(int number) {
  // Every fourth one drops the e of its last syllable, as dunkel -> dunkl-.
  const std::string word = Spelling(number, false) + (number % 4 == 0 ? "el" : "ig");
  const std::string stem = number % 4 == 0 ? word.substr(0, word.size() - 2) + "l" : "";
  std::string kinds(kCountableKinds[static_cast<std::size_t>(number % kCountableKinds.size())]);
  for (int more = 1; more <= number % 3; ++more) {
    kinds += ",";
    kinds += kCountableKinds[static_cast<std::size_t>((number + more) % kCountableKinds.size())];
  }
  if (number % 7 == 0) kinds += ",substance";
  return "adj\t" + word + "\t\t\t\t\t\t" + stem + "\tword " + std::to_string(number) + "\t\t" +
         kinds + "\n";
}

// The median milliseconds that `endungslehrer --check-words file` takes,
// its output thrown away, and whether it found no problem.
double CheckWordsMs(const std::string& file, int repetitions, bool& clean) {
  std::vector<double> times;
  clean = true;
  for (int i = 0; i < repetitions; ++i) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string program = EL_BINARY;
    std::string option = "--check-words";
    std::string path = file;
    char* argv[] = {program.data(), option.data(), path.data(), nullptr};
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::runtime_error("the program could not be started");
    int status = 0;
    waitpid(pid, &status, 0);
    times.push_back(MillisecondsBetween(start, Clock::now()));
    clean = clean && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return Median(times);
}

// The most memory the program holds once its first question waits.
double PeakAtFirstQuestionKb(const PtySession::Options& options) {
  PtySession session(options);
  PassTitle(session);
  Settle(session);
  return static_cast<double>(ReadProcessCost(session.pid()).peakResidentKb);
}

std::string Lines(int lines) {
  std::string digits = std::to_string(lines);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return "a " + digits + "-line words file";
}

}  // namespace

void WriteLongWordsFile(const std::filesystem::path& file, int lines) {
  std::string text(kWordsFileHeader);
  text += '\n';
  for (int line = 1; line < lines; ++line)
    text += line % 3 == 0 ? AdjectiveLine(line) : NounLine(line);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
  const WordsFile read = ReadWordsFile(text);
  if (!read.problems.empty()) {
    throw std::runtime_error("the long words file does not read back: line " +
                             std::to_string(read.problems.front().line) + ": " +
                             read.problems.front().what);
  }
  if (static_cast<int>(read.nouns.size() + read.adjectives.size()) != lines - 1)
    throw std::runtime_error("the long words file does not read back whole");
}

LongWords::LongWords(int lines) : lines_(lines) {
  std::string pattern = (std::filesystem::temp_directory_path() / "el-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
  WriteLongWordsFile(file(), lines);
  std::filesystem::create_directories(emptyConfigHome());
}

LongWords::~LongWords() {
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

PtySession::Options WithWordsOption(PtySession::Options options, const LongWords& words) {
  options.arguments.insert(options.arguments.end(), {"--words", words.file()});
  return options;
}

PtySession::Options WithLearnersFile(PtySession::Options options, const LongWords& words) {
  options.environment.emplace_back("XDG_CONFIG_HOME", words.configHome());
  return options;
}

PtySession::Options WithoutLearnersFile(PtySession::Options options, const LongWords& words) {
  options.environment.emplace_back("XDG_CONFIG_HOME", words.emptyConfigHome());
  return options;
}

std::vector<Figure> MeasureWords(const Plan& plan, const LongWords& words,
                                 const StartFigures& design, const StartFigures& designWithWords,
                                 const StartFigures& coach, const StartFigures& coachWithWords) {
  const std::string long_ = Lines(words.lines());
  std::vector<Figure> figures;
  const auto atMostAbove = [&](const std::string& name, double value, double base, double above,
                               const std::string& unit, const std::string& without) {
    Figure f = AtMost(name, value, unit, base + above);
    f.target += " (" + without + " + " + std::to_string(static_cast<int>(above)) + " " + unit + ")";
    figures.push_back(f);
  };
  atMostAbove("--words with " + long_ + ": start to the complete title window", designWithWords.ms,
              design.ms, kStartAllowanceMs, "ms", "the design's start");
  atMostAbove("coach mode with " + long_ + " added: start to the complete title window",
              coachWithWords.ms, coach.ms, kStartAllowanceMs, "ms", "coach mode's start");

  PtySession::Options designOptions = DrillOptions(plan.fasterFlag);
  PtySession::Options coachOptions = DrillOptions(plan.fasterFlag);
  coachOptions.arguments = {"--coach"};
  coachOptions.environment = {{"XDG_STATE_HOME", words.emptyConfigHome()},
                              {"XDG_CONFIG_HOME", words.emptyConfigHome()}};
  const double designKb = PeakAtFirstQuestionKb(designOptions);
  const double designWordsKb = PeakAtFirstQuestionKb(WithWordsOption(designOptions, words));
  PtySession::Options coachWords = coachOptions;
  coachWords.environment.back().second = words.configHome();
  const double coachKb = PeakAtFirstQuestionKb(coachOptions);
  const double coachWordsKb = PeakAtFirstQuestionKb(coachWords);
  figures.push_back(
      Reported("peak resident memory at the first question, without a words file", designKb, "KB"));
  atMostAbove("--words with " + long_ + ": peak resident memory at the first question",
              designWordsKb, designKb, kMemoryAllowanceKb, "KB", "without");
  figures.push_back(
      Reported("coach mode: peak resident memory at the first question", coachKb, "KB"));
  atMostAbove("coach mode with " + long_ + " added: peak resident memory at the first question",
              coachWordsKb, coachKb, kMemoryAllowanceKb, "KB", "without");

  bool clean = false;
  const double checkMs = CheckWordsMs(words.file(), plan.repetitions, clean);
  Figure check = AtMost("--check-words on " + long_, checkMs, "ms", kCheckLimitMs);
  check.met = *check.met && clean;
  if (!clean) check.target += " (and no problem found)";
  figures.push_back(check);
  return figures;
}

}  // namespace el::bench
