#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "app/run_program.h"
#include "coach/coach.h"
#include "coach/coach_session.h"
#include "coach/history.h"
#include "console/program_exit.h"
#include "console/utf8.h"
#include "grammar/learner_words.h"
#include "grammar/words_file.h"
#include "terminal/terminfo_strings.h"
#include "terminal/terminfo_terminal.h"

namespace {

constexpr char kUsage[] =
    "usage: endungslehrer [--coach] [--words FILE]\n"
    "       endungslehrer --stats | -h | --help | -V | --version\n"
    "       endungslehrer --check-words FILE\n";

constexpr char kVersion[] =
    "endungslehrer " EL_VERSION
    "\n"
    "Copyright (c) 2026 The EndungsLehrer project\n"
    "MIT License: free to use, copy, change and pass on, without warranty.\n";

constexpr char kHelp[] =
    "\n"
    "A full-screen drill of the endings of German determiners and adjectives,\n"
    "for English-speaking learners. It needs a terminal of at least 80 x 25.\n"
    "\n"
    "During a question:\n"
    "  letters    type the missing letters, the determiner first\n"
    "  F1         help: credits, instructions, the manual, endings, two charts\n"
    "  F2         dictionary: the words of the phrase in English\n"
    "  F4 F5 F6   the case, article-type and gender lists\n"
    "  F8         options: clock, beep, gender hint, flag speed\n"
    "  F10        show the answer and go on\n"
    "  ESC        the evaluation, then leave with Y or stay with N\n"
    "In the menus: Left and Right change menus, Up and Down move, SPACE\n"
    "switches the item on or off, ENTER opens a help entry, ESC closes.\n"
    "\n"
    "  --coach    coach mode: every refused letter says why, what you miss\n"
    "             comes back eight to ten questions later and on the days it\n"
    "             falls due, and the map of your endings follows each run\n"
    "  --words FILE\n"
    "             drill only the words of that words file, in either mode\n"
    "  --stats    print the map of your endings from the coach's history\n"
    "  --check-words FILE\n"
    "             check a words file: each problem as FILE:LINE: what is wrong,\n"
    "             then how many nouns and adjectives it gives\n"
    "\n"
    "Files, in the current directory:\n"
    "  adjdef        the settings; the delivered ones when it is missing,\n"
    "                rewritten whenever the exit box opens\n"
    "  adjmanua.doc  the manual the reader shows; its built-in copy when missing\n"
    "Both as delivered are installed in share/endungslehrer under the prefix,\n"
    "such as /usr/share/endungslehrer; copy them here to start from them.\n"
    "Coach mode keeps one line per question in\n"
    "  $XDG_STATE_HOME/endungslehrer/history.tsv (~/.local/state/... by default)\n"
    "and adds to its own words those of your words file, when there is one:\n"
    "  $XDG_CONFIG_HOME/endungslehrer/words.tsv (~/.config/... by default)\n"
    "\n"
    "See endungslehrer(6) for more.\n";

el::HistoryLocation HistoryHere() {
  return el::HistoryLocationFrom(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

std::int64_t Now() {
  return static_cast<std::int64_t>(std::time(nullptr));
}

// Runs the program on the terminal and returns its exit status. Problems
// noticed while the screen is up are collected in messages, to be printed
// once the terminal is back to normal (it is when this returns).
int RunOnTerminal(bool coachMode, const el::RunWords& words, std::vector<std::string>& messages) {
  try {
    el::Result<std::unique_ptr<el::TerminfoTerminal>> terminal = el::TerminfoTerminal::Open();
    if (!terminal) {
      messages.push_back(terminal.problem());
      return 1;
    }
    el::TextScreen screen(**terminal);
    std::optional<el::Coach> coach;
    try {
      if (coachMode) {
        coach.emplace(HistoryHere(), Now, words.vocabulary, el::ReadingOnScreen(screen));
      }
    } catch (const el::ProgramExit& exit) {
      // A signal while the history was read: nothing was changed yet, and
      // the settings, not read yet either, are left as they are.
      return exit.status;
    }
    el::Program program(screen, coach ? &*coach : nullptr, &words);
    int status = 0;
    try {
      el::RunProgram(program);
    } catch (const el::ProgramExit& exit) {
      // The run loop has saved the settings on its way out.
      status = exit.status;
    } catch (const std::exception& fault) {
      program.messages.push_back(std::string("internal error: ") + fault.what());
      status = 1;
    }
    messages = std::move(program.messages);
    if (coach) {
      for (const std::string& message : coach->messages()) el::NoteProblem(messages, message);
    }
    return status;
  } catch (const std::exception& fault) {
    messages.push_back(fault.what());
    return 1;
  }
}

// Standard output takes the text whole, or the program says why not and
// fails: a report cut short by a full disk is no success.
int PrintOut(std::string_view text, int status) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return status;
  std::fprintf(stderr, "endungslehrer: cannot write to standard output: %s\n",
               std::strerror(errno));
  return 1;
}

// --stats: the map of the whole history on standard output, without a
// terminal; colours only on one that has them, and never with NO_COLOR set.
// A history that exists but cannot be read fails.
int PrintStats() {
  std::setlocale(LC_CTYPE, "");
  const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  const bool toTerminal = isatty(STDOUT_FILENO) == 1;
  const el::StatsReport report = el::MakeStatsReport(
      el::LoadedGrammarTables(), HistoryHere(), Now(),
      {.colour = el::StatsInColour(toTerminal, toTerminal ? el::AnsiColours() : 0,
                                   std::getenv("NO_COLOR")),
       .utf8 = utf8});
  const int status = PrintOut(report.out, report.failed ? 1 : 0);
  for (const std::string& error : report.errors) {
    std::fprintf(stderr, "endungslehrer: %s\n", el::PrintableText(error).c_str());
  }
  return status;
}

// --check-words: every problem of a words file on standard output, as
// compilers name theirs, then what it gives. 0 when it has no problem, 1
// when it has one, 2 when it cannot be read.
int CheckWords(const std::string& path) {
  const std::string shownPath = el::PrintableText(path);
  const el::Result<el::WordsFile> words = el::LoadWordsFile(path);
  if (!words) {
    std::fprintf(stderr, "endungslehrer: %s: %s\n", shownPath.c_str(),
                 el::PrintableText(words.problem()).c_str());
    return 2;
  }
  std::string out;
  for (const el::WordsProblem& problem : words->problems)
    out += shownPath + ':' + std::to_string(problem.line) + ": " + problem.what + '\n';
  out += std::to_string(words->nouns.size()) + " nouns, " +
         std::to_string(words->adjectives.size()) + " adjectives\n";
  return PrintOut(out, words->problems.empty() ? 0 : 1);
}

// The options of a drill, --coach and --words FILE, in either order and
// each once. Returns the index of the first argument that cannot stand
// where it is, argc when there is none.
int ReadDrillOptions(int argc, char** argv, bool& coachMode, std::optional<std::string>& words) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--coach" && !coachMode) {
      coachMode = true;
    } else if (arg == "--words" && !words && i + 1 < argc) {
      words = argv[++i];
    } else {
      return i;
    }
  }
  return argc;
}

