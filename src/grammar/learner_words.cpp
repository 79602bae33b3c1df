#include "grammar/learner_words.h"

#include <cerrno>
#include <cstring>
#include <set>
#include <string_view>
#include <utility>

#include "console/own_file.h"
#include "grammar/spelling_table.h"

namespace el {
namespace {

constexpr char kLearnersFile[] = "/endungslehrer/words.tsv";

// A folder from the environment, without the slashes that may end it.
std::string Folder(const char* value) {
  std::string_view folder(value);
  while (folder.ends_with('/')) folder.remove_suffix(1);
  return std::string(folder);
}

std::string Lines(int count) {
  return std::to_string(count) + (count == 1 ? " line" : " lines");
}

// The text of the words file at path; none when it is missing.
Result<std::optional<std::string>> ReadLearnersFile(const std::string& path, bool inOwnFolder) {
  Result<OwnFile> file = OpenOwnFile(path, OwnFileAccess::Read, inOwnFolder);
  if (!file) return file.failure();
  if (!file->fd.isOpen()) return std::optional<std::string>();
  Result<std::string> text = ReadWordsText(file->fd, file->info);
  if (!text) return Failure{path + ": " + text.problem()};
  return std::optional<std::string>(std::move(*text));
}

// Each line that was not taken, for standard error, and on the exit box
// how many there were.
void NoteSkipped(RunWords& run, const std::string& path, const WordsFile& words) {
  int lines = 0;
  int last = 0;
  for (const WordsProblem& problem : words.problems) {
    run.skipped.push_back(path + ':' + std::to_string(problem.line) + ": " + problem.what);
    // A line's problems follow one another.
    if (problem.line != last) ++lines;
    last = problem.line;
  }
  if (lines > 0) {
    run.notice = "Words file: " + Lines(lines) + " skipped, each named when the program ends";
  }
}

// Whether a phrase can be made of the words: a noun with an adjective that
// fits it.
bool HasPhrase(const WordsFile& words) {
  std::set<std::string_view> kinds;
  for (const WordAdjective& adjective : words.adjectives)
    kinds.insert(adjective.kinds.begin(), adjective.kinds.end());
  for (const WordNoun& noun : words.nouns)
    if (kinds.contains(noun.kind)) return true;
  return false;
}

// The words of a list after its first ones are a learner's: one spelt as
// one of the first takes its place, the others follow in their order. Done
// in place, so that a long list is never held twice.
template <class Word>
void TakeLearnersWords(std::vector<Word>& words, std::size_t builtIn, std::string Word::*spelling) {
  SpellingTable at(builtIn);
  const auto spellingAt = [&](std::size_t index) -> std::string_view {
    return words[index].*spelling;
  };
  for (std::size_t index = 0; index < builtIn; ++index)
    at.findOrAdd(words[index].*spelling, index, spellingAt);
  std::size_t kept = builtIn;
  for (std::size_t index = builtIn; index < words.size(); ++index) {
    if (const auto same = at.find(words[index].*spelling, spellingAt)) {
      words[*same] = std::move(words[index]);
    } else {
      if (kept != index) words[kept] = std::move(words[index]);
      ++kept;
    }
  }
  words.erase(words.begin() + static_cast<std::ptrdiff_t>(kept), words.end());
}

}  // namespace

std::optional<std::string> LearnerWordsLocation(const char* configHome, const char* home) {
  if (configHome != nullptr && configHome[0] == '/') return Folder(configHome) + kLearnersFile;
  if (home != nullptr && home[0] == '/') {
    return Folder(home) + "/.config" + kLearnersFile;
  }
  return std::nullopt;
}

void TakeLearnersWords(Vocabulary& words, std::size_t builtInNouns, std::size_t builtInAdjectives) {
  TakeLearnersWords(words.nouns, builtInNouns, &WordNoun::singular);
  TakeLearnersWords(words.adjectives, builtInAdjectives, &WordAdjective::word);
}

Result<RunWords> ChooseWords(const WordsRequest& request) {
  RunWords run;
  const auto modesOwn = [&] {
    if (!request.builtIn) return;
    run.origin = WordsOrigin::BuiltIn;
    run.vocabulary = BuiltInVocabulary();
  };
  if (request.wordsOption) {
    const std::string& path = *request.wordsOption;
    Result<std::optional<std::string>> text = ReadLearnersFile(path, false);
    if (!text) return text.failure();
    if (!*text) return Failure{path + ": " + std::strerror(ENOENT)};
    WordsFile words = ReadWordsFile(**text);
    NoteSkipped(run, path, words);
    if (!HasPhrase(words)) {
      modesOwn();
      run.notice =
          "Words file: no noun with an adjective that fits it; the built-in words were used";
      return run;
    }
    run.origin = WordsOrigin::WordsOption;
    run.file = path;
    run.vocabulary = {std::move(words.nouns), std::move(words.adjectives)};
    return run;
  }
  modesOwn();
  if (!request.builtIn || !request.learnersFile) return run;
  const std::string& path = *request.learnersFile;
  Result<std::optional<std::string>> text = ReadLearnersFile(path, true);
  if (!text) {
    NoteProblem(run.problems, text.problem());
    run.notice = "Words file not read: " + text.problem();
    return run;
  }
  if (!*text) return run;
  // The learner's words are read after the built-in ones, into the same lists.
  const std::size_t builtInNouns = run.vocabulary.nouns.size();
  const std::size_t builtInAdjectives = run.vocabulary.adjectives.size();
  WordsFile words{std::move(run.vocabulary.nouns), std::move(run.vocabulary.adjectives), {}};
  AppendWords(**text, words);
  text->reset();
  NoteSkipped(run, path, words);
  run.vocabulary = {std::move(words.nouns), std::move(words.adjectives)};
  if (run.vocabulary.nouns.size() == builtInNouns &&
      run.vocabulary.adjectives.size() == builtInAdjectives) {
    run.notice = "Words file: no word could be taken; the built-in words were used";
    return run;
  }
  run.origin = WordsOrigin::BuiltInAndLearners;
  run.file = path;
  TakeLearnersWords(run.vocabulary, builtInNouns, builtInAdjectives);
  return run;
}

}  // namespace el
