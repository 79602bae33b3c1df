#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "e2e/pty_session.h"

namespace el {
namespace {

using Clock = std::chrono::steady_clock;

// Everything on, the beep too, and the fastest flag.
constexpr char kSettings[] = "1111\r\n1111\r\n11111111111\r\n111\r\n .0625 \r\n";
// The longest the program can be busy between two waits for a key, with
// room to spare: the praise word's pause, the flag, the question's pause.
constexpr double kLongestWait = 10;

// How long the run lasts: EL_SOAK_SECONDS, or a short while.
double SoakSeconds() {
  const char* value = std::getenv("EL_SOAK_SECONDS");
  return value != nullptr ? std::atof(value) : 8;
}

long ResidentKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::atol(line.c_str() + 6);
  }
  return -1;
}

// Any key a learner might press, except those that end the program; ESC
// (which may lead to the exit box) is sent only where the harness then
// waits to see what it opened.
std::string RandomKey(std::mt19937& random) {
  static const char* const kKeys[] = {"\x1bOP",
                                      "\x1bOQ",
                                      "\x1bOR",
                                      "\x1bOS",
                                      "\x1b[15~",
                                      "\x1b[17~",
                                      "\x1b[18~",
                                      "\x1b[19~",
                                      "\x1b[20~",
                                      "\x1b[21~",
                                      "\x1b[A",
                                      "\x1b[B",
                                      "\x1b[C",
                                      "\x1b[D",
                                      "\x1b[5~",
                                      "\x1b[6~",
                                      "\x1b[H",
                                      "\x1b[F",
                                      "\r",
                                      " ",
                                      "\x7f",
                                      "\xc3\xa4",
                                      "\xc3\x9f",
                                      ("\x1b"
                                       "a"),  // Alt+a, one key of two bytes
                                      "\x1b[1;5A",
                                      "\x1b[99~",
                                      "N"};
  std::uniform_int_distribution<int> pick(0, 99);
  const int roll = pick(random);
  if (roll < 55) return std::string(1, "abcdeghilmnorstuwz"[roll % 18]);
  if (roll < 60) return "\x1b";
  return kKeys[roll % std::size(kKeys)];
}

// Random keys for a while (ten minutes, in the release build, from
// scripts/soak): the program keeps answering, and its memory does not grow.
// The probe every second is a window resize, which every screen answers by
// drawing itself anew. Memory is judged on long runs only, once every
// screen has been seen: the largest size in the second half of the run may
// not pass the largest in the first half by more than 256 kB.
TEST(Soak, UnderRandomKeysTheProgramKeepsAnsweringAndItsMemoryStaysFlat) {
  const double seconds = SoakSeconds();
  PtySession session(
      {.adjdef = kSettings, .environment = {{"ASAN_OPTIONS", "quarantine_size_mb=0"}}});
  ASSERT_TRUE(session.waitForText(8, 8, "EndungsLehrer")) << session.screenDump();
  ASSERT_TRUE(session.waitUntilIdle());

  std::mt19937 random(20261222);
  const Clock::time_point start = Clock::now();
  const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  long firstHalfKilobytes = 0;
  long secondHalfKilobytes = 0;
  long keys = 0;
  int probes = 0;
  double nextProbe = 1;
  while (elapsed() < seconds) {
    const std::string key = RandomKey(random);
    // ESC in the exit box would end the program: it waits until the keys
    // before are done, a praise flag and its pauses too, to be sure the box
    // is not up, and answers the box with N when it is.
    if (key == "\x1b") {
      ASSERT_TRUE(session.waitUntilIdle(kLongestWait));
    }
    if (session.text(8, 22, 18) == "Exit from program.") {
      session.send("N");
      ASSERT_TRUE(session.waitUntilIdle(kLongestWait));
    }
    session.send(key);
    ++keys;
    // The next key comes once the program waits for one; after a lone ESC
    // only once the escape delay is over, or the two would be one key.
    ASSERT_TRUE(key == "\x1b" ? session.waitUntilIdle(kLongestWait)
                              : session.waitForKeyWait(kLongestWait));

    if (elapsed() >= nextProbe) {
      nextProbe += 1;
      ++probes;
      const std::size_t before = session.received().size();
      session.resize(25, 79);
      ASSERT_TRUE(session.waitUntil([&] {
        return session.screenDump().find("Please make the window") != std::string::npos;
      })) << "probe "
          << probes << " was not answered:\n"
          << session.screenDump();
      session.resize(25, 80);
      ASSERT_TRUE(session.waitUntil([&] {
        return session.received().size() > before &&
               session.screenDump().find("Please make the window") == std::string::npos;
      })) << "probe "
          << probes << " was not answered:\n"
          << session.screenDump();
      long& largest = elapsed() < seconds / 2 ? firstHalfKilobytes : secondHalfKilobytes;
      largest = std::max(largest, ResidentKilobytes(session.pid()));
    }
  }
  std::printf(
      "%.0f s, %ld keys, %d probes answered; largest resident memory %ld kB in the "
      "first half, %ld kB in the second\n",
      seconds, keys, probes, firstHalfKilobytes, secondHalfKilobytes);
  EXPECT_GT(secondHalfKilobytes, 0);
  if (seconds >= 60) {
    EXPECT_LE(secondHalfKilobytes - firstHalfKilobytes, 256);
  }
  session.kill(SIGTERM);
  EXPECT_EQ(session.waitExit(), 128 + SIGTERM);
}

}  // namespace
}  // namespace el
