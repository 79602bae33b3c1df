#include "grammar/learner_words.h"

#include <cerrno>
#include <cstring>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "console/own_file.h"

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

// The words file at path, read; none when it is missing.
Result<std::optional<WordsFile>> ReadLearnersFile(const std::string& path, bool inOwnFolder) {
  Result<OwnFile> file = OpenOwnFile(path, OwnFileAccess::Read, inOwnFolder);
  if (!file) return file.failure();
  if (!file->fd.isOpen()) return std::optional<WordsFile>();
  Result<WordsFile> words = ReadOpenedWordsFile(file->fd, file->info);
  if (!words) return Failure{path + ": " + words.problem()};
  return std::optional<WordsFile>(std::move(*words));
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

// Adds words to a list: one spelt as a word of the list takes its place.
template <class Word>
void AddWords(std::vector<Word>& words, std::vector<Word>& added, std::string Word::*spelling) {
  std::unordered_map<std::string, std::size_t> at;
  for (std::size_t index = 0; index < words.size(); ++index)
    at.emplace(words[index].*spelling, index);
  for (Word& word : added) {
    if (const auto same = at.find(word.*spelling); same != at.end()) {
      words[same->second] = std::move(word);
    } else {
      words.push_back(std::move(word));
    }
  }
}

}  // namespace

std::optional<std::string> LearnerWordsLocation(const char* configHome, const char* home) {
  if (configHome != nullptr && configHome[0] == '/') return Folder(configHome) + kLearnersFile;
  if (home != nullptr && home[0] == '/') {
    return Folder(home) + "/.config" + kLearnersFile;
  }
  return std::nullopt;
}

Vocabulary WithLearnersWords(Vocabulary builtIn, Vocabulary learners) {
  AddWords(builtIn.nouns, learners.nouns, &WordNoun::singular);
  AddWords(builtIn.adjectives, learners.adjectives, &WordAdjective::word);
  return builtIn;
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
    Result<std::optional<WordsFile>> read = ReadLearnersFile(path, false);
    if (!read) return read.failure();
    if (!*read) return Failure{path + ": " + std::strerror(ENOENT)};
    WordsFile& words = **read;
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
  Result<std::optional<WordsFile>> read = ReadLearnersFile(path, true);
  if (!read) {
    NoteProblem(run.problems, read.problem());
    run.notice = "Words file not read: " + read.problem();
    return run;
  }
  if (!*read) return run;
  WordsFile& words = **read;
  NoteSkipped(run, path, words);
  if (words.nouns.empty() && words.adjectives.empty()) {
    run.notice = "Words file: no word could be taken; the built-in words were used";
    return run;
  }
  run.origin = WordsOrigin::BuiltInAndLearners;
  run.file = path;
  run.vocabulary = WithLearnersWords(std::move(run.vocabulary),
                                     {std::move(words.nouns), std::move(words.adjectives)});
  return run;
}

}  // namespace el