// The words of the run: a file named with --words that cannot be read
// ends the program before its screen opens, as any unusable argument does.
std::optional<el::RunWords> WordsOfRun(bool coachMode, const std::optional<std::string>& words) {
  el::Result<el::RunWords> chosen =
      el::ChooseWords({.builtIn = coachMode,
                       .learnersFile = el::LearnerWordsLocation(std::getenv("XDG_CONFIG_HOME"),
                                                                std::getenv("HOME")),
                       .wordsOption = words});
  if (!chosen) {
    std::fprintf(stderr, "endungslehrer: %s\n", el::PrintableText(chosen.problem()).c_str());
    return std::nullopt;
  }
  return std::move(*chosen);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc == 2 ? argv[1] : "";
  if (mode == "--stats") return PrintStats();
  if (mode == "--check-words") {
    std::fputs("endungslehrer: --check-words needs the words file to check\n", stderr);
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (argc == 3 && std::string_view(argv[1]) == "--check-words") return CheckWords(argv[2]);
  bool coachMode = false;
  std::optional<std::string> wordsFile;
  if (const int at = ReadDrillOptions(argc, argv, coachMode, wordsFile); at < argc) {
    const auto isHelp = [](std::string_view arg) { return arg == "-h" || arg == "--help"; };
    const auto isVersion = [](std::string_view arg) { return arg == "-V" || arg == "--version"; };
    const std::string_view first = argv[1];
    if (argc == 2 && isHelp(first)) return PrintOut(std::string(kUsage) + kHelp, 0);
    if (argc == 2 && isVersion(first)) return PrintOut(kVersion, 0);
    if (std::string_view(argv[at]) == "--words" && at + 1 == argc) {
      std::fputs("endungslehrer: --words needs the words file to drill\n", stderr);
      std::fputs(kUsage, stderr);
      return 2;
    }
    // Named is the first argument that cannot stand where it is: an unknown
    // one, or whatever follows one that stands alone.
    const auto isKnown = [&](std::string_view arg) {
      return isHelp(arg) || isVersion(arg) || arg == "--coach" || arg == "--stats" ||
             arg == "--check-words" || arg == "--words";
    };
    const bool alone = at == 1 && isKnown(first) && first != "--coach" && first != "--words";
    // --check-words takes the argument after it.
    const int next = first == "--check-words" ? 3 : 2;
    const std::string_view refused = alone ? std::string_view(argv[next]) : argv[at];
    const bool unknownOption = refused.starts_with('-') && !isKnown(refused);
    std::fprintf(stderr, "endungslehrer: %s '%s'\n",
                 unknownOption ? "unknown option" : "unexpected argument",
                 el::PrintableText(refused).c_str());
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fputs("endungslehrer: standard input and output must be a terminal\n", stderr);
    return 1;
  }
  std::optional<el::RunWords> words = WordsOfRun(coachMode, wordsFile);
  if (!words) return 2;
  // Why the learner's words file was not read, and then each of its lines
  // that was not taken, as --check-words names it.
  std::vector<std::string> messages = std::move(words->problems);
  const std::vector<std::string> skipped = std::move(words->skipped);
  std::vector<std::string> runMessages;
  const int status = RunOnTerminal(coachMode, *words, runMessages);
  messages.insert(messages.end(), runMessages.begin(), runMessages.end());
  for (const std::string& message : messages) {
    std::fprintf(stderr, "endungslehrer: %s\n", el::PrintableText(message).c_str());
  }
  for (const std::string& line : skipped) {
    std::fprintf(stderr, "%s\n", el::PrintableText(line).c_str());
  }
  return status;
}
